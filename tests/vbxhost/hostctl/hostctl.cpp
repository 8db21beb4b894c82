/*
 * Implements two control classes whose shared procedure logs selected messages and answers them in
 * ways a test can predict. VBINITCC registers two models that describe the properties, events and
 * data block, and HOSTTCTLPROC then receives the messages. It hands property traffic to
 * set_property and get_property, which call back into the host through host() with an operation
 * code and an argument array. A control's state lives in its HostTData block, reached through its
 * handle, while the log, module instance and popup flag are shared by the whole library. LibMain
 * has to store the instance before VBINITCC uses it.
 */
#include "hostctl.h"

#include <vxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// C linkage keeps the exported names unmangled, so they can be looked up by their plain names.
#define EXPORT_API extern "C" __attribute__((visibility("default")))

namespace {

HINSTANCE g_instance;
// One log for all controls of both classes; entries end in a newline and pile up until
// HOSTT_CLEAR.
std::string g_log;

// The dispatch pointer is read from the task's data segment at each call, and a null pointer makes
// the call answer 0. The argument array behind args.begin() lives until the full call expression
// ends, so it stays valid while the host reads it.
intptr_t host(WORD op, std::initializer_list<intptr_t> args) {
  HOSTDISPATCHPROC proc = hostdispatch_read(w16_task_data_segment());
  return proc ? proc(op, args.begin()) : 0;
}

void log(const std::string& s) { g_log += s + "\n"; }

// Turns a control handle into a pointer to its data block. Fetch it again after firing an event
// instead of keeping the old pointer, because handlers can run arbitrary host work in between.
HostTData* block(HCTL c) { return static_cast<HostTData*>(reinterpret_cast<void*>(host(HOSTOP_DEREFCONTROL, {c}))); }

LRESULT def(HCTL c, HWND w, WORD m, WPARAM wp, LPARAM lp) {
  return host(HOSTOP_DEFCONTROLPROC, {c, w, m, wp, lp});
}

// Parameters are passed last argument first, the reverse of the order in the event's declaration.
// An event without arguments takes a null array.
WORD fire(HCTL c, WORD ev, EVENTPARAM* params) {
  return static_cast<WORD>(host(HOSTOP_FIREEVENT, {c, ev, reinterpret_cast<intptr_t>(params)}));
}

// Registers the message text with the host and yields the code to return from the control
// procedure, so callers write "return set_error(...)" to refuse a change.
WORD set_error(WORD err, const char* text) {
  return static_cast<WORD>(host(HOSTOP_SETERROR, {err, reinterpret_cast<intptr_t>(text)}));
}

// The slot owns its string: the old handle is freed before the new one is stored, and 0 means no
// string yet. The text must therefore not point into the string that the slot already holds.
void replace_string(uint32_t* slot, const char* text) {
  if (*slot) host(HOSTOP_FREESTRING, {*slot});
  *slot = static_cast<uint32_t>(host(HOSTOP_CREATESTRING, {0, reinterpret_cast<intptr_t>(text)}));
}

// Ask(nValue as Integer, lTotal as Long, cText as String): the handler may
// change nValue and lTotal; the control keeps what it reads back.
void fire_ask(HCTL c, int16_t value) {
  int16_t n = value;
  int32_t total = block(c)->total;
  const char* text = "ask me";
  HOSTTEXT ht = static_cast<HOSTTEXT>(host(HOSTOP_CREATETEXT, {reinterpret_cast<intptr_t>(text), 6}));
  // The last argument comes first: text, then total, then n, against the declared order nValue,
  // lTotal, cText. The two numbers are passed by address so that a handler can write to them, and
  // the locals must outlive the fire call.
  EVENTPARAM params[3] = {static_cast<EVENTPARAM>(ht), reinterpret_cast<EVENTPARAM>(&total),
                          reinterpret_cast<EVENTPARAM>(&n)};
  fire(c, HE_ASK, params);
  HostTData* d = block(c);
  d->count = n;
  d->total = total;
  // The text handle is dereferenced after the event, so a replacement made by a handler is what
  // reaches label. It must be copied before HOSTOP_FREETEXT releases the text.
  replace_string(&d->label, reinterpret_cast<const char*>(host(HOSTOP_DEREFTEXT, {ht})));  // the text read back
  host(HOSTOP_FREETEXT, {ht});
}

// Returns 0 to accept the change or an error code to refuse it. The meaning of lp depends on the
// property: a plain number, a pointer to characters, or a pointer to an array request.
LRESULT set_property(HCTL c, WORD prop, LPARAM lp) {
  HostTData* d = block(c);
  char buf[96];
  switch (prop) {
    case HT_COUNT: {
      std::snprintf(buf, sizeof buf, "set %d field=%d", prop, d->count);
      log(buf);
      // The event gets the address of a copy, so a handler that writes to its argument leaves the
      // stored count as it was. With Count set to 5 the field already holds 5 here, and Changed
      // reports 5.
      int16_t n = d->count;
      EVENTPARAM params[1] = {reinterpret_cast<EVENTPARAM>(&n)};
      fire(c, HE_CHANGED, params);
      block(c)->sentinel = 0xA5;  // the block fetched again after the call into the host
      return 0;
    }
    case HT_PICTURE:
      std::snprintf(buf, sizeof buf, "set %d field=%u value=%ld", prop, d->picture, static_cast<long>(lp));
      log(buf);
      // A refusal that a test can switch on: set Count to 13 first, and a later Picture assignment
      // fails with HOSTT_ERR_REJECT.
      if (d->count == 13) return set_error(HOSTT_ERR_REJECT, "No picture while Count is 13");
      return 0;
    case HT_TEXT:
      std::snprintf(buf, sizeof buf, "set %d text=%s field_was=%u", prop, reinterpret_cast<const char*>(lp), d->text);
      log(buf);
      replace_string(&d->text, reinterpret_cast<const char*>(lp));
      return 0;
    case HT_LABEL:
      replace_string(&d->label, reinterpret_cast<const char*>(lp));
      return 0;
    case HT_ITEMS: {
      auto* req = reinterpret_cast<PROPARRAYREQUEST*>(lp);
      // Valid indexes are 0 to 7, the size of items. A missing request gets the same error code as
      // an index of 8, and no error text is registered for either.
      if (!req || req->index >= 8) return HOSTT_ERR_INDEX;
      d->items[req->index] = static_cast<int16_t>(req->value);
      return 0;
    }
    case HT_ASK:
      fire_ask(c, static_cast<int16_t>(lp));
      return 0;
    case HT_TIMER: {
      HWND w = static_cast<HWND>(host(HOSTOP_CONTROLWINDOW, {c}));
      // The timer id is fixed at 1, so a new interval replaces the running one. Zero or a negative
      // value stops it. With no callback given, expiry arrives as WM_TIMER, which fires Tick.
      if (lp > 0) SetTimer(w, 1, static_cast<UINT>(lp), nullptr);
      else KillTimer(w, 1);
      return 0;
    }
    case HT_REJECT:
      // The cast to 16 bits restores the sign: a value arriving as 0xFFFC becomes -4 and is
      // refused.
      if (static_cast<int16_t>(lp) < 0) return set_error(HOSTT_ERR_REJECT, "Reject must not be negative");
      return 0;
    default:
      std::snprintf(buf, sizeof buf, "set %d value=%ld", prop, static_cast<long>(lp));
      log(buf);
      return 0;
  }
}

// Handles the two properties whose values the control supplies itself; other properties go to the
// default procedure. The result is written into req->value, and the return value is 0 or an error
// code.
LRESULT get_property(HCTL c, WORD prop, PROPARRAYREQUEST* req) {
  HostTData* d = block(c);
  if (!req) return 0;
  if (prop == HT_ITEMS) {
    if (req->index >= 8) return HOSTT_ERR_INDEX;
    req->value = d->items[req->index];
    return 0;
  }
  if (prop == HT_LABEL) {
    // A label never set reads as an empty string. The reader gets a newly created string, so the
    // handle in the data block stays owned by the control.
    const char* s = d->label ? reinterpret_cast<const char*>(host(HOSTOP_DEREFSTRING, {d->label})) : "";
    req->value = host(HOSTOP_CREATESTRING, {0, reinterpret_cast<intptr_t>(s)});
    return 0;
  }
  return def(c, 0, HM_GETPROPERTY, prop, reinterpret_cast<LPARAM>(req));
}

// Cases that return have answered the message completely. Those that break continue to the default
// procedure at the end, which creation and destruction still need.
EXPORT_API LRESULT HOSTTCTLPROC(HCTL c, HWND w, WORD msg, WPARAM wp, LPARAM lp) {
  char buf[96];
  switch (msg) {
    case WM_NCCREATE:
      block(c)->sentinel = 0xA5;
      block(c)->preset = 5;
      log("nccreate");
      // Answering 0 to WM_NCCREATE makes window creation fail. The sentinel, the preset and the
      // log entry are already written by then.
      if (std::getenv("HOSTT_FAIL_CREATE")) return 0;
      break;
    case HM_CREATED:
      log("created");
      return 0;
    case HM_LOADED:
      log("loaded");
      fire(c, HE_LOADED, nullptr);
      return 0;
    case HM_CHECKPROPERTY: {
      std::snprintf(buf, sizeof buf, "check %u old=%u new=%ld", wp, block(c)->picture, static_cast<long>(lp));
      log(buf);
      // Only Picture has a check to make here. The log line above shows the old handle from the
      // block beside the proposed one in lp, since the block is not yet changed.
      if (wp != HT_PICTURE) return 0;
      PICTUREINFO pi{};
      host(HOSTOP_GETPICTUREEX, {static_cast<WORD>(lp), reinterpret_cast<intptr_t>(&pi), 0x300});
      if (pi.type == PICTYPE_ICON || pi.type == PICTYPE_METAFILE)
        return set_error(32000, "Picture format not supported.");
      return 0;
    }
    case HM_SETPROPERTY:
      return set_property(c, wp, lp);
    case HM_GETPROPERTY:
      return get_property(c, wp, reinterpret_cast<PROPARRAYREQUEST*>(lp));
    case HM_METHOD: {
      if (wp == HT_METHOD_COMMAND) {
        // Sends the parent a notification in the 16-bit layout: id 55 in wParam, the window in the
        // low word of lParam and code 77 in the high word. If the parent reflects it with both
        // values intact, HM_REFLECTEDCOMMAND logs "reflected id=55 code=77".
        SendMessage(GetParent(w), WM_COMMAND, 55, MAKELPARAM(w, 77));
        return 0;
      }
      if (wp == HT_METHOD_DATAMOVE) {
        WORD zero = 0;
        HCTL ds = static_cast<HCTL>(host(HOSTOP_DATASOURCE, {c, reinterpret_cast<intptr_t>(&zero)}));
        std::snprintf(buf, sizeof buf, "datasource %u", ds);
        log(buf);
        // A control with no data source gets handle 0, which is logged but sent nothing.
        if (ds) host(HOSTOP_SENDMESSAGE, {ds, HM_DATAMOVE, 0, 0});
        return 0;
      }
      if (wp == HT_METHOD_CTLCOLOR) {
        HDC dc = GetDC(w);
        HBRUSH br = static_cast<HBRUSH>(SendMessage(GetParent(w), WM_CTLCOLOR, dc, MAKELPARAM(w, 0)));
        // Zeroed first, so a parent that returns no brush is logged as 000000. The text and back
        // colours are read from the DC itself, where the parent sets them, and this has to happen
        // before the DC is released.
        LOGBRUSH lb{};
        if (br) GetObject(br, sizeof lb, &lb);
        std::snprintf(buf, sizeof buf, "ctlcolor brush=%06X text=%06X back=%06X", static_cast<unsigned>(lb.lbColor),
                      static_cast<unsigned>(GetTextColor(dc)), static_cast<unsigned>(GetBkColor(dc)));
        log(buf);
        ReleaseDC(w, dc);
        return 0;
      }
      if (wp == HT_METHOD_CLICK) {
        fire(c, HE_CLICK, nullptr);
        return 0;
      }
      return def(c, w, msg, wp, lp);
    }
    case HM_REFLECTEDCOMMAND:
      std::snprintf(buf, sizeof buf, "reflected id=%u code=%u", wp, HIWORD(lp));
      log(buf);
      return 0;
    case HM_MNEMONIC:
      log("mnemonic");
      return 0;
    case HM_DATAMOVE:
      log("datamove");
      return 0;
    case HM_DRAGDROP:
      log("dragdrop");
      break;
    case WM_SETFONT:
      std::snprintf(buf, sizeof buf, "setfont %u", wp);
      log(buf);
      return 0;
    case WM_TIMER:
      fire(c, HE_TICK, nullptr);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background is erased, because WM_PAINT fills the whole client area anyway.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // A nonzero wParam is a DC supplied by the sender; it is drawn on directly, and BeginPaint
      // and EndPaint are both skipped.
      HDC dc = wp ? static_cast<HDC>(wp) : BeginPaint(w, &ps);
      DWORD colour = 0;
      host(HOSTOP_GETPROPERTY, {c, HT_BACKCOLOR, reinterpret_cast<intptr_t>(&colour)});
      // A set high bit marks a system colour index: 0x80000005 becomes GetSysColor(5).
      if (colour & 0x80000000u) colour = GetSysColor(colour & 0xFF);
      HBRUSH br = CreateSolidBrush(colour);
      RECT r;
      GetClientRect(w, &r);
      FillRect(dc, &r, br);
      DeleteObject(br);
      if (!wp) EndPaint(w, &ps);
      // Fired after EndPaint, so a handler that invalidates the control asks for a new paint
      // rather than having it validated with this one.
      fire(c, HE_PAINTED, nullptr);
      return 0;
    }
    case WM_NCDESTROY: {
      // The control releases what its block owns before the default procedure runs. The string
      // slots are then zeroed so that no later code frees them again.
      HostTData* d = block(c);
      if (d->text) host(HOSTOP_FREESTRING, {d->text});
      if (d->label) host(HOSTOP_FREESTRING, {d->label});
      host(HOSTOP_FREEPICTURE, {d->picture});
      d->text = d->label = 0;
      log("ncdestroy");
      break;
    }
    default:
      break;
  }
  return def(c, w, msg, wp, lp);
}

