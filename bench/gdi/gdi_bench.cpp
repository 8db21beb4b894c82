// GDI throughput on 640x480 surfaces: fills, lines, ellipses, blits and text,
// each fast path with the plain loop it should come near (its "ratio" counter:
// GDI time / reference time, measured in the same run).
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <win16.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int W = 640, H = 480;

// Mean nanoseconds of f over enough repetitions to take about 20 ms.
template <typename F>
double mean_ns(F f) {
  using clock = std::chrono::steady_clock;
  // An untimed first call takes the one-off costs, such as cold caches or the building of the
  // static FreeType loop.
  f();
  int reps = 1;
  // Batches grow fourfold and only the last is averaged. A call of 1 ms runs in batches of 1, 4
  // and 16, then 64 calls pass the 20 ms mark and the result is that time over 64. The cap on reps
  // ends the search for a call too short to reach the mark.
  for (;;) {
    auto t0 = clock::now();
    for (int i = 0; i < reps; ++i) f();
    double ns = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
    if (ns > 2e7 || reps > (1 << 24)) return ns / reps;
    reps *= 4;
  }
}

// A memory DC with a white W by H bitmap selected, colour or one bit deep, owned for the length of
// a benchmark.
struct Target {
  HDC dc;
  HBITMAP bm, old;
  explicit Target(bool mono = false) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc = CreateCompatibleDC(screen);
    // The colour bitmap is made to match the screen DC, because a new memory DC holds a monochrome
    // bitmap and would yield another.
    bm = mono ? CreateBitmap(W, H, 1, 1, nullptr) : CreateCompatibleBitmap(screen, W, H);
    DeleteDC(screen);
    old = SelectObject(dc, bm);
    PatBlt(dc, 0, 0, W, H, WHITENESS);
  }
  ~Target() {
    // A bitmap can't be deleted properly while a DC has it selected, so the first one is put back
    // before the DC and the bitmap go.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bm);
  }
};

void BM_FillRect(benchmark::State& state) {
  Target t;
  HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
  RECT r{0, 0, W, H};
  for (auto _ : state) FillRect(t.dc, &r, b);
  // Measured again outside the benchmark's own loop, so that both sides of the ratio come from the
  // same timer and averaging.
  const double gdi = mean_ns([&] { FillRect(t.dc, &r, b); });
  DeleteObject(b);
  // A plain wide fill of the same pixels.
  std::vector<uint32_t> px(size_t(W) * H);
  const double ref = mean_ns([&] {
    // The value is RGB(10, 200, 30) as a COLORREF, red in the low byte: 0x1E, 0xC8, 0x0A. The fill
    // covers the whole buffer only where wchar_t has 32 bits, as on Linux.
    std::wmemset(reinterpret_cast<wchar_t*>(px.data()), wchar_t(0x1EC80A), px.size());
    benchmark::DoNotOptimize(px.data());
    benchmark::ClobberMemory();
  });
  state.SetItemsProcessed(state.iterations() * W * H);
  state.counters["ratio"] = gdi / ref;
  state.SetLabel("pixels; ratio = FillRect / wmemset of the same pixels");
}
BENCHMARK(BM_FillRect);

void BM_LineToSolid(benchmark::State& state) {
  Target t;
  for (auto _ : state)
    for (int y = 0; y < H; y += 4) {
      // The 120 lines run from steep to nearly flat and back, yet each spans more columns than
      // rows, so each lights one pixel per column. That is why the item count is H / 4 times W.
      MoveTo(t.dc, 0, y);
      LineTo(t.dc, W, H - 1 - y);
    }
  state.SetItemsProcessed(state.iterations() * (H / 4) * W);
  state.SetLabel("pixels");
}
BENCHMARK(BM_LineToSolid);

