// The tab folder's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "fold.h"

namespace {

// Describes the control to the host as constant tables and runs no code of its own. Each property
// description ties a name and a type to a field of FoldData, and kProperties and kEvents put the
// descriptions in the order of the FP_ and FE_ numbers. kModel joins both lists with FOLDCTRLPROC
// and the block size, and vx_library hands the model out. The FP_ numbers are also what
// set_property switches on, so the lists and the control procedure must agree.
#define VX_BLOCK FoldData

// The host stores a value (kHost) or only the control does (kControl); all are
// saved, read from the block and followed by HM_SETPROPERTY. The string
// properties carry PROPF_STOREDATA as well; the control keeps their HOSTSTRINGs.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
// Lacks PROPF_STOREDATA, so the block keeps its old value until the control procedure writes the
// new one.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(Caption, STRING, caption);
VX_PROP(TabColor, COLOR, tabColor);
VX_PROP(TextColor, COLOR, textColor);
VX_PROP(UnTabColor, COLOR, unTabColor);
VX_PROP(UnTextColor, COLOR, unTextColor);
// The five colours stay in consecutive list positions because CSTABBRUSH and SETSEQTEXTCOLOR
// compute FP_CUSTOMCOLOR1 + entry - 1; entry 3 gives 31, CustomColor3.
VX_PROP(CustomColor1, COLOR, customColor[0]);
VX_PROP(CustomColor2, COLOR, customColor[1]);
VX_PROP(CustomColor3, COLOR, customColor[2]);
VX_PROP(CustomColor4, COLOR, customColor[3]);
VX_PROP(CustomColor5, COLOR, customColor[4]);
VX_PROP_PICTURE(Picture, picture);
// The texts lie end to end, each closed by its own zero, and the literal's final zero adds an
// empty text at the end. The last argument is the highest index, 4 for five texts.
VX_PROP_ENUM(PicPosition, picPosition,
             "0 - None\0"
             "1 - Top\0"
             "2 - Bottom\0"
             "3 - Left\0"
             "4 - Right\0",
             4);
// set_property raises a value below 1 to 1 before the picture grid is computed.
VX_PROP(PicCols, INTEGER, picCols);
VX_PROP(PicRows, INTEGER, picRows);
VX_PROP(SelectedFontBold, BOOLEAN, selFontBold);
VX_PROP(SelectedFontItalic, BOOLEAN, selFontItalic);
VX_PROP(SelectedFontStrikeOut, BOOLEAN, selFontStrikeOut);
VX_PROP(SelectedFontUnderline, BOOLEAN, selFontUnderline);
// set_property compares the new number with the one in the block. If the host stored it first, the
// two would be equal, and neither TabChange nor a repaint would follow.
VX_PROP_FLAGS(SelectedTab, INTEGER, kControl, selectedTab);
VX_PROP_ENUM(TabSide, tabSide,
             "0 - Top\0"
             "1 - Bottom\0"
             "2 - Left\0"
             "3 - Right\0",
             3);
VX_PROP(TabHeight, INTEGER, tabHeight);
VX_PROP(TabWidth, INTEGER, tabWidth);
VX_PROP(Levels, INTEGER, levels);
VX_PROP(LevelOffset, INTEGER, levelOffset);
VX_PROP(Amount, INTEGER, amount);
VX_PROP(FixedSize, BOOLEAN, fixedSize);
VX_PROP(BackSequence, STRING, backSequence);
VX_PROP(TextSequence, STRING, textSequence);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP(PicSequence, STRING, picSequence);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
VX_PROP_ENUM(TabBorder, tabBorder,
             "0 - None\0"
             "1 - Raised\0",
             1);
VX_PROP(TabLine, BOOLEAN, tabLine);
VX_PROP(DisableSequence, STRING, disableSequence);
VX_PROP(DisableColor, COLOR, disableColor);
VX_PROP_ENUM(TextAngle, textAngle,
             "0 - 0 Degrees (Normal)\0"
             "1 - 90 Degrees\0"
             "2 - 180 Degrees\0"
             "3 - 270 Degrees\0",
             3);

// A property's position here is its FP_ number: SelectedTab stands at 42 and TabSide at 43.
// Inserting an entry shifts the later ones, so the enumeration must change with it.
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
    PPROP_STD(STDPROP_ENABLED),        // 15
    PPROP_STD(STDPROP_FONTNAME),       // 16
    PPROP_STD(STDPROP_FONTBOLD),       // 17
    PPROP_STD(STDPROP_FONTITALIC),     // 18
    PPROP_STD(STDPROP_FONTSTRIKE),     // 19
    PPROP_STD(STDPROP_FONTUNDER),      // 20
    PPROP_STD(STDPROP_FONTSIZE),       // 21
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 22
    &pCaption,                         // 23
    VX_ABOUT, 
    &pTabColor,
    &pTextColor,
    &pUnTabColor,
    &pUnTextColor,
    &pCustomColor1,
    &pCustomColor2,                    // 30
    &pCustomColor3,
    &pCustomColor4,
    &pCustomColor5,
    &pPicture,
    &pPicPosition,
    &pPicCols,
    &pPicRows,
    &pSelectedFontBold,
    &pSelectedFontItalic,
    &pSelectedFontStrikeOut,           // 40
    &pSelectedFontUnderline,
    &pSelectedTab,
    &pTabSide,
    &pTabHeight,
    &pTabWidth,
    &pLevels,
    &pLevelOffset,
    &pAmount,
    &pFixedSize,
    &pBackSequence,                    // 50
    &pTextSequence,
    &pTextXOffset,
    &pTextYOffset,
    &pPicSequence,
    &pPicXOffset,
    &pPicYOffset,
    &pTabBorder,
    &pTabLine,
    &pDisableSequence,
    &pDisableColor,                    // 60
    &pTextAngle,
    nullptr};
// Checks the count, including the closing nullptr, but not the order; two swapped entries would
// still compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const WORD kTabChangeTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const EVENTDESC eTabChange = {"TabChange", 2, 4, kTabChangeTypes, "nNewTab as Integer, nOldTab as Integer", 0};

// TabChange stands at position 4, the value of FE_TABCHANGE.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DRAGDROP),
                                    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE),
                                    &eTabChange,                    PEVENT_STD(STDEVENT_GOTFOCUS),
                                    PEVENT_STD(STDEVENT_LOSTFOCUS), nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == FE_COUNT + 1);

// CS_VREDRAW and CS_HREDRAW repaint the whole window on a resize, which the cards need because
// card_rect measures from the right and bottom edges too.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP | MODELF_CONTAINER | MODELF_LOADEDMSG,
                             FOLDCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(FoldData),
                             8000,
                             "vxFold",
                             "vxFOLD",
                             nullptr,
                             kProperties,
                             kEvents,
                             FP_SELECTEDTAB,
                             FE_TABCHANGE,
                             FP_SELECTEDTAB,
                             0};

}  // namespace

// The linkage specification gives this const object external linkage; a plain const at namespace
// scope would stay private to its source file.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
