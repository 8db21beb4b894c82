// The page tabs' model: property and event lists, enumeration texts.
#include "tabs.h"

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(TabsData, f))

// The host stores a value (kHost) or only the control does (kControl); all are
// saved, read from the block and followed by HM_SETPROPERTY.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

#define PROP(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), OFS(field), 0, 0, nullptr, 0}
#define ENUMPROP(name, field, texts) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_ENUM | kHost, OFS(field), 0, 0, texts, 1}

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(BackColor, COLOR, kHost, backColor);
ENUMPROP(TabStyle, tabStyle,
         "0 - Bottom\0"
         "1 - Top\0");
PROP(TabColor, COLOR, kHost, tabColor);
const PROPERTYDESC pAmount = {"Amount", PROPTYPE_INTEGER | kControl, OFS(amount), 0, 1, nullptr, 0};
PROP(DistanceApart, INTEGER, kHost, distanceApart);
PROP(TabWidth, INTEGER, kControl, tabWidth);
PROP(TabIndentation, INTEGER, kControl, tabIndentation);
PROP(SelectedTab, INTEGER, kControl, selectedTab);
PROP(SelectedTabColor, COLOR, kHost, selectedTabColor);
PROP(SelectedTextColor, COLOR, kHost, selectedTextColor);
ENUMPROP(SelectedStyle, selectedStyle,
         "0 - Closed\0"
         "1 - Open\0");
PROP(Offset, INTEGER, kControl, offset);
PROP(TextColor, COLOR, kHost, textColor);
PROP(SelectedFontBold, BOOLEAN, kHost, selFontBold);
PROP(SelectedFontItalic, BOOLEAN, kHost, selFontItalic);
PROP(SelectedFontStrikeOut, BOOLEAN, kHost, selFontStrikeOut);
PROP(SelectedFontUnderline, BOOLEAN, kHost, selFontUnderline);
PROP(BaseLine, BOOLEAN, kHost, baseLine);
PROP(ThreeD, BOOLEAN, kHost, threeD);
PROP(TabBackColor, COLOR, kHost | PROPF_HIDDEN, tabBackColor);
PROP(TabTextColor, COLOR, kHost | PROPF_HIDDEN, tabTextColor);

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
    PPROP_STD(STDPROP_TAG),            // 9
    &pTabStyle,                        // 10
    &pTabColor,
    &pAmount,
    &pDistanceApart,
    &pTabWidth,
    &pTabIndentation,
    &pSelectedTab,                     // 16
    &pSelectedTabColor,
    &pSelectedTextColor,
    &pSelectedStyle,
    &pOffset,                          // 20
    &pTextColor,
    PPROP_STD(STDPROP_CAPTION),        // 22
    PPROP_STD(STDPROP_FONTNAME),
    PPROP_STD(STDPROP_FONTBOLD),
    PPROP_STD(STDPROP_FONTITALIC),
    PPROP_STD(STDPROP_FONTSTRIKE),
    PPROP_STD(STDPROP_FONTUNDER),
    PPROP_STD(STDPROP_FONTSIZE),       // 28
    &pSelectedFontBold,
    &pSelectedFontItalic,              // 30
    &pSelectedFontStrikeOut,
    &pSelectedFontUnderline,
    PPROP_STD(STDPROP_ENABLED),        // 33
    PPROP_STD(STDPROP_MOUSEPOINTER),
    &pBaseLine,                        // 35
    &pThreeD,
    PPROP_STD(STDPROP_HWND),           // 37
    &pAbout,                           // 38
    PPROP_STD(STDPROP_HELPCONTEXTID),
    &pTabBackColor,                    // 40
    &pTabTextColor,
    nullptr};
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

const WORD kTabChangeTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const EVENTDESC eTabChange = {"TabChange", 2, 2, kTabChangeTypes, "nNewTab as Integer, nOldTab as Integer", 0};
const WORD kDrawTabTypes[] = {EVPARAM_INTEGER};
const EVENTDESC eDrawTab = {"DrawTab", 1, 1, kDrawTabTypes, "nDrawTab as Integer", 0};

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_DRAGDROP), PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), &eTabChange, &eDrawTab, nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             0,
                             TABSCTLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(TabsData),
                             8000,
                             "vxTabs",
                             "vxTABS",
                             nullptr,
                             kProperties,
                             kEvents,
                             TP_SELECTEDTAB,
                             TE_TABCHANGE,
                             TP_SELECTEDTAB,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
