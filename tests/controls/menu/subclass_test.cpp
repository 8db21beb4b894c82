// The subclassing table, through the menu notification: slots, retargets, a
// target destroyed first, several controls on one window, subclasses of
// other code chained over and under the library's, and handlers that
// retarget or destroy the control inside the message.
#include <dlfcn.h>

#include "fixture.h"

namespace menu_test {
namespace {

using Subclass = MenuTest;

TEST_F(Subclass, EveryOneOf128ControlsGetsASlotAndThe129thSubclassesNothing) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  std::vector<HCTL> all;
  for (int i = 0; i < 128; ++i) all.push_back(menu(("m" + std::to_string(i)).c_str()));
  aim(all[127], other);  // the 128th control still has a slot
  const LONG_PTR before = proc_of(form_);
  select(other, 7);
  EXPECT_EQ(events(), std::vector<std::string>{"m127.MenuSelect(7)"});

  HCTL extra = menu("extra", form_);
  EXPECT_EQ(proc_of(form_), before);  // no slot: nothing installed
  EXPECT_EQ(saved(extra), 0);
  select(form_, 7);
  EXPECT_TRUE(events().empty());

  vbx::destroy_control(all[3]);  // a freed slot serves the next control
  HCTL late = menu("late", form_);
  select(form_, 8);
  EXPECT_EQ(events(), std::vector<std::string>{"late.MenuSelect(8)"});
  vbx::destroy_control(late);
  EXPECT_EQ(proc_of(form_), before);
  DestroyWindow(other);
}

TEST_F(Subclass, TheExportedTableNamesEachControlItsWindowAndItsTarget) {
  void* lib = dlopen((vbx::library_dir() + "/VXMENU.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  const auto* table = static_cast<const SUBCLASSSLOT*>(dlsym(lib, "SUBCLASSTABLE"));
  dlclose(lib);
  ASSERT_NE(table, nullptr);
  HCTL a = menu("a", form_), b = menu("b");
  EXPECT_EQ(table[0].control, a);
  EXPECT_EQ(table[0].subclassed, form_);
  EXPECT_EQ(table[0].controlWindow, vbx::control_window(a));
  EXPECT_EQ(table[1].control, b);
  EXPECT_EQ(table[1].subclassed, 0);
  vbx::destroy_control(a);
  EXPECT_EQ(table[0].control, 0);
  EXPECT_EQ(table[0].subclassed, 0);
}

TEST_F(Subclass, TargetZeroRestoresAndARetargetLeavesTheOldWindowFirst) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  const LONG_PTR formProc = proc_of(form_), otherProc = proc_of(other);
  HCTL m = menu("m", form_);
  EXPECT_NE(proc_of(form_), formProc);
  EXPECT_EQ(saved(m), formProc);
  EXPECT_EQ(data(m)->subclassed, form_);
  EXPECT_EQ(get(MP_FORMHANDLE, m), 0);  // never stored

  aim(m, other);
  EXPECT_EQ(proc_of(form_), formProc);
  EXPECT_NE(proc_of(other), otherProc);
  select(form_, 1);
  select(other, 2);
  EXPECT_EQ(events(), std::vector<std::string>{"m.MenuSelect(2)"});

  aim(m, 0);
  EXPECT_EQ(proc_of(other), otherProc);
  EXPECT_EQ(data(m)->subclassed, 0);
  EXPECT_EQ(saved(m), 0);
  select(other, 3);
  EXPECT_TRUE(events().empty());
  DestroyWindow(other);
}

TEST_F(Subclass, ADestroyedTargetIsForgottenBeforeTheControlGoes) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  HCTL m = menu("m", other);
  DestroyWindow(other);
  EXPECT_EQ(data(m)->subclassed, 0);
  EXPECT_EQ(saved(m), 0);
  aim(m, form_);  // a later retarget leaves the dead window alone
  select(form_, 4);
  EXPECT_EQ(events(), std::vector<std::string>{"m.MenuSelect(4)"});
}

TEST_F(Subclass, AWindowWithoutAProcedureIsRecordedButNotReplaced) {
  HCTL m = menu("m");
  set(MP_FORMHANDLE, 0x7ABC, m);
  EXPECT_EQ(data(m)->subclassed, 0x7ABC);
  EXPECT_EQ(saved(m), 0);
  aim(m, form_);
  select(form_, 5);
  EXPECT_EQ(events(), std::vector<std::string>{"m.MenuSelect(5)"});
}

TEST_F(Subclass, TwoControlsOnOneWindowShareOneSubclassThatOutlivesTheFirst) {
  const LONG_PTR formProc = proc_of(form_);
  HCTL a = menu("a", form_);
  const LONG_PTR ours = proc_of(form_);
  HCTL b = menu("b", form_);
  EXPECT_EQ(proc_of(form_), ours);       // not subclassed twice
  EXPECT_EQ(saved(b), 0);
  select(form_, 9);
  EXPECT_EQ(events(), (std::vector<std::string>{"a.MenuSelect(9)", "b.MenuSelect(9)"}));

  vbx::destroy_control(a);
  EXPECT_EQ(proc_of(form_), ours);       // handed to b
  EXPECT_EQ(saved(b), formProc);
  select(form_, 10);
  EXPECT_EQ(events(), std::vector<std::string>{"b.MenuSelect(10)"});
  vbx::destroy_control(b);
  EXPECT_EQ(proc_of(form_), formProc);
}

TEST_F(Subclass, RemovedUnderAnotherSubclassItPassesOnUntilTheWindowGoes) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  const LONG_PTR otherProc = proc_of(other);
  HCTL m = menu("m", other);
  const LONG_PTR ours = proc_of(other);
  Recorder::install(other);  // installed last: sees messages first
  vbx::destroy_control(m);   // out of order: the recorder stays in the chain
  EXPECT_EQ(proc_of(other), reinterpret_cast<LONG_PTR>(Recorder::proc));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(Recorder::saved), ours);
  SetWindowText(other, "still works");  // through the pass-through to the window's own procedure
  char text[32] = {};
  GetWindowText(other, text, sizeof text);
  EXPECT_STREQ(text, "still works");

  HCTL n = menu("n", other);  // a new control takes the pass-through over
  select(other, 11);
  EXPECT_EQ(events(), std::vector<std::string>{"n.MenuSelect(11)"});
  EXPECT_EQ(Recorder::menuSelects, 1);
  Recorder::remove(other);    // now in order: n is on top again
  vbx::destroy_control(n);
  EXPECT_EQ(proc_of(other), otherProc);
  DestroyWindow(other);
}

