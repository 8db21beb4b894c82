// The radio and check buttons: the property and event lists, the picture
// sizes, ChangeValue, the painting and the control procedure that both
// libraries compile in.
#include <cstdio>

#include <vxdraw.h>
#include <vxmodel.h>

#include "radiocheck.h"

namespace radiocheck {

namespace {

#define VX_BLOCK RadioData

// Every own property but "(About)" is saved, read from the record and followed
// by HM_SETPROPERTY; all but Value are written into the record by the host first.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP_PICTURE(PictureTrue, pictureTrue);
VX_PROP_PICTURE(PictureFalse, pictureFalse);
// Style 0 draws the user's two pictures; 1 to 3 become part of a bitmap resource name in
// PAINTGLYPH, so a further style also needs its bitmaps.
VX_PROP_ENUM(PicStyle, picStyle,
             "0 - User Defined\0"
             "1 - Style #1\0"
             "2 - Style #2\0"
             "3 - Style #3\0",
             3);
VX_PROP_ENUM(Alignment, alignment,
             "0 - Left Justify\0"
             "1 - Right Justify\0",
             1);
VX_PROP(DisableColor, COLOR, disableColor);
// Since the host does not store Value itself, the old value is still in the record when
// HM_SETPROPERTY arrives, and set_property can tell whether it changes.
VX_PROP_FLAGS(Value, BOOLEAN, kControl, value);
VX_PROP(ShowFocus, BOOLEAN, showFocus);

const WORD kChangeValueTypes[] = {EVPARAM_INTEGER};
const EVENTDESC eChangeValue = {"ChangeValue", 1, 2, kChangeValueTypes, "bValue as Integer", 0};

// The host writes just the low byte of an enumeration, so the high byte is masked off here and in
// pic_style().
int alignment(const RadioData* d) { return d->alignment & 0xFF; }
int pic_style(const RadioData* d) { return d->picStyle & 0xFF; }

void repaint(HWND hwnd, BOOL erase = FALSE) { InvalidateRect(hwnd, nullptr, erase); }
// Unlike repaint(), which leaves the painting to a later WM_PAINT, this paints before it returns,
// so a press shows at once.
void repaint_now(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void fire_click(HCTL hctl) { HOSTFIREEVENT(hctl, RE_CLICK, nullptr); }

// A selection by the mouse, the keyboard (radio) or the access key.
void select(const RadioCheckBinding& b, HCTL hctl, HWND hwnd) {
  RadioData* d = data(hctl);
  if (!d) return;
  // Radio: choosing the button that is already set does nothing, not even a Click. Otherwise the
  // siblings are cleared before ChangeValue is fired, so its handler finds one button set in the
  // group. Check: each selection flips the value.
  if (b.uncheckSiblings) {
    if (d->value) return;
    d->value = 1;
    b.uncheckSiblings(hwnd);
    FIRECHANGEVALUE(hctl, 1);
  } else {
    d->value = d->value ? 0 : 1;
    FIRECHANGEVALUE(hctl, d->value);
  }
  // Click comes after ChangeValue, so a Click handler already sees the new value.
  fire_click(hctl);
}

// Runs at WM_NCCREATE, before the host's default handling of that message. enabled must start as
// 1, because painting compares it with exactly 1.
void start_values(HCTL hctl) {
  RadioData* d = data(hctl);
  d->alignment = 0;
  d->picStyle = 1;
  d->focused = 0;
  d->enabled = 1;
  d->value = 0;
  d->pressed = 0;
  d->showFocus = 1;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->disableColor = 0x00808080;
}

// Frees the caption and both pictures held by the record. The font is not in the list, as the
// control does not own it.
void destroy(HCTL hctl) {
  vx::free_owned(hctl, {offsetof(RadioData, caption)},
                 {offsetof(RadioData, pictureTrue), offsetof(RadioData, pictureFalse)});
}

LRESULT set_property(const RadioCheckBinding& b, HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  RadioData* d = data(hctl);
  switch (prop) {
    case RP_ENABLED: {
      int v = static_cast<int16_t>(LOWORD(lp));
      // The sign is dropped because a Basic True arrives as -1: it is stored as 1, which is what
      // RADIOPAINT tests for, and 0 stays 0.
      d->enabled = static_cast<int16_t>(v < 0 ? -v : v);
      InvalidateRect(hwnd, nullptr, TRUE);
      UpdateWindow(hwnd);
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
    }
    case RP_PICTURETRUE:
    case RP_PICTUREFALSE:
      // A new picture can have another size, so the stored one is measured again before
      // repainting; the caption's position depends on it.
      RADIOPICSIZE(hctl, prop == RP_PICTURETRUE ? 1 : 2);
      repaint(hwnd, TRUE);
      return 0;
    case RP_BACKCOLOR:
    case RP_FORECOLOR:
    case RP_PICSTYLE:
    case RP_ALIGNMENT:
    case RP_DISABLECOLOR:
      repaint(hwnd);
      return 0;
    // The comparison must precede the store, and the store the event, so that a handler reading
    // Value gets the new one. Setting an equal value fires nothing, yet a radio button set to
    // non-zero still clears its siblings. No Click is fired for a value set this way.
    case RP_VALUE: {
      int16_t v = static_cast<int16_t>(LOWORD(lp));
      bool changed = v != d->value;
      d->value = v;
      if (changed) FIRECHANGEVALUE(hctl, v);
      if (b.uncheckSiblings && v) b.uncheckSiblings(hwnd);
      repaint(hwnd);
      return 0;
    }
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

const vx::CaptionBinding kCaption = {offsetof(RadioData, caption), false};

// The access key: the focus moves first and what it queued is handled before the selection.
void mnemonic(const RadioCheckBinding& b, HCTL hctl, HWND hwnd) {
  SetFocus(hwnd);
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {  // left for the program's own loop
      // PM_REMOVE has already taken WM_QUIT off the queue, so it is posted again with its exit
      // code; otherwise the program would go on running.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  // The dispatched messages can run handlers that destroy the control, so both window and record
  // are checked before the selection, and the window again after its events.
  if (!IsWindow(hwnd) || !data(hctl)) return;
  select(b, hctl, hwnd);
  if (IsWindow(hwnd)) repaint_now(hwnd);
}

// Shared by WM_KEYDOWN and WM_KEYUP, so that a key which shows the press is also one that
// completes it.
bool is_select_key(WPARAM vk) { return vk == VK_SPACE || vk == VK_RETURN; }

}  // namespace

// Position is the property number that arrives in HM_SETPROPERTY, so the order must match the RP_
// constants. The fixed array size rejects extra entries, but a missing one compiles and leaves one
// more null at the end.
const PROPERTYDESC* const kProperties[RP_COUNT + 1] = {
    PPROP_STD(STDPROP_NAME),          // 0
    PPROP_STD(STDPROP_INDEX),         // 1
    &pBackColor,                      // 2
    &pForeColor,                      // 3
    PPROP_STD(STDPROP_LEFT),          // 4
    PPROP_STD(STDPROP_TOP),           // 5
    PPROP_STD(STDPROP_WIDTH),         // 6
    PPROP_STD(STDPROP_HEIGHT),        // 7
    PPROP_STD(STDPROP_VISIBLE),       // 8
    PPROP_STD(STDPROP_PARENT),        // 9
    PPROP_STD(STDPROP_DRAGMODE),      // 10
    PPROP_STD(STDPROP_DRAGICON),      // 11
    PPROP_STD(STDPROP_TAG),           // 12
    PPROP_STD(STDPROP_TABSTOP),       // 13
    PPROP_STD(STDPROP_TABINDEX),      // 14
    PPROP_STD(STDPROP_HWND),          // 15
    PPROP_STD(STDPROP_ENABLED),       // 16
    PPROP_STD(STDPROP_FONTNAME),      // 17
    PPROP_STD(STDPROP_FONTBOLD),      // 18
    PPROP_STD(STDPROP_FONTITALIC),    // 19
    PPROP_STD(STDPROP_FONTSTRIKE),    // 20
    PPROP_STD(STDPROP_FONTUNDER),     // 21
    PPROP_STD(STDPROP_FONTSIZE),      // 22
    PPROP_STD(STDPROP_HELPCONTEXTID), // 23
    PPROP_STD(STDPROP_CAPTION),       // 24
    VX_ABOUT,                         // 25
    &pPictureTrue,
    &pPictureFalse,
    &pPicStyle,
    &pAlignment,
    &pDisableColor,                   // 30
    &pValue,
    &pShowFocus,
    nullptr};

// The twelve standard events take 0 to 11, which makes ChangeValue number 12; RE_CLICK and
// RE_CHANGEVALUE must match these positions.
const EVENTDESC* const kEvents[RE_COUNT + 1] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    PEVENT_STD(STDEVENT_KEYDOWN),   PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),
    &eChangeValue,                  nullptr};

// Stores the size of one picture, slot 1 for PictureTrue and 2 for PictureFalse; other slots are
// ignored. No picture, an icon or a metafile is stored as 0 by 0, so the painting need not
// measure.
void RADIOPICSIZE(HCTL hctl, WORD slot) {
  RadioData* d = data(hctl);
  if (!d || (slot != 1 && slot != 2)) return;
  HPIC pic = slot == 1 ? d->pictureTrue : d->pictureFalse;
  int16_t w = 0, h = 0;
  if (pic) {
    PICTUREINFO info{};
    vx::read_picture(pic, &info);
    // Both sizes are reset on failure, so a half-finished measurement is not stored.
    if (info.type != PICTYPE_BITMAP || !vx::bitmap_size(info.handle, &w, &h)) w = h = 0;
  }
  // Reading the picture may move the record, so the result waits in locals until the record has
  // been fetched again.
  d = data(hctl);
  if (!d) return;
  (slot == 1 ? d->trueWidth : d->falseWidth) = w;
  (slot == 1 ? d->trueHeight : d->falseHeight) = h;
}

// The event takes the address of its parameter. It points at a local and not at the record's
// value, so it stays valid if the record moves or is freed during the handler.
void FIRECHANGEVALUE(HCTL hctl, int16_t value) {
  int16_t copy = value;
  EVENTPARAM params[1] = {reinterpret_cast<EVENTPARAM>(&copy)};
  HOSTFIREEVENT(hctl, RE_CHANGEVALUE, params);
}

// Draws the button mark beside the caption: the user's picture for style 0, otherwise a bitmap
// resource chosen by style, value and press. It stands one pixel from the edge, centred
// vertically.
void PAINTGLYPH(const RadioCheckBinding& b, HCTL hctl, HDC dc) {
  RadioData* d = data(hctl);
  if (!d) return;
  const int W = d->faceRight, H = d->faceBottom;
  const bool right = alignment(d) == 1;
  const int style = pic_style(d);
  if (style == 0) {
    // Everything needed from the record is taken before read_picture(), after which d is not used
    // again.
    HPIC pic = d->value ? d->pictureTrue : d->pictureFalse;
    int w = d->value ? d->trueWidth : d->falseWidth;
    int h = d->value ? d->trueHeight : d->falseHeight;
    bool box = d->pressed && d->showFocus;
    if (!pic) return;
    // With W = 100 and w = 13, right alignment gives x = 86: the picture covers 86 to 98 and
    // column 99 stays free.
    int x = right ? W - w - 1 : 1;
    int y = (H - h) / 2;
    PICTUREINFO info{};
    vx::read_picture(pic, &info);
    if (info.type != PICTYPE_BITMAP) return;
    vx::blit_bitmap(dc, info.handle, x, y, w, h);
    // While pressed, the picture gets a one-pixel frame, as user pictures have no separate pressed
    // version. LineTo leaves out its end point, which the next line then draws.
    if (box) {
      MoveTo(dc, x, y);
      LineTo(dc, x + w - 1, y);
      LineTo(dc, x + w - 1, y + h - 1);
      LineTo(dc, x, y + h - 1);
      LineTo(dc, x, y);
    }
    return;
  }
  // Builds the resource name from prefix, style and state. With the prefix "Radio", style 1 and
  // the value set, it is "Radio1_Dn", or "Radio1_DnD" while pressed. If no such bitmap exists, no
  // mark is drawn.
  const char* state = d->value ? (d->pressed ? "DnD" : "Dn") : (d->pressed ? "UpD" : "Up");
  char name[32];
  std::snprintf(name, sizeof name, "%s%d_%s", b.glyphPrefix, style, state);
  HBITMAP bmp = LoadBitmap(vx::frame_state().instance, name);
  if (!bmp) return;
  int x = right ? W - (RADIO_GLYPH + 1) : 1;
  int y = (H - RADIO_GLYPH) / 2;
  vx::blit_bitmap(dc, bmp, x, y, RADIO_GLYPH, RADIO_GLYPH);
  // The bitmap is loaded anew for each painting, so it must be deleted here or each one would leak
  // a GDI object.
  DeleteObject(bmp);
}

// Paints background, caption, focus rectangle and mark into an off-screen buffer, so the steps are
// not seen one by one. It also refreshes the stored face, which PAINTGLYPH and the mouse handling
// use; an empty face ends the painting before a buffer is made.
void RADIOPAINT(const RadioCheckBinding& b, HWND hwnd, HCTL hctl, HDC hdc) {
  RECT face{};
  GetClientRect(hwnd, &face);
  RadioData* d = data(hctl);
  if (!d) return;
  d->faceLeft = d->faceTop = 0;
  d->faceRight = face.right;
  d->faceBottom = face.bottom;
  const int W = face.right, H = face.bottom;
  if (W <= 0 || H <= 0) return;

  vx::OffscreenBuffer buf(hdc, W, H);
  const HDC mem = buf.dc();
  vx::fill(mem, face, GETCONTROLCOLOR(hctl, RP_BACKCOLOR));
  d = data(hctl);
  const vx::Selected font(mem, d->font);
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, GETCONTROLCOLOR(hctl, d->enabled == 1 ? RP_FORECOLOR : RP_DISABLECOLOR));

  d = data(hctl);
  int g = RADIO_GLYPH;
  // Room is kept for the wider of the two user pictures, so the caption does not shift when the
  // value changes: widths 16 and 20 give 20 in both states.
  if (pic_style(d) == 0) g = d->trueWidth > d->falseWidth ? d->trueWidth : d->falseWidth;
  const bool right = alignment(d) == 1;
  const char* caption = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  if (!caption) caption = "";

  // This copy without '&' is for measuring the focus rectangle; the caption itself is drawn from
  // the original. The loop reads at most RADIO_CAPTION_MAX characters, which leaves room for the
  // final zero.
  char plain[RADIO_CAPTION_MAX + 1];
  int n = 0;
  for (int i = 0; i < RADIO_CAPTION_MAX && caption[i]; ++i)
    if (caption[i] != '&') plain[n++] = caption[i];
  plain[n] = 0;
  DWORD extent = GetTextExtent(mem, plain, n);
  const int cx = LOWORD(extent), hh = HIWORD(extent) + 2;

  // The mark and a gap are cut off the caption's side: with W = 100 and g = 13 the text starts at
  // 17, or ends at 83 when right-justified.
  RECT text = {0, 0, static_cast<int16_t>(W), static_cast<int16_t>(H)};
  if (right) text.right = static_cast<int16_t>(W - g - 4);
  else text.left = static_cast<int16_t>(g + 4);
  DrawText(mem, caption, -1, &text, right ? 0x26 : 0x24);

  // The rectangle surrounds the measured text, not the whole caption area. With W = 100, g = 13
  // and cx = 40 it runs from 16 to 59, or from 41 to 84 when right-justified.
  if (d->focused == 1 && d->enabled == 1) {
    RECT focus;
    focus.left = static_cast<int16_t>(right ? W - g - 4 - cx - 2 : g + 3);
    focus.right = static_cast<int16_t>(right ? W - g - 3 : g + 4 + cx + 2);
    focus.top = static_cast<int16_t>(H / 2 - hh / 2);
    focus.bottom = static_cast<int16_t>(H / 2 + hh / 2 + 1);
    DrawFocusRect(mem, &focus);
  }

  PAINTGLYPH(b, hctl, mem);
  SetTextColor(mem, GetSysColor(COLOR_WINDOWTEXT));
}

// Handles the messages of both kinds of button; b.uncheckSiblings is set for radio and null for
// check. A case that breaks goes on to the host's default procedure, one that returns does not.
// Events and focus changes can run handlers that destroy the control, so d must be fetched and
// tested again before it is used after them.
LRESULT control_proc(const RadioCheckBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  RadioData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SIZE: {
      RECT rc{};
      GetClientRect(hwnd, &rc);
      d->faceLeft = d->faceTop = 0;
      d->faceRight = rc.right;
      d->faceBottom = rc.bottom;
      break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      d->focused = msg == WM_SETFOCUS ? 1 : 0;
      repaint_now(hwnd);
      break;
    case WM_ENABLE:
      // The change goes through the Enabled property, so set_property updates the record and
      // repaints in one place.
      HOSTSETPROPERTY(hctl, RP_ENABLED, static_cast<LPARAM>(static_cast<DWORD>(wp)));
      return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
    case WM_PAINT:
      vx::paint_message_with(hwnd, wp, [&](HDC dc) { RADIOPAINT(b, hwnd, hctl, dc); });
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(RadioData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case WM_LBUTTONDOWN:
    // A double click counts as another press, so quick clicks on a check button are not lost.
    case WM_LBUTTONDBLCLK:
      if (HOSTMODE() == HOSTMODE_DESIGN) break;
      SetFocus(hwnd);  // a GotFocus handler may destroy the control
      if (!(d = data(hctl))) return 0;
      // With the capture, the moves and the release reach this window even when the pointer has
      // left it. tracking says that a release may select; pressed controls the look.
      SetCapture(hwnd);
      d->tracking = 1;
      d->pressed = 1;
      repaint(hwnd);
      break;
    case WM_MOUSEMOVE:
      // At design time the button class holds the capture of a press that
      // the control ignored: a drag must not turn it into a selection.
      if (GetCapture() == hwnd && (wp & MK_LBUTTON) && HOSTMODE() != HOSTMODE_DESIGN) {
        // The casts keep the sign: under capture a pointer left of the window gives a negative x,
        // such as 0xFFFB for -5, which would otherwise count as far to the right.
        int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
        bool inside = x >= d->faceLeft && x < d->faceRight && y >= d->faceTop && y < d->faceBottom;
        d->tracking = inside ? 1 : 0;
        // Repaints just when the pointer crosses the edge. Dragging out lifts the button, and
        // dragging back in presses it again.
        if (inside != (d->pressed == 1)) {
          d->pressed = inside ? 1 : 0;
          repaint_now(hwnd);
        }
      }
      break;
    case WM_LBUTTONUP: {
      ReleaseCapture();
      if (!(d = data(hctl))) return 0;
      // The release selects only over the face, even when no move reported it leaving.
      int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
      bool inside = x >= d->faceLeft && x < d->faceRight && y >= d->faceTop && y < d->faceBottom;
      if (d->tracking == 1 && inside) select(b, hctl, hwnd);
      // The events fired by select() may have destroyed the control, in which case nothing may be
      // written and the default procedure is skipped.
      if (!(d = data(hctl))) return 0;
      d->pressed = d->tracking = 0;
      repaint_now(hwnd);
      break;
    }
    // The key going down changes the look alone, so auto-repeat does not toggle the value; the
    // selection happens at WM_KEYUP.
    case WM_KEYDOWN:
      if (!is_select_key(wp)) break;
      SetFocus(hwnd);
      if (!(d = data(hctl))) return 0;
      d->pressed = 1;
      repaint_now(hwnd);
      break;
    case WM_KEYUP:
      if (!is_select_key(wp)) break;
      ReleaseCapture();
      if (!(d = data(hctl))) return 0;
      d->pressed = d->tracking = 0;
      if (b.uncheckSiblings) {
        select(b, hctl, hwnd);
        if (!data(hctl)) return 0;
        repaint_now(hwnd);
      } else {
        // The check button is painted with its new value before the events run. The value is kept
        // in v, because the record may have moved by the time it is passed on.
        d->value = d->value ? 0 : 1;
        int16_t v = d->value;
        repaint_now(hwnd);
        FIRECHANGEVALUE(hctl, v);
        fire_click(hctl);
        if (!data(hctl)) return 0;
      }
      break;
    // Sent by UNCHECKSIBLING to the other radio buttons of the group. It clears the value without
    // notifying siblings in turn, so the messages do not circle. ChangeValue is fired in run mode
    // only and Click not at all; a check button passes the message on.
    case RADIO_UNCHECK:
      if (!b.uncheckSiblings) break;
      if (wp == 0 && d->value) {
        d->value = 0;
        if (HOSTMODE() == HOSTMODE_RUN) FIRECHANGEVALUE(hctl, 0);
        repaint_now(hwnd);
      }
      return 0;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {RP_PICTURETRUE, RP_PICTUREFALSE});
    case HM_SETPROPERTY:
      return set_property(b, hctl, hwnd, wp, lp);
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, RP_ABOUT, msg, wp, lp);
    case HM_MNEMONIC:
      mnemonic(b, hctl, hwnd);
      // The access key's handlers may have destroyed the control, so the default procedure is
      // reached only if the record still exists.
      if (!data(hctl)) return 0;
      break;
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

}  // namespace radiocheck
