// The help tips' library start and end (with the tip window class), the
// control procedure, the timer tick and the choice of the tip text.
#include <vxmodel.h>

#include <cstring>

#include "tips.h"

namespace tips {
namespace {

// Polls the pointer from a 100 ms timer and, once it has rested long enough on a window, finds
// that window's text and hands it to a popup. TIPSCTRLPROC passes WM_TIMER to tick, which counts
// and calls show_help; that tries the control's Tag first and then the list built by add_string,
// and either way an ItemCheck handler may supply its own text. The text goes to the popup as
// WM_SETTEXT, and the popup then shows or hides itself. All state lives in the TipsData record,
// which is mostly fetched again after host calls and events.
void start_values(TipsData* d) {
  d->textAlign = 3;
  d->delay = 15;
  d->timerId = 0;
  d->tipCount = 0;
  d->backColor = 0x0080FFFF;
  d->foreColor = 0;
  d->active = 1;
  d->parentOnly = 0;
  d->previous = 0;
  d->tip = 0;
}

void fire_item_check(HCTL hctl, HWND w) {
  int16_t h = static_cast<int16_t>(w);  // the handler's change is dropped
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&h)};
  HOSTFIREEVENT(hctl, TE_ITEMCHECK, params);
}

void fire_item_over(HCTL hctl, HWND now, HWND old) {
  int16_t n = static_cast<int16_t>(now), o = static_cast<int16_t>(old);
  // The array runs opposite to the declared parameter list: the model names hwndNew first, and its
  // address goes in last here.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&o), reinterpret_cast<EVENTPARAM>(&n)};
  HOSTFIREEVENT(hctl, TE_ITEMOVER, params);
}

// Copies at most 511 characters: longer texts are cut.
void copy_tip(char* buf, const char* text) {
  // strncpy adds no terminator when the text fills the count, so the last byte is set by hand.
  std::strncpy(buf, text ? text : "", VX_TIPS_TEXT - 1);
  buf[VX_TIPS_TEXT - 1] = 0;
}

// ItemCheck for w; true with the handler's Text copied when it set one.
bool ask_handler(HCTL hctl, HWND w, char* buf) {
  // Text is emptied before the event, so a text found afterwards was set by the handler for this
  // window and is not left from an earlier one.
  vx::free_string(hctl, offsetof(TipsData, text));
  fire_item_check(hctl, w);
  const TipsData* d = data(hctl);
  if (!d || !d->text) return false;
  copy_tip(buf, vx::string_text(hctl, offsetof(TipsData, text)));
  return true;
}

// With ParentOnly off every window passes; with it on, the window must have the same direct parent
// as the tips control.
bool same_parent(HCTL hctl, HWND controlWindow, HWND w) {
  return !data(hctl)->parentOnly || GetParent(controlWindow) == GetParent(w);
}

// The Tag of the control under the pointer, read through the host.
void from_tag(HCTL hctl, HWND w, HWND controlWindow, char* buf) {
  const HCTL c = HOSTWINDOWCONTROL(w);
  if (!c || !same_parent(hctl, controlWindow, w)) return;
  const CONTROLMODEL* m = HOSTCONTROLMODEL(c);
  // The place of Tag differs between control classes, so it is looked up in the model of the
  // control under the pointer; -1 means it has none.
  const int16_t k = m ? GETSTDPROPINDEX(static_cast<WORD>(-STDPROP_TAG), m) : -1;
  HOSTSTRING slot = 0;
  if (k < 0 || HOSTGETPROPERTY(c, static_cast<WORD>(k), &slot) != 0) return;
  const char* s = HOSTLOCKSTRING(slot);
  if (!s) {
    HOSTFREESTRING(slot);
    return;
  }
  // The Tag stays locked during the event because it is the fallback when the handler sets no
  // text.
  const bool handled = ask_handler(hctl, w, buf);
  if (!handled) copy_tip(buf, s);
  GetWindowRect(w, &data(hctl)->target);
  HOSTUNLOCKSTRING(slot);
  HOSTFREESTRING(slot);
  // BreakChar cuts a Tag; a text the handler gave is its own.
  const char* brk = vx::string_text(hctl, offsetof(TipsData, breakChar));
  if (handled || !*brk) return;
  // Only the first character of BreakChar counts. With "#", the Tag "Save#Writes the file" shows
  // "Writes the file". A Tag without the character leaves the buffer empty, which makes show_help
  // go on to the list.
  const char* at = std::strchr(buf, brk[0]);
  if (!at) {
    buf[0] = 0;
    return;
  }
  std::memmove(buf, at + 1, std::strlen(at + 1) + 1);
}