// The window's own procedure, under the library's: counts WM_NCDESTROY.
struct Own {
  static inline WNDPROC saved = nullptr;
  static inline int ncdestroys = 0;
  static LRESULT proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCDESTROY) ++ncdestroys;
    return CallWindowProc(saved, w, msg, wp, lp);
  }
};

TEST_F(Subclass, ATargetDestroyedUnderAnotherSubclassStillPassesItsLastMessageOn) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  Own::ncdestroys = 0;
  Own::saved = reinterpret_cast<WNDPROC>(SetWindowLong(other, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Own::proc)));
  HCTL m = menu("m", other);
  Recorder::install(other);  // over the library's, and never taken out
  DestroyWindow(other);
  EXPECT_EQ(Own::ncdestroys, 1);
  EXPECT_EQ(data(m)->subclassed, 0);
  EXPECT_EQ(saved(m), 0);
}

TEST_F(Subclass, RemovedInOrderOverAnotherSubclassItRestoresThatOne) {
  Recorder::install(form_);
  HCTL m = menu("m", form_);
  select(form_, 12);
  EXPECT_EQ(Recorder::menuSelects, 1);
  vbx::destroy_control(m);
  EXPECT_EQ(proc_of(form_), reinterpret_cast<LONG_PTR>(Recorder::proc));
  Recorder::remove(form_);
}

TEST_F(Subclass, AHandlerThatRetargetsOrDestroysTheControlStillPassesTheMessageOn) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  for (bool destroy : {false, true}) {
    Recorder::install(form_);
    HCTL m = menu("m", form_);
    on_event = [&](vbx::Event&) {
      if (destroy) vbx::destroy_control(m);
      else aim(m, other);
    };
    select(form_, 13);
    on_event = nullptr;
    EXPECT_EQ(Recorder::menuSelects, 1) << destroy;  // reached the form's procedure once
    EXPECT_EQ(proc_of(form_), reinterpret_cast<LONG_PTR>(Recorder::proc)) << destroy;
    if (!destroy) {
      select(other, 14);
      EXPECT_EQ(events(), (std::vector<std::string>{"m.MenuSelect(13)", "m.MenuSelect(14)"}));
      vbx::destroy_control(m);
    }
    Recorder::remove(form_);
  }
  DestroyWindow(other);
}

}  // namespace
}  // namespace menu_test
