// GDI objects and DCs: handles, stock objects, selection, GetObject, saved
// states, device capabilities, surface DCs, DIBs, icons and system colours.
#include <gtest/gtest.h>
#include <win16/ext_gdi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>

#include "canvas.h"
#include "gdi_internal.h"

using namespace gditest;

TEST(Objects, RecordLayoutsAreWin16) {
  EXPECT_EQ(sizeof(LOGFONT), 50u);
  EXPECT_EQ(sizeof(LOGPEN), 10u);
  EXPECT_EQ(sizeof(LOGBRUSH), 8u);
  EXPECT_EQ(offsetof(BITMAP, bmBits), 10u);
  EXPECT_EQ(sizeof(TEXTMETRIC), 31u);
}

TEST(Objects, HandlesKindsAndBadHandles) {
  unsigned base = w16_gdi_object_count();
  HPEN pen = CreatePen(PS_DASH, 3, kRed);
  HBRUSH brush = CreateHatchBrush(HS_CROSS, kBlue);
  HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HRGN rgn = CreateRectRgn(0, 0, 5, 5);
  for (HGDIOBJ h : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font), HGDIOBJ(rgn)}) EXPECT_GE(h, 0x20);
  EXPECT_EQ(w16::handle_kind(pen), w16::HandleKind::Pen);
  EXPECT_EQ(w16::handle_kind(font), w16::HandleKind::Font);
  EXPECT_EQ(w16_gdi_object_count(), base + 4);

  LOGPEN lp;
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), int(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, PS_DASH);
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(COLORREF(lp.lopnColor), kRed);  // a copy: the packed field is not aligned
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), 8);
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, HS_CROSS);
  LOGFONT lf;
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), 50);
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  HBITMAP bm = CreateBitmap(13, 7, 1, 1, nullptr);
  BITMAP b;
  EXPECT_EQ(GetObject(bm, 14, &b), 14);  // a Win16 caller's 14-byte buffer
  EXPECT_EQ(b.bmWidth, 13);
  EXPECT_EQ(b.bmHeight, 7);
  EXPECT_EQ(b.bmWidthBytes, 2);
  EXPECT_EQ(b.bmBitsPixel, 1);
  EXPECT_EQ(b.bmPlanes, 1);

  // Freed and wrong-kind handles are refused, and nothing else is disturbed.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), 0);
  EXPECT_EQ(GetObject(0, sizeof lp, &lp), 0);
  Canvas c(4, 4);
  EXPECT_EQ(SelectObject(c.dc, pen), 0);
  EXPECT_EQ(SelectObject(c.dc, 0x1234), 0);
  EXPECT_EQ(SelectObject(0, brush), 0);
  EXPECT_EQ(SelectObject(c.dc, c.dc), 0);
  EXPECT_FALSE(Rectangle(0, 0, 0, 4, 4));
  EXPECT_FALSE(BitBlt(c.dc, 0, 0, 2, 2, font, 0, 0, SRCCOPY));
  EXPECT_EQ(FillRect(c.dc, nullptr, brush), 0);
  EXPECT_EQ(GetPixel(font, 0, 0), CLR_INVALID);
  EXPECT_EQ(CreatePen(9, 1, 0), 0);
  EXPECT_EQ(CreateHatchBrush(6, 0), 0);
  EXPECT_EQ(CreatePatternBrush(font), 0);
  EXPECT_EQ(CreateCompatibleDC(font), 0);
  EXPECT_FALSE(DeleteDC(font));
  EXPECT_EQ(GetDeviceCaps(font, LOGPIXELSY), 0);
  for (HGDIOBJ h : {HGDIOBJ(brush), HGDIOBJ(font), HGDIOBJ(rgn), HGDIOBJ(bm)}) EXPECT_TRUE(DeleteObject(h));
  EXPECT_EQ(w16_gdi_object_count(), base + 2);  // the canvas's DC and bitmap
}

