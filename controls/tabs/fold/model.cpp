// The tab folder's model: property and event lists, enumeration texts.
#include "fold.h"

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(FoldData, f))

// The host stores a value (kHost) or only the control does (kControl); all are
// saved, read from the block and followed by HM_SETPROPERTY. The string
// properties carry PROPF_STOREDATA as well; the control keeps their HOSTSTRINGs.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kPicture = kHost | PROPF_CHECKMSG;

#define PROP(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), OFS(field), 0, 0, nullptr, 0}
#define ENUMPROP(name, field, texts, max) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_ENUM | kHost, OFS(field), 0, 0, texts, max}

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(BackColor, COLOR, kHost, backColor);
PROP(Caption, STRING, kHost, caption);
PROP(TabColor, COLOR, kHost, tabColor);
PROP(TextColor, COLOR, kHost, textColor);
PROP(UnTabColor, COLOR, kHost, unTabColor);
PROP(UnTextColor, COLOR, kHost, unTextColor);
PROP(CustomColor1, COLOR, kHost, customColor[0]);
PROP(CustomColor2, COLOR, kHost, customColor[1]);
PROP(CustomColor3, COLOR, kHost, customColor[2]);
PROP(CustomColor4, COLOR, kHost, customColor[3]);
PROP(CustomColor5, COLOR, kHost, customColor[4]);
PROP(Picture, PICTURE, kPicture, picture);
ENUMPROP(PicPosition, picPosition,
         "0 - None\0"
         "1 - Top\0"
         "2 - Bottom\0"
         "3 - Left\0"
         "4 - Right\0",
         4);
PROP(PicCols, INTEGER, kHost, picCols);
PROP(PicRows, INTEGER, kHost, picRows);
PROP(SelectedFontBold, BOOLEAN, kHost, selFontBold);
PROP(SelectedFontItalic, BOOLEAN, kHost, selFontItalic);
PROP(SelectedFontStrikeOut, BOOLEAN, kHost, selFontStrikeOut);
PROP(SelectedFontUnderline, BOOLEAN, kHost, selFontUnderline);
PROP(SelectedTab, INTEGER, kControl, selectedTab);
ENUMPROP(TabSide, tabSide,
         "0 - Top\0"
         "1 - Bottom\0"
         "2 - Left\0"
         "3 - Right\0",
         3);
PROP(TabHeight, INTEGER, kHost, tabHeight);
PROP(TabWidth, INTEGER, kHost, tabWidth);
PROP(Levels, INTEGER, kHost, levels);
PROP(LevelOffset, INTEGER, kHost, levelOffset);
PROP(Amount, INTEGER, kHost, amount);
PROP(FixedSize, BOOLEAN, kHost, fixedSize);
PROP(BackSequence, STRING, kHost, backSequence);
PROP(TextSequence, STRING, kHost, textSequence);
PROP(TextXOffset, INTEGER, kHost, textXOffset);
PROP(TextYOffset, INTEGER, kHost, textYOffset);
PROP(PicSequence, STRING, kHost, picSequence);
PROP(PicXOffset, INTEGER, kHost, picXOffset);
PROP(PicYOffset, INTEGER, kHost, picYOffset);
ENUMPROP(TabBorder, tabBorder,
         "0 - None\0"
         "1 - Raised\0",
         1);
PROP(TabLine, BOOLEAN, kHost, tabLine);
PROP(DisableSequence, STRING, kHost, disableSequence);
PROP(DisableColor, COLOR, kHost, disableColor);
ENUMPROP(TextAngle, textAngle,
         "0 - 0 Degrees (Normal)\0"
         "1 - 90 Degrees\0"
         "2 - 180 Degrees\0"
         "3 - 270 Degrees\0",
         3);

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
    &pAbout,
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
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const WORD kTabChangeTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const EVENTDESC eTabChange = {"TabChange", 2, 2, kTabChangeTypes, "nNewTab as Integer, nOldTab as Integer", 0};

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DRAGDROP),
                                    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE),
                                    &eTabChange,                    PEVENT_STD(STDEVENT_GOTFOCUS),
                                    PEVENT_STD(STDEVENT_LOSTFOCUS), nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == FE_COUNT + 1);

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

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