// Solid horizontal (arg 0) or vertical (arg 1) lines against FillRect of the
// same pixels.
void BM_StraightLine(benchmark::State& state) {
  Target t;
  const bool vertical = state.range(0) != 0;
  auto lines = [&] {
    if (vertical)
      for (int x = 0; x < W; x += 2) {
        MoveTo(t.dc, x, 0);
        // LineTo leaves out its end point, so ending at H covers rows 0 to H - 1, the same pixels
        // as a rectangle whose bottom is H.
        LineTo(t.dc, x, H);
      }
    else
      for (int y = 0; y < H; y += 2) {
        MoveTo(t.dc, 0, y);
        LineTo(t.dc, W, y);
      }
  };
  // Black, to match the default pen of a new DC that draws the lines.
  HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
  auto fills = [&] {
    if (vertical)
      for (int x = 0; x < W; x += 2) {
        // One pixel wide, since the right edge is exclusive. The casts are needed because braces
        // refuse a narrowing from int.
        RECT r{int16_t(x), 0, int16_t(x + 1), H};
        FillRect(t.dc, &r, b);
      }
    else
      for (int y = 0; y < H; y += 2) {
        RECT r{0, int16_t(y), W, int16_t(y + 1)};
        FillRect(t.dc, &r, b);
      }
  };
  for (auto _ : state) lines();
  const double gdi = mean_ns(lines), ref = mean_ns(fills);
  DeleteObject(b);
  // Every second row or column is drawn, which is half the surface either way: 240 * 640 = 320 *
  // 480 = 153,600 pixels.
  state.SetItemsProcessed(state.iterations() * W * H / 2);
  state.counters["ratio"] = gdi / ref;
  state.SetLabel(vertical ? "pixels; ratio = vertical LineTo / FillRect of its pixels"
                          : "pixels; ratio = horizontal LineTo / FillRect of its pixels");
}
BENCHMARK(BM_StraightLine)->Arg(0)->Arg(1);

void BM_Ellipse(benchmark::State& state) {
  Target t;
  HBRUSH b = CreateSolidBrush(RGB(200, 20, 30));
  HGDIOBJ old = SelectObject(t.dc, b);
  for (auto _ : state) Ellipse(t.dc, 0, 0, W, H);
  SelectObject(t.dc, old);
  DeleteObject(b);
  // An ellipse fills pi / 4, about 0.785, of its bounding box, here some 241,000 pixels.
  state.SetItemsProcessed(state.iterations() * int64_t(W * H * 0.785));
  state.SetLabel("pixels");
}
BENCHMARK(BM_Ellipse);