TEST(Objects, StockObjectsAndSelection) {
  Canvas c(4, 4);
  // A DC starts with the default objects and state.
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  EXPECT_EQ(SelectObject(c.dc, pen), GetStockObject(BLACK_PEN));
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_EQ(SelectObject(c.dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(c.dc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetTextColor(c.dc), kBlack);
  EXPECT_EQ(GetBkColor(c.dc), kWhite);
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  EXPECT_EQ(GetROP2(c.dc), R2_COPYPEN);
  EXPECT_EQ(GetMapMode(c.dc), MM_TEXT);
  EXPECT_EQ(GetPolyFillMode(c.dc), ALTERNATE);
  EXPECT_EQ(GetStretchBltMode(c.dc), BLACKONWHITE);
  EXPECT_EQ(GetTextAlign(c.dc), UINT(TA_LEFT | TA_TOP));
  // A selected object cannot be deleted; once deselected it can.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(c.dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(c.bm));
  // Stock objects answer TRUE and stay usable.
  for (int i : {WHITE_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_PALETTE}) {
    HGDIOBJ s = GetStockObject(i);
    ASSERT_NE(s, 0) << i;
    EXPECT_TRUE(DeleteObject(s));
    EXPECT_EQ(GetStockObject(i), s);
    BYTE buf[64];
    EXPECT_GT(GetObject(s, sizeof buf, buf), 0) << i;
  }
  EXPECT_EQ(GetStockObject(9), 0);
  EXPECT_EQ(GetStockObject(17), 0);
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
  // A bitmap lives in one memory DC at a time.
  HDC other = CreateCompatibleDC(c.dc);
  EXPECT_EQ(SelectObject(other, c.bm), 0);
  // A memory DC starts with a 1x1 monochrome bitmap, so a bitmap compatible with it is monochrome.
  HBITMAP mono = CreateCompatibleBitmap(other, 8, 8);
  BITMAP b;
  GetObject(mono, sizeof b, &b);
  EXPECT_EQ(b.bmBitsPixel, 1);
  HBITMAP colour = CreateCompatibleBitmap(c.dc, 8, 8);
  GetObject(colour, sizeof b, &b);
  EXPECT_EQ(b.bmBitsPixel, 24);
  DeleteObject(mono);
  DeleteObject(colour);
  DeleteDC(other);
}

TEST(Objects, SaveAndRestoreDC) {
  Canvas c(4, 4);
  int s1 = SaveDC(c.dc);
  EXPECT_EQ(s1, 1);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  SelectObject(c.dc, pen);
  SetTextColor(c.dc, kRed);
  SetWindowOrg(c.dc, 3, 3);
  IntersectClipRect(c.dc, 3, 3, 4, 4);
  EXPECT_EQ(SaveDC(c.dc), 2);
  SetBkMode(c.dc, TRANSPARENT);
  EXPECT_TRUE(RestoreDC(c.dc, -1));
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  EXPECT_EQ(GetTextColor(c.dc), kRed);
  EXPECT_TRUE(RestoreDC(c.dc, s1));
  EXPECT_EQ(GetTextColor(c.dc), kBlack);
  EXPECT_EQ(GetWindowOrg(c.dc), 0u);
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  EXPECT_TRUE(DeleteObject(pen));  // deselected by the restore
  EXPECT_FALSE(RestoreDC(c.dc, 1));
}

TEST(Objects, DeviceCaps) {
  Canvas c(2, 2);
  EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(c.dc, HORZRES), w16::gdi_screen().width);
  EXPECT_EQ(GetDeviceCaps(c.dc, VERTRES), w16::gdi_screen().height);
  EXPECT_EQ(GetDeviceCaps(c.dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(c.dc, BITSPIXEL), 24);
  EXPECT_TRUE(GetDeviceCaps(c.dc, RASTERCAPS) & RC_BITBLT);
  EXPECT_TRUE(GetDeviceCaps(c.dc, RASTERCAPS) & RC_STRETCHBLT);
}

TEST(SurfaceDC, ScreenSizeFromTheEnvironment) {
  // VX_SCREEN=WxH, else 640 by 480 (the second run of this test sets it).
  int w = 640, h = 480;
  if (const char* e = std::getenv("VX_SCREEN")) std::sscanf(e, "%dx%d", &w, &h);
  EXPECT_EQ(w16::gdi_screen().width, w);
  EXPECT_EQ(w16::gdi_screen().height, h);
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), w);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, int16_t(w), int16_t(h)}));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(SurfaceDC, OriginAndClipOnTheScreen) {
  w16::Surface& screen = w16::gdi_screen();
  w16::Region vis(w16::IRect{100, 100, 150, 120});
  HDC dc = w16::gdi_create_surface_dc(&screen, 100, 100, vis);
  ASSERT_NE(dc, 0);
  RECT all{-50, -50, 200, 200};
  FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(screen.row(100)[100], 0u);
  EXPECT_EQ(screen.row(119)[149], 0u);
  EXPECT_NE(screen.row(120)[149], 0u);
  EXPECT_NE(screen.row(100)[150], 0u);
  EXPECT_EQ(GetPixel(dc, 0, 0), kBlack);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 50, 20}));
  // Moved, it draws at the new origin and clip.
  ASSERT_TRUE(w16::gdi_set_surface_dc(dc, 200, 200, w16::Region(w16::IRect{200, 200, 210, 210})));
  SetPixel(dc, 1, 1, kRed);
  EXPECT_EQ(screen.row(201)[201], kRed);
  EXPECT_FALSE(DeleteDC(dc));  // a window DC goes back through USER
  EXPECT_TRUE(w16::gdi_delete_surface_dc(dc));
  EXPECT_FALSE(w16::gdi_delete_surface_dc(dc));
  // A PNG of part of the screen.
  RECT area{100, 100, 150, 120};
  const char* dir = std::getenv("VX_BUILD_DIR");
  std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/gdi_screen_part.png";
  EXPECT_TRUE(w16_write_screen_png(path.c_str(), &area));
  RECT off{700, 500, 800, 600};
  EXPECT_FALSE(w16_write_screen_png(path.c_str(), &off));
}

