// The frame's model: property and event lists, enumeration texts.
#include "frame.h"

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(FrameData, f))

// Every own property but "(About)" is saved, stored and read by the host in
// the block, and followed by HM_SETPROPERTY.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;

#define PROP(name, type, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | kHost, OFS(field), 0, 0, nullptr, 0}

#define BORDER_STYLES   \
  "0 - Regular\0"       \
  "1 - None\0"          \
  "2 - Raised\0"        \
  "3 - Lowered\0"       \
  "4 - Drop Shadow\0"   \
  "5 - Inset\0"

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(BackColor, COLOR, backColor);
PROP(BorderColor, COLOR, borderColor);
const PROPERTYDESC pInnerBorder = {"InnerBorder", PROPTYPE_ENUM | kHost, OFS(innerBorder), 0, 0, BORDER_STYLES, 5};
PROP(InnerWidth, INTEGER, innerWidth);
const PROPERTYDESC pOuterBorder = {"OuterBorder", PROPTYPE_ENUM | kHost, OFS(outerBorder), 0, 0, BORDER_STYLES, 5};
PROP(OuterWidth, INTEGER, outerWidth);
PROP(ShadowColor, COLOR, shadowColor);
PROP(ShowTop, BOOLEAN, showTop);
PROP(ShowBottom, BOOLEAN, showBottom);
PROP(ShowRight, BOOLEAN, showRight);
PROP(ShowLeft, BOOLEAN, showLeft);
PROP(DistanceApart, INTEGER, distanceApart);

const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    &pBackColor,                       // 2
    PPROP_STD(STDPROP_LEFT),           // 3
    PPROP_STD(STDPROP_TOP),            // 4
    PPROP_STD(STDPROP_WIDTH),          // 5
    PPROP_STD(STDPROP_HEIGHT),         // 6
    PPROP_STD(STDPROP_VISIBLE),        // 7
    PPROP_STD(STDPROP_PARENT),         // 8
    PPROP_STD(STDPROP_DRAGMODE),       // 9
    PPROP_STD(STDPROP_DRAGICON),       // 10
    PPROP_STD(STDPROP_TAG),            // 11
    PPROP_STD(STDPROP_TABSTOP),        // 12
    PPROP_STD(STDPROP_TABINDEX),       // 13
    PPROP_STD(STDPROP_HWND),           // 14
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 15
    &pAbout,                           // 16
    &pBorderColor,
    &pInnerBorder,
    &pInnerWidth,
    &pOuterBorder,                     // 20
    &pOuterWidth,
    &pShadowColor,
    &pShowTop,
    &pShowBottom,
    &pShowRight,
    &pShowLeft,
    &pDistanceApart,
    PPROP_STD(STDPROP_BORDERSTYLE),    // 28
    PPROP_STD(STDPROP_ALIGN),          // 29
    nullptr};
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == FE_COUNT + 1);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_CONTAINER,
                             FRAMECTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(FrameData),
                             8000,
                             "vxFrame",
                             "vxFRAME",
                             nullptr,
                             kProperties,
                             kEvents,
                             FP_OUTERBORDER,
                             FE_CLICK,
                             FP_OUTERBORDER,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
