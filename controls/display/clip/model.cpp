// The picture clip's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "clip.h"

namespace {

// Describes the clip control to the host as constant data, with no code that runs. VX_BLOCK names
// the record whose fields the property macros below refer to, so it is defined ahead of them.
// Their descriptors go into kProperties by property number, kModel joins that list, the event
// list, the control procedure and the record size, and vx_library hands the model out.
#define VX_BLOCK ClipData

// Properties the control alone stores; they are saved, read from the block
// and followed by HM_SETPROPERTY.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

VX_PROP_FLAGS(ActivePicture, INTEGER, kControl, activePicture);
VX_PROP_FLAGS(PicCols, INTEGER, kControl, picCols);
VX_PROP_FLAGS(PicRows, INTEGER, kControl, picRows);
VX_PROP_PICTURE(Picture, picture);
VX_PROP_FLAGS(RepeatRate, INTEGER, kControl, repeatRate);
// The last argument is the highest value, not the number of texts: six border styles run from 0 to
// 5.
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(ShadowColor, COLOR, shadowColor);

// A property's place in this list is its CP_ number, so ActivePicture has to stay at 16 and
// RepeatRate at 20. An entry put in the middle shifts the number of those after it.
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
    VX_ABOUT, 
    &pBorderType,
    &pBorderColor,
    &pShadowColor,
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 25
    nullptr};
// The extra one is the closing nullptr. The check catches a missing or added entry, but not two
// that have changed places.
static_assert(sizeof kProperties / sizeof kProperties[0] == CP_COUNT + 1);

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == CE_COUNT + 1);

// The CP_ and CE_ values here are indices into the two lists above. The redraw styles make Windows
// invalidate the whole window when its width or height changes.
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

// It stands outside the unnamed namespace with C linkage so that other modules can find it by its
// plain name, while kModel itself stays private to this one.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