TEST(Bitmaps, DibsInAndOut) {
  // A 4-bit DIB, bottom-up, with a 16-entry table.
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD colors[16];
  } info{};
  info.h.biSize = sizeof(BITMAPINFOHEADER);
  info.h.biWidth = 3;
  info.h.biHeight = 2;
  info.h.biPlanes = 1;
  info.h.biBitCount = 4;
  info.colors[1] = RGBQUAD{0x00, 0x00, 0xFF, 0};  // red
  info.colors[2] = RGBQUAD{0xFF, 0x00, 0x00, 0};  // blue
  const BYTE bits[8] = {0x12, 0x00, 0, 0,   // bottom row: red, blue, black
                        0x21, 0x10, 0, 0};  // top row: blue, red, red
  HBITMAP bm = CreateDIBitmap(0, &info.h, CBM_INIT, bits, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  ASSERT_NE(bm, 0);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bm);
  EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
  EXPECT_EQ(GetPixel(dc, 2, 0), kRed);
  EXPECT_EQ(GetPixel(dc, 0, 1), kRed);
  EXPECT_EQ(GetPixel(dc, 2, 1), kBlack);
  SelectObject(dc, old);
  // Back out as a 24-bit DIB.
  BITMAPINFO out{};
  out.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  out.bmiHeader.biWidth = 3;
  out.bmiHeader.biHeight = 2;
  out.bmiHeader.biPlanes = 1;
  out.bmiHeader.biBitCount = 24;
  BYTE rgb[24] = {};
  EXPECT_EQ(GetDIBits(dc, bm, 0, 2, rgb, &out, DIB_RGB_COLORS), 2);
  EXPECT_EQ(rgb[2], 0xFF);  // bottom-left red: B, G, R
  EXPECT_EQ(rgb[3], 0xFF);  // then blue
  EXPECT_EQ(rgb[12 + 0], 0xFF);  // top-left blue
  // Device bits: 24 bits per pixel, rows padded to a WORD.
  BYTE dev[12] = {};
  EXPECT_EQ(GetBitmapBits(bm, sizeof dev, dev), 20 > 12 ? 12 : 20);
  EXPECT_EQ(dev[0], 0xFF);
  DeleteDC(dc);
  DeleteObject(bm);
  // Malformed input is refused.
  info.h.biBitCount = 7;
  EXPECT_EQ(SetDIBits(0, bm, 0, 2, bits, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 0);
  EXPECT_EQ(LoadBitmap(0, "X"), 0);
}

