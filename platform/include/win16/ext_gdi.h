// GDI extensions of this platform that Windows does not have: screenshots and
// object accounting for tests.
#pragma once

#include <win16/gdi.h>

W16_BEGIN_DECLS

// Writes a bitmap's pixels as a PNG file (monochrome bitmaps as black and white).
BOOL w16_write_png(const char* path, HBITMAP bitmap);
// Writes the screen, or the part of it that `area` gives (screen coordinates,
// right and bottom exclusive; NULL for the whole screen), as a PNG file.
BOOL w16_write_screen_png(const char* path, const RECT* area);
// Number of live GDI objects that are not stock objects: pens, brushes, fonts,
// bitmaps, regions, palettes and memory DCs. Tests use it to find leaks.
unsigned w16_gdi_object_count(void);

W16_END_DECLS
