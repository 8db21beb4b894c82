// The per-control module and the shared routines that every control library
// compiles in (common/).
//
// A library binds the module to itself with data, never with a copy of the
// code: it defines `vx_library` (its model, About popup class, picture form)
// and passes a binding record (property numbers and data-block offsets) to
// each routine it uses. The upper-case names that a library exports are
// one-line wrappers in the library itself, e.g.
//
//   static const vx::BorderBinding kBorder = {offsetof(GaugeData, borderType), 28, 29,
//                                             {offsetof(GaugeData, top), ...}};
//   VXAPI void PAINTBORDER(HWND w, HCTL c, HDC dc) { vx::paint_border(kBorder, 6, w, c, dc); }
#pragma once

#include <win16.h>
#include <vxhost.h>

// Exported entry point of a control library (the library is built with hidden visibility).
#define VXAPI extern "C" __attribute__((visibility("default")))

// ---------------------------------------------------------------------------
// The library binding, defined once by each library:
//   extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};

enum VxPictureForm : WORD {
  VX_PICTURES_BITMAP = 0,  // CHECKPICTURE accepts none and bitmaps
  VX_PICTURES_ICON = 1,    // CHECKPICTURE also accepts icons
};

struct VxLibrary {
  const CONTROLMODEL* model;  // registered by VBINITCC
  const char* popupClass;     // About popup class: "vxABOUT" or "vxPOPUP"
  VxPictureForm pictureForm;
};

extern "C" const VxLibrary vx_library;

// ---------------------------------------------------------------------------
// Library entry points. LibMain, VBINITCC and VBTERMCC are weak: a library
// whose start or end does more (a subclass table to clear, a class of its own
// to register) defines its own and uses the frame state below.

VXAPI int PASCAL LibMain(HINSTANCE hinst, WORD dataSeg, WORD heapSize, LPSTR cmdLine);
VXAPI WORD VBINITCC(WORD hostVersion, WORD runtime);
VXAPI void VBTERMCC(void);
VXAPI int _WEP(int exitParam);
VXAPI int WEP(int exitParam);
VXAPI BOOL ABOUTDLGPROC(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp);
VXAPI LRESULT ABOUTPOPUPWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Internal routines of the module.
extern "C" {
HOSTSTRING ABOUTTEXT(HCTL hctl);
HWND POPUPCREATE(void);
WORD CHECKPICTURE(HCTL hctl, HPIC pic);
}

#ifdef VX_EXPORT_GETCONTROLCOLOR
VXAPI COLORREF GETCONTROLCOLOR(HCTL hctl, WORD prop);
#else
extern "C" COLORREF GETCONTROLCOLOR(HCTL hctl, WORD prop);
#endif

#define VX_ERR_PICTURE_FORMAT 32000  // "Picture format not supported."

namespace vx {

// Library-wide state of the module (one copy per library).
struct FrameState {
  HINSTANCE instance;      // set by LibMain
  int16_t initCount;       // VBINITCC calls not yet matched by VBTERMCC
  bool popupRegistered;    // this library registered its popup class (never reset)
  bool popupOpen;          // an About popup of this library exists
};
FrameState& frame_state();

// The steps of VBINITCC and VBTERMCC, for libraries with their own pair.
WORD frame_init(WORD runtime);  // count, popup class, model registration
bool frame_begin(WORD runtime); // its first two steps: count, popup class
void frame_term(void);          // count down, unregister at 0

// The "(About)" answers of a control procedure. Each answers what the control
// answers; property_popup passes other properties on to HOSTDEFCONTROLPROC.
LRESULT property_text(HCTL hctl, WORD prop, LPARAM slot, WORD aboutProp);
LRESULT property_popup(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp, WORD aboutProp);

// ---------------------------------------------------------------------------
// Data-block fields, by offset (16-bit signed unless the name says otherwise).

int16_t field16(const void* block, WORD offset);
void set_field16(void* block, WORD offset, int16_t v);

// ---------------------------------------------------------------------------
// Borders

#define VX_NO_PROPERTY 0xFFFF

struct BorderWidthFields {
  WORD top, bottom, left, right;  // data-block offsets of the four signed 16-bit widths
};

struct BorderBinding {
  WORD borderTypeOffset;   // 16-bit BorderType field, read as unsigned
  WORD borderColorProp;    // BorderColor property number
  WORD shadowColorProp;    // ShadowColor property number, VX_NO_PROPERTY for four-style libraries
  BorderWidthFields widths;
};

// The client-rectangle painter: styles = 6 (Regular .. Inset) or 4 (Regular .. Lowered).
void paint_border(const BorderBinding& b, int styles, HWND hwnd, HCTL hctl, HDC hdc);
// The six styles on the caller's rectangle (the corner pixels and Inset's colour differ).
void paint_border_rect(const BorderBinding& b, HCTL hctl, HDC hdc, const RECT* rect);
// The six styles on the caller's rectangle as the client painter draws them,
// but with Raised and Lowered a single ring: white and ShadowColor, the top
// line running to the right edge.
void paint_border_single(const BorderBinding& b, HCTL hctl, HDC hdc, const RECT* rect);
// The width table: rows = 6 or 4; other styles leave the fields unchanged.
void calc_border_width(const BorderBinding& b, int rows, HCTL hctl);
// The same with a library's own widths, one row per style from 0.
struct BorderWidths {
  int16_t top, bottom, left, right;
};
void calc_border_width(const BorderBinding& b, const BorderWidths* table, int rows, HCTL hctl);
// For a library whose styles map onto the six: one style (0 Regular .. 5
// Inset) drawn on the client rectangle, and the widths of one row.
void paint_border_style(const BorderBinding& b, WORD style, HWND hwnd, HCTL hctl, HDC hdc);
void set_border_widths(const BorderBinding& b, WORD row, HCTL hctl);

// ---------------------------------------------------------------------------
// Pictures

// Reads the picture as the measuring routines do: the extended record from host
// version 0x200, else the record without the palette (palette word cleared).
void read_picture(HPIC pic, PICTUREINFO* info);
// bmWidth and bmHeight of a bitmap; false when it cannot be read.
bool bitmap_size(HBITMAP bmp, int16_t* width, int16_t* height);

struct PictureGridBinding {
  WORD picture;                    // 16-bit picture handle field
  WORD cols, rows;                 // PicCols, PicRows fields
  WORD bitmapWidth, bitmapHeight;  // derived fields written by recalc_picture
  WORD cellWidth, cellHeight;
};
void recalc_picture(const PictureGridBinding& b, HCTL hctl);

// Left-top corner of cell n (from 1, row by row) of a PicCols-wide grid of
// cells of the given size; false for a number outside 1..cols*rows.
bool picture_cell_origin(int16_t n, int16_t cols, int16_t rows, int16_t cellWidth, int16_t cellHeight,
                         POINT* origin);

struct PictureSizeBinding {
  WORD picture;          // 16-bit picture handle field
  WORD width, height;    // size fields
};
void picture_size(const PictureSizeBinding& b, HCTL hctl);

// A window sized to its bitmap picture plus the border widths: the widths are
// recalculated, the picture's size stored, and the window resized (for a
// bitmap only; other pictures store 0 by 0 and leave the window alone).
struct SizeToPictureBinding {
  PictureSizeBinding picture;
  BorderWidthFields widths;
  void (*calcBorderWidth)(HCTL hctl);  // the library's own CALCBORDERWIDTH
};
void size_to_picture(const SizeToPictureBinding& b, HCTL hctl);

}  // namespace vx
