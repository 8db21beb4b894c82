// LoadBitmap and icons from the module's resources.
#include <gtest/gtest.h>
#include <win16/ext_kernel.h>

#include "canvas.h"
#include "gdi_internal.h"

using namespace gditest;

namespace {
// Loads a bitmap and an icon from the resources of one started module and judges both by the
// pixels they draw. The static in self() starts that program on the first call, and later calls
// return the same instance. Bitmaps are read back through a memory DC, while the icon is built
// from locked resource bytes and drawn on a Canvas.
HINSTANCE self() {
  static HINSTANCE h = w16_start_program(W16_MODULE_RESOURCES, "");
  return h;
}
}  // namespace

TEST(LoadBitmap, MonochromeAndColourResources) {
  struct Case {
    LPCSTR name;
    int bpp, w, h;
    COLORREF first, second;
  } cases[] = {
      {"mono", 1, 4, 2, kBlack, kWhite},           // black and white: a monochrome bitmap
      {"Colour", 24, 3, 2, kRed, kBlue},           // by name, any case
      {MAKEINTRESOURCE(300), 24, 2, 2, kGrey, 0x00FFFF},  // two colours, not black and white
  };
  for (const Case& k : cases) {
    HBITMAP bm = LoadBitmap(self(), k.name);
    ASSERT_NE(bm, 0);
    BITMAP b;
    GetObject(bm, sizeof b, &b);
    EXPECT_EQ(b.bmBitsPixel, k.bpp);
    EXPECT_EQ(b.bmWidth, k.w);
    EXPECT_EQ(b.bmHeight, k.h);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bm);
    EXPECT_EQ(GetPixel(dc, 0, 0), k.first);
    EXPECT_EQ(GetPixel(dc, 1, 0), k.second);
    // The bitmap must leave the DC first, since DeleteObject fails on a bitmap that is still
    // selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bm));
  }
  EXPECT_EQ(LoadBitmap(self(), "NoSuchBitmap"), 0);
  // A zero instance gives 0 even for a name that differs only in case from one loaded above.
  EXPECT_EQ(LoadBitmap(0, "MONO"), 0);
}

TEST(Icons, FromResourceBytes) {
  HRSRC r = FindResource(self(), MAKEINTRESOURCE(1), MAKEINTRESOURCE(3));  // RT_ICON, the first image
  ASSERT_NE(r, 0);
  HGLOBAL g = LoadResource(self(), r);
  const void* bytes = LockResource(g);
  HICON icon = w16::gdi_create_icon(bytes, SizeofResource(self(), r), w16::HandleKind::Icon, 0, 0);
  // Freed before the icon is drawn, so the icon must not depend on the resource bytes.
  FreeResource(g);
  ASSERT_NE(icon, 0);
  // Drawing at (1, 1) leaves a one-pixel green border, so ink outside the expected figure would
  // show.
  Canvas c(7, 7, kGreen);
  DrawIcon(c.dc, 1, 1, icon);
  EXPECT_EQ(c.rows(0, 0, 7, 7, kGreen), (std::vector<std::string>{".......",
                                                                  "...#...",
                                                                  "...#...",
                                                                  ".##o##.",
                                                                  "...#...",
                                                                  "...#...",
                                                                  "......."}));
  EXPECT_EQ(c.at(3, 3), kRed);
  w16::gdi_destroy_icon(icon);
}
