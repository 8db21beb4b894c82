// What GDI offers the other platform layers (USER, the display backends).
#pragma once

#include <win16/types.h>

#include <cstddef>
#include <cstdint>

#include "handles.h"
#include "region.h"
#include "surface.h"

namespace w16 {

// The screen surface (created on first use, 640 by 480 unless VX_SCREEN=WxH says otherwise).
Surface& gdi_screen();
// The screen's bounds, without making its pixels.
IRect gdi_screen_rect();
void gdi_resize_screen(int width, int height);

// A DC that draws on `surface` with its device origin at (origin_x, origin_y) of the
// surface and everything clipped to `clip` (surface coordinates). USER makes window
// DCs with it; the DC starts in the default state.
HDC gdi_create_surface_dc(Surface* surface, int origin_x, int origin_y, const Region& clip);
// Moves an existing surface DC (a window DC reused by BeginPaint, say).
bool gdi_set_surface_dc(HDC hdc, int origin_x, int origin_y, const Region& clip);
// Deletes a DC made with gdi_create_surface_dc; the objects selected into it stay alive.
bool gdi_delete_surface_dc(HDC hdc);
// Puts a DC back into its default state (selects the stock objects, default colours
// and modes, no clip region, no saved states); a window DC handed out again uses it.
bool gdi_reset_dc(HDC hdc);

// The region behind an HRGN (nullptr when h is not a region); coordinates are logical
// as the application gave them.
Region* gdi_region(HRGN h);
// A new HRGN holding `r` (0 when the handle space is full).
HRGN gdi_create_region(const Region& r);

// The surface a DC draws on and where its device origin sits on it (nullptr when
// hdc is not a DC).
Surface* gdi_dc_surface(HDC hdc, int* origin_x, int* origin_y);

// A stock brush of system colour `index` (COLOR_*); it follows SetSysColors and is
// never deleted. 0 for an index out of range. Window classes' "COLOR_x + 1" brushes
// map to it.
HBRUSH gdi_sys_color_brush(int index);

// Writes the part `area` (surface coordinates) of a surface as a PNG file.
bool gdi_write_png(const Surface& surface, const IRect& area, const char* path);

// Icons and cursors. The image is 32-bit colour pixels (the XOR image) and a
// monochrome AND mask: drawing computes dest = (dest AND mask) XOR image.
struct IconImage {
  int width = 0, height = 0;
  int hotspot_x = 0, hotspot_y = 0;
  Surface image;  // bpp 32
  Surface mask;   // bpp 1: 0x00FFFFFF where the screen shows through
};
// From an icon or cursor image as Windows stores it in a resource: a
// BITMAPINFOHEADER whose height counts both masks, the colour table, the XOR bits,
// then the 1-bit AND bits (for a cursor resource, skip its two hotspot words first
// and pass them here). kind is HandleKind::Icon or HandleKind::Cursor.
// Returns 0 for malformed bytes.
uint16_t gdi_create_icon(const void* bytes, size_t size, HandleKind kind, int hotspot_x, int hotspot_y);
// From pixels made in code: `image` holds width x height 0x00BBGGRR values, `mask`
// width x height bytes, non-zero where the screen shows through.
uint16_t gdi_create_icon_pixels(int width, int height, const uint32_t* image, const uint8_t* mask,
                                HandleKind kind, int hotspot_x, int hotspot_y);
// The image behind an icon or cursor handle, nullptr when h is neither.
const IconImage* gdi_icon(uint16_t h);
bool gdi_destroy_icon(uint16_t h);
// Draws an icon or a cursor with its top-left corner at logical (x, y) of the DC.
bool gdi_draw_icon(HDC hdc, int x, int y, uint16_t h);

}  // namespace w16