TEST(Bitmaps, DibBandsHoldOnlyTheirScanLines) {
  // A 2 x 3 bottom-up 24-bit DIB given one scan line at a time: the bits of a band
  // start with scan line `start` (scan line 0 is the bottom row).
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 3;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  const COLORREF colours[3] = {kRed, kGreen, kBlue};  // scan lines 0, 1, 2
  auto band = [&](int line) {
    std::vector<BYTE> bits(8, 0);  // one scan line, padded to a DWORD
    for (int x = 0; x < 2; ++x) {
      bits[size_t(x) * 3] = GetBValue(colours[line]);
      bits[size_t(x) * 3 + 1] = GetGValue(colours[line]);
      bits[size_t(x) * 3 + 2] = GetRValue(colours[line]);
    }
    return bits;
  };
  Canvas c(4, 4);
  HBITMAP bm = CreateCompatibleBitmap(c.dc, 2, 3);
  for (int line = 0; line < 3; ++line) {
    std::vector<BYTE> bits = band(line);
    EXPECT_EQ(SetDIBits(c.dc, bm, UINT(line), 1, bits.data(), &info, DIB_RGB_COLORS), 1) << line;
    // The device gets the band's row of the rectangle (0, 0)-(2, 3), and nothing else.
    EXPECT_EQ(SetDIBitsToDevice(c.dc, 1, 0, 2, 3, 0, 0, UINT(line), 1, bits.data(), &info, DIB_RGB_COLORS), 1);
  }
  HDC mdc = CreateCompatibleDC(c.dc);
  HGDIOBJ old = SelectObject(mdc, bm);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(GetPixel(mdc, 1, y), colours[2 - y]) << y;
    EXPECT_EQ(c.at(2, y), colours[2 - y]) << y;
  }
  EXPECT_EQ(c.at(0, 0), kWhite);
  EXPECT_EQ(c.at(1, 3), kWhite);
  SelectObject(mdc, old);
  DeleteDC(mdc);
  DeleteObject(bm);
}

TEST(Bitmaps, CreateBitmapReadsDevicePixelsOfEachDepth) {
  // Two pixels per row, rows padded to a WORD: the second row must come from the
  // padded offset. Eight-bit pixels index the static colours of the system palette.
  const BYTE mono[4] = {0x80, 0, 0x40, 0};
  const BYTE four[4] = {0x9C, 0, 0xF0, 0};
  const BYTE eight[4] = {249, 7, 252, 255};
  const BYTE rgb[12] = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
  struct Case {
    UINT bpp;
    const BYTE* bits;
    COLORREF want[4];  // (0,0) (1,0) (0,1) (1,1)
  } cases[] = {
      {1, mono, {kWhite, kBlack, kBlack, kWhite}},
      {4, four, {kRed, kBlue, kWhite, kBlack}},
      {8, eight, {kRed, 0xC0C0C0, kBlue, kWhite}},
      {24, rgb, {kRed, kBlue, kBlack, kWhite}},
  };
  HDC dc = CreateCompatibleDC(0);
  for (const Case& k : cases) {
    HBITMAP bm = CreateBitmap(2, 2, 1, k.bpp, k.bits);
    ASSERT_NE(bm, 0) << k.bpp;
    HGDIOBJ old = SelectObject(dc, bm);
    EXPECT_EQ(GetPixel(dc, 0, 0), k.want[0]) << k.bpp;
    EXPECT_EQ(GetPixel(dc, 1, 0), k.want[1]) << k.bpp;
    EXPECT_EQ(GetPixel(dc, 0, 1), k.want[2]) << k.bpp;
    EXPECT_EQ(GetPixel(dc, 1, 1), k.want[3]) << k.bpp;
    SelectObject(dc, old);
    DeleteObject(bm);
  }
  DeleteDC(dc);
}

