// The exported routines called from outside with bad handles and arguments.
#include <dlfcn.h>

#include "fixture.h"

namespace spin_test {
namespace {

template <typename F>
F sym(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

TEST_F(SpinTest, ExportsRefuseBadHandlesAndButtons) {
  std::string path = vbx::library_dir() + "/VXSPIN.VBX";
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr) << path;
  auto hit = sym<WORD (*)(HCTL, DWORD)>(lib, "SPINHITTEST");
  auto paintCtrl = sym<void (*)(HCTL, HDC)>(lib, "PAINTCTRL");
  auto paintButton = sym<void (*)(HCTL, HDC, WORD)>(lib, "PAINTBUTTON");
  auto paintArrow = sym<void (*)(HCTL, HDC, WORD, const RECT*)>(lib, "PAINTARROW");
  auto press = sym<void (*)(HWND, HCTL)>(lib, "SPINPRESS");
  auto fire = sym<void (*)(HCTL, WORD)>(lib, "FIRESPINCLICK");
  auto size = sym<void (*)(HWND, HCTL)>(lib, "SPINSIZE");
  ASSERT_TRUE(hit && paintCtrl && paintButton && paintArrow && press && fire && size);

  HCTL gone = make(100, 50, 20, 40, "gone");
  ASSERT_TRUE(vbx::destroy_control(gone));
  HDC dc = GetDC(hwnd());
  for (HCTL bad : {HCTL{0}, HCTL{0xDEADBEEF}, gone}) {
    EXPECT_EQ(hit(bad, MAKELONG(5, 5)), 0);
    paintCtrl(bad, dc);
    paintButton(bad, dc, 1);
    RECT r = {0, 0, 20, 20};
    paintArrow(bad, dc, 1, &r);
    press(hwnd(), bad);
    fire(bad, 1);
    size(hwnd(), bad);
  }
  // A good control with a button number or a window that is not its own.
  paintButton(spin_, dc, 3);
  paintArrow(spin_, dc, 0, nullptr);
  size(0, spin_);
  ReleaseDC(hwnd(), dc);
  idle();
  EXPECT_TRUE(clicks().empty());
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(hit(spin_, MAKELONG(5, 5)), 1);
  EXPECT_EQ(hit(spin_, MAKELONG(5, 25)), 2);
  EXPECT_EQ(hit(spin_, MAKELONG(20, 5)), 0);   // the right edge is outside
  EXPECT_EQ(hit(spin_, MAKELONG(5, 39)), 0);   // the bottom edge too
  EXPECT_EQ(hit(spin_, MAKELONG(-1, 5)), 0);
  dlclose(lib);
}

}  // namespace
}  // namespace spin_test
