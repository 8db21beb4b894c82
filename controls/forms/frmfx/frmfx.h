// The form effects (VXFRMFX.VBX, class vxFORMFX): instance record, property
// numbers and the painting steps on the target window.
#pragma once

#include <vxcommon.h>
#include <vxsubclass.h>

#include <cstddef>
#include <cstdint>

enum FrmFxProp : WORD {
  FP_CAPTION = 12,
  FP_ABOUT = 13,
  FP_FORMHANDLE = 14,
  FP_PICTURE = 15,
  FP_PICPOSITION = 16,
  FP_PICXOFFSET = 17,
  FP_PICYOFFSET = 18,
  FP_TEXTALIGN = 19,
  FP_TEXTPOSITION = 20,
  FP_FORECOLOR = 23,
  FP_GRADIENTFILL = 24,
  FP_GRADCOLORFROM = 25,
  FP_GRADCOLORTO = 26,
  FP_THREED = 27,
  FP_THREEDCOLOR = 28,
  FP_THREEDXOFFSET = 29,
  FP_THREEDYOFFSET = 30,
  FP_SMOOTHPAINT = 31,
  FP_MDIHANDLE = 32,
  FP_GETPARENT = 33,
  FP_COUNT = 34
};

enum FrmFxPicPosition : WORD { PICPOS_CENTER = 0, PICPOS_TILE = 9, PICPOS_HIDE = 10 };

// The message the control sends itself to paint on a window: (0, MAKELONG(window, 0)).
#define FRMFX_SETTARGET (WM_USER)

#pragma pack(push, 1)
struct FrmFxData {
  HWND subclassed;       // the window painted on
  int16_t formHandle;    // never written by the control
  int16_t mdiHandle;     // never written by the control
  int16_t threeD;
  int16_t threeDXOffset;
  int16_t threeDYOffset;
  int16_t smoothPaint;
  int16_t gradientFill;
  int16_t getParent;     // never written by the control
  uint32_t gradColorFrom;
  uint32_t gradColorTo;
  uint32_t foreColor;
  uint32_t threeDColor;
  HOSTSTRING caption;
  HFONT font;
  int16_t textAlign;
  int16_t textPosition;
  int16_t textXOffset;
  int16_t textYOffset;
  HPIC picture;
  int16_t picPosition;
  int16_t picXOffset;
  int16_t picYOffset;
  int16_t picWidth;      // written by RECALCPICTURE
  int16_t picHeight;
  WNDPROC savedProc;
  FARPROC procInstance;
};
#pragma pack(pop)

static_assert(offsetof(FrmFxData, getParent) == 16 && offsetof(FrmFxData, gradColorFrom) == 18);
static_assert(offsetof(FrmFxData, caption) == 34 && offsetof(FrmFxData, font) == 38);
static_assert(offsetof(FrmFxData, picture) == 48 && offsetof(FrmFxData, picHeight) == 58);
static_assert(offsetof(FrmFxData, savedProc) == 60 && offsetof(FrmFxData, procInstance) == 60 + sizeof(void*));
static_assert(sizeof(FrmFxData) == 60 + 2 * sizeof(void*));

VXAPI void PREPAREFORM(HCTL hctl, LPARAM target);
VXAPI BOOL FINDMDICLIENT(HWND hwnd, LPARAM lp);

namespace frmfx {

inline FrmFxData* data(HCTL hctl) { return static_cast<FrmFxData*>(HOSTDEREFCONTROL(hctl)); }

void paint_fill(HWND target, HCTL hctl, HDC dc);
void paint_clip(HWND target, HCTL hctl, HDC dc);
void paint_text(HWND target, HCTL hctl, HDC dc);

}  // namespace frmfx
