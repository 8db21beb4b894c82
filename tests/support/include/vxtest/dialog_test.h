// The fixture of the dialog controls: ControlTest with the common dialogs
// answered at once from queued answers and message boxes answered at once,
// and the records of both. modal() runs the next dialog for real, with a
// function called once it is up.
#pragma once

#include <win16/ext_commdlg.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>

#include <dlfcn.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "vxtest/control_test.h"

namespace vxtest {

// An export of a loaded control library, null when it has none.
inline void* library_symbol(const char* file, const char* name) {
  void* lib = dlopen((vbx::library_dir() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (!lib) return nullptr;
  void* sym = dlsym(lib, name);
  dlclose(lib);  // the host holds the library
  return sym;
}

// Calls a library's dialog hook (FILEHOOK ...) as the dialog does.
inline UINT call_hook(const char* file, const char* hook, HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  auto* fn = reinterpret_cast<UINT (*)(HWND, UINT, WPARAM, LPARAM)>(library_symbol(file, hook));
  EXPECT_NE(fn, nullptr) << hook;
  return fn ? fn(dialog, msg, wp, lp) : 0;
}

// The messages that a control procedure called directly hands on to
// HOSTDEFCONTROLPROC: the host's entry is wrapped for the calls.
class PassedOn {
 public:
  explicit PassedOn(const char* file, const char* procName)
      : proc_(reinterpret_cast<Proc>(library_symbol(file, procName))) {}
  std::vector<WORD> operator()(HCTL hctl, HWND hwnd, std::initializer_list<std::pair<WORD, WPARAM>> msgs) {
    EXPECT_NE(proc_, nullptr);
    if (!proc_) return {};
    PassedOnScope scope;
    for (auto [msg, wp] : msgs) proc_(hctl, hwnd, msg, wp, 0);
    return scope.passed;
  }

 private:
  using Proc = LRESULT (*)(HCTL, HWND, WORD, WPARAM, LPARAM);
  Proc proc_;
};

class DialogTest : public ControlTest {
 protected:
  using ControlTest::ControlTest;

  void SetUp() override {
    w16_commdlg_set_auto(TRUE);
    w16_commdlg_clear();
    w16_msgbox_set_auto(TRUE);
    w16_msgbox_clear();
    ControlTest::SetUp();
  }
  void TearDown() override {
    ControlTest::TearDown();
    w16_commdlg_clear();
    w16_commdlg_set_auto(FALSE);
    w16_msgbox_clear();
    w16_msgbox_set_auto(FALSE);
  }

  // From here on dialogs run modally; `up` runs once the next one is shown
  // and idle (a dialog it leaves up ends as cancelled).
  void modal(std::function<void(HWND dialog)> up) {
    w16_commdlg_set_auto(FALSE);
    up_ = std::move(up);
    w16_commdlg_on_idle(
        [](HWND dialog, void* self) {
          auto* t = static_cast<DialogTest*>(self);
          if (t->up_) t->up_(dialog);
        },
        this);
  }

  int dialog_count() { return w16_commdlg_count(); }
  // The record of dialog i, the last one for -1.
  W16CDRECORD dialog(int i = -1) {
    W16CDRECORD r{};
    EXPECT_TRUE(w16_commdlg_record(i < 0 ? w16_commdlg_count() - 1 : i, &r)) << "no dialog " << i;
    return r;
  }
  std::vector<W16MSGBOXRECORD> boxes() {
    std::vector<W16MSGBOXRECORD> out(w16_msgbox_count());
    for (size_t i = 0; i < out.size(); ++i) w16_msgbox_record(static_cast<int>(i), &out[i]);
    return out;
  }

  // What every dialog model holds besides its own styles, size and names:
  // events Cancel, OK, Help; invisible with the loaded message; Action (9)
  // the default and value property, OK the default event.
  void check_model(WORD classStyle, DWORD windowStyle, WORD dataSize, const char* defaultName,
                   const char* className) {
    const CONTROLMODEL* m = vbx::control_model(control_);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Cancel", "OK", "Help"}));
    EXPECT_EQ(m->flags, DWORD(MODELF_LOADEDMSG | MODELF_INVISIBLE));
    EXPECT_EQ(m->classStyle, classStyle);
    EXPECT_EQ(m->windowStyle, windowStyle);
    EXPECT_EQ(m->dataSize, dataSize);
    EXPECT_EQ(m->defaultProperty, 9);
    EXPECT_EQ(m->valueProperty, 9);
    EXPECT_EQ(m->defaultEvent, 1);
    EXPECT_STREQ(m->defaultName, defaultName);
    EXPECT_STREQ(m->className, className);
    EXPECT_EQ(vbx::property_text(control_, 8), "Click on '...' for the About box");
  }

  // Opens the dialog once for each case and checks where the hook placed it:
  // at the twips converted by the host (15 to a pixel), or centred on the
  // 640 by 480 desktop on an axis given -1.
  struct Placement {
    int left, top;  // DialogueLeft, DialogueTop
    int x, y;       // the dialog's left-top corner, -1: centred
  };
  void check_placement(int leftProp, int topProp, int actionProp, std::initializer_list<Placement> cases) {
    for (const Placement& c : cases) {
      set(leftProp, c.left);
      set(topProp, c.top);
      set(actionProp, 1);
      const RECT r = dialog().window;
      EXPECT_EQ(r.left, c.x < 0 ? 640 / 2 - (r.right - r.left) / 2 : c.x) << c.left;
      EXPECT_EQ(r.top, c.y < 0 ? 480 / 2 - (r.bottom - r.top) / 2 : c.y) << c.top;
    }
  }

  // Property checks and texts are answered by the control procedure `proc` of `file`
  // (no picture properties), so is HM_CREATED at run time; the rest goes on
  // to HOSTDEFCONTROLPROC. `prop` is a plain property of the control.
  void check_host_messages(const char* file, const char* proc, WORD prop) {
    PassedOn passed(file, proc);
    EXPECT_EQ(passed(control_, hwnd(),
                     {{HM_CHECKPROPERTY, 1}, {HM_CHECKPROPERTY, prop}, {HM_GETPROPERTYTEXT, prop}, {HM_CREATED, 0},
                      {HM_LOADED, 0}, {HM_SETPROPERTY, prop}, {HM_PROPERTYPOPUP, prop}}),
              (std::vector<WORD>{HM_LOADED, HM_SETPROPERTY, HM_PROPERTYPOPUP}));
  }

  // The one message box asked for is the warning with this text, owned by the control.
  void expect_one_warning(const char* text) {
    const std::vector<W16MSGBOXRECORD> b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_STREQ(b[0].text, text);
    EXPECT_STREQ(b[0].caption, "WARNING");
    EXPECT_EQ(b[0].style, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(b[0].owner, hwnd());
  }

  // Presses the dialog's Help button as the user does.
  static void press_help(HWND dialog) {
    HWND help = GetDlgItem(dialog, pshHelp);
    SendMessage(dialog, WM_COMMAND, pshHelp, MAKELONG(help, BN_CLICKED));
  }

 private:
  std::function<void(HWND)> up_;
};

}  // namespace vxtest
