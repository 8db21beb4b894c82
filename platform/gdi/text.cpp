// Text: fonts realised with FreeType from faces that fontconfig finds, rendered
// in one bit per pixel (no anti-aliasing), TextOut/ExtTextOut with escapement,
// extents and metrics, and DrawText with its formats.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <bit>
#include <iterator>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <unistd.h>

#include "gdi_impl.h"
#include "text.h"

namespace w16::gdi {
namespace {

// ---- Face names ----

struct FaceMap {
  const char* name;      // the Windows face name (lower case)
  const char* family;    // fontconfig family
  const char* reported;  // what GetTextFace answers
  double x_scale;        // narrows the outline so that the average width matches the Windows face
  bool force_bold;
};

const FaceMap kFaces[] = {
    {"system", "Liberation Sans", "System", 0.87, true},
    {"ms sans serif", "Liberation Sans", "MS Sans Serif", 0.9, false},
    {"helv", "Liberation Sans", "MS Sans Serif", 0.9, false},
    {"ms shell dlg", "Liberation Sans", "MS Sans Serif", 0.9, false},
    {"arial", "Liberation Sans", "Arial", 1.0, false},
    {"helvetica", "Liberation Sans", "Arial", 1.0, false},
    {"times new roman", "Liberation Serif", "Times New Roman", 1.0, false},
    {"times", "Liberation Serif", "Times New Roman", 1.0, false},
    {"tms rmn", "Liberation Serif", "Times New Roman", 1.0, false},
    {"ms serif", "Liberation Serif", "Times New Roman", 1.0, false},
    {"courier new", "Liberation Mono", "Courier New", 1.0, false},
    {"courier", "Liberation Mono", "Courier New", 1.0, false},
    {"fixedsys", "Liberation Mono", "Fixedsys", 1.0, false},
    {"terminal", "Liberation Mono", "Terminal", 1.0, false},
};

const FaceMap& map_face(const LOGFONT& lf) {
  std::string n;
  for (const char* p = lf.lfFaceName; *p && n.size() < LF_FACESIZE; ++p)
    n += char(std::tolower(static_cast<unsigned char>(*p)));
  for (const FaceMap& f : kFaces)
    if (n == f.name) return f;
  if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN)
    return kFaces[10];  // Courier New
  if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) return kFaces[6];
  return kFaces[1];  // MS Sans Serif
}

// The sizes in which the raster "MS Sans Serif" came for a 96-dpi screen. As there, a
// request gets the largest of them that is not higher than asked (by character height
// when negative, by cell height when positive), or the smallest; the baseline then
// sits where it sat in that font's cell. Requests above the largest scale the outline.
struct RasterSize {
  int char_height, cell, ascent;
};
const RasterSize kSansSerifSizes[] = {
    {11, 13, 11}, {13, 16, 13}, {16, 20, 16}, {18, 24, 19}, {24, 29, 23}, {32, 37, 30},
};

const RasterSize* raster_size(const FaceMap& fm, int req) {
  if (std::strcmp(fm.reported, "MS Sans Serif") != 0 || req == 0) return nullptr;
  const RasterSize& largest = kSansSerifSizes[std::size(kSansSerifSizes) - 1];
  if (req < 0 ? -req > largest.char_height : req > largest.cell) return nullptr;
  const RasterSize* pick = &kSansSerifSizes[0];
  for (const RasterSize& r : kSansSerifSizes)
    if (req < 0 ? r.char_height <= -req : r.cell <= req) pick = &r;
  return pick;
}

// ---- FreeType and fontconfig ----

FT_Library ft() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) l = nullptr;
    return l;
  }();
  return lib;
}

}  // namespace

// The families of the face map are looked for first where their package puts
// them: loading fontconfig's configuration costs milliseconds at a program's
// first text.
FaceFile packaged_face(const std::string& family, bool bold, bool italic) {
  const char* base = family == "Liberation Sans"    ? "LiberationSans"
                     : family == "Liberation Serif" ? "LiberationSerif"
                     : family == "Liberation Mono"  ? "LiberationMono"
                                                    : nullptr;
  if (!base) return {};
  const char* style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
  std::string path = std::string("/usr/share/fonts/truetype/liberation2/") + base + "-" + style + ".ttf";
  if (access(path.c_str(), R_OK) != 0) return {};
  FaceFile ff;
  ff.path = std::move(path);
  ff.bold = bold;
  ff.italic = italic;
  return ff;
}

FaceFile fontconfig_face(const std::string& family, bool bold, bool italic) {
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    // Released at exit so that leak checkers see fontconfig's own allocations freed.
    if (c) std::atexit([] {
        FcConfigDestroy(config);
        FcFini();
      });
    return c;
  }();
  FaceFile ff;
  if (!config) return ff;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* m = FcFontMatch(config, pat, &res);
  if (m) {
    FcChar8* file = nullptr;
    int idx = 0, weight = 0, slant = 0;
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) ff.path = reinterpret_cast<char*>(file);
    if (FcPatternGetInteger(m, FC_INDEX, 0, &idx) == FcResultMatch) ff.index = idx;
    if (FcPatternGetInteger(m, FC_WEIGHT, 0, &weight) == FcResultMatch) ff.bold = weight >= FC_WEIGHT_DEMIBOLD;
    if (FcPatternGetInteger(m, FC_SLANT, 0, &slant) == FcResultMatch) ff.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(m);
  }
  FcPatternDestroy(pat);
  return ff;
}

