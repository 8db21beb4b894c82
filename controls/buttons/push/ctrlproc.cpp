// The push button's control procedure: start values, property rules, sizing,
// the caption, and the press, drag, release and repeat state machine.
#include <algorithm>

#include <vxmodel.h>

#include "push.h"

namespace push {

// Runs a push button that works momentarily, repeats while held, or latches as a toggle.
// PUSHCTRLPROC fetches the PushData block and hands messages to helpers: state is the position
// shown (0 down, 1 up), latch is the settled position of a toggle, and keyDown, inside and
// timerRunning carry a press from one message to the next. Property changes limit values, measure
// pictures and call SETSIZE, whose MoveWindow leads through WM_SIZE to CHECKSIZE. Host calls and
// events can run other code, so the block is fetched again after several of them.
void picture_info(HPIC pic, PICTUREINFO* info, int16_t* width, int16_t* height) {
  *info = PICTUREINFO{};
  *width = *height = 0;
  if (!pic) return;
  vx::read_picture(pic, info);
  if (info->type == PICTYPE_BITMAP) {
    if (!vx::bitmap_size(info->handle, width, height)) *width = *height = 0;
  } else if (info->type == PICTYPE_ICON) {
    *width = *height = 32;
  }
}

// Caches the picture's pixel size in its slot, where SETSIZE reads it; an empty slot gets 0 by 0,
// and an unknown slot number changes nothing.
void PUSHPICSIZE(HCTL hctl, int16_t slot) {
  PushData* d = data(hctl);
  if (!d) return;
  PushPicture* p = slot == PS_PICTURE ? &d->up : slot == PS_DISABLED ? &d->disabled : slot == PS_DOWN ? &d->down
                                                                                                       : nullptr;
  if (!p) return;
  PICTUREINFO info;
  int16_t w, h;
  picture_info(p->picture, &info, &w, &h);
  d = data(hctl);
  // The pointer is worked out anew from the fetched block, since the earlier one pointed into the
  // block as it was before the picture was read.
  p = slot == PS_PICTURE ? &d->up : slot == PS_DISABLED ? &d->disabled : &d->down;
  p->width = w;
  p->height = h;
}

namespace {

bool design_mode() { return HOSTMODE() == HOSTMODE_DESIGN; }

void repaint(HWND hwnd, bool erase = false) { InvalidateRect(hwnd, nullptr, erase); }

void repaint_now(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  // Paints at once instead of waiting for the message queue to run empty, so a short press still
  // becomes visible.
  UpdateWindow(hwnd);
}

void fire_click(HCTL hctl) { HOSTFIREEVENT(hctl, PE_CLICK, nullptr); }

// The window's position in its parent's client coordinates.
POINT position_in_parent(HWND hwnd) {
  POINT pt{0, 0};
  ClientToScreen(hwnd, &pt);
  // A window without a parent keeps its screen coordinates.
  if (HWND parent = GetParent(hwnd)) ScreenToClient(parent, &pt);
  return pt;
}

// The repeat interval: RepeatRate clicks per second (above 1000 the interval is 0).
UINT repeat_interval(const PushData* d) { return static_cast<UINT>(1000 / d->repeatRate); }

void stop_timer(HWND hwnd, PushData* d) {
  if (d->timerRunning) KillTimer(hwnd, PUSH_TIMER);
  d->timerRunning = 0;
}

void start_values(PushData* d) {
  d->picPosition = 0;
  d->bevelSize = 2;
  d->repeatRate = 0;
  d->textXOffset = d->textYOffset = 0;
  d->picXOffset = d->picYOffset = 0;
  d->picOnlyWidth = d->picOnlyHeight = 10;
  d->picBevel = 1;
  d->multiLine = 0;
  d->roundCorners = 1;
  d->enabled = 1;
  // Both state and latch start at 1, so a new button is up and a toggle starts unlatched.
  d->state = 1;
  d->keyDown = 0;
  d->toggle = 0;
  d->latch = 1;
  d->focusBorder = 0;
  d->picExpand = 0;
  d->picOnly = 0;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->disableColor = 0x00808080;
}

const vx::CaptionBinding kCaption = {offsetof(PushData, caption), false};

void destroy(HCTL hctl, HWND hwnd) {
  PushData* d = data(hctl);
  if (!d) return;
  // The flag is kept in a local so that the block is not touched after free_owned has released
  // what it holds.
  const bool timer = d->timerRunning;
  d->timerRunning = 0;
  vx::free_owned(hctl, {kCaption.offset},
                 {offsetof(PushData, up.picture), offsetof(PushData, disabled.picture), offsetof(PushData, down.picture)});
  if (timer) KillTimer(hwnd, PUSH_TIMER);
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  PushData* d = data(hctl);
  int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case PP_ENABLED:
      // Folds a Boolean true of -1 into 1; the host still receives the unchanged lp below.
      d->enabled = static_cast<int16_t>(v < 0 ? -v : v);
      InvalidateRect(hwnd, nullptr, TRUE);
      UpdateWindow(hwnd);
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
    case PP_PICTURE:
    case PP_PICTUREDISABLED:
    case PP_PICTUREDOWN:
      PUSHPICSIZE(hctl, prop == PP_PICTURE ? PS_PICTURE : prop == PP_PICTUREDISABLED ? PS_DISABLED : PS_DOWN);
      d = data(hctl);
      if (prop == PP_PICTURE && pic_position(d) == 0) d->picPosition = 1;
      // In picture-only mode the window follows the picture's size, so a new picture can resize
      // the control.
      SETSIZE(hctl, hwnd);
      repaint(hwnd, true);
      return 0;
    case PP_REPEATRATE:
      // Zero turns repeating off; mouse_press starts a timer only for a rate above 0.
      d->repeatRate = std::max<int16_t>(v, 0);
      return 0;
    case PP_BEVELSIZE:
    case PP_PICBEVEL:
      (prop == PP_BEVELSIZE ? d->bevelSize : d->picBevel) = std::max<int16_t>(v, 0);
      SETSIZE(hctl, hwnd);
      repaint(hwnd, true);
      return 0;
    // The size is stored even in picture-only mode, where SETSIZE may not use it, and applies once
    // that mode is off.
    case PP_BUTTONHEIGHT:
    case PP_BUTTONWIDTH:
      (prop == PP_BUTTONHEIGHT ? d->buttonHeight : d->buttonWidth) = std::max<int16_t>(v, 5);
      SETSIZE(hctl, hwnd);
      repaint(hwnd, true);
      return 0;
    case PP_PICONLY:
      SETSIZE(hctl, hwnd);
      repaint(hwnd, true);
      return 0;
    case PP_STATE: {
      // Any true value means up: the state machine knows only 1 and 0.
      int16_t up = v != 0;
      d->state = up;
      if (up != d->latch) {
        d->latch = up;
        repaint_now(hwnd);
      } else {
        repaint(hwnd);  // a held button set up by program code
      }
      return 0;
    }
    case PP_TOGGLE:
      // With toggling off, a button still down would have no second press to raise it, so it is
      // put back up.
      if (!d->toggle && d->state == 0) {
        d->state = d->latch = 1;
      }
      repaint(hwnd);
      return 0;
    case PP_BACKCOLOR:
    case PP_FORECOLOR:
    case PP_PICPOSITION:
    case PP_ROUNDCORNERS:
    case PP_DISABLECOLOR:
    case PP_TEXTXOFFSET:
    case PP_TEXTYOFFSET:
    case PP_PICXOFFSET:
    case PP_PICYOFFSET:
    case PP_FOCUSBORDER:
    case PP_PICEXPAND:
    case PP_MULTILINE:
      repaint(hwnd);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

void paint(HCTL hctl, HWND, HDC dc) { PUSHPAINT(hctl, dc); }

bool is_press_key(WPARAM vk) { return vk == VK_SPACE || vk == VK_RETURN; }

void mouse_press(HCTL hctl, HWND hwnd) {
  if (design_mode()) return;
  // Changing the focus sends messages that come back into this procedure, so the block is fetched
  // only afterwards.
  SetFocus(hwnd);
  SetCapture(hwnd);
  PushData* d = data(hctl);
  d->inside = 1;
  d->timerRunning = 0;
  // Toggles do not repeat: holding one down means a single change of position.
  if (d->repeatRate > 0 && !d->toggle) {
    if (SetTimer(hwnd, PUSH_TIMER, repeat_interval(d), nullptr)) {
      d->timerRunning = 1;
      d->firstTick = 1;
    }
  }
  // A toggle that is already latched down stays as it is until the release decides.
  if (!d->toggle || d->state == 1) {
    d->state = 0;
    repaint(hwnd);
  }
}

void mouse_drag(HCTL hctl, HWND hwnd, WPARAM keys, LPARAM lp) {
  // Only a drag that began on this button counts: it must hold the capture and the left button
  // must still be down.
  if (GetCapture() != hwnd || !(keys & MK_LBUTTON)) return;
  PushData* d = data(hctl);
  POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  if (PtInRect(&d->face, pt)) {
    d->inside = 1;
    if (d->state == 1) {
      d->state = 0;
      repaint_now(hwnd);
    }
  } else {
    d->inside = 0;
    // Dragging off raises a plain button or an unlatched toggle; a toggle with latch 0 was down
    // before the press and stays down.
    if (d->state == 0 && (!d->toggle || d->latch == 1)) {
      d->state = 1;
      repaint_now(hwnd);
    }
  }
}

void mouse_release(HCTL hctl, HWND hwnd) {
  ReleaseCapture();
  PushData* d = data(hctl);
  // State 1 here means the pointer left a button that then came up, so the release changes no
  // position.
  if (d->state == 0) {
    d->keyDown = 0;
    if (d->toggle) {
      if (d->inside) {
        // From up, a press sets state 0 and the release sets latch 0, which already agrees; the
        // next press changes nothing, and its release sets latch and then state to 1 and repaints.
        d->latch = d->latch ? 0 : 1;
        if (d->latch != d->state) {
          d->state = d->latch;
          repaint(hwnd);
        }
      }
    } else {
      d->state = 1;
      repaint(hwnd);
    }
  }
  stop_timer(hwnd, d);
  d->inside = 0;
}

void repeat_tick(HCTL hctl, HWND hwnd) {
  PushData* d = data(hctl);
  // The timer is re-armed once with the rate as it is now, so a rate changed during the hold takes
  // effect here.
  if (d->firstTick) {
    KillTimer(hwnd, PUSH_TIMER);
    d->firstTick = 0;
    // RepeatRate may have been set to 0 while the button was held.
    if (d->repeatRate <= 0 || !SetTimer(hwnd, PUSH_TIMER, repeat_interval(d), nullptr)) d->timerRunning = 0;
  }
  // While the pointer is dragged off, state is 1, so ticks go on without firing clicks; coming
  // back resumes them.
  if (d->state == 0) fire_click(hctl);
}

void key_press(HCTL hctl, HWND hwnd, WPARAM vk) {
  if (!is_press_key(vk)) return;
  PushData* d = data(hctl);
  d->keyDown = 1;
  // Keyboard auto-repeat can bring this message many times; no click is fired here, so a held key
  // gives one click, on its release.
  if (!d->toggle || d->state == 1) {
    d->state = 0;
    repaint_now(hwnd);
  }
}

void key_release(HCTL hctl, HWND hwnd, WPARAM vk) {
  ReleaseCapture();
  PushData* d = data(hctl);
  // Only the release of a press key ends a key press: another key released
  // meanwhile would leave the button drawn down with no way back up.
  if (d->keyDown && is_press_key(vk)) {
    // Cleared before the click is fired, so a key-up handled during the event does not count as a
    // second release.
    d->keyDown = 0;
    if (d->toggle) {
      d->latch = d->latch ? 0 : 1;
      if (d->latch != d->state) {
        d->state = d->latch;
        repaint_now(hwnd);
      }
    } else if (d->state == 0) {
      d->state = 1;
      repaint_now(hwnd);
    }
    fire_click(hctl);
    // The click handler may have unloaded the control, in which case there is no block left to
    // use.
    d = data(hctl);
    if (!d) return;
  }
  stop_timer(hwnd, d);
}

void mnemonic(HCTL hctl, HWND hwnd) {
  SetFocus(hwnd);
  MSG msg;
  // Handles messages already waiting, so that the focus change and earlier keys are finished
  // before the simulated press begins.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // Posted, not sent: it is handled after this function has set keyDown, and key_release then
  // finishes the press and fires the click.
  PostMessage(hwnd, WM_KEYUP, VK_SPACE, 0);
  PushData* d = data(hctl);
  if (!d) return;
  d->keyDown = 1;
  // Shows the coming position: a latched toggle goes from 0 to 1, and when key_release flips latch
  // to 1 the two agree without another repaint.
  d->state = d->toggle && d->state == 0 ? 1 : 0;
  repaint_now(hwnd);
}

}  // namespace

}  // namespace push

using namespace push;

VXAPI void CHECKSIZE(HCTL hctl, HWND hwnd) {
  PushData* d = data(hctl);
  if (!d || !IsWindow(hwnd)) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  OffsetRect(&rc, -rc.left, -rc.top);
  d->face = rc;
  if (d->picOnly) {
    POINT pt = position_in_parent(hwnd);
    // Forces an outside resize back to the picture's size; once the size matches, MoveWindow
    // causes no further WM_SIZE and the chain ends.
    MoveWindow(hwnd, pt.x, pt.y, d->picOnlyWidth, d->picOnlyHeight, TRUE);
  } else {
    // Recorded only outside picture-only mode, so the former button size is still there when that
    // mode is turned off.
    d->buttonWidth = rc.right;
    d->buttonHeight = rc.bottom;
  }
}

VXAPI void SETSIZE(HCTL hctl, HWND hwnd) {
  PushData* d = data(hctl);
  if (!d || !IsWindow(hwnd)) return;
  POINT pt = position_in_parent(hwnd);
  d = data(hctl);
  // Without a measured main picture, picture-only mode falls back to the button size.
  if (d->picOnly && d->up.width > 0) {
    // With a bevel of 2 and a picture bevel of 1 the margin is 2 * (2 + 1 + 1) = 8, so a 32-pixel
    // picture gives a 40-pixel window. The largest of the three pictures counts, so the size does
    // not depend on which one is shown.
    int margin = 2 * (d->bevelSize + d->picBevel + 1);
    d->picOnlyWidth = static_cast<int16_t>(margin + std::max({d->up.width, d->down.width, d->disabled.width}));
    d->picOnlyHeight = static_cast<int16_t>(margin + std::max({d->up.height, d->down.height, d->disabled.height}));
    MoveWindow(hwnd, pt.x, pt.y, d->picOnlyWidth, d->picOnlyHeight, TRUE);
  } else {
    MoveWindow(hwnd, pt.x, pt.y, d->buttonWidth, d->buttonHeight, TRUE);
  }
}

VXAPI LRESULT PUSHCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  PushData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_NCDESTROY: {
      // The host finishes with the message first, while caption and pictures still exist; only
      // then are they freed.
      LRESULT r = HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
      destroy(hctl, hwnd);
      return r;
    }
    case WM_SIZE:
      CHECKSIZE(hctl, hwnd);
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      d->focused = msg == WM_SETFOCUS;
      repaint_now(hwnd);
      break;
    case WM_ENABLE:
      // Routes a change made through the window into the Enabled property, so that set_property
      // keeps the block in step.
      HOSTSETPROPERTY(hctl, PP_ENABLED, static_cast<LPARAM>(static_cast<DWORD>(wp)));
      return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(PushData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      mouse_press(hctl, hwnd);
      break;
    case WM_MOUSEMOVE:
      mouse_drag(hctl, hwnd, wp, lp);
      break;
    case WM_LBUTTONUP:
      mouse_release(hctl, hwnd);
      break;
    case WM_TIMER:
      repeat_tick(hctl, hwnd);
      break;
    case WM_KEYDOWN:
      key_press(hctl, hwnd, wp);
      break;
    case WM_KEYUP:
      key_release(hctl, hwnd, wp);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {PP_PICTURE, PP_PICTUREDISABLED, PP_PICTUREDOWN});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, PP_ABOUT, msg, wp, lp);
    case HM_MNEMONIC:
      mnemonic(hctl, hwnd);
      break;
    case HM_REFLECTEDCOMMAND:
      // The reflected notification fires Click here because mouse_release does not fire it itself.
      if (HIWORD(lp) == BN_CLICKED) fire_click(hctl);
      return 0;
    default:
      break;
  }
  // Cases that break still reach the host's default handling, after the control has updated its
  // own state.
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