// Model ---------------------------------------------------------------------

constexpr DWORD kStored = PROPF_STOREDATA | PROPF_READDATA | PROPF_SETMSG | PROPF_SAVE;

// The number after the flags is the field's byte offset in HostTData, for example 2 for total and
// 14 for picture. These offsets rely on the struct's one-byte packing and must change with it.
const PROPERTYDESC kCount = {"Count", PROPTYPE_INTEGER | kStored, 0, 0, 0, nullptr, 0};
const PROPERTYDESC kTotal = {"Total", PROPTYPE_LONG | kStored, 2, 0, 0, nullptr, 0};
// The choices are separate strings packed together, each closed by a zero byte, and the literal's
// own terminator ends the list. The final 2 is the highest valid value.
const PROPERTYDESC kMode = {"Mode", PROPTYPE_ENUM | kStored, 6, 0, 0, "0 - First\0" "1 - Second\0" "2 - Third\0", 2};
const PROPERTYDESC kFlag = {"Flag", PROPTYPE_BOOLEAN | kStored, 8, 0, 0, nullptr, 0};
const PROPERTYDESC kColour = {"Colour", PROPTYPE_COLOR | kStored, 10, 0, 0, nullptr, 0};
const PROPERTYDESC kPicture = {"Picture", PROPTYPE_PICTURE | kStored | PROPF_CHECKMSG, 14, 0, 0, nullptr, 0};
const PROPERTYDESC kText = {"Text", PROPTYPE_STRING | kStored, 16, 0, 0, nullptr, 0};
// The store and read data flags are left out, so elements travel through set_property and
// get_property with an index.
const PROPERTYDESC kItems = {"Items", PROPTYPE_INTEGER | PROPF_ARRAY | PROPF_SETMSG | PROPF_READMSG, 24, 0, 0, nullptr, 0};
const PROPERTYDESC kLabel = {"Label", PROPTYPE_STRING | PROPF_SETMSG | PROPF_READMSG | PROPF_SAVE, 0, 0, 0, nullptr, 0};
const PROPERTYDESC kAsk = {"Ask", PROPTYPE_INTEGER | PROPF_SETMSG, 0, 0, 0, nullptr, 0};
const PROPERTYDESC kReject = {"Reject", PROPTYPE_INTEGER | kStored, 20, 0, 0, nullptr, 0};
const PROPERTYDESC kTimer = {"Timer", PROPTYPE_INTEGER | PROPF_SETMSG, 0, 0, 0, nullptr, 0};
// The declared default, 42, differs on purpose from the 5 written at WM_NCCREATE, so the two
// sources can be told apart.
const PROPERTYDESC kPreset = {"Preset", PROPTYPE_INTEGER | kStored | PROPF_DEFAULT, 22, 0, 42, nullptr, 0};
const PROPERTYDESC kWriteOnly = {"WriteOnly", PROPTYPE_INTEGER | PROPF_SETMSG, 0, 0, 0, nullptr, 0};

