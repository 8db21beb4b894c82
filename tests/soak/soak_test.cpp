// A leak soak over every control library in the library directory: controls
// made and destroyed again and again, their strings, pictures, fonts and
// captions set over and over, forms saved and loaded. The host's live
// strings, texts, pictures and controls, the GDI objects and the windows
// come back to where they started.
#include <vxtest/files.h>
#include <vxtest/host.h>

#include <gtest/gtest.h>
#include <win16/ext_gdi.h>
#include <win16/ext_user.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds one soak test per .VBX file in the library directory, sorted because directory order is
// not fixed; if the directory can't be opened, the list is empty. Each test loads its library,
// makes a form and takes a snapshot of the live objects. It then makes, changes, saves and
// destroys one control of every model for 1000 rounds and compares a second snapshot with the
// first. Messages are run until idle before both snapshots, so that pending work isn't mistaken
// for a leak.
std::vector<std::string> control_libraries() {
  std::vector<std::string> out;
  if (DIR* d = opendir(vbx::library_dir().c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      // The host's own test libraries are not control libraries.
      if (n.size() > 4 && n.substr(n.size() - 4) == ".VBX" && n.rfind("VXTEST", 0) != 0 && n != "VXHOSTT.VBX")
        out.push_back(n);
    }
    closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// lp carries the address of the running total through EnumWindows and the nested enumerations, and
// TRUE keeps each walk going. The total serves for comparing two snapshots, not as a number of
// windows.
BOOL CALLBACK count_window(HWND hwnd, LPARAM lp) {
  ++*reinterpret_cast<int*>(lp);
  EnumChildWindows(hwnd, count_window, lp);
  return TRUE;
}

int window_count() {
  int n = 0;
  EnumWindows(count_window, reinterpret_cast<LPARAM>(&n));
  return n;
}

struct Snapshot {
  vbx::Counts host;
  unsigned gdi;
  int windows;
};

Snapshot snapshot() { return Snapshot{vbx::counts(), w16_gdi_object_count(), window_count()}; }

// Uses EXPECT rather than ASSERT, so one run reports all the kinds of object that differ.
void expect_same(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.host.strings, b.host.strings);
  EXPECT_EQ(a.host.texts, b.host.texts);
  EXPECT_EQ(a.host.pictures, b.host.pictures);
  EXPECT_EQ(a.host.controls, b.host.controls);
  EXPECT_EQ(a.gdi, b.gdi);
  EXPECT_EQ(a.windows, b.windows);
}

// Sets every property of the control that takes text, a picture or a font,
// with values that grow and shrink.
void churn(HCTL c, HPIC pic, int round) {
  // The long text varies from 200 to 249 characters with the round, so its storage changes size
  // too.
  const std::string texts[] = {"", "Caption &one", std::string(200 + round % 50, 'x'), "1,2,3;4;5", "a\nb"};
  for (const vbx::PropertyInfo& p : vbx::properties(vbx::control_model(c))) {
    if (p.flags & PROPF_ARRAY) continue;
    // The text moves on by one each round: property 7 gets texts[2] in round 0 and texts[3] in
    // round 1, and has had all five after five rounds. The name is left out, since names are
    // unique on a form and controls would be given equal ones. Every third round clears the
    // pictures.
    if (p.type == PROPTYPE_STRING && p.std_code != STDPROP_NAME)
      vbx::set_property(c, p.number, vbx::Value::of(texts[(round + p.number) % 5]));
    else if (p.type == PROPTYPE_PICTURE)
      vbx::set_property(c, p.number, vbx::Value::of(round % 3 == 2 ? 0 : pic));
    else if (p.std_code == STDPROP_FONTSIZE)
      vbx::set_property(c, p.number, vbx::Value::of(8 + round % 5));
    else if (p.std_code == STDPROP_FONTBOLD || p.std_code == STDPROP_FONTITALIC)
      vbx::set_property(c, p.number, vbx::Value::of(round % 2));
  }
  HWND w = vbx::control_window(c);
  const char* caption = round % 2 ? "Window text" : "";
  SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
}

// The host is started and stopped around each library. No form is passed to stop_host because the
// test destroys its own.
class Soak : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { vxtest::start_host(); }
  void TearDown() override { vxtest::stop_host(0); }
};

TEST_P(Soak, EverythingMadeIsReleased) {
  std::string error;
  ASSERT_TRUE(vbx::load_library(GetParam(), &error)) << error;
  const std::vector<std::string> models = vbx::model_names();
  HWND form = vxtest::make_form("soak", 400, 300, true);
  ASSERT_NE(form, 0);
  const std::string bmp = vxtest::write_bmp(12, 9, [](int x, int y) { return RGB(x * 20, y * 25, 90); });
  w16_run_until_idle();
  // Taken with the library loaded and the form made, so both belong to the baseline.
  const Snapshot start = snapshot();
  for (int round = 0; round < 1000; ++round) {
    HPIC pic = vbx::load_picture(bmp, &error);
    ASSERT_NE(pic, 0) << error;
    std::vector<HCTL> made;
    for (const std::string& cls : models) {
      HCTL c = vbx::create_control(cls, "", form, 10 + round % 40, 10, 120, 80, &error);
      ASSERT_NE(c, 0u) << error;
      ShowWindow(vbx::control_window(c), SW_SHOW);
      churn(c, pic, round);
      made.push_back(c);
    }
    w16_run_until_idle();
    ASSERT_EQ(vbx::counts().controls, start.host.controls + models.size());
    // Shows that the window total does react to new controls; without this the final comparison
    // could pass while seeing nothing.
    if (round == 0) {
      EXPECT_GT(snapshot().windows, start.windows);
    }
    // Gives up the test's own picture while controls still use it, and before the form is saved.
    vbx::free_picture(pic);
    const std::string saved = vbx::save_form_text(form);
    for (HCTL c : made) vbx::destroy_control(c);
    // Every fourth round loads the text back after the originals are gone. The loaded controls are
    // new ones that `made` doesn't list, so they are fetched from the form to be destroyed.
    if (round % 4 == 0) {
      ASSERT_TRUE(vbx::load_form_text(form, saved, &error)) << error;
      w16_run_until_idle();
      for (HCTL c : vbx::controls(form)) vbx::destroy_control(c);
    }
  }
  w16_run_until_idle();
  expect_same(start, snapshot());
  // Only after the comparison, as the first snapshot includes the form.
  DestroyWindow(form);
}

INSTANTIATE_TEST_SUITE_P(Libraries, Soak, ::testing::ValuesIn(control_libraries()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Cuts the name at the dot, which a GoogleTest name may not contain:
                           // "ABC.VBX" becomes "ABC".
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
