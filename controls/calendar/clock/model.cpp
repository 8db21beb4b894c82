// The clock's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "clock.h"

// Describes the clock control to its host in constant tables, with no code that runs. The path
// leads from vx_library to kModel, which joins the control procedure and the size of CLOCKCTL to
// the lists kProperties and kEvents. The painting code passes CP_ numbers and the event code
// passes CE_ numbers to the host, so a descriptor's place in its list has to agree with its
// constant in clock.h.
VXAPI LRESULT CLOCKCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// The VX_PROP lines below name only a member, such as backColor, so the record type it belongs to
// must be set before the first of them.
#define VX_BLOCK CLOCKCTL

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
// Each text ends in its own NUL, and the literal's implicit NUL then closes the list. The literals
// stay split because "\01" in one piece would be read as a single octal escape. Painting takes 1
// as the analog dial and any other value as digital.
VX_PROP_ENUM(ClockType, clockType, "0 - Digital\0" "1 - Analog\0", 1);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER4_TEXTS, 3);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(ClockXOffset, INTEGER, clockXOffset);
VX_PROP(ClockYOffset, INTEGER, clockYOffset);
VX_PROP(HourColor, COLOR, hourColor);
VX_PROP(MinuteColor, COLOR, minuteColor);
VX_PROP(SecondColor, COLOR, secondColor);
VX_PROP(ClockColor, COLOR, clockColor);
VX_PROP_PICTURE(Picture, picture);
VX_PROP(IncludeAmPm, BOOLEAN, includeAmPm);
VX_PROP(IncludeSeconds, BOOLEAN, includeSeconds);
VX_PROP(MilitaryTime, BOOLEAN, militaryTime);
VX_PROP(HourSize, INTEGER, hourSize);
VX_PROP(MinuteSize, INTEGER, minuteSize);
VX_PROP(SecondSize, INTEGER, secondSize);
VX_PROP(NumberOffset, INTEGER, numberOffset);
// An alarm field of -1 matches any value and other negative values match nothing. With all three
// fields below zero test_alarm returns at once, so the alarm is off.
VX_PROP(AlarmHour, INTEGER, alarmHour);
VX_PROP(AlarmMinute, INTEGER, alarmMinute);
VX_PROP(AlarmSecond, INTEGER, alarmSecond);
// These three are an offset that test_time subtracts from the local time, not the time to show.
// With 2, 0, 0 the clock reads two hours behind local time.
VX_PROP(SetHour, INTEGER, setHour);
VX_PROP(SetMinute, INTEGER, setMinute);
VX_PROP(SetSecond, INTEGER, setSecond);
// With 1 the mouse owns the current time: update_time leaves the fields alone and mouse_setting
// starts to accept clicks.
VX_PROP_ENUM(TimeType, timeType, "0 - Current Time\0" "1 - Set by Mouse\0", 1);
VX_PROP(CurrentHour, INTEGER, currentHour);
VX_PROP(CurrentMinute, INTEGER, currentMinute);
VX_PROP(CurrentSecond, INTEGER, currentSecond);
VX_PROP(StartTimer, BOOLEAN, startTimer);
VX_PROP_FLAGS(Action, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG, action);

// Position is the property number, so an entry put in the middle shifts the ones after it and
// their CP_ constants must move too.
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
    &pClockType,                       // 25
    &pBorderType,                      // 26
    &pBorderColor,                     // 27
    &pClockXOffset,                    // 28
    &pClockYOffset,                    // 29
    &pHourColor,                       // 30
    &pMinuteColor,                     // 31
    &pSecondColor,                     // 32
    &pClockColor,                      // 33
    &pPicture,                         // 34
    &pIncludeAmPm,                     // 35
    &pIncludeSeconds,                  // 36
    &pMilitaryTime,                    // 37
    &pHourSize,                        // 38
    &pMinuteSize,                      // 39
    &pSecondSize,                      // 40
    &pNumberOffset,                    // 41
    &pAlarmHour,                       // 42
    &pAlarmMinute,                     // 43
    &pAlarmSecond,                     // 44
    &pSetHour,                         // 45
    &pSetMinute,                       // 46
    &pSetSecond,                       // 47
    &pTimeType,                        // 48
    &pCurrentHour,                     // 49
    &pCurrentMinute,                   // 50
    &pCurrentSecond,                   // 51
    &pStartTimer,                      // 52
    &pAction,                          // 53
    nullptr};
// Compares 54 entries and the closing nullptr with CP_COUNT + 1. It catches a missing or extra
// entry, but two swapped entries still pass.
static_assert(sizeof kProperties / sizeof kProperties[0] == CP_COUNT + 1);

const WORD kTimeTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER};
// The parameter text runs hour, minute, second, while fire_time fills its array from second to
// hour. A change to the parameters has to be made in both places.
const EVENTDESC eTimeChange = {"TimeChange", 3, 6, kTimeTypes,
                               "nHour as Integer,nMinute as Integer,nSecond as Integer", 0};
const EVENTDESC eAlarm = {"Alarm", 3, 6, kTimeTypes, "nHour as Integer,nMinute as Integer,nSecond as Integer", 0};

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_GOTFOCUS),
    PEVENT_STD(STDEVENT_LOSTFOCUS), PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
    PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEUP),
    &eTimeChange,                   &eAlarm,                        nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == CE_COUNT + 1);

// The initialisers go by position. The two redraw styles repaint the whole window on a size
// change, which the clock needs because its centre and hand lengths come from the client size.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             0,
                             CLOCKCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(CLOCKCTL),
                             8000,
                             "vxClock",
                             "vxCLOCK",
                             nullptr,
                             kProperties,
                             kEvents,
                             CP_CLOCKTYPE,
                             CE_CLICK,
                             CP_CLOCKTYPE,
                             0};

}  // namespace

// A const object at namespace scope is normally local to its file; extern "C" gives this one
// external linkage and an unmangled name, so that it can be found from outside.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