// Position is the property number, so the order must match HostTProp exactly; WriteOnly sits right
// after Reject although it is declared last. A null pointer ends the list.
const PROPERTYDESC* const kProps[] = {
    PPROP_STD(STDPROP_NAME), PPROP_STD(STDPROP_LEFT), PPROP_STD(STDPROP_TOP), PPROP_STD(STDPROP_WIDTH),
    PPROP_STD(STDPROP_HEIGHT), PPROP_STD(STDPROP_BACKCOLOR), PPROP_STD(STDPROP_CAPTION), PPROP_STD(STDPROP_TAG),
    &kCount, &kTotal, &kMode, &kFlag, &kColour, &kPicture, &kText, &kItems, &kLabel, &kAsk, &kReject,
    &kWriteOnly, PPROP_STD(STDPROP_DATASOURCE), PPROP_STD(STDPROP_HWND), PPROP_STD(STDPROP_DRAGMODE),
    PPROP_STD(STDPROP_FONTNAME), PPROP_STD(STDPROP_FONTSIZE), PPROP_STD(STDPROP_FONTBOLD), &kTimer,
    PPROP_STD(STDPROP_MOUSEPOINTER), PPROP_STD(STDPROP_ENABLED), PPROP_STD(STDPROP_VISIBLE), &kPreset,
    PPROP_STD(STDPROP_TABSTOP), PPROP_STD(STDPROP_PARENT), nullptr};

