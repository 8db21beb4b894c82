// The sizing control's model.
#include <vxmodel.h>

#include "size.h"

// Builds the constant tables that describe the sizing control to its host. Property descriptors
// tie names to fields of SizeData, two null-ended lists put properties and events in order, and
// kModel joins those lists with the window procedure and the record size. The code here is data
// only: behaviour lives in SIZECTRLPROC, and vx_library carries the model out of the unnamed
// namespace. The ZP_ numbers in size.h are positions in the property list, so the two must change
// together.
VXAPI LRESULT SIZECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// Names the record whose fields the property macros below refer to, so it has to stand before
// their first use.
#define VX_BLOCK SizeData
// Shared by FormHandle and Reset. The flags ask for a message on a write, and name the data only
// for saving and reading.
constexpr DWORD kMessageOnly = PROPF_SAVE | PROPF_READDATA | PROPF_HIDDEN | PROPF_SETMSG;

VX_PROP(BackColor, COLOR, backColor);
// The choices run in the order of SizeAlign, so the text at position 3, Align Right, is
// ALIGN_RIGHT. The last argument is the highest index, 7 for eight texts. Each text ends in its
// own zero and the literal adds one more, which closes the list.
VX_PROP_ENUM(Align, align,
             "0 - None\0"
             "1 - Align Top\0"
             "2 - Align Bottom\0"
             "3 - Align Right\0"
             "4 - Align Left\0"
             "5 - Fill\0"
             "6 - Align Splitter 1\0"
             "7 - Align Splitter 2\0",
             7);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP_ENUM(BorderType, borderType,
             "0 - Regular\0"
             "1 - None\0"
             "2 - Raised\0"
             "3 - Lowered\0"
             "4 - Inset\0",
             4);
VX_PROP_FLAGS(FormHandle, INTEGER, kMessageOnly, formHandle);
VX_PROP(SizeHeight, INTEGER, sizeHeight);
VX_PROP(SizeWidth, INTEGER, sizeWidth);
VX_PROP_FLAGS(Reset, BOOLEAN, kMessageOnly, reset);
VX_PROP_ENUM(ChildAlign, childAlign,
             "0 - None\0"
             "1 - Horizontal\0"
             "2 - Vertical\0"
             "3 - Proportional #1\0"
             "4 - Proportional #2\0",
             4);
VX_PROP(ChildSpacing, INTEGER, childSpacing);
VX_PROP(SpaceBottom, INTEGER, spaceBottom);
VX_PROP(SpaceLeft, INTEGER, spaceLeft);
VX_PROP(SpaceRight, INTEGER, spaceRight);
VX_PROP(SpaceTop, INTEGER, spaceTop);
VX_PROP(AdjustFont, BOOLEAN, adjustFont);

// A row's position is its property number: pAlign stands at 17, which is ZP_ALIGN. Inserting a row
// shifts the numbers after it.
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
    VX_ABOUT,                          // 16
    &pAlign,                           // 17
    &pBorderColor,                     // 18
    &pBorderType,                      // 19
    &pFormHandle,                      // 20
    &pSizeHeight,                      // 21
    &pSizeWidth,                       // 22
    &pReset,                           // 23
    &pChildAlign,                      // 24
    &pChildSpacing,                    // 25
    &pSpaceBottom,                     // 26
    &pSpaceLeft,                       // 27
    &pSpaceRight,                      // 28
    &pSpaceTop,                        // 29
    &pAdjustFont,                      // 30
    nullptr};
// Expects 31 properties and the closing null, 32 entries. Only the count is compared, so two
// swapped rows still compile while their ZP_ numbers change meaning.
static_assert(sizeof kProperties / sizeof kProperties[0] == ZP_COUNT + 1);

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};

// Both redraw styles make a change of width or height repaint the whole client area. The
// splitter's SIZECTRLREALIGN searches child class names for VXSIZE, so the class name here links
// the two controls.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_CONTAINER,
                             SIZECTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD,
                             sizeof(SizeData),
                             8000,
                             "vxSize",
                             "vxSIZE",
                             nullptr,
                             kProperties,
                             kEvents,
                             ZP_ALIGN,
                             0,
                             ZP_ALIGN,
                             0};

}  // namespace

// The extern "C" gives this constant external linkage and an unmangled name; a plain const at this
// level would stay private to the translation unit.
extern "C" const VxLibrary vx_library = {&kModel, "vxPOPUP", VX_PICTURES_BITMAP};
