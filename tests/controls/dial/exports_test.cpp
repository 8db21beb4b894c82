// The exported routines called from outside, with good and bad handles.
#include <dlfcn.h>

#include "fixture.h"

namespace dial_test {
namespace {

// The cast checks nothing: F has to match the exported routine's real signature. A missing name
// gives null, which the caller must test for.
template <typename F>
F sym(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

TEST_F(DialTest, ExportsAnswerForTheirControlAndRefuseBadHandles) {
  const std::string path = vbx::library_dir() + "/VXDIAL.VBX";
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr) << path;
  auto posn = sym<WORD (*)(HWND, HCTL, DWORD)>(lib, "CHECKDIALPOSN");
  auto fire = sym<void (*)(HCTL)>(lib, "FIREDIALCHANGE");
  auto paintCtrl = sym<void (*)(HWND, HCTL, HDC)>(lib, "PAINTCTRL");
  auto paintKnob = sym<void (*)(HCTL, HDC)>(lib, "PAINTKNOB");
  auto paintMarker = sym<void (*)(HWND, HCTL, HDC)>(lib, "PAINTMARKER");
  auto paintShine = sym<void (*)(HWND, HCTL, HDC)>(lib, "PAINTSHINE");
  auto paintBorder = sym<void (*)(HWND, HCTL, HDC)>(lib, "PAINTBORDER");
  auto calcWidth = sym<void (*)(HCTL)>(lib, "CALCBORDERWIDTH");
  ASSERT_TRUE(posn && fire && paintCtrl && paintKnob && paintMarker && paintShine && paintBorder && calcWidth);
  // CALCDIALRECT must stay internal, so finding it among the exports is a failure.
  EXPECT_EQ(dlsym(lib, "CALCDIALRECT"), nullptr);

  // The value under a point; firing reports Value without changing it.
  EXPECT_EQ(posn(hwnd(), control(), MAKELONG(50, 0)), 50);
  EXPECT_EQ(get(DP_VALUE), 0);
  set(DP_VALUE, 33);
  fire(control());
  EXPECT_EQ(changes(), std::vector<std::string>{"DialChange(33)"});

  // A destroyed control supplies the third kind of bad handle: one that was once valid, besides
  // zero and a made-up number.
  HCTL gone = make(150, 10, 50, 50, "gone");
  ASSERT_TRUE(vbx::destroy_control(gone));
  HDC dc = GetDC(hwnd());
  // The window and DC are good here, so only the control handle can be the reason to refuse. The
  // void routines pass by returning.
  for (HCTL bad : {HCTL{0}, HCTL{0xDEADBEEF}, gone}) {
    EXPECT_EQ(posn(hwnd(), bad, MAKELONG(50, 0)), 0);
    fire(bad);
    paintCtrl(hwnd(), bad, dc);
    paintKnob(bad, dc);
    paintMarker(hwnd(), bad, dc);
    paintShine(hwnd(), bad, dc);
    paintBorder(hwnd(), bad, dc);
    calcWidth(bad);
  }
  // The reverse case: a good control with no DC.
  paintCtrl(hwnd(), control(), 0);
  ReleaseDC(hwnd(), dc);
  // The earlier changes() call used up the one expected event, so anything fired through a bad
  // handle would show here.
  EXPECT_TRUE(changes().empty());
  EXPECT_EQ(get(DP_VALUE), 33);
}

}  // namespace
}  // namespace dial_test