// The first entry for a window wins, so a later AddTip for the same window is not reached while
// the earlier one stands.
void from_list(HCTL hctl, HWND w, HWND controlWindow, char* buf) {
  const TipsData* d = data(hctl);
  for (int i = 0; i < d->tipCount && i < VX_TIPS_PAIRS; ++i) {
    if (d->tipWindows[i] != w || !same_parent(hctl, controlWindow, w)) continue;
    const HOSTSTRING own = d->tipTexts[i];
    if (!ask_handler(hctl, w, buf)) copy_tip(buf, own ? HOSTDEREFSTRING(own) : "");
    GetWindowRect(w, &data(hctl)->target);
    return;
  }
}

// Splits "number|text" at the first bar: "1234|Save" stores window 1234 with the text "Save".
// Characters before the bar that are not digits are skipped, and the number wraps at 16 bits. An
// entry with no bar, no number or a number of 0 is dropped, as is one that finds the table full.
void add_string(HCTL hctl, const char* text) {
  TipsData* d = data(hctl);
  if (!text || d->tipCount >= VX_TIPS_PAIRS) return;
  const char* bar = std::strchr(text, '|');
  if (!bar || bar == text) return;
  uint16_t number = 0;
  for (const char* p = text; p < bar; ++p) {
    const signed char ch = static_cast<signed char>(*p);
    if (ch >= '0' && ch <= '9') number = static_cast<uint16_t>(number * 10 + (ch - '0'));
  }
  if (number == 0) return;
  const HOSTSTRING s = HOSTCREATESTRING(HIWORD(hctl), bar + 1);
  d = data(hctl);
  d->tipWindows[d->tipCount] = number;
  d->tipTexts[d->tipCount] = s;
  ++d->tipCount;
}

// Zeroing ticks makes the pointer rest for the full Delay again before the next tip.
void hide(TipsData* d) {
  if (d->tip) ShowWindow(d->tip, SW_HIDE);
  d->ticks = 0;
  d->asked = 0;
  d->shown = 0;
}

void tick(HCTL hctl, HWND hwnd) {
  TipsData* d = data(hctl);
  // GetKeyState is negative while a key is down; a pressed mouse button takes the tip away and
  // restarts the wait.
  if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0) {
    hide(d);
    return;
  }
  POINT pt;
  GetCursorPos(&pt);
  const HWND w = WindowFromPoint(pt);
  if (w != d->previous) {
    const HWND old = d->previous;
    d->previous = w;
    if (!d->shown) d->ticks = 0;  // the pointer rests Delay ticks on one window
    fire_item_over(hctl, w, old);
    d = data(hctl);
    if (!d) return;
  }
  if (w == d->tip) {
    hide(d);
  } else if (d->shown) {
    // With a tip already up, a new window gets its tip at once, without the Delay; asked keeps the
    // same window from being looked up on each tick.
    if (w != d->asked && d->ticks <= 10) {
      d->ticks = 0;
      d->asked = w;
      show_help(hctl, w, hwnd);
    }
  } else if (++d->ticks >= d->delay) {
    d->ticks = 0;
    d->asked = w;
    show_help(hctl, w, hwnd);
  }
}

void create(HCTL hctl, HWND hwnd) {
  // Outside run mode there is neither popup nor timer, so tip and timerId stay 0.
  if (HOSTMODE() != HOSTMODE_RUN) return;
  const HWND tip = CreateWindow(VX_TIPS_CLASS, nullptr, WS_POPUP | WS_BORDER, 10, 10, 100, 50, hwnd, 0,
                                vx::frame_state().instance, nullptr);
  TipsData* d = data(hctl);
  d->tip = tip;
  if (tip) {
    // A window property holds 16 bits and the control handle 32, so it is stored as two halves
    // that tip_owner joins again.
    SetProp(tip, "ControlSEG", HIWORD(hctl));
    SetProp(tip, "ControlOFS", LOWORD(hctl));
  }
  // Tries the ids 4100 to 4104 until SetTimer accepts one.
  for (UINT i = 0; i < 5 && d->timerId == 0; ++i) d->timerId = static_cast<int16_t>(SetTimer(hwnd, 4100 + i, 100, nullptr));
}

