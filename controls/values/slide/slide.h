// The slider (VXSLIDE.VBX, class vxSLIDE): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum SlideProp : WORD {
  SP_BACKCOLOR = 2,
  SP_FORECOLOR = 3,
  SP_ABOUT = 24,
  SP_INNERBORDER = 25,
  SP_OUTERBORDER = 26,
  SP_SLIDERSTYLE = 27,
  SP_KEYMOVE = 28,
  SP_PAGEMOVE = 29,
  SP_BORDERCOLOR = 30,
  SP_INNERCOLOR = 31,
  SP_VALUE = 32,
  SP_MINVALUE = 33,
  SP_MAXVALUE = 34,
  SP_INNERBOTTOM = 35,
  SP_INNERLEFT = 36,
  SP_INNERRIGHT = 37,
  SP_INNERTOP = 38,
  SP_SLIDERTYPE = 39,
  SP_SHOWMAX = 40,
  SP_SHOWMIN = 41,
  SP_SHOWINCREMENT = 42,
  SP_SHOWDIVISIONS = 43,
  SP_SLIDEROFFSET = 44,
  SP_THUMBVERT = 45,
  SP_THUMBHORZ = 46,
  SP_PICTUREBACK = 47,
  SP_PICTURETHUMB = 48,
  SP_THUMBSTYLE = 49,
  SP_SHOWMULTIPLY = 50,
  SP_COUNT = 51
};

// Event numbers (position in the event list)
enum SlideEvent : WORD {
  SE_CLICK = 0,
  SE_DBLCLICK = 1,
  SE_DRAGDROP = 2,
  SE_DRAGOVER = 3,
  SE_MOUSEMOVE = 4,
  SE_MOUSEDOWN = 5,
  SE_MOUSEUP = 6,
  SE_SLIDECHANGE = 7,
  SE_THUMBCLICK = 8,
  SE_GOTFOCUS = 9,
  SE_LOSTFOCUS = 10,
  SE_COUNT = 11
};

enum SliderStyle : WORD { SLIDE_HORZ = 0, SLIDE_VERT = 1 };
enum SliderType : WORD { TYPE_MARKED = 0, TYPE_RULER = 1, TYPE_PICTURE = 2 };
enum ThumbStyle : WORD { THUMB_REGULAR = 0, THUMB_POINTER1 = 1, THUMB_POINTER2 = 2, THUMB_USER = 3 };
enum SlideBorder : WORD { SB_REGULAR = 0, SB_NONE = 1, SB_RAISED = 2, SB_LOWERED = 3 };

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct SlideData {
  uint16_t innerBorder;   // enumerations in the low byte
  uint16_t outerBorder;
  uint16_t sliderStyle;
  uint16_t thumbStyle;
  uint16_t sliderType;
  int16_t minValue;
  int16_t maxValue;
  int16_t keyMove;
  int16_t pageMove;
  int16_t showMin;
  int16_t showMax;
  int16_t showIncrement;
  int16_t showDivisions;
  int16_t showMultiply;
  int16_t innerTop;
  int16_t innerBottom;
  int16_t innerLeft;
  int16_t innerRight;
  int16_t sliderOffset;
  int16_t thumbVert;
  int16_t thumbHorz;
  HPIC pictureBack;       // host-owned
  int16_t backWidth;      // written by RECALCPICTURE
  int16_t backHeight;
  HPIC pictureThumb;      // host-owned
  HBITMAP thumbBitmap;    // the built-in thumb, owned here
  int16_t thumbWidth;     // written by RECALCTHUMB
  int16_t thumbHeight;
  int16_t thumbX;         // where the last PAINTTHUMB put the thumb
  int16_t thumbY;
  int16_t value;
  HFONT font;             // from WM_SETFONT; never deleted here
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t innerColor;
  uint32_t borderColor;
  int16_t dragging;       // 1 while the thumb is dragged with the mouse
  RECT client;            // 0, 0, client width, client height
  HBITMAP background;     // the off-screen background of the last paint, owned here
};
#pragma pack(pop)

static_assert(offsetof(SlideData, sliderType) == 8 && offsetof(SlideData, minValue) == 10);
static_assert(offsetof(SlideData, showMin) == 18 && offsetof(SlideData, showMultiply) == 26);
static_assert(offsetof(SlideData, innerTop) == 28 && offsetof(SlideData, sliderOffset) == 36);
static_assert(offsetof(SlideData, thumbHorz) == 40 && offsetof(SlideData, pictureBack) == 42);
static_assert(offsetof(SlideData, pictureThumb) == 48 && offsetof(SlideData, thumbBitmap) == 50);
static_assert(offsetof(SlideData, thumbX) == 56 && offsetof(SlideData, value) == 60);
static_assert(offsetof(SlideData, font) == 62 && offsetof(SlideData, backColor) == 64);
static_assert(offsetof(SlideData, borderColor) == 76 && offsetof(SlideData, dragging) == 80);
static_assert(offsetof(SlideData, client) == 82 && offsetof(SlideData, background) == 90);
static_assert(sizeof(SlideData) == 92);

namespace slide {

inline SlideData* data(HCTL hctl) { return static_cast<SlideData*>(HOSTDEREFCONTROL(hctl)); }
inline bool horizontal(const SlideData& d) { return d.sliderStyle == SLIDE_HORZ; }

// The track along the slider's axis: lo to hi, T = hi - lo.
struct Track {
  int lo, hi;
  int length() const { return hi - lo; }
};
Track track(const SlideData& d, bool horz);
// The thumb's top-left coordinate along the axis for value v (0 with an empty range).
int thumb_along(const SlideData& d, int v, bool horz);
// The value under a mouse coordinate along the axis.
int16_t value_at(const SlideData& d, int pos, bool horz);

// The tick scale of the marks and the ruler.
struct Ticks {
  int32_t count;  // intervals; ticks stand at k = 1 .. count - 1
  int32_t divs;   // ticks per unit
  bool minor;
};
Ticks ticks(const SlideData& d, int trackLength);

void recalc_picture(HCTL hctl);
void recalc_thumb(HCTL hctl);
// PictureThumb's bitmap, 0 when it is no bitmap.
HBITMAP user_thumb(HCTL hctl);
void fire(HCTL hctl, WORD event);

void make_slide_bmp(HWND hwnd, HCTL hctl, HDC hdc);
void draw_bitmap(HDC hdc, HBITMAP bmp, int x, int y);
void draw_bitmap_rect(HDC hdc, HBITMAP bmp, const RECT& r);
void paint_thumb(HCTL hctl, HDC hdc);
void paint_marks(HCTL hctl, HDC hdc, const RECT& inner, bool horz);
void paint_ruler(HCTL hctl, HDC hdc, const RECT& inner, bool horz);
void paint_picture(HCTL hctl, HDC hdc, const RECT& inner, bool horz);
void paint_border(HCTL hctl, HDC hdc, const RECT& r, WORD style);

void press(HCTL hctl, HWND hwnd, LPARAM lp);
void follow(HCTL hctl, HWND hwnd, int pos, bool horz);
void move(HCTL hctl, HWND hwnd, int16_t v, bool horz);
void key_down(HCTL hctl, HWND hwnd, WORD vk);

}  // namespace slide
