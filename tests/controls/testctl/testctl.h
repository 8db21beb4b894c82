// The test control library: a small control that compiles in the per-control
// module and exports every shared routine, so that tests can drive them
// through the host. Built twice: VXTEST.VBX (bitmap pictures, class vxTEST,
// popup class "vxABOUT") and VXTESTI.VBX (icon pictures, class vxTESTI, popup
// class "vxPOPUP").
#pragma once

#include <stddef.h>
#include <stdint.h>

struct TestCtlData {
  int16_t borderType;   // BorderType, six styles; the four-style routines read it too
  int16_t widthTop;     // border widths written by CALCBORDERWIDTH / CALCBORDERWIDTH4
  int16_t widthBottom;
  int16_t widthLeft;
  int16_t widthRight;
  uint32_t borderColor;
  uint32_t shadowColor;
  uint16_t picture;     // picture handle
  int16_t picCols;
  int16_t picRows;
  int16_t bitmapWidth;  // written by RECALCPICTURE
  int16_t bitmapHeight;
  int16_t cellWidth;
  int16_t cellHeight;
  int16_t pictureWidth;   // written by PICTURESIZE and CLOCK_SIZE
  int16_t pictureHeight;
};

// Property numbers
enum TestCtlProp {
  TESTPROP_NAME = 0,
  TESTPROP_ABOUT = 1,
  TESTPROP_BACKCOLOR = 2,
  TESTPROP_BORDERTYPE = 3,
  TESTPROP_BORDERCOLOR = 4,
  TESTPROP_SHADOWCOLOR = 5,
  TESTPROP_PICTURE = 6,
  TESTPROP_PICCOLS = 7,
  TESTPROP_PICROWS = 8,
  TESTPROP_FORECOLOR = 9,
  TESTPROP_COUNT = 10
};

// Test entries exported besides the routines (PAINTBORDER, PAINTBORDER4,
// PAINTBORDERRECT, CALCBORDERWIDTH, CALCBORDERWIDTH4, RECALCPICTURE,
// PICTURESIZE, CLOCK_SIZE, GETCONTROLCOLOR in VXTEST) and the control procedure TESTCTLPROC:
//   BOOL TESTCELLORIGIN(HCTL, int16_t n, POINT*): cell n of the control's picture grid
//   void TESTFRAMESTATE(int16_t out[4]): instance, init count, popup registered, popup open
