// The slider's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "slide.h"

// Declared here because kModel takes its address and slide.h doesn't declare it.
VXAPI LRESULT SLIDECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// Names the record whose field offsets the descriptors below carry.
#define VX_BLOCK SlideData

// A text's position is the stored number, so the order must match SlideBorder: Raised stands third
// and is SB_RAISED, 2. Each text ends in its own zero, and the literal's closing zero ends the
// list.
#define BORDER_TEXTS   \
  "0 - Regular\0"      \
  "1 - None\0"         \
  "2 - Raised\0"       \
  "3 - Lowered\0"

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
// The last argument is the highest number allowed, one less than the count of texts.
VX_PROP_ENUM(InnerBorder, innerBorder, BORDER_TEXTS, 3);
VX_PROP_ENUM(OuterBorder, outerBorder, BORDER_TEXTS, 3);
// The order must match SliderStyle, as horizontal() compares the stored number with SLIDE_HORZ, 0.
VX_PROP_ENUM(SliderStyle, sliderStyle,
             "0 - Horizontal\0"
             "1 - Vertical\0",
             1);
VX_PROP(KeyMove, INTEGER, keyMove);
VX_PROP(PageMove, INTEGER, pageMove);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(InnerColor, COLOR, innerColor);
// A new Value passes through set_property, which clamps it to MinValue and MaxValue.
VX_PROP(Value, INTEGER, value);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP(MaxValue, INTEGER, maxValue);
// The four Inner properties are distances from the client edges, not coordinates: a client width
// of 100 with 10 on both sides gives an inner area from 10 to 90.
VX_PROP(InnerBottom, INTEGER, innerBottom);
VX_PROP(InnerLeft, INTEGER, innerLeft);
VX_PROP(InnerRight, INTEGER, innerRight);
VX_PROP(InnerTop, INTEGER, innerTop);
// The one descriptor default that is not 0; without PROPF_DEFAULT the start value stands.
const PROPERTYDESC pSliderType = {"SliderType", PROPTYPE_ENUM | VX_OWN_FLAGS, VX_OFS(sliderType), 0, 2,
                                  "0 - Marked\0"
                                  "1 - Ruler\0"
                                  "2 - Picture\0",
                                  2};
// Labels count from ShowMin towards ShowMax, downwards when ShowMax is the smaller, and are then
// multiplied by ShowMultiply. With ShowMin 0, ShowIncrement 1 and ShowMultiply 10, the first label
// reads 10.
VX_PROP(ShowMax, INTEGER, showMax);
VX_PROP(ShowMin, INTEGER, showMin);
VX_PROP(ShowIncrement, INTEGER, showIncrement);
VX_PROP(ShowDivisions, INTEGER, showDivisions);
// Shortens the track at both ends: a width of 200 with inner distances of 10 and an offset of 5
// leaves 15 to 185.
VX_PROP(SliderOffset, INTEGER, sliderOffset);
// ThumbVert and ThumbHorz shift where the thumb is drawn; value_at ignores them when it maps the
// mouse to a value.
VX_PROP(ThumbVert, INTEGER, thumbVert);
VX_PROP(ThumbHorz, INTEGER, thumbHorz);
// Assigning either picture makes set_property measure it again, and destroy hands both back to the
// host.
VX_PROP_PICTURE(PictureBack, pictureBack);
VX_PROP_PICTURE(PictureThumb, pictureThumb);
// The first three numbers are row indexes into the built-in table of recalc_thumb; the fourth
// takes its bitmap from PictureThumb.
VX_PROP_ENUM(ThumbStyle, thumbStyle,
             "0 - Regular\0"
             "1 - Pointer #1\0"
             "2 - Pointer #2\0"
             "3 - User Defined\0",
             3);
VX_PROP(ShowMultiply, INTEGER, showMultiply);