// WM_DESTROY and WM_NCDESTROY: whatever the first released, the second finds released.
void destroy(HCTL hctl, HWND hwnd) {
  TipsData* d = data(hctl);
  if (d->timerId) KillTimer(hwnd, d->timerId);
  d->timerId = 0;
  if (const HWND tip = d->tip) {
    RemoveProp(tip, "ControlSEG");
    RemoveProp(tip, "ControlOFS");
    // The field is cleared before the window goes, so messages sent during its destruction find no
    // popup in the record.
    d->tip = 0;
    DestroyWindow(tip);
  }
  vx::free_string(hctl, offsetof(TipsData, breakChar));
  vx::free_string(hctl, offsetof(TipsData, text));
  d = data(hctl);
  for (int i = 0; i < d->tipCount && i < VX_TIPS_PAIRS; ++i) {
    const HOSTSTRING s = d->tipTexts[i];
    // The slot is cleared before its string is freed, so the second destroy message cannot free it
    // again.
    d->tipTexts[i] = 0;
    d->tipWindows[i] = 0;
    if (s) HOSTFREESTRING(s);
    d = data(hctl);
  }
  d->tipCount = 0;
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  TipsData* d = data(hctl);
  const char* text = reinterpret_cast<const char*>(lp);
  switch (prop) {
    case TP_DELAY:
      // The test reads the field and not lp, so it relies on the host having stored the new value
      // before this message.
      if (d->delay < 0) d->delay = 0;
      return 0;
    case TP_ADDTIP:
      add_string(hctl, text);
      return 0;
    case TP_ACTIVE:
      d->active = static_cast<int16_t>(lp);
      // The popup must go now, because the timer no longer reaches tick while Active is off.
      if (!d->active && d->tip) ShowWindow(d->tip, SW_HIDE);
      return 0;
    case TP_BREAKCHAR:
      vx::replace_string(hctl, offsetof(TipsData, breakChar), text);
      return 0;
    case TP_TEXT:
      vx::replace_string(hctl, offsetof(TipsData, text), text);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

}  // namespace

HCTL tip_owner(HWND tip) { return MAKELONG(GetProp(tip, "ControlOFS"), GetProp(tip, "ControlSEG")); }

void show_help(HCTL hctl, HWND w, HWND controlWindow) {
  char buf[VX_TIPS_TEXT] = "";
  if (IsWindow(w) && IsWindowVisible(w) && IsWindowEnabled(w)) {
    from_tag(hctl, w, controlWindow, buf);
    if (!buf[0]) from_list(hctl, w, controlWindow, buf);
  }
  // An empty text is sent as well, since that is what hides the popup and clears shown.
  if (const TipsData* d = data(hctl); d && d->tip) SendMessage(d->tip, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buf));
}

}  // namespace tips

using namespace tips;

VXAPI WORD VBINITCC(WORD, WORD runtime) {
  if (!vx::frame_begin(runtime)) return 0;
  if (vx::frame_state().initCount == 1) {
    WNDCLASS wc{};
    // CS_SAVEBITS lets Windows restore what was under the popup, which spares the windows below a
    // repaint.
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS;
    wc.lpfnWndProc = TIPSCTRLWNDPROC;
    wc.hInstance = vx::frame_state().instance;
    wc.lpszClassName = VX_TIPS_CLASS;
    if (!RegisterClass(&wc)) {
      MessageBox(0, "Tips Creation Error", "Create Error!", MB_OK);
      return 0;
    }
  }
  return HOSTREGISTERMODEL(vx::frame_state().instance, vx_library.model);
}

VXAPI void VBTERMCC(void) {
  vx::frame_term();
  // The count is read after frame_term, so the class is removed only when no user of the library
  // is left.
  if (vx::frame_state().initCount == 0) UnregisterClass(VX_TIPS_CLASS, vx::frame_state().instance);
}

VXAPI int16_t GETSTDPROPINDEX(WORD code, const CONTROLMODEL* m) {
  if (!m || !m->properties) return -1;
  for (int16_t i = 0; m->properties[i]; ++i)
    if (IS_STDENTRY(m->properties[i]) && STDENTRY_WORD(m->properties[i]) == code) return i;
  return -1;
}

// The exported entries test the record first because the routines behind them use it unchecked.
VXAPI void SHOWHELP(HCTL hctl, HWND under, HWND controlWindow) {
  if (data(hctl)) show_help(hctl, under, controlWindow);
}
VXAPI void ADDSTRING(HCTL hctl, LPCSTR text) {
  if (data(hctl)) add_string(hctl, text);
}
VXAPI void FIREITEMCHECK(HCTL hctl, HWND w) { fire_item_check(hctl, w); }
VXAPI void FIREITEMOVER(HCTL hctl, HWND now, HWND old) { fire_item_over(hctl, now, old); }

VXAPI LRESULT TIPSCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  TipsData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT r = 0;
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_CREATE:
      create(hctl, hwnd);
      break;
    case WM_DESTROY:
    case WM_NCDESTROY:
      destroy(hctl, hwnd);
      break;
    case WM_TIMER:
      if (HOSTMODE() == HOSTMODE_RUN && d->active) tick(hctl, hwnd);
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    default:
      if (vx::font_message(hctl, hwnd, offsetof(TipsData, font), false, msg, wp, lp, &r)) return r;
      if (vx::about_message(hctl, hwnd, TP_ABOUT, msg, wp, lp, &r)) return r;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
