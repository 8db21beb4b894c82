// The animated picture's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "move.h"

namespace {

// Describes the animated picture to the host as constant tables. Property macros tie names to
// MoveData fields, two null-ended lists put properties and events in number order, and kModel
// joins the lists to MOVECTRLPROC, the window styles and the block size. A position in a list is
// the number that the MP_ and ME_ constants stand for, so the lists, those enumerations and the
// MoveData layout have to change together. vx_library then makes the model reachable from outside.
#define VX_BLOCK MoveData

// Saved, read from the block and followed by HM_SETPROPERTY; the host does not
// store them (the control does, or nobody for the two actions).
constexpr DWORD kControl = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
// The last argument is the highest value, not the number of texts: five texts go with 4. The texts
// lie in one literal, separated by \0, and their order has to match the MT_ values, so choosing "3
// - Right" stores 3, which paint_caption handles as MT_RIGHT.
VX_PROP_ENUM(TextPosition, textPosition,
             "0 - Bottom\0"
             "1 - Top\0"
             "2 - Left\0"
             "3 - Right\0"
             "4 - None\0",
             4);
VX_PROP_PICTURE(Picture, picture);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP_FLAGS(ActivePicture, INTEGER, kControl, activePicture);
// Declared without kControl, unlike the cell properties around it, so the rule that the control
// does the storing is not requested here.
VX_PROP(MaximumCells, INTEGER, maximumCells);
VX_PROP_FLAGS(PicCols, INTEGER, kControl, picCols);
VX_PROP_FLAGS(PicRows, INTEGER, kControl, picRows);
VX_PROP_FLAGS(RepeatRate, INTEGER, kControl, repeatRate);
VX_PROP_ENUM(SequenceType, sequenceType,
             "0 - Rotation\0"
             "1 - Back and Forth\0"
             "2 - User Defined\0",
             2);
VX_PROP_FLAGS(Offset, INTEGER, kControl, offset);
// A String kept by the control: it replaces the HOSTSTRING at HM_SETPROPERTY.
VX_PROP(Sequence, STRING, sequence);
VX_PROP(ShowFocus, BOOLEAN, showFocus);
// A write reaches the control as HM_SETPROPERTY, while a read comes from the block. Since the host
// stores nothing, the written value is not what a later read returns.
VX_PROP_FLAGS(KillTimer, BOOLEAN, kControl | PROPF_HIDDEN, killTimer);
VX_PROP_FLAGS(Action, INTEGER, kControl | PROPF_HIDDEN, action);

// The index is the property number. A new entry put before pPicture would move it from 26 to 27
// while MP_PICTURE stayed 26, so additions belong just before the closing nullptr, with a matching
// MP_ constant.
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
    &pBorderType,                      // 24
    &pTextPosition,
    &pPicture,
    VX_ABOUT,                          // 27
    PPROP_STD(STDPROP_CAPTION),        // 28
    &pShadowColor,
    &pBorderColor,                     // 30
    &pActivePicture,
    &pMaximumCells,
    &pPicCols,
    &pPicRows,
    &pRepeatRate,                      // 35
    &pSequenceType,
    &pOffset,
    &pSequence,
    &pShowFocus,
    &pKillTimer,                       // 40
    &pAction,                          // 41
    nullptr};
// 42 properties and the closing nullptr make 43 entries. This checks the count, not the order: two
// swapped entries would still compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == MP_COUNT + 1);

// Declared without parameters, hence the zero counts and the null type list. Its place after the
// nine standard events gives it number 9, ME_ENDSEQUENCE.
const EVENTDESC eEndSequence = {"EndSequence", 0, 0, nullptr, "", 0};

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    &eEndSequence,                  nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == ME_COUNT + 1);

// The two redraw class styles make a change of width or height repaint the whole window, which is
// needed because caption and cell are placed relative to the far edges and the centre.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             0,
                             MOVECTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD | WS_CLIPCHILDREN,
                             sizeof(MoveData),
                             8000,
                             "vxMove",
                             "vxMOVE",
                             nullptr,
                             kProperties,
                             kEvents,
                             MP_CAPTION,
                             ME_CLICK,
                             MP_CAPTION,
                             0};

}  // namespace

// extern "C" gives this constant external linkage, which a const at namespace scope would
// otherwise lack. kModel can stay private to the file because it is reached through the pointer.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
