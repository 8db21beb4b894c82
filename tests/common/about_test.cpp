// The About box through the host's "(About)" road: the dialog from the
// library's resources, centred at half the free width and a third of the free
// height, closed by OK and Enter but not by Escape. Also registered to run on
// a screen narrower than the dialog. Every library's box shows its own lines.
#include "fixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace frame_test {
namespace {

enum class Close { Enter, OkButton };

struct AboutRun {
  const char* caption = nullptr;
  Close close = Close::Enter;
  bool shown = false;  // what show_about answered
  int stage = 0;
  int ticks = 0;
  RECT rect{};
  bool open_after_escape = false;
  std::vector<std::string> texts;
};
AboutRun* g_run = nullptr;

// Runs inside the dialog's modal loop.
void about_tick(HWND, UINT, UINT, DWORD) {
  AboutRun& r = *g_run;
  ++r.ticks;
  HWND dlg = FindWindow(nullptr, r.caption);
  if (!dlg) return;
  switch (r.stage) {
    case 0: {
      GetWindowRect(dlg, &r.rect);
      for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char buf[128] = {};
        GetWindowText(c, buf, sizeof buf);
        r.texts.push_back(buf);
      }
      w16_key_press(VK_ESCAPE);
      r.stage = 1;
      break;
    }
    case 1:
      r.open_after_escape = true;
      if (r.close == Close::Enter) {
        w16_key_press(VK_RETURN);
      } else {
        RECT b;
        GetWindowRect(GetDlgItem(dlg, 1), &b);
        w16_mouse_click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
      }
      r.stage = 2;
      break;
    default:
      if (r.ticks > 40) EndDialog(dlg, 0);  // never hang the test run
      break;
  }
}

class AboutTest : public HostTest {
 protected:
  // The box of a control of the library's class (the one class it registers),
  // loaded at design time as a designer would.
  AboutRun show(const char* file, const char* caption, Close close) {
    vbx::set_mode(HOSTMODE_DESIGN);
    const std::vector<std::string> before = vbx::model_names();
    load(file);
    std::string cls;
    for (const std::string& name : vbx::model_names())
      if (std::find(before.begin(), before.end(), name) == before.end()) cls = name;
    AboutRun r;
    r.caption = caption;
    r.close = close;
    HCTL c = make(cls.c_str(), 0, 0, 20, 20);
    if (!c) return r;
    EXPECT_EQ(vbx::property_text(c, vbx::property_number(c, "(About)")), "Click on '...' for the About box");
    g_run = &r;
    const UINT timer = SetTimer(form_, 77, 50, about_tick);
    EXPECT_NE(timer, 0);
    r.shown = vbx::show_about(c);
    KillTimer(form_, 77);
    g_run = nullptr;
    return r;
  }

  AboutRun run(Close close) {
    const char* const caption = "About vxTEST.vbx Custom Control";
    AboutRun r = show(kBitmapLib, caption, close);
    int16_t s[4] = {};
    entry<void (*)(int16_t*)>(kBitmapLib, "TESTFRAMESTATE")(s);
    EXPECT_EQ(s[3], 0) << "the popup was destroyed";
    EXPECT_EQ(FindWindow(nullptr, caption), 0);
    return r;
  }

  void expect_centred(const AboutRun& r) {
    const int w = r.rect.right - r.rect.left, h = r.rect.bottom - r.rect.top;
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(r.rect.left, static_cast<int16_t>(sw - w) / 2);
    EXPECT_EQ(r.rect.top, static_cast<int16_t>(sh - h) / 3);
    if (std::getenv("VX_SCREEN")) {  // the variant registered on a narrow screen
      ASSERT_LT(sw, w) << "the screen is not narrower than the dialog";
      EXPECT_LT(r.rect.left, 0) << "a narrow screen keeps the negative left edge";
    }
  }
};

TEST_F(AboutTest, EnterClosesTheBoxAndEscapeDoesNot) {
  const AboutRun r = run(Close::Enter);
  ASSERT_GE(r.stage, 2) << "the About dialog did not appear";
  EXPECT_TRUE(r.open_after_escape);
  EXPECT_LE(r.ticks, 40) << "Enter did not close the dialog";
  expect_centred(r);
  const std::vector<std::string> want = {"vxTEST Custom Control", "Version 0.1", "Part of the Varnix(tm)", "OK"};
  for (const std::string& t : want)
    EXPECT_NE(std::find(r.texts.begin(), r.texts.end(), t), r.texts.end()) << t;
}

TEST_F(AboutTest, OkButtonClosesTheBox) {
  const AboutRun r = run(Close::OkButton);
  ASSERT_GE(r.stage, 2) << "the About dialog did not appear";
  EXPECT_LE(r.ticks, 40) << "OK did not close the dialog";
  expect_centred(r);
}

TEST_F(AboutTest, EveryLibraryShowsItsTitleAndVersion) {
  for (const Library& lib : kLibraries) {
    SCOPED_TRACE(lib.file);
    const AboutRun r = show(lib.file, lib.caption, Close::Enter);
    EXPECT_TRUE(r.shown);
    EXPECT_GE(r.stage, 2) << "the About dialog did not appear";
    EXPECT_LE(r.ticks, 40) << "Enter did not close the dialog";
    ASSERT_GE(r.texts.size(), 4u);
    EXPECT_EQ(r.texts[0], lib.title);
    EXPECT_EQ(r.texts[3], lib.version);
    EXPECT_EQ(FindWindow(nullptr, lib.caption), 0);
    EXPECT_TRUE(vbx::unload_library(lib.file));
  }
}

}  // namespace
}  // namespace frame_test
