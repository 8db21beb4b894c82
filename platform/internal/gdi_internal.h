// What GDI offers the other platform layers (USER, the display backends).
#pragma once

#include <win16/types.h>

#include "region.h"
#include "surface.h"

namespace w16 {

// The screen surface (created on first use, 640 by 480 unless VX_SCREEN=WxH says otherwise).
Surface& gdi_screen();
void gdi_resize_screen(int width, int height);

// A DC that draws on `surface` with its device origin at (origin_x, origin_y) of the
// surface and everything clipped to `clip` (surface coordinates). USER makes window
// DCs with it; the DC starts in the default state.
HDC gdi_create_surface_dc(Surface* surface, int origin_x, int origin_y, const Region& clip);
// Moves an existing surface DC (a window DC reused by BeginPaint, say).
bool gdi_set_surface_dc(HDC hdc, int origin_x, int origin_y, const Region& clip);
// Deletes a DC made with gdi_create_surface_dc; the objects selected into it stay alive.
bool gdi_delete_surface_dc(HDC hdc);

// The region behind an HRGN (nullptr when h is not a region); coordinates are logical
// as the application gave them.
Region* gdi_region(HRGN h);

}  // namespace w16