TEST(Icons, AndXorMasks) {
  // 2x2: opaque red, transparent, inverted (mask 1 with white), opaque black.
  const uint32_t image[4] = {kRed, 0, kWhite, 0};
  const uint8_t mask[4] = {0, 1, 1, 0};
  HICON icon = w16::gdi_create_icon_pixels(2, 2, image, mask, w16::HandleKind::Icon, 0, 0);
  ASSERT_NE(icon, 0);
  EXPECT_EQ(w16::handle_kind(icon), w16::HandleKind::Icon);
  Canvas c(4, 4, kGreen);
  EXPECT_TRUE(DrawIcon(c.dc, 1, 1, icon));
  EXPECT_EQ(c.at(1, 1), kRed);
  EXPECT_EQ(c.at(2, 1), kGreen);
  EXPECT_EQ(c.at(1, 2), ~kGreen & kWhite);
  EXPECT_EQ(c.at(2, 2), kBlack);
  EXPECT_EQ(c.at(0, 0), kGreen);
  EXPECT_TRUE(w16::gdi_destroy_icon(icon));
  EXPECT_FALSE(DrawIcon(c.dc, 0, 0, icon));
  // From resource bytes: a 1-bit 8x8 image (header height 16) with its AND mask.
  std::vector<BYTE> res(sizeof(BITMAPINFOHEADER) + 8 + 32 + 32, 0);
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = 8;
  h.biHeight = 16;
  h.biPlanes = 1;
  h.biBitCount = 1;
  std::memcpy(res.data(), &h, sizeof h);
  RGBQUAD white{0xFF, 0xFF, 0xFF, 0};
  std::memcpy(res.data() + sizeof h + 4, &white, 4);
  BYTE* xorbits = res.data() + sizeof h + 8;
  BYTE* andbits = xorbits + 32;
  xorbits[7 * 4] = 0x80;  // top-left pixel white (rows are bottom-up)
  for (int y = 0; y < 8; ++y) andbits[y * 4] = 0x0F;  // right half transparent
  HICON ic = w16::gdi_create_icon(res.data(), res.size(), w16::HandleKind::Cursor, 3, 4);
  ASSERT_NE(ic, 0);
  EXPECT_EQ(w16::gdi_icon(ic)->hotspot_x, 3);
  EXPECT_EQ(w16::gdi_icon(ic)->width, 8);
  EXPECT_EQ(w16::gdi_icon(ic)->height, 8);
  Canvas d(8, 8, kBlue);
  DrawIcon(d.dc, 0, 0, ic);
  EXPECT_EQ(d.at(0, 0), kWhite);
  EXPECT_EQ(d.at(1, 0), kBlack);
  EXPECT_EQ(d.at(6, 6), kBlue);
  w16::gdi_destroy_icon(ic);
  EXPECT_EQ(w16::gdi_create_icon(res.data(), 20, w16::HandleKind::Icon, 0, 0), 0);
  // A colour table that runs past the bytes given is refused, not read.
  h.biClrUsed = 2;
  h.biBitCount = 8;
  std::memcpy(res.data(), &h, sizeof h);
  EXPECT_EQ(w16::gdi_create_icon(res.data(), sizeof h + 4, w16::HandleKind::Icon, 0, 0), 0);
  EXPECT_EQ(w16::gdi_create_icon(res.data(), res.size(), w16::HandleKind::Menu, 0, 0), 0);
}

TEST(SysColors, DefaultsAndChanges) {
  struct {
    int index;
    COLORREF value;
  } defaults[] = {{COLOR_SCROLLBAR, 0xC0C0C0}, {COLOR_ACTIVECAPTION, 0x800000}, {COLOR_WINDOW, 0xFFFFFF},
                  {COLOR_WINDOWTEXT, 0},       {COLOR_HIGHLIGHT, 0x800000},     {COLOR_HIGHLIGHTTEXT, 0xFFFFFF},
                  {COLOR_BTNFACE, 0xC0C0C0},   {COLOR_BTNSHADOW, 0x808080},     {COLOR_GRAYTEXT, 0x808080},
                  {COLOR_BTNHIGHLIGHT, 0xFFFFFF}};
  for (auto d : defaults) EXPECT_EQ(GetSysColor(d.index), d.value) << d.index;
  EXPECT_EQ(GetSysColor(21), 0u);
  // The system-colour brushes follow SetSysColors.
  Canvas c(2, 2);
  RECT r{0, 0, 2, 2};
  FillRect(c.dc, &r, w16::gdi_sys_color_brush(COLOR_BTNSHADOW));
  EXPECT_EQ(c.at(0, 0), 0x808080u);
  int idx = COLOR_BTNSHADOW;
  COLORREF val = 0x123456;
  SetSysColors(1, &idx, &val);
  FillRect(c.dc, &r, HBRUSH(COLOR_BTNSHADOW + 1));
  EXPECT_EQ(c.at(0, 0), 0x123456u);
  EXPECT_TRUE(DeleteObject(w16::gdi_sys_color_brush(COLOR_BTNSHADOW)));
  val = 0x808080;
  SetSysColors(1, &idx, &val);
  EXPECT_EQ(w16::gdi_sys_color_brush(21), 0);
}

