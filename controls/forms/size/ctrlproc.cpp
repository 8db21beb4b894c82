// The sizing control's control procedure, its property rules, the messages
// from the splitter and its subclass of the parent window.
#include <vxmodel.h>

#include "size.h"

// Runs a container window that docks itself in its parent and arranges its own children. Size and
// property messages go through realign, which stores a new size, lets align_control move the
// window and asks for a repaint; size_controls places the children later, inside WM_PAINT. The
// busy flag in the record keeps the messages raised by that move from starting another pass. A
// subclass on the parent reacts to its WM_SIZE, and the fonts kept in the record belong to the
// control and go with it.
VXAPI LRESULT SUBCLASSSIZE(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

namespace sizing {
namespace {

const vx::SubclassBinding kSubclass = {offsetof(SizeData, subclassed), offsetof(SizeData, savedProc),
                                       offsetof(SizeData, procInstance), SUBCLASSSIZE};

void start_values(HWND hwnd, SizeData* d) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  d->borderType = 0;
  d->align = ALIGN_NONE;
  d->childAlign = CHILD_NONE;
  d->childSpacing = 8;
  d->spaceBottom = d->spaceTop = d->spaceLeft = d->spaceRight = 10;
  d->borderBottom = d->borderTop = d->borderLeft = d->borderRight = 1;
  d->sizeWidth = rc.right;
  d->sizeHeight = rc.bottom;
  d->childCount = 0;
  d->busy = 0;
  d->adjustFont = 0;
  d->needsSort = 1;
  d->backColor = 0x00FFFFFF;
  d->borderColor = 0;
  // Until the client size changes, the proportional layouts find no difference from this and move
  // nothing.
  d->last = rc;
  d->formHandle = 0;
}

// ALIGN_CONTROL and a repaint with the busy flag set, unless it is set already.
void realign(HWND hwnd, HCTL hctl, void (*before)(HWND, HCTL, LPARAM) = nullptr, LPARAM arg = 0) {
  SizeData* d = data(hctl);
  // MoveWindow sends WM_MOVE and WM_SIZE before it returns, and both lead back here; the flag ends
  // that loop.
  if (d->busy) return;
  d->busy = 1;
  // Runs under the flag and ahead of align_control, which uses the size stored here.
  if (before) before(hwnd, hctl, arg);
  align_control(hwnd, hctl);
  InvalidateRect(hwnd, nullptr, FALSE);
  // Fetched again because the calls above run other code, and tested because the record can be
  // gone.
  if ((d = data(hctl))) d->busy = 0;
}

// Keeps only the dimension the docking leaves free: 300 by 40 under ALIGN_TOP stores 40, as the
// width is the parent's. Fill and split modes store nothing.
void set_ctrl_size(HWND, HCTL hctl, LPARAM lp) {
  SizeData* d = data(hctl);
  const int16_t w = static_cast<int16_t>(LOWORD(lp)), h = static_cast<int16_t>(HIWORD(lp));
  switch (d->align) {
    case ALIGN_NONE: d->sizeWidth = w; d->sizeHeight = h; break;
    case ALIGN_TOP:
    case ALIGN_BOTTOM: d->sizeHeight = h; break;
    case ALIGN_RIGHT:
    case ALIGN_LEFT: d->sizeWidth = w; break;
  }
}

void store_size(HWND, HCTL hctl, LPARAM lp) {
  SizeData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  if (HIWORD(lp) == ZP_SIZEHEIGHT) d->sizeHeight = v;
  else d->sizeWidth = v;
}

void reset(HWND hwnd, HCTL hctl, LPARAM) { check_children(hwnd, hctl); }

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case ZP_BACKCOLOR:
    case ZP_BORDERCOLOR:
    case ZP_CHILDALIGN:
    case ZP_CHILDSPACING:
    case ZP_SPACEBOTTOM:
    case ZP_SPACELEFT:
    case ZP_SPACERIGHT:
    case ZP_SPACETOP:
      // The children are placed in WM_PAINT, so a repaint also applies a new alignment or spacing.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case ZP_BORDERTYPE:
      calc_border_width(hctl);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case ZP_ALIGN:
      realign(hwnd, hctl);
      return 0;
    case ZP_FORMHANDLE: {
      // Window handles run above 0x7FFF: the value is read unsigned.
      const HWND target = LOWORD(lp);
      if (target > 10 && IsWindow(target)) PREPAREFORM(hctl, target);
      return 0;
    }
    case ZP_SIZEHEIGHT:
    case ZP_SIZEWIDTH:
      realign(hwnd, hctl, store_size, MAKELONG(static_cast<WORD>(v), static_cast<WORD>(prop)));
      return 0;
    case ZP_RESET:
      // A zero value just realigns; another one rebuilds the child list first.
      realign(hwnd, hctl, v ? reset : nullptr);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { paint_ctrl(hwnd, hctl, dc); }

void destroy(HCTL hctl) {
  vx::subclass_release(kSubclass, hctl);
  SizeData* d = data(hctl);
  // These are the fonts proportional made for the children; a child's original font is not in the
  // list.
  for (HFONT& f : d->fonts) {
    if (f) DeleteObject(f);
    f = 0;
  }
}

bool handle(HWND w, UINT msg, WPARAM, LPARAM lp, LRESULT*) {
  // EnumChildWindows reaches grandchildren too, and lp still carries the parent's new width and
  // height.
  if (msg == WM_SIZE) EnumChildWindows(w, ENUMSIZECONTROLS, lp);
  return false;
}

}  // namespace
}  // namespace sizing