// Types are listed in declaration order, unlike the array that fire_ask passes.
const WORD kAskTypes[] = {EVPARAM_INTEGER, EVPARAM_LONG, EVPARAM_STRING};
const WORD kChangedTypes[] = {EVPARAM_INTEGER};
const EVENTDESC kAskEvent = {"Ask", 3, 5, kAskTypes, "nValue as Integer, lTotal as Long, cText as String", 0};
const EVENTDESC kChangedEvent = {"Changed", 1, 1, kChangedTypes, "nCount as Integer", 0};
const EVENTDESC kPaintedEvent = {"Painted", 0, 0, nullptr, "", 0};
const EVENTDESC kTickEvent = {"Tick", 0, 0, nullptr, "", 0};
const EVENTDESC kLoadedEvent = {"Loaded", 0, 0, nullptr, "", 0};

// Position is the event number given to fire, so the order must match HostTEvent: Ask is 1 and
// Loaded is 11.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     &kAskEvent,
                                    &kChangedEvent,                 PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
                                    PEVENT_STD(STDEVENT_DRAGOVER),  &kPaintedEvent,
                                    &kTickEvent,                    PEVENT_STD(STDEVENT_KEYDOWN),
                                    PEVENT_STD(STDEVENT_KEYPRESS),  &kLoadedEvent,
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};

