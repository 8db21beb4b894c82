// Rules that hold alike in every library that has the feature, checked over
// every control library of the build.
#include "fixture.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace frame_test {
namespace {

using CtlProcFn = LRESULT (*)(HCTL, HWND, WORD, WPARAM, LPARAM);

using SharedRulesTest = HostTest;

// A String property the control reads from its block is kept there by the
// control (the host stores no string): a set stores the text, a second set
// frees the first string. Exactly these carry the store flag.
TEST_F(SharedRulesTest, StringPropertiesStoredByTheControl) {
  const std::set<std::string> flagged = {
      "VXTIPS.VBX BreakChar",      "VXFILE.VBX DlgTitle",      "VXFILE.VBX Directory",   "VXFILE.VBX File",
      "VXFILE.VBX Filter",         "VXFILE.VBX FileTitle",     "VXFONT.VBX FontName",    "VXFOLD.VBX Caption",
      "VXFOLD.VBX BackSequence",   "VXFOLD.VBX TextSequence",  "VXFOLD.VBX PicSequence", "VXFOLD.VBX DisableSequence",
      "VXMONTH.VBX DayHeader",     "VXMONTH.VBX MonthNames",   "VXDATE.VBX DayHeader",   "VXDATE.VBX MonthNames",
      "VXLIST.VBX ColumnWidths",   "VXLIST.VBX LoadText",      "VXMOVE.VBX Sequence"};
  std::set<std::string> seen;
  each_control([&](const Library& lib, const std::string&, HCTL c, const vbx::Counts&) {
    const CONTROLMODEL* m = vbx::control_model(c);
    for (int i = 0; m->properties[i]; ++i) {
      const PROPERTYDESC* p = m->properties[i];
      if (IS_STDENTRY(p) || (p->flags & 0xFF) != PROPTYPE_STRING) continue;
      const std::string key = std::string(lib.file) + " " + p->name;
      SCOPED_TRACE(key);
      if (!(p->flags & PROPF_STOREDATA)) {
        EXPECT_EQ(flagged.count(key), 0u);
        continue;
      }
      seen.insert(key);
      EXPECT_EQ(p->flags & (PROPF_READDATA | PROPF_SETMSG | PROPF_ARRAY | PROPF_READMSG),
                DWORD(PROPF_READDATA | PROPF_SETMSG));
      ASSERT_TRUE(vbx::set_property(c, i, vbx::Value::of(std::string("1,2"))));
      const size_t once = vbx::counts().strings;
      ASSERT_TRUE(vbx::set_property(c, i, vbx::Value::of(std::string("3;4"))));
      EXPECT_EQ(vbx::counts().strings, once);  // the first string freed
      vbx::Value v;
      ASSERT_TRUE(vbx::get_property(c, i, &v));
      EXPECT_EQ(v.text, "3;4");
    }
  });
  EXPECT_EQ(seen, flagged);
}

// The enhanced text, the group box and the animated picture keep the window
// text as their caption; the tab folder's captions are its Caption property,
// which the window-text messages leave alone.
TEST_F(SharedRulesTest, CaptionMessages) {
  for (const char* file : {"VXTEXT.VBX", "VXGROUP.VBX", "VXMOVE.VBX"}) {
    SCOPED_TRACE(file);
    const std::vector<std::string> models = load_models(file);
    ASSERT_EQ(models.size(), 1u);
    HCTL c = make(models[0].c_str(), 0, 0, 60, 40);
    ASSERT_NE(c, 0);
    HWND w = vbx::control_window(c);
    char buf[8] = "xxxxxxx";
    EXPECT_EQ(SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("")), 0);
    EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(SendMessage(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
    EXPECT_STREQ(buf, "");
    ValidateRect(w, nullptr);
    const size_t strings = vbx::counts().strings;
    EXPECT_EQ(SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Hello")), 0);
    EXPECT_EQ(SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Caption")), 0);
    EXPECT_EQ(vbx::counts().strings, strings);  // the old caption freed
    RECT due{};
    EXPECT_TRUE(GetUpdateRect(w, &due, FALSE));
    EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 7);
    struct Row {
      WPARAM size;
      LRESULT answer;
      const char* text;
    };
    for (const Row& r : {Row{8, 7, "Caption"}, Row{7, 6, "Captio"}, Row{1, 0, ""}}) {
      std::memset(buf, 'x', sizeof buf);
      EXPECT_EQ(SendMessage(w, WM_GETTEXT, r.size, reinterpret_cast<LPARAM>(buf)), r.answer) << r.size;
      EXPECT_STREQ(buf, r.text) << r.size;
    }
    EXPECT_TRUE(vbx::unload_library(file));
  }

  load("VXFOLD.VBX");
  HCTL f = make("vxFOLD", 0, 0, 120, 80);
  ASSERT_NE(f, 0);
  ASSERT_TRUE(vbx::set_property(f, 23, vbx::Value::of(std::string("One;Two"))));
  HWND w = vbx::control_window(f);
  SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Other"));
  vbx::Value v;
  ASSERT_TRUE(vbx::get_property(f, 23, &v));
  EXPECT_EQ(v.text, "One;Two");
  char buf[16] = {};
  SendMessage(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
  EXPECT_STRNE(buf, "One;Two");
}

}  // namespace
}  // namespace frame_test

namespace frame_test {
namespace {

// At design time the slider and the scheduling bars still take presses and
// keys and the spin button and the data-navigation bar presses; of these
// the dial alone ignores a press there.
TEST_F(SharedRulesTest, InputAtDesignTime) {
  struct Row {
    const char* file;
    const char* cls;
    int w, h;
    UINT key;            // 0: a left press and release at a quarter of the size
    const char* event;   // what it fires at run time
    bool designToo;      // and at design time
  };
  const Row rows[] = {
      {"VXSLIDE.VBX", "vxSLIDE", 30, 120, VK_UP, "SlideChange()", true},
      {"VXSCHED.VBX", "vxSCHED", 200, 60, VK_RIGHT, "BarChange(1,1)", true},
      {"VXSPIN.VBX", "vxSPIN", 20, 40, 0, "Click(1)", true},
      {"VXDATA.VBX", "vxDATA", 200, 24, 0, "ClickLeft()", true},
      {"VXDIAL.VBX", "vxDIAL", 60, 60, 0, "DialChange(25)", false},
  };
  for (WORD mode : {HOSTMODE_RUN, HOSTMODE_DESIGN}) {
    vbx::set_mode(mode);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.file) + (mode == HOSTMODE_DESIGN ? " design" : " run"));
      load(r.file);
      HCTL c = make(r.cls, 10, 10, r.w, r.h);
      ASSERT_NE(c, 0);
      HWND w = vbx::control_window(c);
      SetFocus(w);
      idle();
      clear_events();
      if (r.key) {
        vxtest::key(w, r.key);
      } else {
        SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(r.w / 4, r.h / 4));
        SendMessage(w, WM_LBUTTONUP, 0, MAKELONG(r.w / 4, r.h / 4));
      }
      idle();
      const std::vector<std::string> ev = events();
      const bool fired = std::find(ev.begin(), ev.end(), r.event) != ev.end();
      EXPECT_EQ(fired, mode == HOSTMODE_RUN || r.designToo) << r.event;
      EXPECT_TRUE(vbx::unload_library(r.file));
    }
  }
}

}  // namespace
}  // namespace frame_test