TEST(Regions, CombineAndQuery) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
  struct {
    int mode;
    int type;
    int area;
  } cases[] = {{RGN_AND, SIMPLEREGION, 25}, {RGN_OR, COMPLEXREGION, 175}, {RGN_XOR, COMPLEXREGION, 150},
               {RGN_DIFF, COMPLEXREGION, 75}, {RGN_COPY, SIMPLEREGION, 100}};
  for (auto k : cases) {
    EXPECT_EQ(CombineRgn(d, a, b, k.mode), k.type) << k.mode;
    EXPECT_EQ(w16::gdi_region(d)->area(), k.area) << k.mode;
  }
  EXPECT_TRUE(PtInRegion(d, 9, 9));
  EXPECT_FALSE(PtInRegion(d, 10, 10));
  RECT box;
  EXPECT_EQ(OffsetRgn(d, 2, 3), SIMPLEREGION);
  EXPECT_EQ(GetRgnBox(d, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{2, 3, 12, 13}));
  EXPECT_EQ(CombineRgn(d, a, 0, RGN_AND), ERROR);
  EXPECT_FALSE(EqualRgn(a, b));
  SetRectRgn(b, 0, 0, 10, 10);
  EXPECT_TRUE(EqualRgn(a, b));
  Canvas c(20, 20);
  EXPECT_TRUE(FillRgn(c.dc, d, (HBRUSH)GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.count(kBlack), 100);
  // Two halves that make up one rectangle form a simple region, however they are stored.
  HRGN e = CreateRectRgn(10, 0, 20, 10);
  EXPECT_EQ(CombineRgn(d, a, e, RGN_OR), SIMPLEREGION);
  EXPECT_EQ(SelectClipRgn(c.dc, d), SIMPLEREGION);
  EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
  for (HRGN h : {a, b, d, e}) EXPECT_TRUE(DeleteObject(h));
}

TEST(Objects, HugeAndDegenerateArgumentsAreHarmless) {
  Canvas c(16, 16);
  EXPECT_EQ(CreateCompatibleBitmap(c.dc, 32767, 32767), 0);
  EXPECT_EQ(CreateBitmap(-1, 4, 1, 1, nullptr), 0);
  HBITMAP empty = CreateCompatibleBitmap(c.dc, 0, 0);  // the 1x1 monochrome stock bitmap
  BITMAP b;
  GetObject(empty, sizeof b, &b);
  EXPECT_EQ(b.bmWidth, 1);
  EXPECT_TRUE(DeleteObject(empty));
  EXPECT_TRUE(Pie(c.dc, -32000, -32000, 32000, 32000, 0, -32000, -32000, 0));
  EXPECT_TRUE(Ellipse(c.dc, -32000, -32000, 32000, 32000));
  EXPECT_TRUE(Ellipse(c.dc, 5, 5, 5, 5));
  EXPECT_TRUE(StretchBlt(c.dc, -30000, -30000, 32767, 32767, c.dc, 0, 0, 16, 16, SRCCOPY));
  POINT one[] = {{1, 1}};
  EXPECT_FALSE(Polyline(c.dc, one, 1));
  EXPECT_FALSE(Polygon(c.dc, one, 1));
  EXPECT_FALSE(Polygon(c.dc, nullptr, 3));
  {
    Use huge(c.dc, CreateFont(-32000, 0, 450, 0, FW_BOLD, 1, 1, 1, 0, 0, 0, 0, 0, "Arial"));
    EXPECT_TRUE(TextOut(c.dc, 0, 0, "W", 1));
  }
  Use wide(c.dc, CreatePen(PS_SOLID, 30000, kRed));
  MoveTo(c.dc, 0, 0);
  EXPECT_TRUE(LineTo(c.dc, 8, 8));
  EXPECT_EQ(c.count(kRed), 256);
}