// MODELF_LOADEDMSG asks for HM_LOADED, from which the Loaded event is fired. The button model
// below sets no such flags.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_MNEMONIC | MODELF_LOADEDMSG,
                             HOSTTCTLPROC,
                             3,
                             WS_CHILD,
                             sizeof(HostTData),
                             8000,
                             "vxHostT",
                             "vxHOSTT",
                             nullptr,
                             kProps,
                             kEvents,
                             8,
                             1,
                             8,
                             0};

// vxHOSTB: the same procedure on a window of the standard "Button" class.
const CONTROLMODEL kButtonModel = {CONTROLMODEL_VERSION, 0, HOSTTCTLPROC, 3, WS_CHILD | BS_CHECKBOX,
                                   sizeof(HostTData), 8000, "vxHostB", "vxHOSTB", "Button", kProps, kEvents,
                                   8, 1, 8, 0};

}  // namespace

EXPORT_API int PASCAL LibMain(HINSTANCE hinst, WORD, WORD, LPSTR) {
  g_instance = hinst;
  return 1;
}

static LRESULT CALLBACK popup_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(w, msg, wp, lp); }

// The popup class that VBINITCC registers at design time, before the model.
static bool g_popup_registered;

// Returns nonzero when the library is ready. The popup class is registered only when runtime is 0,
// and the flag keeps a repeated call from registering it twice.
EXPORT_API WORD VBINITCC(WORD version, WORD runtime) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "init %x %u", version, runtime);
  log(buf);
  if (!runtime && !g_popup_registered) {
    WNDCLASS wc{};
    wc.lpfnWndProc = popup_proc;
    wc.hInstance = g_instance;
    wc.lpszClassName = HOSTT_POPUP_CLASS;
    g_popup_registered = RegisterClass(&wc) != 0;
  }
  // HOSTT_FAIL_INIT=before answers 0 at once, =after once the model is registered.
  const char* fail = std::getenv("HOSTT_FAIL_INIT");
  if (fail && std::strcmp(fail, "before") == 0) return 0;
  WORD ok = static_cast<WORD>(host(HOSTOP_REGISTERMODEL, {g_instance, reinterpret_cast<intptr_t>(&kModel)}));
  if (ok) host(HOSTOP_REGISTERMODEL, {g_instance, reinterpret_cast<intptr_t>(&kButtonModel)});
  // Any value of the variable other than "before" reaches this point and answers 0 with the models
  // already registered. Otherwise the answer is that of the first model.
  return fail ? 0 : ok;
}

EXPORT_API void VBTERMCC(void) {
  log("term");
  if (g_popup_registered) UnregisterClass(HOSTT_POPUP_CLASS, g_instance);
  // Cleared so that a later VBINITCC registers the class again.
  g_popup_registered = false;
}

EXPORT_API int WEP(int) { return 1; }

// The pointer leads into the live log; read or copy it before anything else is logged or cleared.
EXPORT_API const char* HOSTT_LOG(void) { return g_log.c_str(); }
EXPORT_API void HOSTT_CLEAR(void) { g_log.clear(); }
