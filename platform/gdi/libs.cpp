// The font libraries, opened when GDI first calls into them rather than when
// the platform is loaded, so that a process that draws no text maps none of
// them. Each function GDI uses is defined here under its own name (hidden, so
// that it never binds for anyone else) and forwards to the library's function,
// found once on its first call. A library that cannot be opened makes its
// functions fail as the library itself would on error.
#include <dlfcn.h>

// The C headers the libraries' headers include, declared before the hidden
// region below.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#pragma GCC visibility push(hidden)
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <freetype/config/public-macros.h>
// FreeType marks its declarations visible by default; these definitions are not.
#undef FT_PUBLIC_FUNCTION_ATTRIBUTE
#define FT_PUBLIC_FUNCTION_ATTRIBUTE
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#pragma GCC visibility pop

namespace {

enum Lib { kFreetype, kFontconfig };

void* library(Lib lib) {
  switch (lib) {
    case kFreetype: {
      static void* const h = dlopen("libfreetype.so.6", RTLD_LAZY | RTLD_LOCAL);
      return h;
    }
    case kFontconfig: {
      static void* const h = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
      return h;
    }
  }
  return nullptr;
}

void* symbol(Lib lib, const char* name) {
  void* h = library(lib);
  return h ? dlsym(h, name) : nullptr;
}

constexpr FT_Error kFtFailed = FT_Err_Cannot_Open_Resource;

}  // namespace

#define W16_FORWARD(LIB, FAILED, RET, NAME, PARAMS, ARGS)                                        \
  RET NAME PARAMS {                                                                           \
    static const auto fn = reinterpret_cast<decltype(&NAME)>(symbol(LIB, #NAME));             \
    if (!fn) return FAILED;                                                                   \
    return fn ARGS;                                                                           \
  }

extern "C" {

W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Init_FreeType, (FT_Library * alibrary), (alibrary))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_New_Face,
            (FT_Library library, const char* path, FT_Long index, FT_Face* aface), (library, path, index, aface))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Done_Face, (FT_Face face), (face))
W16_FORWARD(kFreetype, 0, FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong code), (face, code))
W16_FORWARD(kFreetype, nullptr, void*, FT_Get_Sfnt_Table, (FT_Face face, FT_Sfnt_Tag tag), (face, tag))
W16_FORWARD(kFreetype, , void, FT_GlyphSlot_Oblique, (FT_GlyphSlot slot), (slot))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt glyph, FT_Int32 flags),
            (face, glyph, flags))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Outline_EmboldenXY, (FT_Outline * outline, FT_Pos x, FT_Pos y),
            (outline, x, y))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Outline_Get_Bitmap,
            (FT_Library library, FT_Outline* outline, const FT_Bitmap* abitmap), (library, outline, abitmap))
W16_FORWARD(kFreetype, , void, FT_Outline_Get_CBox, (const FT_Outline* outline, FT_BBox* acbox), (outline, acbox))
W16_FORWARD(kFreetype, , void, FT_Outline_Translate, (const FT_Outline* outline, FT_Pos x, FT_Pos y),
            (outline, x, y))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Render_Glyph, (FT_GlyphSlot slot, FT_Render_Mode mode), (slot, mode))
W16_FORWARD(kFreetype, kFtFailed, FT_Error, FT_Set_Char_Size,
            (FT_Face face, FT_F26Dot6 w, FT_F26Dot6 h, FT_UInt xres, FT_UInt yres), (face, w, h, xres, yres))
W16_FORWARD(kFreetype, , void, FT_Set_Transform, (FT_Face face, FT_Matrix* matrix, FT_Vector* delta),
            (face, matrix, delta))

W16_FORWARD(kFontconfig, nullptr, FcConfig*, FcInitLoadConfigAndFonts, (void), ())
W16_FORWARD(kFontconfig, , void, FcConfigDestroy, (FcConfig * config), (config))
W16_FORWARD(kFontconfig, , void, FcFini, (void), ())
W16_FORWARD(kFontconfig, FcFalse, FcBool, FcConfigSubstitute, (FcConfig * config, FcPattern* p, FcMatchKind kind),
            (config, p, kind))
W16_FORWARD(kFontconfig, , void, FcDefaultSubstitute, (FcPattern * p), (p))
W16_FORWARD(kFontconfig, nullptr, FcPattern*, FcFontMatch, (FcConfig * config, FcPattern* p, FcResult* result),
            (config, p, result))
W16_FORWARD(kFontconfig, nullptr, FcPattern*, FcPatternCreate, (void), ())
W16_FORWARD(kFontconfig, , void, FcPatternDestroy, (FcPattern * p), (p))
W16_FORWARD(kFontconfig, FcFalse, FcBool, FcPatternAddBool, (FcPattern * p, const char* object, FcBool b),
            (p, object, b))
W16_FORWARD(kFontconfig, FcFalse, FcBool, FcPatternAddInteger, (FcPattern * p, const char* object, int i),
            (p, object, i))
W16_FORWARD(kFontconfig, FcFalse, FcBool, FcPatternAddString, (FcPattern * p, const char* object, const FcChar8* s),
            (p, object, s))
W16_FORWARD(kFontconfig, FcResultNoMatch, FcResult, FcPatternGetInteger,
            (const FcPattern* p, const char* object, int n, int* i), (p, object, n, i))
W16_FORWARD(kFontconfig, FcResultNoMatch, FcResult, FcPatternGetString,
            (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s))

}  // extern "C"