namespace {

const FaceFile& find_face(const std::string& family, bool bold, bool italic) {
  static std::map<std::string, FaceFile> cache;
  std::string key = family + (bold ? "|b" : "|") + (italic ? "i" : "");
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  FaceFile ff = packaged_face(family, bold, italic);
  if (ff.path.empty()) ff = fontconfig_face(family, bold, italic);
  return cache.emplace(key, ff).first->second;
}

// cp1252 for 0x80..0x9F; other bytes are Latin-1.
uint32_t ansi_to_unicode(unsigned char c) {
  static const uint16_t hi[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (c >= 0x80 && c < 0xA0) return hi[c - 0x80];
  return c;
}

// Fonts above this many pixels to the em keep no glyph bitmaps: only the part of
// a glyph that a drawing can show is rasterised, at each drawing.
constexpr double kHugeEm = 256;

struct Glyph {
  int advance = 0;        // along the baseline, whole pixels
  int left = 0, top = 0;  // bitmap offset from the pen position (top is upward)
  int w = 0, h = 0;
  int words = 0;  // per row of `rows`
  // Row y's ink: bit x % 64 of word y * words + x / 64. A huge font's box holds none.
  std::vector<uint64_t> rows;
};

struct RealFont {
  FT_Face face = nullptr;
  bool synth_bold = false, synth_italic = false;
  bool huge = false;
  double em_x = 12, em_y = 12;
  int ascent = 10, descent = 3, height = 13, internal = 0, external = 0;
  int ave = 6, max_width = 12;
  int weight = FW_NORMAL;
  bool italic = false, underline = false, strike = false;
  int escapement = 0;  // tenths of a degree
  double cos_a = 1, sin_a = 0;
  BYTE pitch_family = VARIABLE_PITCH | FF_SWISS;
  std::string reported;
  int ul_pos = 1, ul_thick = 1, so_pos = 4;
  std::unordered_map<uint32_t, Glyph> glyphs;  // upright
  std::unordered_map<uint32_t, Glyph> rotated;

  ~RealFont() {
    if (face) FT_Done_Face(face);
  }

  // Loads a glyph's outline into the face's slot, styled (and turned when
  // `rotate`); the upright advance goes to *advance. Null when it has none.
  FT_GlyphSlot load(unsigned char ch, bool rotate, int* advance) {
    FT_UInt gi = FT_Get_Char_Index(face, ansi_to_unicode(ch));
    if (rotate && escapement) {
      FT_Matrix m;
      m.xx = FT_Fixed(cos_a * 65536), m.xy = FT_Fixed(-sin_a * 65536);
      m.yx = FT_Fixed(sin_a * 65536), m.yy = FT_Fixed(cos_a * 65536);
      FT_Set_Transform(face, &m, nullptr);
    } else {
      FT_Set_Transform(face, nullptr, nullptr);
    }
    struct Reset {
      FT_Face f;
      ~Reset() { FT_Set_Transform(f, nullptr, nullptr); }
    } reset{face};
    if (FT_Load_Glyph(face, gi, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP)) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    // The advance comes from the upright, hinted outline (a rotated run keeps it).
    if (advance && (!rotate || !escapement)) *advance = int((slot->advance.x + 32) >> 6) + (synth_bold ? 1 : 0);
    if (synth_italic && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Oblique(slot);
    if (synth_bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_EmboldenXY(&slot->outline, 64, 0);
    }
    return slot;
  }

  Glyph render(unsigned char ch, bool rotate) {
    Glyph g;
    if (!face) {
      g.advance = ave;
      return g;
    }
    FT_GlyphSlot slot = load(ch, rotate, &g.advance);
    if (!slot) return g;
    if (huge) {
      // The outline's box, a pixel wider each way than any pixel it can set.
      if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
      FT_BBox cb;
      FT_Outline_Get_CBox(&slot->outline, &cb);
      g.left = int(cb.xMin >> 6) - 1;
      g.top = int((cb.yMax + 63) >> 6) + 1;
      g.w = int((cb.xMax + 63) >> 6) + 1 - g.left;
      g.h = g.top - (int(cb.yMin >> 6) - 1);
      return g;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return g;
    FT_Bitmap& bm = slot->bitmap;
    g.w = int(bm.width);
    g.h = int(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.words = (g.w + 63) / 64;
    g.rows.assign(size_t(g.words) * size_t(g.h), 0);
    for (int y = 0; y < g.h; ++y) {
      const unsigned char* row = bm.buffer + y * bm.pitch;
      uint64_t* out = g.rows.data() + size_t(y) * size_t(g.words);
      for (int x = 0; x < g.w; ++x) {
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) : row[x] >= 128;
        if (on) out[x >> 6] |= uint64_t(1) << (x & 63);
      }
    }
    return g;
  }

  // Rasterises the columns [x0, x1) and rows [y0, y1) of a huge glyph, counted
  // from the pen position (y downward), into a 1-bit bitmap of that size.
  bool render_part(unsigned char ch, bool rotate, int32_t x0, int32_t y0, int32_t x1, int32_t y1, FT_Bitmap& out,
                   std::vector<unsigned char>& buf) {
    FT_GlyphSlot slot = load(ch, rotate, nullptr);
    if (!slot || slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    const int pitch = ((x1 - x0) + 31) / 32 * 4;
    buf.assign(size_t(pitch) * size_t(y1 - y0), 0);
    out = FT_Bitmap{};
    out.width = unsigned(x1 - x0);
    out.rows = unsigned(y1 - y0);
    out.pitch = pitch;
    out.pixel_mode = FT_PIXEL_MODE_MONO;
    out.num_grays = 2;
    out.buffer = buf.data();
    // Bitmap row 0 is outline row -y0 - 1 (y upward); column 0 is outline column x0.
    FT_Outline_Translate(&slot->outline, -FT_Pos(x0) * 64, FT_Pos(y1) * 64);
    return FT_Outline_Get_Bitmap(ft(), &slot->outline, &out) == 0;
  }

  const Glyph* known[256] = {};  // glyphs' entries by character

  const Glyph& glyph(unsigned char ch) {
    if (known[ch]) return *known[ch];
    auto it = glyphs.find(ch);
    if (it == glyphs.end()) it = glyphs.emplace(ch, render(ch, false)).first;
    return *(known[ch] = &it->second);
  }
  void forget_glyphs() {
    glyphs.clear();
    std::fill(std::begin(known), std::end(known), nullptr);
  }

  const Glyph& rotated_glyph(unsigned char ch) {
    auto it = rotated.find(ch);
    if (it != rotated.end()) return it->second;
    int adv = glyph(ch).advance;
    Glyph g = render(ch, true);
    g.advance = adv;
    return rotated.emplace(ch, std::move(g)).first->second;
  }
};

std::string font_key(const LOGFONT& lf) {
  LOGFONT k = lf;
  for (char& c : k.lfFaceName) c = char(std::tolower(static_cast<unsigned char>(c)));
  bool end = false;
  for (char& c : k.lfFaceName) {
    if (!c) end = true;
    if (end) c = 0;
  }
  return std::string(reinterpret_cast<const char*>(&k), sizeof k);
}

RealFont* realize(const LOGFONT& lf) {
  static auto* cache = new std::unordered_map<std::string, std::unique_ptr<RealFont>>();
  std::string key = font_key(lf);
  auto it = cache->find(key);
  if (it != cache->end()) return it->second.get();
  auto rf = std::make_unique<RealFont>();
  const FaceMap& fm = map_face(lf);
  rf->reported = fm.reported;
  rf->weight = fm.force_bold ? FW_BOLD : (lf.lfWeight ? lf.lfWeight : FW_NORMAL);
  bool bold = rf->weight >= FW_SEMIBOLD;
  rf->italic = lf.lfItalic != 0;
  rf->underline = lf.lfUnderline != 0;
  rf->strike = lf.lfStrikeOut != 0;
  rf->escapement = lf.lfEscapement % 3600;
  double a = rf->escapement * M_PI / 1800.0;
  rf->cos_a = std::cos(a);
  rf->sin_a = std::sin(a);
  if (std::string(fm.family) == "Liberation Mono")
    rf->pitch_family = FIXED_PITCH | FF_MODERN;
  else if (std::string(fm.family) == "Liberation Serif")
    rf->pitch_family = VARIABLE_PITCH | FF_ROMAN;
  int req = lf.lfHeight;
  if (req == 0) req = fm.force_bold ? 16 : -12;
  req = std::clamp(req, -1024, 1024);  // larger glyphs would only exhaust memory
  const FaceFile& file = find_face(fm.family, bold, rf->italic);
  if (ft() && !file.path.empty() && !FT_New_Face(ft(), file.path.c_str(), file.index, &rf->face)) {
    FT_Face f = rf->face;
    rf->synth_bold = bold && !file.bold;
    rf->synth_italic = rf->italic && !file.italic;
    double upem = f->units_per_EM ? f->units_per_EM : 2048;
    double asc_u = f->ascender, desc_u = -f->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->usWinAscent) {
      asc_u = os2->usWinAscent;
      desc_u = os2->usWinDescent;
    }
    if (asc_u + desc_u <= 0) asc_u = upem * 0.9, desc_u = upem * 0.2;
    double em;
    if (const RasterSize* rs = raster_size(fm, req)) {
      em = rs->char_height;
      rf->ascent = rs->ascent;
      rf->descent = rs->cell - rs->ascent;
    } else if (req < 0) {
      em = -req;
      rf->ascent = int(std::ceil(em * asc_u / upem - 0.05));
      rf->descent = int(std::ceil(em * desc_u / upem - 0.05));
    } else {
      em = req * upem / (asc_u + desc_u);
      rf->ascent = int(std::lround(req * asc_u / (asc_u + desc_u)));
      rf->descent = req - rf->ascent;
    }
    rf->height = rf->ascent + rf->descent;
    rf->internal = std::max(0, rf->height - int(std::lround(em)));
    double line_gap = f->height - (f->ascender - f->descender);
    rf->external = std::max(0, int(std::lround(line_gap * em / upem)));
    rf->em_y = em;
    rf->em_x = em * fm.x_scale;
    FT_Set_Char_Size(f, FT_F26Dot6(rf->em_x * 64), FT_F26Dot6(rf->em_y * 64), 72, 72);
    rf->huge = std::max(rf->em_x, rf->em_y) > kHugeEm;
    if (lf.lfWidth > 0) {
      int natural = rf->glyph('x').advance;
      if (natural > 0) {
        rf->em_x = rf->em_x * lf.lfWidth / natural;
        FT_Set_Char_Size(f, FT_F26Dot6(rf->em_x * 64), FT_F26Dot6(rf->em_y * 64), 72, 72);
        rf->huge = std::max(rf->em_x, rf->em_y) > kHugeEm;
        rf->forget_glyphs();
      }
    }
    rf->ave = rf->glyph('x').advance;
    rf->max_width = std::max(rf->ave, int(std::ceil(f->max_advance_width * rf->em_x / upem)));
    double ul = f->underline_position ? -f->underline_position * em / upem : em * 0.1;
    rf->ul_pos = std::max(1, int(std::lround(ul)));
    rf->ul_thick = std::max(1, int(std::lround(f->underline_thickness * em / upem)));
    rf->so_pos = std::max(1, int(std::lround(em * 0.3)));
  } else {
    // No font file: metrics only, nothing drawn.
    int h = req < 0 ? -req + (-req + 4) / 5 : req;
    rf->height = h;
    rf->ascent = h * 4 / 5;
    rf->descent = h - rf->ascent;
    rf->ave = std::max(1, h * 2 / 5);
    rf->max_width = rf->ave * 2;
  }
  RealFont* out = rf.get();
  cache->emplace(key, std::move(rf));
  return out;
}

RealFont* dc_font(DC* dc) {
  FontObj* f = font_of(dc->s.font);
  if (!f) f = font_of(stock(SYSTEM_FONT));
  if (!f->realized) f->realized = realize(f->lf);
  return static_cast<RealFont*>(f->realized);
}

// Width of a run in the DC's font, with character extra and justification.
int run_width(DC* dc, RealFont* rf, const char* s, int n) {
  int w = 0;
  for (int i = 0; i < n; ++i) {
    w += rf->glyph(static_cast<unsigned char>(s[i])).advance + dc->s.char_extra;
  }
  if (dc->s.break_count > 0) {
    int breaks = 0;
    for (int i = 0; i < n; ++i)
      if (s[i] == ' ') ++breaks;
    w += dc->s.break_extra * std::min(breaks, dc->s.break_count) / dc->s.break_count;
  }
  return w;
}

// The DC's clip, less what lies outside an optional rectangle.
struct Clip {
  const std::vector<IRect>* rects;  // the DC's clip
  IRect bounds;                     // of the whole clip
  bool one;                         // the bounds are the clip
  Clip(DC* dc, const IRect* extra) : rects(&clip_rects(dc)), bounds(clip_bounds(dc)), one(rects->size() == 1) {
    if (extra) bounds = bounds.intersect(*extra);
  }
  static IRect meet(const IRect& a, const IRect& b) {
    return IRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  }
  // Calls f with each non-empty piece of q inside the clip.
  template <typename F>
  void each(IRect q, F f) const {
    q = meet(q, bounds);
    if (q.empty()) return;
    if (one) return f(q);
    for (const IRect& r : *rects) {
      if (r.top >= q.bottom) break;
      IRect i = meet(r, q);
      if (!i.empty()) f(i);
    }
  }
  bool contains(int32_t x, int32_t y) const {
    if (!bounds.contains(x, y)) return false;
    for (const IRect& r : *rects)
      if (r.contains(x, y)) return true;
    return false;
  }
};

void fill_rect(DC* dc, const Clip& clip, const IRect& q, uint32_t c) {
  clip.each(q, [&](const IRect& i) {
    for (int32_t y = i.top; y < i.bottom; ++y) fill_row(dc->surface->row(y) + i.left, i.right - i.left, c);
  });
}

// Bits [a, b) of a word, 0 <= a < b <= 64.
inline uint64_t bit_range(int a, int b) {
  return (b == 64 ? ~uint64_t(0) : (uint64_t(1) << b) - 1) & (~uint64_t(0) << a);
}

// Stores c at p[k] for every bit k set in m.
inline void store_bits(uint32_t* p, uint64_t m, uint32_t c) {
  for (; m; m &= m - 1) p[std::countr_zero(m)] = c;
}

// Where glyphs land: the surface's pixels and row length, and the ink colour.
struct Ink {
  uint32_t* pixels;
  size_t stride;
  uint32_t colour;
};

// The part `i` (surface coordinates, non-empty) of a glyph whose bitmap's top
// left lands on (gx, gy), row by row, one word of ink bits at a time.
inline void draw_glyph_part(const Ink& ink, const Glyph& g, int32_t gx, int32_t gy, const IRect& i) {
  const int a = int(i.left - gx), b = int(i.right - gx);  // the glyph's columns shown
  const size_t words = size_t(g.words);
  const uint64_t* bits = g.rows.data() + size_t(i.top - gy) * words;
  uint32_t* out = ink.pixels + size_t(i.top) * ink.stride + size_t(i.left);  // column a
  if (words == 1) {
    const uint64_t shown = bit_range(0, b - a);
    for (int32_t y = i.top; y < i.bottom; ++y, ++bits, out += ink.stride)
      if (const uint64_t m = (bits[0] >> a) & shown) store_bits(out, m, ink.colour);
    return;
  }
  for (int32_t y = i.top; y < i.bottom; ++y, bits += words, out += ink.stride)
    for (int w = a >> 6; w <= (b - 1) >> 6; ++w) {
      const int lo = std::max(a, w * 64), hi = std::min(b, w * 64 + 64);
      store_bits(out + (lo - a), bits[w] >> (lo & 63) & bit_range(0, hi - lo), ink.colour);
    }
}

// A glyph whose bitmap's top left lands on surface (gx, gy), through the clip.
inline void draw_glyph(const Ink& ink, const Clip& clip, const Glyph& g, int32_t gx, int32_t gy) {
  const IRect box{gx, gy, gx + g.w, gy + g.h};
  if (clip.one) {
    const IRect i = Clip::meet(box, clip.bounds);
    if (!i.empty()) draw_glyph_part(ink, g, gx, gy, i);
    return;
  }
  clip.each(box, [&](const IRect& i) { draw_glyph_part(ink, g, gx, gy, i); });
}

// A huge font's glyph: the part inside the clip, rendered for this drawing
// (with a margin of two pixels, so that the rasteriser sees the same
// neighbourhood as in the whole glyph).
void draw_huge_glyph(DC* dc, const Clip& clip, RealFont* rf, unsigned char ch, bool rotated, const Glyph& g,
                     int32_t gx, int32_t gy, uint32_t c) {
  IRect vis = IRect{gx, gy, gx + g.w, gy + g.h}.intersect(clip.bounds);
  if (vis.empty()) return;
  const int32_t px = gx - g.left, py = gy + g.top;  // the pen position
  const IRect part{vis.left - 2, vis.top - 2, vis.right + 2, vis.bottom + 2};
  static thread_local std::vector<unsigned char> buf;
  FT_Bitmap bm;
  if (!rf->render_part(ch, rotated, part.left - px, part.top - py, part.right - px, part.bottom - py, bm, buf)) return;
  clip.each(vis, [&](const IRect& i) {
    for (int32_t y = i.top; y < i.bottom; ++y) {
      const unsigned char* bits = bm.buffer + size_t(y - part.top) * size_t(bm.pitch);
      uint32_t* row = dc->surface->row(y);
      for (int32_t x = i.left; x < i.right; ++x) {
        const int32_t b = x - part.left;
        if ((bits[b >> 3] >> (7 - (b & 7))) & 1) row[x] = c;
      }
    }
  });
}

// Advances of a run with character extra and the justification's share of each
// blank, in order.
struct Advances {
  DC* dc;
  RealFont* rf;
  const char* s;
  const int* dx;
  int breaks = 0, seen = 0, extra_left = 0;
  Advances(DC* d, RealFont* f, const char* text, int n, const int* widths) : dc(d), rf(f), s(text), dx(widths) {
    for (int i = 0; i < n; ++i)
      if (s[i] == ' ') ++breaks;
    if (dc->s.break_count > 0) extra_left = dc->s.break_extra * std::min(breaks, dc->s.break_count) / dc->s.break_count;
  }
  int next(int i) {
    int a = dx ? dx[i] : rf->glyph(static_cast<unsigned char>(s[i])).advance + dc->s.char_extra;
    if (!dx && s[i] == ' ' && dc->s.break_count > 0 && breaks > 0) {
      int share = extra_left / (breaks - seen);
      extra_left -= share;
      ++seen;
      a += share;
    }
    return a;
  }
};

// The steps a in [0, n) at which base + a * u lies inside [lo, hi) on one axis,
// widened by a step each way.
void steps_inside(double base, double u, int32_t lo, int32_t hi, double& a0, double& a1) {
  if (std::fabs(u) < 1e-12) {
    if (base < lo - 1 || base > hi + 1) a0 = 1, a1 = 0;
    return;
  }
  double p = (lo - 1 - base) / u, q = (hi + 1 - base) / u;
  if (p > q) std::swap(p, q);
  a0 = std::max(a0, std::floor(p));
  a1 = std::min(a1, std::ceil(q));
}

// Draws a run with the reference point at logical (x, y). Returns the run's width.
int text_out(DC* dc, int x, int y, UINT options, const RECT* rc, const char* s, int n, const int* dx) {
  RealFont* rf = dc_font(dc);
  UINT align = dc->s.align;
  if (align & TA_UPDATECP) x = dc->s.cur_x, y = dc->s.cur_y;
  // The run's width, measured first when the drawing needs it before the
  // glyphs; otherwise summed as they are drawn.
  int width = 0;
  const bool width_first = !dc->surface || (align & (TA_CENTER | TA_RIGHT)) || (dc->s.bk_mode == OPAQUE && n > 0) ||
                           rf->underline || rf->strike;
  auto measure = [&] {
    Advances adv(dc, rf, s, n, dx);
    for (int i = 0; i < n; ++i) width += adv.next(i);
  };
  if (width_first) measure();
  if (!dc->surface) return width;
  // Baseline origin in surface coordinates (doubles for rotated runs).
  double ux = rf->cos_a, uy = -rf->sin_a;  // along the baseline
  double vx = rf->sin_a, vy = rf->cos_a;   // downward, across it
  double ox = sx(dc, x), oy = sy(dc, y);
  double along = 0, down = 0;
  switch (align & (TA_CENTER | TA_RIGHT)) {
    case TA_CENTER: along = -width / 2; break;
    case TA_RIGHT: along = -width; break;
    default: break;
  }
  switch (align & TA_BASELINE) {
    case TA_BASELINE: down = 0; break;
    case TA_BOTTOM: down = -rf->descent; break;
    default: down = rf->ascent; break;
  }
  bool rotated = rf->escapement != 0;
  double bx = ox + along * ux + down * vx, by = oy + along * uy + down * vy;
  IRect cliprect;
  if (rc) {
    int32_t l = sx(dc, rc->left), t = sy(dc, rc->top), r = sx(dc, rc->right), b = sy(dc, rc->bottom);
    cliprect = IRect{l, t, r, b};  // an inverted rectangle is empty: it clips (and fills) nothing
  }
  const Clip clip(dc, (rc && (options & ETO_CLIPPED)) ? &cliprect : nullptr);
  uint32_t fg = device_color(dc, dc->s.text), bg = device_color(dc, dc->s.bk);
  if (rc && (options & ETO_OPAQUE)) fill_rect(dc, Clip(dc, nullptr), cliprect, bg);
  if (clip.bounds.empty()) {
    // Nothing shows.
  } else if (dc->s.bk_mode == OPAQUE && n > 0) {
    if (!rotated) {
      int32_t l = int32_t(std::lround(bx)), t = int32_t(std::lround(by)) - rf->ascent;
      fill_rect(dc, clip, IRect{l, t, l + width, t + rf->height}, bg);
    } else {
      // The rotated cell as a polygon.
      std::vector<std::pair<double, double>> poly;
      auto corner = [&](double a, double d) { poly.push_back({bx + a * ux + d * vx, by + a * uy + d * vy}); };
      corner(0, -rf->ascent);
      corner(width, -rf->ascent);
      corner(width, rf->descent);
      corner(0, rf->descent);
      SpanSet spans;
      fill_polygon_spans({poly}, false, spans, clip.bounds.top, clip.bounds.bottom);
      for (size_t i = 0; i < spans.rows.size(); ++i)
        for (auto& sp : spans.rows[i]) fill_rect(dc, clip, IRect{sp.first, spans.top + int32_t(i), sp.second, spans.top + int32_t(i) + 1}, bg);
    }
  }
  if (!clip.bounds.empty() && !rotated && !rf->huge && !dx && dc->s.break_count <= 0) {
    // Upright with plain advances: whole pixels along x.
    const Ink ink{dc->surface->row(0), size_t(dc->surface->width), fg};
    const int32_t iy = int32_t(std::lround(by)), extra = dc->s.char_extra;
    int32_t pen = int32_t(std::lround(bx));
    for (int i = 0; i < n; ++i) {
      const Glyph& g = rf->glyph(static_cast<unsigned char>(s[i]));
      draw_glyph(ink, clip, g, pen + g.left, iy - g.top);
      pen += g.advance + extra;
    }
    if (!width_first) width = pen - int32_t(std::lround(bx));
  } else if (!clip.bounds.empty()) {
    Advances adv(dc, rf, s, n, dx);
    const Ink ink{dc->surface->row(0), size_t(dc->surface->width), fg};
    double pen = 0;
    // Upright, the origin is whole pixels and the pen moves along x only.
    const int32_t ix = int32_t(std::lround(bx)), iy = int32_t(std::lround(by));
    int32_t ipen = 0;
    for (int i = 0; i < n; ++i) {
      unsigned char ch = static_cast<unsigned char>(s[i]);
      const Glyph& g = rotated ? rf->rotated_glyph(ch) : rf->glyph(ch);
      int32_t gx = (rotated ? int32_t(std::lround(bx + pen * ux)) : ix + ipen) + g.left;
      int32_t gy = (rotated ? int32_t(std::lround(by + pen * uy)) : iy) - g.top;
      if (rf->huge)
        draw_huge_glyph(dc, clip, rf, ch, rotated, g, gx, gy, fg);
      else
        draw_glyph(ink, clip, g, gx, gy);
      const int a = adv.next(i);
      pen += a;
      ipen += a;
    }
    if (!width_first) width = ipen;
  } else if (!width_first) {
    measure();
  }
  auto line = [&](int offset, int thick) {
    if (clip.bounds.empty() || width <= 0) return;
    if (!rotated) {
      int32_t l = int32_t(std::lround(bx)), t = int32_t(std::lround(by + offset));
      fill_rect(dc, clip, IRect{l, t, l + width, t + thick}, fg);
      return;
    }
    for (int t = 0; t < thick; ++t) {
      double d = offset + t, a0 = 0, a1 = width - 1;
      steps_inside(bx + d * vx, ux, clip.bounds.left, clip.bounds.right, a0, a1);
      steps_inside(by + d * vy, uy, clip.bounds.top, clip.bounds.bottom, a0, a1);
      for (int a = int(a0); a <= int(a1); ++a) {
        int32_t px = int32_t(std::lround(bx + a * ux + d * vx)), py = int32_t(std::lround(by + a * uy + d * vy));
        if (clip.contains(px, py)) dc->surface->row(py)[px] = fg;
      }
    }
  };
  if (rf->underline) line(std::min(rf->ul_pos, std::max(0, rf->descent - 1)), rf->ul_thick);
  if (rf->strike) line(-rf->so_pos, rf->ul_thick);
  if (align & TA_UPDATECP) {
    dc->s.cur_x = x + int(std::lround(width * ux));
    dc->s.cur_y = y + int(std::lround(width * uy));
  }
  return width;
}

}  // namespace

}  // namespace w16::gdi

using namespace w16;
using namespace w16::gdi;

static int text_len(LPCSTR text, int count) {
  if (!text) return 0;
  if (count < 0) return int(std::strlen(text));
  return count;
}

extern "C" {

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
  DC* dc = dc_of(hdc);
  if (!dc || (!text && count)) return FALSE;
  if (count < 0) return FALSE;
  text_out(dc, x, y, 0, nullptr, text, count, nullptr);
  return TRUE;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT count, const int* dx) {
  DC* dc = dc_of(hdc);
  if (!dc || (!text && count)) return FALSE;
  text_out(dc, x, y, options, rc, text ? text : "", int(count), dx);
  return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
  DC* dc = dc_of(hdc);
  if (!dc) return 0;
  int n = text_len(text, count);
  RealFont* rf = dc_font(dc);
  int w = run_width(dc, rf, text, n);
  return DWORD(uint16_t(w)) | (DWORD(uint16_t(rf->height)) << 16);
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
  DC* dc = dc_of(hdc);
  if (!dc || !size || count < 0 || (!text && count)) return FALSE;
  RealFont* rf = dc_font(dc);
  size->cx = int16_t(run_width(dc, rf, text, count));
  size->cy = int16_t(rf->height);
  return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  DC* dc = dc_of(hdc);
  if (!dc || !tm) return FALSE;
  RealFont* rf = dc_font(dc);
  std::memset(tm, 0, sizeof *tm);
  tm->tmHeight = int16_t(rf->height);
  tm->tmAscent = int16_t(rf->ascent);
  tm->tmDescent = int16_t(rf->descent);
  tm->tmInternalLeading = int16_t(rf->internal);
  tm->tmExternalLeading = int16_t(rf->external);
  tm->tmAveCharWidth = int16_t(rf->ave);
  tm->tmMaxCharWidth = int16_t(rf->max_width);
  tm->tmWeight = int16_t(rf->weight);
  tm->tmItalic = rf->italic ? 1 : 0;
  tm->tmUnderlined = rf->underline ? 1 : 0;
  tm->tmStruckOut = rf->strike ? 1 : 0;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x80;
  tm->tmBreakChar = 0x20;
  // TMPF_FIXED_PITCH set means variable pitch.
  tm->tmPitchAndFamily = BYTE((rf->pitch_family & 0xF0) | ((rf->pitch_family & 3) == FIXED_PITCH ? 0 : TMPF_FIXED_PITCH) |
                              TMPF_TRUETYPE);
  tm->tmCharSet = ANSI_CHARSET;
  tm->tmOverhang = 0;
  tm->tmDigitizedAspectX = kLogPixels;
  tm->tmDigitizedAspectY = kLogPixels;
  return TRUE;
}

int GetTextFace(HDC hdc, int count, LPSTR face) {
  DC* dc = dc_of(hdc);
  if (!dc || count <= 0 || !face) return 0;
  RealFont* rf = dc_font(dc);
  int n = std::min<int>(count - 1, int(rf->reported.size()));
  std::memcpy(face, rf->reported.data(), size_t(n));
  face[n] = 0;
  return n;
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* widths) {
  DC* dc = dc_of(hdc);
  if (!dc || !widths || first > last || last > 0xFF) return FALSE;
  RealFont* rf = dc_font(dc);
  for (UINT c = first; c <= last; ++c) widths[c - first] = rf->glyph(static_cast<unsigned char>(c)).advance;
  return TRUE;
}

}  // extern "C"

// Tab expansion shared by TabbedTextOut and DrawText: positions of the text after
// each tab, relative to the run's start.
static int next_tab(int pos, int origin_offset, int tab_count, const int* tabs, int default_width) {
  if (tab_count > 0 && tabs) {
    if (tab_count == 1) {
      int w = tabs[0] > 0 ? tabs[0] : default_width;
      return ((pos + origin_offset) / w + 1) * w - origin_offset;
    }
    for (int i = 0; i < tab_count; ++i)
      if (tabs[i] - origin_offset > pos) return tabs[i] - origin_offset;
    return pos;
  }
  int w = default_width > 0 ? default_width : 1;
  return ((pos + origin_offset) / w + 1) * w - origin_offset;
}

// Measures (and, when draw is set, draws) a run with tabs; returns its width.
static int tabbed_run(DC* dc, int x, int y, const char* s, int n, int tab_count, const int* tabs, int origin,
                      bool draw, const RECT* clip) {
  RealFont* rf = dc_font(dc);
  int pos = 0;
  int start = 0;
  int default_tab = rf->ave * 8;
  UINT saved = dc->s.align;
  dc->s.align = (saved & ~UINT(TA_UPDATECP | TA_CENTER | TA_RIGHT));
  for (int i = 0; i <= n; ++i) {
    if (i == n || s[i] == '\t') {
      int w = run_width(dc, rf, s + start, i - start);
      if (draw && i > start) text_out(dc, x + pos, y, clip ? ETO_CLIPPED : 0, clip, s + start, i - start, nullptr);
      pos += w;
      if (i < n) {
        int np = next_tab(pos, x - origin, tab_count, tabs, default_tab);
        if (draw && dc->s.bk_mode == OPAQUE && np > pos) {
          // Fill the gap a tab leaves, as the run's background does.
          RECT gap{int16_t(x + pos), int16_t(y), int16_t(x + np), int16_t(y + rf->height)};
          if (clip) {
            gap.left = std::max(gap.left, clip->left);
            gap.right = std::min(gap.right, clip->right);
            gap.top = std::max(gap.top, clip->top);
            gap.bottom = std::min(gap.bottom, clip->bottom);
          }
          if (gap.left < gap.right && gap.top < gap.bottom) text_out(dc, 0, 0, ETO_OPAQUE, &gap, "", 0, nullptr);
        }
        pos = std::max(pos, np);
      }
      start = i + 1;
    }
  }
  dc->s.align = saved;
  return pos;
}

extern "C" {

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tab_count, const int* tabs, int tab_origin) {
  DC* dc = dc_of(hdc);
  if (!dc || count < 0 || (!text && count)) return 0;
  int w = tabbed_run(dc, x, y, text, count, tab_count, tabs, tab_origin, true, nullptr);
  return MAKELONG(w, dc_font(dc)->height);
}

DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tab_count, const int* tabs) {
  DC* dc = dc_of(hdc);
  if (!dc || count < 0 || (!text && count)) return 0;
  int w = tabbed_run(dc, 0, 0, text, count, tab_count, tabs, 0, false, nullptr);
  return DWORD(MAKELONG(w, dc_font(dc)->height));
}

}  // extern "C"