// The position is the property number that set_property switches on, so an entry added or moved
// here needs the same change in SlideProp. For example, pValue stands at 32, which is SP_VALUE.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    &pBackColor,                       // 2
    &pForeColor,                       // 3
    PPROP_STD(STDPROP_LEFT),           // 4
    PPROP_STD(STDPROP_TOP),            // 5
    PPROP_STD(STDPROP_WIDTH),          // 6
    PPROP_STD(STDPROP_HEIGHT),         // 7
    PPROP_STD(STDPROP_VISIBLE),        // 8
    PPROP_STD(STDPROP_PARENT),         // 9
    PPROP_STD(STDPROP_DRAGMODE),       // 10
    PPROP_STD(STDPROP_DRAGICON),       // 11
    PPROP_STD(STDPROP_TAG),            // 12
    PPROP_STD(STDPROP_TABSTOP),        // 13
    PPROP_STD(STDPROP_TABINDEX),       // 14
    PPROP_STD(STDPROP_HWND),           // 15
    PPROP_STD(STDPROP_ENABLED),        // 16
    PPROP_STD(STDPROP_FONTNAME),       // 17
    PPROP_STD(STDPROP_FONTBOLD),       // 18
    PPROP_STD(STDPROP_FONTITALIC),     // 19
    PPROP_STD(STDPROP_FONTSTRIKE),     // 20
    PPROP_STD(STDPROP_FONTUNDER),      // 21
    PPROP_STD(STDPROP_FONTSIZE),       // 22
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 23
    VX_ABOUT,                          // 24
    &pInnerBorder,                     // 25
    &pOuterBorder,                     // 26
    &pSliderStyle,                     // 27
    &pKeyMove,                         // 28
    &pPageMove,                        // 29
    &pBorderColor,                     // 30
    &pInnerColor,                      // 31
    &pValue,                           // 32
    &pMinValue,                        // 33
    &pMaxValue,                        // 34
    &pInnerBottom,                     // 35
    &pInnerLeft,                       // 36
    &pInnerRight,                      // 37
    &pInnerTop,                        // 38
    &pSliderType,                      // 39
    &pShowMax,                         // 40
    &pShowMin,                         // 41
    &pShowIncrement,                   // 42
    &pShowDivisions,                   // 43
    &pSliderOffset,                    // 44
    &pThumbVert,                       // 45
    &pThumbHorz,                       // 46
    &pPictureBack,                     // 47
    &pPictureThumb,                    // 48
    &pThumbStyle,                      // 49
    &pShowMultiply,                    // 50
    nullptr};
// Checks the count only, 51 properties and the closing null. Two swapped entries would still
// compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == SP_COUNT + 1);

// Both own events are declared without parameters, which is why fire passes a null argument list.
const EVENTDESC eSlideChange = {"SlideChange", 0, 0, nullptr, "", 0};
const EVENTDESC eThumbClick = {"ThumbClick", 0, 0, nullptr, "", 0};

// Positions are the numbers given to fire: eSlideChange must stay at 7 and eThumbClick at 8, as in
// SlideEvent.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   &eSlideChange,
                                    &eThumbClick,                   PEVENT_STD(STDEVENT_GOTFOCUS),
                                    PEVENT_STD(STDEVENT_LOSTFOCUS), nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == SE_COUNT + 1);

// Ties the control together: the procedure, the block size the host needs for each instance, and
// both lists. The two redraw styles matter, because WM_SIZE only stores the new client area and
// asks for no repaint itself.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_ARROWS | MODELF_TABSTOP,
    SLIDECTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    WS_CHILD | WS_CLIPCHILDREN,
    sizeof(SlideData),
    8000,
    "vxSlide",
    "vxSLIDE",
    nullptr,
    kProperties,
    kEvents,
    SP_VALUE,
    SE_SLIDECHANGE,
    SP_VALUE,
    0};

}  // namespace

// A const object is local to its file by default in C++; extern "C" gives this one a name visible
// outside. Bitmaps are the one picture type the slider's code draws.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