void BM_BitBltSrcCopy(benchmark::State& state) {
  Target src, dst;
  PatBlt(src.dc, 0, 0, W, H, BLACKNESS);
  double blit_ns = 0;
  for (auto _ : state) {
    // Each blit is timed by hand, because the ratio needs the mean inside this function, before
    // the library reports its own.
    auto t0 = std::chrono::steady_clock::now();
    BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
    blit_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  // A plain memcpy of the same bytes, measured in the same run.
  std::vector<uint32_t> a(size_t(W) * H, 1), b(size_t(W) * H);
  int reps = 200;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
    // Together with the clobber below, this makes the copied bytes count as used, so the repeated
    // memcpy can't be removed.
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  double memcpy_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / reps;
  state.SetItemsProcessed(state.iterations() * W * H);
  state.counters["memcpy_ratio"] = (blit_ns / double(state.iterations())) / memcpy_ns;
  state.SetLabel("pixels; memcpy_ratio = BitBlt time / memcpy time");
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_BitBltMonoToColour(benchmark::State& state) {
  Target src(true), dst;
  // In a blit from monochrome to colour, 0 bits take the text colour and 1 bits the background
  // colour. The source is all white, that is all ones, so the result is solid blue.
  SetTextColor(dst.dc, RGB(255, 0, 0));
  SetBkColor(dst.dc, RGB(0, 0, 255));
  for (auto _ : state) BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
  state.SetLabel("pixels");
}
BENCHMARK(BM_BitBltMonoToColour);

void BM_StretchBlt(benchmark::State& state) {
  Target src, dst;
  SetStretchBltMode(dst.dc, COLORONCOLOR);
  // A quarter of the source is doubled in each direction, so one source pixel covers 2 by 2
  // destination pixels.
  for (auto _ : state) StretchBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, W / 2, H / 2, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
  state.SetLabel("destination pixels");
}
BENCHMARK(BM_StretchBlt);

// The reference for text: the face the 8-point sans serif maps to, at its size,
// each glyph rendered once in one bit per pixel and then copied, clipped to the
// surface once per glyph box, into a pixel buffer.
struct FreeTypeLoop {
  // Both handles start null so that the destructor releases only what was really made, for
  // instance when no font file was found.
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  struct G {
    // A glyph that fails to load keeps these zeros: draw then copies nothing for it and does not
    // advance.
    int left = 0, top = 0, w = 0, h = 0, pitch = 0, advance = 0;
    std::vector<unsigned char> bits;
  };
  G glyphs[256];
  std::vector<uint32_t> px = std::vector<uint32_t>(size_t(W) * H, 0xFFFFFF);

  FreeTypeLoop() {
    FcInit();
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    // Points into the matched pattern, so that pattern may be destroyed only after the face is
    // opened.
    FcChar8* file = nullptr;
    if (m) FcPatternGetString(m, FC_FILE, 0, &file);
    FT_Init_FreeType(&lib);
    if (file && FT_New_Face(lib, reinterpret_cast<const char*>(file), 0, &face) == 0) {
      // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 11 pixels high and 9.9
      // wide.
      FT_Set_Char_Size(face, FT_F26Dot6(11 * 0.9 * 64), 11 * 64, 72, 72);
      for (int c = 32; c < 256; ++c) {
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO | FT_LOAD_RENDER | FT_LOAD_MONOCHROME))
          continue;
        FT_GlyphSlot s = face->glyph;
        G& g = glyphs[c];
        g.left = s->bitmap_left, g.top = s->bitmap_top;
        g.w = int(s->bitmap.width), g.h = int(s->bitmap.rows), g.pitch = s->bitmap.pitch;
        // Rounds 64ths to the nearest pixel: 416, or 6.5 pixels, becomes (416 + 32) >> 6 = 7.
        g.advance = int((s->advance.x + 32) >> 6);
        // The bits must be copied, because the face has one glyph slot and the next load
        // overwrites it.
        g.bits.assign(s->bitmap.buffer, s->bitmap.buffer + size_t(g.h) * size_t(std::abs(g.pitch)));
      }
    }
    if (m) FcPatternDestroy(m);
    FcPatternDestroy(pat);
  }
  ~FreeTypeLoop() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
  void draw(int x, int baseline, const char* s, int n, uint32_t colour) {
    for (int i = 0; i < n; ++i) {
      // Without the cast, a character above 127 could be negative and index before the array.
      const G& g = glyphs[static_cast<unsigned char>(s[i])];
      const int gx = x + g.left, gy = baseline - g.top;
      // The box is cut to the surface once, so the inner loops need no bounds test. A glyph wholly
      // outside gives an empty range.
      const int x0 = std::max(gx, 0), x1 = std::min(gx + g.w, W), y0 = std::max(gy, 0), y1 = std::min(gy + g.h, H);
      for (int y = y0; y < y1; ++y) {
        const unsigned char* row = g.bits.data() + size_t(y - gy) * size_t(g.pitch);
        uint32_t* out = px.data() + size_t(y) * W;
        // The leftmost pixel is the top bit of its byte: column 10 is in byte 1, shifted right by
        // 5.
        for (int xx = x0; xx < x1; ++xx)
          if ((row[(xx - gx) >> 3] >> (7 - ((xx - gx) & 7))) & 1) out[xx] = colour;
      }
      x += g.advance;
    }
    benchmark::DoNotOptimize(px.data());
  }
};