// Hands `put` the characters of raw without its prefixes (with `prefix` set):
// "&&" puts one '&'; any other '&' marks the character after it, or is dropped
// at the end. Returns the index among those put of the last one marked, or -1.
template <typename Put>
static int strip_prefixes(std::string_view raw, bool prefix, Put put) {
  int put_count = 0, ul = -1;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (prefix && c == '&') {
      if (i + 1 < raw.size()) {
        if (raw[i + 1] == '&') {
          put('&');
          ++put_count;
          ++i;
          continue;
        }
        ul = put_count;
      }
      continue;
    }
    put(c);
    ++put_count;
  }
  return ul;
}

int w16::gdi::draw_text(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format, bool one_line) {
  DC* dc = dc_of(hdc);
  if (!dc || !rc) return 0;
  int n = text_len(text, count);
  RealFont* rf = dc_font(dc);
  bool single = format & DT_SINGLELINE;
  bool wordbreak = (format & DT_WORDBREAK) && !single;
  bool prefix = !(format & DT_NOPREFIX);
  bool tabs = format & DT_EXPANDTABS;
  int tab_chars = (format & DT_TABSTOP) ? int((format >> 8) & 0xFF) : 8;
  if (format & DT_TABSTOP) format &= 0x00FF;  // the high byte is the tab size then
  int tab_w = std::max(1, tab_chars) * rf->ave;
  int line_h = rf->height + ((format & DT_EXTERNALLEADING) ? rf->external : 0);
  int box_w = rc->right - rc->left;

  // The lines to show, prefixes removed, their text at `base`.
  struct Line {
    size_t at = 0, len = 0;  // at `base`
    int ul = -1;             // index of the underlined character
  };
  auto width_of = [&](std::string_view s) {
    if (!tabs) return run_width(dc, rf, s.data(), int(s.size()));
    int pos = 0, start = 0;
    for (int i = 0; i <= int(s.size()); ++i)
      if (i == int(s.size()) || s[size_t(i)] == '\t') {
        pos += run_width(dc, rf, s.data() + start, i - start);
        if (i < int(s.size())) pos = (pos / tab_w + 1) * tab_w;
        start = i + 1;
      }
    return pos;
  };

  const char* base = text;
  std::span<const Line> shown;
  // One line (no breaks to find) of up to this many characters is laid out on
  // the stack; anything else in scratch buffers that keep their storage from
  // call to call.
  constexpr int kShortLine = 256;
  char short_line[kShortLine];
  Line one;
  bool is_one = one_line && n > 0 && !wordbreak;
  bool copy = false;  // prefixes to remove or breaks shown as blanks
  for (int i = 0; is_one && i < n; ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      is_one = single;
      copy = true;
    } else if (c == '&' && prefix) {
      copy = true;
    }
  }
  if (is_one && copy && n > kShortLine) is_one = false;
  if (is_one) {
    one.len = size_t(n);
    if (copy) {
      size_t len = 0;
      one.ul = strip_prefixes(std::string_view(text, size_t(n)), prefix, [&](char c) {
        short_line[len++] = (c == '\n' || c == '\r') ? ' ' : c;  // a single line shows breaks as blanks
      });
      one.len = len;
      base = short_line;
    }
    shown = std::span<const Line>(&one, 1);
  } else {
    static thread_local std::string stripped, probe_buf;
    static thread_local std::vector<std::pair<size_t, size_t>> raw_lines;  // in `joined`
    static thread_local std::string joined;
    static thread_local std::vector<Line> lines;
    stripped.clear();
    joined.clear();
    raw_lines.clear();
    lines.clear();
    // Appends raw without its prefixes to `out`; returns the underlined index.
    auto strip_into = [&](std::string_view raw, std::string& out) {
      return strip_prefixes(raw, prefix, [&](char c) { out += c; });
    };
    auto strip = [&](std::string_view raw) {
      Line l;
      l.at = stripped.size();
      l.ul = strip_into(raw, stripped);
      l.len = stripped.size() - l.at;
      lines.push_back(l);
    };

    {
      size_t cur = 0;
      for (int i = 0; i < n; ++i) {
        char c = text[i];
        if (!single && (c == '\n' || c == '\r')) {
          // CR LF and LF CR are one break.
          if (i + 1 < n && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
          raw_lines.push_back({cur, joined.size() - cur});
          cur = joined.size();
          continue;
        }
        if (single && (c == '\n' || c == '\r')) c = ' ';  // a single line shows breaks as blanks
        joined += c;
      }
      if (joined.size() > cur || raw_lines.empty() || (n > 0 && !single)) raw_lines.push_back({cur, joined.size() - cur});
      if (n == 0) raw_lines.clear();
    }
    for (const auto& [raw_at, raw_len] : raw_lines) {
      const std::string_view raw(joined.data() + raw_at, raw_len);
      if (!wordbreak) {
        strip(raw);
        continue;
      }
      // Break at blanks so that each line fits the box; a word wider than the box
      // stands alone on its line.
      size_t pos = 0;
      if (raw.empty()) {
        lines.push_back(Line{stripped.size(), 0, -1});
        continue;
      }
      while (pos < raw.size()) {
        size_t end = pos, best = std::string::npos;
        while (end <= raw.size()) {
          size_t next = raw.find(' ', end);
          if (next == std::string::npos) next = raw.size();
          probe_buf.clear();
          strip_into(raw.substr(pos, next - pos), probe_buf);
          const int probe_w = width_of(probe_buf);
          if (probe_w <= box_w || best == std::string::npos) {
            best = next;
            if (probe_w > box_w) break;
          } else {
            break;
          }
          if (next >= raw.size()) break;
          end = next + 1;
        }
        strip(raw.substr(pos, best - pos));
        pos = best;
        while (pos < raw.size() && raw[pos] == ' ') ++pos;
      }
    }
    base = stripped.data();
    shown = lines;
  }
  auto text_of = [&](const Line& l) { return std::string_view(base + l.at, l.len); };
  int total_h = int(shown.size()) * line_h;
  if (format & DT_CALCRECT) {
    int maxw = 0;
    for (const Line& l : shown) maxw = std::max(maxw, width_of(text_of(l)));
    rc->right = int16_t(rc->left + maxw);
    rc->bottom = int16_t(rc->top + total_h);
    return total_h;
  }
  int y = rc->top;
  if (single) {
    if (format & DT_VCENTER)
      y = (rc->top + rc->bottom - line_h) / 2;
    else if (format & DT_BOTTOM)
      y = rc->bottom - line_h;
  }
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rc;
  UINT saved_align = dc->s.align;
  dc->s.align = TA_LEFT | TA_TOP;
  int saved_extra = dc->s.char_extra;
  for (const Line& line : shown) {
    const std::string_view l = text_of(line);
    int x = rc->left;
    if (format & DT_CENTER)
      x = (rc->left + rc->right - width_of(l)) / 2;
    else if (format & DT_RIGHT)
      x = rc->right - width_of(l);
    if (tabs)
      tabbed_run(dc, x, y, l.data(), int(l.size()), 1, &tab_w, x, true, clip);
    else if (!l.empty())
      text_out(dc, x, y, clip ? ETO_CLIPPED : 0, clip, l.data(), int(l.size()), nullptr);
    if (line.ul >= 0 && line.ul < int(l.size())) {
      int ux = x + width_of(l.substr(0, size_t(line.ul)));
      int uw = rf->glyph(static_cast<unsigned char>(l[size_t(line.ul)])).advance;
      int uy = y + rf->ascent + 1;
      if (uy >= y + rf->height) uy = y + rf->height - 1;
      IRect crect;
      if (clip) crect = IRect{sx(dc, clip->left), sy(dc, clip->top), sx(dc, clip->right), sy(dc, clip->bottom)};
      fill_rect(dc, Clip(dc, clip ? &crect : nullptr), IRect{sx(dc, ux), sy(dc, uy), sx(dc, ux + uw), sy(dc, uy) + 1},
                device_color(dc, dc->s.text));
    }
    y += line_h;
  }
  dc->s.align = saved_align;
  dc->s.char_extra = saved_extra;
  return total_h;
}

