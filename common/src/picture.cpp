// Picture routines: the picture check of HM_CHECKPROPERTY, and the routines
// that measure a picture property (grid cells, drawn size, picture-sized window).
#include <vxcommon.h>

// Returns 0 to accept the picture, or the result of HOSTSETERROR to refuse it. Control flags are
// touched only when the host reports version 0x200 or later.
extern "C" WORD CHECKPICTURE(HCTL hctl, HPIC pic) {
  PICTUREINFO info{};
  const bool extended = GETHOSTVERSION() >= 0x200;
  if (extended) {
    HOSTGETPICTUREEX(pic, &info, PICTUREINFO_LAYOUT_EX);
    // The mask is the palette flag in both cases, so one call sets it for a bitmap with a palette
    // and clears it for anything else.
    HOSTSETCONTROLFLAGS(hctl, CTLFLAG_PALETTE, info.type == PICTYPE_BITMAP && info.palette != 0 ? CTLFLAG_PALETTE : 0);
  } else {
    HOSTGETPICTURE(pic, &info);
  }
  switch (info.type) {
    case PICTYPE_NONE:
      if (extended) HOSTSETCONTROLFLAGS(hctl, CTLFLAG_PICBITMAP | CTLFLAG_PICICON, 0);
      return 0;
    case PICTYPE_BITMAP:
      if (extended) HOSTSETCONTROLFLAGS(hctl, CTLFLAG_PICBITMAP, CTLFLAG_PICBITMAP);
      return 0;
    case PICTYPE_ICON:
      // Icons pass only in a library whose pictureForm allows them; otherwise they end at the
      // error below, like unknown types.
      if (vx_library.pictureForm != VX_PICTURES_ICON) break;
      if (extended) HOSTSETCONTROLFLAGS(hctl, CTLFLAG_PICICON, 0);
      return 0;
    default:
      break;
  }
  return HOSTSETERROR(VX_ERR_PICTURE_FORMAT, "Picture format not supported.");
}

namespace vx {

void read_picture(HPIC pic, PICTUREINFO* info) {
  *info = PICTUREINFO{};
  if (GETHOSTVERSION() >= 0x200) {
    HOSTGETPICTUREEX(pic, info, PICTUREINFO_LAYOUT_EX);
  } else {
    info->palette = 0;
    HOSTGETPICTURE(pic, info);
  }
}

bool bitmap_size(HBITMAP bmp, int16_t* width, int16_t* height) {
  BITMAP bm{};
  // On failure width and height are left untouched, so the caller must give them a value itself.
  if (!bmp || !GetObject(bmp, sizeof bm, &bm)) return false;
  *width = static_cast<int16_t>(bm.bmWidth);
  *height = static_cast<int16_t>(bm.bmHeight);
  return true;
}

namespace {

// The picture of the field, its kind, and a bitmap's size (0 by 0 otherwise).
BYTE measure(WORD picture_field, HCTL hctl, int16_t* w, int16_t* h) {
  *w = *h = 0;
  const void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return PICTYPE_NONE;
  PICTUREINFO info;
  read_picture(static_cast<HPIC>(field16(block, picture_field)), &info);
  // A bitmap whose size cannot be read is measured as 0 by 0, but its type is still reported as a
  // bitmap.
  if (info.type == PICTYPE_BITMAP && !bitmap_size(info.handle, w, h)) *w = *h = 0;
  return info.type;
}

}  // namespace

void recalc_picture(const PictureGridBinding& b, HCTL hctl) {
  int16_t bw, bh;
  const bool bitmap = measure(b.picture, hctl, &bw, &bh) == PICTYPE_BITMAP;
  // Fetched again because measure calls the host, which may have moved the block.
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  int16_t cw = 0, ch = 0;
  if (bitmap) {
    const int16_t cols = field16(block, b.cols), rows = field16(block, b.rows);
    // Whole pixels only: a bitmap 100 wide with 3 columns gives cells of 33, and the last pixel
    // column belongs to none. Zero or negative counts give size 0 instead of a division by zero.
    cw = cols > 0 ? static_cast<int16_t>(bw / cols) : 0;
    ch = rows > 0 ? static_cast<int16_t>(bh / rows) : 0;
  } else {
    bw = bh = 0;
  }
  set_field16(block, b.bitmapWidth, bw);
  set_field16(block, b.bitmapHeight, bh);
  set_field16(block, b.cellWidth, cw);
  set_field16(block, b.cellHeight, ch);
}

// Cells count from 1, left to right and then down. With n = 6, cols = 3 and 16 by 16 cells, rem is
// 0, so column is 2, row is 5 / 3 = 1 and the origin is (32, 16).
bool picture_cell_origin(int16_t n, int16_t cols, int16_t rows, int16_t cellWidth, int16_t cellHeight,
                         POINT* origin) {
  // The product is taken in 32 bits, as 200 by 200 cells would overflow an int16_t. On false,
  // origin is not written.
  if (cols < 1 || rows < 1 || n < 1 || n > static_cast<int32_t>(cols) * rows) return false;
  const int16_t rem = static_cast<int16_t>(n % cols);
  const int16_t column = rem == 0 ? static_cast<int16_t>(cols - 1) : static_cast<int16_t>(rem - 1);
  const int16_t row = static_cast<int16_t>((n - 1) / cols);
  origin->x = static_cast<int16_t>(column * cellWidth);
  origin->y = static_cast<int16_t>(row * cellHeight);
  return true;
}

void picture_size(const PictureSizeBinding& b, HCTL hctl) {
  int16_t w, h;
  const BYTE type = measure(b.picture, hctl, &w, &h);
  // Only bitmaps are measured, so an icon gets a fixed 32 by 32; other types get 0.
  if (type == PICTYPE_ICON) w = h = 32;
  else if (type != PICTYPE_BITMAP) w = h = 0;
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  set_field16(block, b.width, w);
  set_field16(block, b.height, h);
}

void size_to_picture(const SizeToPictureBinding& b, HCTL hctl) {
  // Runs before the border fields are read, so widths it stores count in the window size below.
  if (b.calcBorderWidth) b.calcBorderWidth(hctl);
  int16_t w, h;
  const bool bitmap = measure(b.picture.picture, hctl, &w, &h) == PICTYPE_BITMAP;
  if (!bitmap) w = h = 0;
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  set_field16(block, b.picture.width, w);
  set_field16(block, b.picture.height, h);
  // Without a bitmap the stored size is 0 by 0, but the window keeps its present size.
  if (!bitmap) return;
  // The borders are added outside the picture: a width of 100 with borders of 2 and 2 gives 104.
  const int cx = w + field16(block, b.widths.left) + field16(block, b.widths.right);
  const int cy = h + field16(block, b.widths.top) + field16(block, b.widths.bottom);
  // SWP_NOMOVE makes the zero position ignored, so only the size changes.
  SetWindowPos(HOSTCONTROLWINDOW(hctl), 0, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace vx
