// The page tabs' model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "tabs.h"

namespace {

// Describes the control to the host in constant tables: descriptors for its own properties and
// events, two null-terminated lists that mix them with the host's standard ones, and kModel, which
// ties the lists to TABSCTLPROC and the TabsData record. A place in a list is the number by which
// the procedure and the painting know that property or event, so the lists and the TP_ and TE_
// values have to change together.
#define VX_BLOCK TabsData

// Properties only the control stores (the others the host stores too); all
// are saved, read from the block and followed by HM_SETPROPERTY.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

VX_PROP(BackColor, COLOR, backColor);
// Each text ends in a null and the literal's own terminator closes the list. The order follows the
// stored number, so Top is 1, the value of TABS_TOP.
VX_PROP_ENUM(TabStyle, tabStyle,
             "0 - Bottom\0"
             "1 - Top\0",
             1);
VX_PROP(TabColor, COLOR, tabColor);
// kControl routes a set through set_property, which stores at least 1 and pulls Offset and
// SelectedTab into range.
const PROPERTYDESC pAmount = {"Amount", PROPTYPE_INTEGER | kControl, VX_OFS(amount), 0, 1, nullptr, 0};
VX_PROP(DistanceApart, INTEGER, distanceApart);
VX_PROP_FLAGS(TabWidth, INTEGER, kControl, tabWidth);
VX_PROP_FLAGS(TabIndentation, INTEGER, kControl, tabIndentation);
VX_PROP_FLAGS(SelectedTab, INTEGER, kControl, selectedTab);
VX_PROP(SelectedTabColor, COLOR, selectedTabColor);
VX_PROP(SelectedTextColor, COLOR, selectedTextColor);
VX_PROP_ENUM(SelectedStyle, selectedStyle,
             "0 - Closed\0"
             "1 - Open\0",
             1);
VX_PROP_FLAGS(Offset, INTEGER, kControl, offset);
VX_PROP(TextColor, COLOR, textColor);
VX_PROP(SelectedFontBold, BOOLEAN, selFontBold);
VX_PROP(SelectedFontItalic, BOOLEAN, selFontItalic);
VX_PROP(SelectedFontStrikeOut, BOOLEAN, selFontStrikeOut);
VX_PROP(SelectedFontUnderline, BOOLEAN, selFontUnderline);
VX_PROP(BaseLine, BOOLEAN, baseLine);
VX_PROP(ThreeD, BOOLEAN, threeD);
// These two carry the colours of one tab at a time: paint loads them from TabColor and TextColor
// before each DrawTab, lets the handler change them and reads them back for that tab.
VX_PROP_FLAGS(TabBackColor, COLOR, VX_OWN_FLAGS | PROPF_HIDDEN, tabBackColor);
VX_PROP_FLAGS(TabTextColor, COLOR, VX_OWN_FLAGS | PROPF_HIDDEN, tabTextColor);

// Moving or inserting an entry shifts the numbers after it: pSelectedTab has to stay at 16 for
// TP_SELECTEDTAB.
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
    VX_ABOUT,                          // 38
    PPROP_STD(STDPROP_HELPCONTEXTID),
    &pTabBackColor,                    // 40
    &pTabTextColor,
    nullptr};
// 42 properties and the closing null make 43 entries. This checks the count only; two entries
// swapped would still compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

const WORD kTabChangeTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const EVENTDESC eTabChange = {"TabChange", 2, 4, kTabChangeTypes, "nNewTab as Integer, nOldTab as Integer", 0};
const WORD kDrawTabTypes[] = {EVPARAM_INTEGER};
const EVENTDESC eDrawTab = {"DrawTab", 1, 2, kDrawTabTypes, "nDrawTab as Integer", 0};

// Three standard events fill 0 to 2, which puts TabChange at 3 and DrawTab at 4, the numbers used
// when firing.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_DRAGDROP), PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), &eTabChange, &eDrawTab, nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

// The redraw styles repaint the whole control on a resize, which it needs because the slants
// depend on the height and the base line on the width.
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

// A const at namespace scope is otherwise local to its file; extern "C" gives this one external
// linkage.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