// Built at the first call and then shared by the text benchmarks, so the glyphs are rendered once
// per run.
FreeTypeLoop& ft_loop() {
  static FreeTypeLoop l;
  return l;
}

// A negative height asks for the character height without internal leading. Eight points at 96 dpi
// are 10.67 pixels, rounded to 11, the height FreeTypeLoop uses.
HFONT sans8() { return CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif"); }

void BM_TextOut40(benchmark::State& state) {
  Target t;
  HFONT f = sans8();
  HGDIOBJ old = SelectObject(t.dc, f);
  SetBkMode(t.dc, TRANSPARENT);
  const char* line = "The quick brown fox jumps over the lazy.";  // 40 characters
  int y = 0;
  for (auto _ : state) {
    TextOut(t.dc, 0, y, line, 40);
    // The top stays between 0 and 466, so a 13-pixel line always fits on the surface.
    y = (y + 13) % (H - 13);
  }
  const double gdi = mean_ns([&] { TextOut(t.dc, 0, 100, line, 40); });
  // draw takes a baseline where TextOut takes the top of the text, hence 111 against 100.
  const double ref = mean_ns([&] { ft_loop().draw(0, 111, line, 40, 0); });
  SelectObject(t.dc, old);
  DeleteObject(f);
  state.SetItemsProcessed(state.iterations() * 40);
  state.counters["ratio"] = gdi / ref;
  state.SetLabel("characters; ratio = TextOut / a FreeType loop over cached 1-bit glyphs");
}
BENCHMARK(BM_TextOut40);

void BM_DrawTextLine(benchmark::State& state) {
  Target t;
  HFONT f = sans8();
  HGDIOBJ old = SelectObject(t.dc, f);
  SetBkMode(t.dc, TRANSPARENT);
  // The ampersand marks the underlined letter and is not drawn itself, so the reference draws 11
  // characters.
  const char* text = "&Open a file";
  RECT r{10, 10, 200, 30};
  for (auto _ : state) DrawText(t.dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  const double gdi = mean_ns([&] { DrawText(t.dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT); });
  const double ref = mean_ns([&] { ft_loop().draw(10, 25, "Open a file", 11, 0); });
  SelectObject(t.dc, old);
  DeleteObject(f);
  state.counters["ratio"] = gdi / ref;
  state.SetLabel("ratio = DrawText of a short single line / the FreeType loop");
}
BENCHMARK(BM_DrawTextLine);

// A 1024-pixel font (the largest realised) with a 20,000-character run on a
// 132 x 21 surface: the cost follows the pixels shown. The reference draws only
// the glyph that shows.
void BM_HugeTextOnSmallSurface(benchmark::State& state) {
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bm = CreateCompatibleBitmap(screen, 132, 21);
  DeleteDC(screen);
  HGDIOBJ oldbm = SelectObject(dc, bm);
  HFONT f = CreateFont(-1024, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, f);
  std::string text(20000, ' ');
  for (size_t i = 0; i < text.size(); ++i) text[i] = char('A' + i % 26);
  // The first letter starts 40 pixels left of the surface and is far wider than its 132 pixels, so
  // the other 19,999 fall outside to the right.
  for (auto _ : state) TextOut(dc, -40, -700, text.data(), int(text.size()));
  const double gdi = mean_ns([&] { TextOut(dc, -40, -700, text.data(), int(text.size())); });
  // The same call cut to one character: a ratio near 1 means the hidden characters cost almost
  // nothing.
  const double ref = mean_ns([&] { TextOut(dc, -40, -700, text.data(), 1); });
  SelectObject(dc, old);
  DeleteObject(f);
  SelectObject(dc, oldbm);
  DeleteObject(bm);
  DeleteDC(dc);
  state.counters["ratio"] = gdi / ref;
  state.SetLabel("ratio = 20,000 characters / the one that shows");
}
BENCHMARK(BM_HugeTextOnSmallSurface);

}  // namespace

BENCHMARK_MAIN();