using namespace sizing;

VXAPI LRESULT SUBCLASSSIZE(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::subclass_proc(kSubclass, hwnd, msg, wp, lp, handle);
}

VXAPI void PREPAREFORM(HCTL hctl, HWND target) { vx::prepare_form(kSubclass, hctl, target); }

// The exported entries test the record because the inner functions do not. No window is passed, as
// set_ctrl_size has no use for one.
VXAPI void SETCTRLSIZE(HCTL hctl, LPARAM lp) {
  if (data(hctl)) set_ctrl_size(0, hctl, lp);
}
VXAPI void NOTIFYPARENT(HWND hwnd, HCTL hctl, LPARAM lp, WORD event) {
  if (data(hctl)) notify_parent(hwnd, hctl, lp, event);
}
VXAPI void CHECKCHILDREN(HWND hwnd, HCTL hctl) {
  if (data(hctl)) check_children(hwnd, hctl);
}
VXAPI void ALIGN_CONTROL(HWND hwnd, HCTL hctl) {
  if (data(hctl)) align_control(hwnd, hctl);
}
VXAPI void SIZECONTROLS(HWND hwnd, HCTL hctl) {
  if (data(hctl)) size_controls(hwnd, hctl);
}
VXAPI void SORTCHILDREN(HCTL hctl) {
  if (data(hctl)) sort_children(hctl);
}
VXAPI void QUICKSORT(SizeData* d, int16_t lo, int16_t hi) {
  if (d) quick_sort(d, lo, hi);
}
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint_ctrl(hwnd, hctl, dc);
}
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint_border(hwnd, hctl, dc);
}
VXAPI void CALCBORDERWIDTH(HCTL hctl) {
  if (data(hctl)) calc_border_width(hctl);
}

VXAPI LRESULT SIZECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  SizeData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT r = 0;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hwnd, d);
      vx::subclass_claim(kSubclass, hctl, hwnd);
      break;
    case WM_CREATE:
      PREPAREFORM(hctl, GetParent(hwnd));
      align_control(hwnd, hctl);
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case WM_MOVE:
      realign(hwnd, hctl);
      break;
    case WM_SIZE:
      // A width or height of 2 or less is not stored, so a collapsed window keeps its remembered
      // size.
      if (LOWORD(lp) > 2 && HIWORD(lp) > 2) realign(hwnd, hctl, set_ctrl_size, lp);
      d = data(hctl);
      if (d->align == ALIGN_TOP) lp = MAKELONG(LOWORD(lp), static_cast<WORD>(d->sizeHeight));
      else if (d->align == ALIGN_BOTTOM) lp = MAKELONG(static_cast<WORD>(d->sizeWidth), HIWORD(lp));
      break;
    case WM_PAINT:
      // In run mode an empty list beside existing child windows is rebuilt before the layout.
      if (HOSTMODE() == HOSTMODE_RUN && data(hctl)->childCount == 0 && GetWindow(hwnd, GW_CHILD))
        check_children(hwnd, hctl);
      size_controls(hwnd, hctl);  // before BeginPaint: the moves' exposures are painted now
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    // paint_ctrl covers the whole client area, so an erase would merely flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_PARENTNOTIFY:
      notify_parent(hwnd, hctl, lp, static_cast<WORD>(wp));
      break;
    case SIZE_REALIGN:
      if (!d->busy) {
        GetClientRect(hwnd, &d->last);
        realign(hwnd, hctl);
      }
      return 1;
    case SIZE_REALIGNPANE2:
      if (d->align == ALIGN_SPLIT2) {
        align_control(hwnd, hctl);
        InvalidateRect(hwnd, nullptr, FALSE);
        // UpdateWindow paints at once instead of leaving the pane to a later WM_PAINT.
        UpdateWindow(hwnd);
      }
      return 1;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    default:
      if (vx::about_message(hctl, hwnd, ZP_ABOUT, msg, wp, lp, &r)) return r;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
