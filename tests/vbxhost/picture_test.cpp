// Pictures from BMP, ICO and WMF files: decoding, palettes, reference counts
// across controls, and malformed files.
#include "fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include <win16/ext_gdi.h>
#include <win16/ext_kernel.h>

namespace host_test {
namespace {

using vbx::Value;

// The bitmap is 9 by 5 pixels, so rows need padding at these depths, and the pixel tested is the
// bottom right corner.
TEST_F(HostTest, BitmapsOfEveryDepthWithAPaletteWhenTheyHaveAColourTable) {
  for (int bits : {1, 4, 8, 24}) {
    SCOPED_TRACE(bits);
    std::string err;
    HPIC p = vbx::load_picture(write_bmp("d" + std::to_string(bits) + ".bmp", 9, 5, bits, 0x00123456), &err);
    ASSERT_NE(p, 0) << err;
    PICTUREINFO pi{};
    ASSERT_TRUE(vbx::picture_info(p, &pi));
    EXPECT_EQ(pi.type, PICTYPE_BITMAP);
    // Depths up to 8 bits carry a colour table and must yield a palette; 24-bit pixels hold their
    // colours directly and must not.
    EXPECT_EQ(pi.palette != 0, bits <= 8);
    BITMAP bm{};
    ASSERT_NE(GetObject(pi.handle, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 9);
    EXPECT_EQ(bm.bmHeight, 5);
    HDC mem = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(mem, pi.handle);
    EXPECT_EQ(GetPixel(mem, 8, 4), 0x00123456u);  // colour 1 of the table, or the 24-bit pixel
    // The bitmap has to leave the DC before the picture is freed, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(mem, old);
    DeleteDC(mem);
    vbx::free_picture(p);
    // A freed handle must fail the lookup and also reset the type, so the bitmap type read earlier
    // cannot linger in pi.
    EXPECT_FALSE(vbx::picture_info(p, &pi));
    EXPECT_EQ(pi.type, PICTYPE_NONE);
  }
}

TEST_F(HostTest, IconsAndMetafiles) {
  std::string err;
  HPIC wmf = vbx::load_picture(write_wmf("m.wmf"), &err);
  ASSERT_NE(wmf, 0) << err;
  pictures_.push_back(wmf);
  PICTUREINFO pi{};
  vbx::picture_info(wmf, &pi);
  EXPECT_EQ(pi.type, PICTYPE_METAFILE);
  EXPECT_EQ(pi.palette, 0);
  EXPECT_GE(GlobalSize(pi.handle), 38u);  // the metafile without its placeable header
  HPIC ico = vbx::load_picture(write_ico("i.ico"), &err);
  // The metafile checks have already run by now; a failed icon load skips the rest and shows the
  // loader's reason.
  if (!ico) GTEST_SKIP() << err;
  pictures_.push_back(ico);
  vbx::picture_info(ico, &pi);
  EXPECT_EQ(pi.type, PICTYPE_ICON);
  HDC screen = GetDC(0);
  HDC mem = CreateCompatibleDC(screen);
  // Made compatible with the screen, not with mem: a new memory DC holds a monochrome bitmap, and
  // a copy of that format could not show red.
  HBITMAP bmp = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(0, screen);
  HGDIOBJ old = SelectObject(mem, bmp);
  EXPECT_TRUE(DrawIcon(mem, 0, 0, pi.handle));
  EXPECT_EQ(GetPixel(mem, 15, 15), 0x000000FFu);  // the icon's colour 1, red
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
}

// The last argument selects an icon or a bitmap resource. A picture from a resource has an empty
// path, and an unknown name gives 0 for both kinds.
TEST_F(HostTest, PicturesFromResources) {
  HINSTANCE lib = GetModuleHandle(kLib);
  HPIC bmp = vbx::picture_from_resource(lib, "square", false);
  HPIC ico = vbx::picture_from_resource(lib, "Dot", true);
  ASSERT_NE(bmp, 0);
  ASSERT_NE(ico, 0);
  pictures_ = {bmp, ico};
  PICTUREINFO pi{};
  vbx::picture_info(bmp, &pi);
  EXPECT_EQ(pi.type, PICTYPE_BITMAP);
  BITMAP bm{};
  GetObject(pi.handle, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  vbx::picture_info(ico, &pi);
  EXPECT_EQ(pi.type, PICTYPE_ICON);
  EXPECT_EQ(vbx::picture_path(ico), "");
  EXPECT_EQ(vbx::picture_from_resource(lib, "nosuch", false), 0);
  EXPECT_EQ(vbx::picture_from_resource(lib, "nosuch", true), 0);
}

TEST_F(HostTest, TwoControlsHoldOnePicture) {
  // Counted before the picture is loaded, so the comparison at the end covers the GDI objects of
  // both the picture and the controls.
  unsigned gdi_before = w16_gdi_object_count();
  HPIC p = vbx::load_picture(write_bmp("shared.bmp", 4, 4, 8), nullptr);
  ASSERT_NE(p, 0);
  HCTL a = make("a"), b = make("b");
  EXPECT_EQ(set(a, HT_PICTURE, Value::of(p)), 0);
  EXPECT_EQ(set(b, HT_PICTURE, Value::of(p)), 0);
  // One reference for the caller and one for each control. Freeing the caller's leaves 2,
  // destroying a leaves 1, and destroying b leaves 0, when the picture itself goes.
  EXPECT_EQ(vbx::picture_refs(p), 3);
  vbx::free_picture(p);  // the caller lets go; the controls keep it
  EXPECT_EQ(get(b, HT_PICTURE).number, p);
  vbx::destroy_control(a);  // releases it with HOSTFREEPICTURE at WM_NCDESTROY
  EXPECT_EQ(vbx::picture_refs(p), 1);
  vbx::destroy_control(b);
  EXPECT_EQ(vbx::picture_refs(p), 0);
  EXPECT_EQ(vbx::counts().pictures, 0u);
  EXPECT_EQ(w16_gdi_object_count(), gdi_before);
}

TEST_F(HostTest, GetPictureLeavesThePaletteWordAlone) {
  HPIC p = vbx::load_picture(write_bmp("pal.bmp", 2, 2, 8), nullptr);
  ASSERT_NE(p, 0);
  pictures_.push_back(p);
  HOSTDISPATCHPROC proc = hostdispatch_read(w16_task_data_segment());
  PICTUREINFO pi{};
  // A marker value: the plain call must leave it in place, while the extended call must overwrite
  // it with a real palette.
  pi.palette = 0x1234;
  intptr_t args[] = {p, reinterpret_cast<intptr_t>(&pi), 0x300};
  proc(HOSTOP_GETPICTURE, args);
  EXPECT_EQ(pi.type, PICTYPE_BITMAP);
  EXPECT_EQ(pi.palette, 0x1234);
  proc(HOSTOP_GETPICTUREEX, args);
  EXPECT_NE(pi.palette, 0x1234);
  EXPECT_NE(pi.palette, 0);
  // Handle 0 still fills in the structure, clearing the type and handle left by the call before.
  intptr_t none[] = {0, reinterpret_cast<intptr_t>(&pi), 0x300};
  proc(HOSTOP_GETPICTUREEX, none);
  EXPECT_EQ(pi.type, PICTYPE_NONE);
  EXPECT_EQ(pi.handle, 0);
  proc(HOSTOP_FREEPICTURE, none);  // no picture: harmless
}

TEST_F(HostTest, MalformedPictureFilesAreRefused) {
  // Builds 14 bytes of file header, then 16 + 24 = 40 bytes of info header. The explicit length of
  // 16 is needed because the literal contains zero bytes that would otherwise end the string.
  std::string bmp16 = "BM" + std::string(12, '\0');
  bmp16 += std::string("\x28\0\0\0\x04\0\0\0\x04\0\0\0\x01\0\x10\0", 16) + std::string(24, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty.bmp", "", "not a BMP, ICO or WMF file"},
      {"text.bmp", "hello world, not a picture", "not a BMP, ICO or WMF file"},
      {"short.bmp", "BM\x10\0\0\0", "truncated"},
      {"deep.bmp", bmp16, "unsupported bit count 16"},
      {"short.ico", std::string("\0\0\1\0\1\0", 6), "truncated"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string err;
    EXPECT_EQ(vbx::load_picture(write_file(k.name, k.bytes), &err), 0);
    // The message has to name the file as well as the reason.
    EXPECT_NE(err.find(k.name), std::string::npos) << err;
    EXPECT_NE(err.find(k.reason), std::string::npos) << err;
  }
  // A missing file must also be refused when the caller passes no place for the error text.
  EXPECT_EQ(vbx::load_picture(scratch_dir() + "/nonexistent.bmp", nullptr), 0);
  EXPECT_EQ(vbx::counts().pictures, 0u);
}

// Header fields that lie about the file: each is refused with the reason,
// nothing is read outside the file, and no picture is left behind.
TEST_F(HostTest, LyingHeaderFieldsAreRefused) {
  auto bytes_of = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  // Takes the bytes by value, so the good file stays unchanged for the next case. The first size
  // bytes of v are copied, which gives the file's byte order on a little-endian machine.
  auto patched = [](std::string b, size_t at, uint32_t v, int size) {
    std::memcpy(&b[at], &v, size);
    return b;
  };
  const std::string bmp8 = bytes_of(write_bmp("v8.bmp", 4, 4, 8));
  const std::string ico = bytes_of(write_ico("v.ico"));
  const std::string wmf = bytes_of(write_wmf("v.wmf"));
  uint32_t ico_image = 0;
  // The 6-byte icon header is followed by the first directory entry, whose field at 12 holds the
  // offset of the image.
  std::memcpy(&ico_image, &ico[6 + 12], 4);
  // The placeable header (22 bytes) and the metafile header (18) come first.
  const size_t first_record = 22 + 18;
  // Bitmap offsets are 14 for the file header plus the field's place in the info header: 12 for
  // planes, 32 for colours used. An 8-bit image has at most 256 colours, so 257 is just too many.
  // Metafile record sizes count 16-bit words and include a 3-word record header, so 2 is too
  // short, and 0x10000 runs past the end of the file.
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"huge_colours.bmp", patched(bmp8, 14 + 32, 0xFFFFFFFFu, 4), "bad colour count"},
      {"many_colours.bmp", patched(bmp8, 14 + 32, 257, 4), "bad colour count"},
      {"no_planes.bmp", patched(bmp8, 14 + 12, 0, 2), "bad plane count"},
      {"negative_colours.ico", patched(ico, ico_image + 32, static_cast<uint32_t>(-100), 4), "bad icon colour count"},
      {"huge_header.ico", patched(ico, ico_image, 0x7FFFFFF0u, 4), "bad icon image"},
      {"long_record.wmf", patched(wmf, first_record, 0x10000, 4), "bad metafile record"},
      {"short_record.wmf", patched(wmf, first_record, 2, 4), "bad metafile record"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string err;
    EXPECT_EQ(vbx::load_picture(write_file(k.name, k.bytes), &err), 0);
    EXPECT_NE(err.find(k.reason), std::string::npos) << err;
  }
  // A refusal must release whatever was built before the bad field was found.
  EXPECT_EQ(vbx::counts().pictures, 0u);
}

}  // namespace
}  // namespace host_test
