// The picture clip's model: property and event lists, enumeration texts.
#include "clip.h"

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(ClipData, f))

// Own properties but "(About)" are saved, read from the block and followed by
// HM_SETPROPERTY; the host also stores kHost ones, the control alone kControl ones.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

#define PROP(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), OFS(field), 0, 0, nullptr, 0}

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(ActivePicture, INTEGER, kControl, activePicture);
PROP(PicCols, INTEGER, kControl, picCols);
PROP(PicRows, INTEGER, kControl, picRows);
PROP(Picture, PICTURE, kHost | PROPF_CHECKMSG, picture);
PROP(RepeatRate, INTEGER, kControl, repeatRate);
const PROPERTYDESC pBorderType = {"BorderType", PROPTYPE_ENUM | kHost, OFS(borderType), 0, 0,
                                  "0 - Regular\0"
                                  "1 - None\0"
                                  "2 - Raised\0"
                                  "3 - Lowered\0"
                                  "4 - Drop Shadow\0"
                                  "5 - Inset\0",
                                  5};
PROP(BorderColor, COLOR, kHost, borderColor);
PROP(ShadowColor, COLOR, kHost, shadowColor);

const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    PPROP_STD(STDPROP_BACKCOLOR),      // 2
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
    PPROP_STD(STDPROP_ENABLED),        // 15
    &pActivePicture,                   // 16
    &pPicCols,
    &pPicRows,
    &pPicture,
    &pRepeatRate,                      // 20
    &pAbout,
    &pBorderType,
    &pBorderColor,
    &pShadowColor,
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 25
    nullptr};
static_assert(sizeof kProperties / sizeof kProperties[0] == CP_COUNT + 1);

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == CE_COUNT + 1);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             0,
                             CLIPCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(ClipData),
                             8000,
                             "vxClip",
                             "vxCLIP",
                             nullptr,
                             kProperties,
                             kEvents,
                             CP_ACTIVEPICTURE,
                             CE_CLICK,
                             CP_ACTIVEPICTURE,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