extern "C" {

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format) { return draw_text(hdc, text, count, rc, format, true); }

}  // extern "C"

namespace {

// The faces GDI maps, as EnumFonts offers them: raster faces with the character
// heights they come in, TrueType faces scalable.
struct EnumFace {
  const char* name;
  bool raster;
  std::vector<int> heights;  // raster: character heights in pixels
  BYTE pitch_family;
  int weight;
};

const std::vector<EnumFace>& enum_faces() {
  static const std::vector<EnumFace> faces = [] {
    std::vector<int> sans;
    for (const RasterSize& r : kSansSerifSizes) sans.push_back(r.char_height);
    return std::vector<EnumFace>{
        {"Arial", false, {}, VARIABLE_PITCH | FF_SWISS, FW_NORMAL},
        {"Courier New", false, {}, FIXED_PITCH | FF_MODERN, FW_NORMAL},
        {"Fixedsys", true, {12}, FIXED_PITCH | FF_MODERN, FW_NORMAL},
        {"MS Sans Serif", true, sans, VARIABLE_PITCH | FF_SWISS, FW_NORMAL},
        {"System", true, {13}, VARIABLE_PITCH | FF_SWISS, FW_BOLD},
        {"Terminal", true, {12}, FIXED_PITCH | FF_MODERN, FW_NORMAL},
        {"Times New Roman", false, {}, VARIABLE_PITCH | FF_ROMAN, FW_NORMAL},
    };
  }();
  return faces;
}

int enum_one(HDC mem, const EnumFace& f, int height, int weight, BYTE italic, FONTENUMPROC proc, LPARAM data) {
  LOGFONT lf{};
  lf.lfHeight = int16_t(-height);
  lf.lfWeight = int16_t(weight);
  lf.lfItalic = italic;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfPitchAndFamily = f.pitch_family;
  std::strncpy(lf.lfFaceName, f.name, LF_FACESIZE - 1);
  TEXTMETRIC tm{};
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(mem, font);
  GetTextMetrics(mem, &tm);
  SelectObject(mem, old);
  DeleteObject(font);
  lf.lfHeight = tm.tmHeight;
  return proc(&lf, &tm, f.raster ? RASTER_FONTTYPE : TRUETYPE_FONTTYPE, data);
}

}  // namespace

extern "C" {

int EnumFonts(HDC hdc, LPCSTR face, FONTENUMPROC proc, LPARAM data) {
  if (!proc) return 0;
  HDC mem = CreateCompatibleDC(hdc);
  if (!mem) return 0;
  int answer = 0;
  bool found = false;
  for (const EnumFace& f : enum_faces()) {
    if (face) {
      std::string a = face, b = f.name;
      if (a.size() != b.size() ||
          !std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); }))
        continue;
    }
    found = true;
    if (!face) {
      answer = enum_one(mem, f, f.raster ? f.heights[0] : 16, f.weight, 0, proc, data);
    } else if (f.raster) {
      for (int h : f.heights)
        if (!(answer = enum_one(mem, f, h, f.weight, 0, proc, data))) break;
    } else {
      for (auto [weight, italic] : {std::pair{FW_NORMAL, 0}, {FW_NORMAL, 1}, {FW_BOLD, 0}, {FW_BOLD, 1}})
        if (!(answer = enum_one(mem, f, 16, weight, BYTE(italic), proc, data))) break;
    }
    if (!answer) break;
  }
  DeleteDC(mem);
  return found ? answer : 0;
}

}  // extern "C"
