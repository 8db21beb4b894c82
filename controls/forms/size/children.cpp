// The sizing control's child list: kept up to date from WM_PARENTNOTIFY and
// rebuilt from the window's direct children.
#include <vxmodel.h>

#include "size.h"

namespace sizing {
namespace {

HFONT font_of(HWND w) { return static_cast<HFONT>(SendMessage(w, WM_GETFONT, 0, 0)); }

// Appends a child; false when the list is full.
bool append(SizeData* d, HWND child) {
  if (d->childCount < 0 || d->childCount >= VX_SIZE_CHILDREN) return false;
  d->children[d->childCount++] = child;
  d->needsSort = 1;
  return true;
}

}  // namespace

void notify_parent(HWND hwnd, HCTL hctl, LPARAM lp, WORD event) {
  const HWND child = LOWORD(lp);
  if (event == WM_CREATE) {
    // Only the control's own children: ancestors hear of grandchildren too.
    if (!child || GetParent(child) != hwnd || vx::class_contains(child, "VXSIZE")) return;
    if (append(data(hctl), child)) InvalidateRect(hwnd, nullptr, FALSE);
  } else if (event == WM_DESTROY && child) {
    SizeData* d = data(hctl);
    for (int i = 0; i < VX_SIZE_CHILDREN; ++i) {
      if (d->children[i] != child) continue;
      --d->childCount;
      if (d->fonts[i]) DeleteObject(d->fonts[i]);
      // The sort keys stay where they are: the next sort takes them afresh.
      for (int j = i; j + 1 < VX_SIZE_CHILDREN; ++j) {
        d->children[j] = d->children[j + 1];
        d->fonts[j] = d->fonts[j + 1];
        d->baseHeights[j] = d->baseHeights[j + 1];
        d->baseFontHeights[j] = d->baseFontHeights[j + 1];
      }
      const int end = VX_SIZE_CHILDREN - 1;
      d->children[end] = 0;
      d->fonts[end] = 0;
      d->baseHeights[end] = d->baseFontHeights[end] = 0;
      break;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
  }
}

void check_children(HWND hwnd, HCTL hctl) {
  // A font made for a child that still uses it stays with that child.
  HWND kept[VX_SIZE_CHILDREN];
  HFONT keptFont[VX_SIZE_CHILDREN];
  int nKept = 0;
  SizeData* d = data(hctl);
  for (int i = 0; i < VX_SIZE_CHILDREN; ++i) {
    const HFONT f = d->fonts[i];
    if (!f) continue;
    const HWND c = d->children[i];
    if (c && IsWindow(c) && font_of(c) == f) {
      kept[nKept] = c;
      keptFont[nKept++] = f;
    } else {
      DeleteObject(f);
    }
    d = data(hctl);
  }
  for (int i = 0; i < VX_SIZE_CHILDREN; ++i) {
    d->children[i] = 0;
    d->baseHeights[i] = d->baseFontHeights[i] = 0;
    d->fonts[i] = 0;
  }
  d->childCount = 0;
  EnumChildWindows(hwnd, COLLECTCHILD, MAKELONG(hwnd, hwnd));
  d = data(hctl);
  for (int k = 0; k < nKept; ++k) {
    bool placed = false;
    for (int i = 0; i < d->childCount && !placed; ++i)
      if (d->children[i] == kept[k]) d->fonts[i] = keptFont[k], placed = true;
    if (!placed) DeleteObject(keptFont[k]);  // no longer listed: the font goes with the list
  }
}

}  // namespace sizing

VXAPI BOOL COLLECTCHILD(HWND child, LPARAM lp) {
  const HWND sizer = LOWORD(lp);
  if (GetParent(child) != sizer || vx::class_contains(child, "VXSIZE")) return 1;
  const HCTL hctl = vx::control_of_window(sizer);
  if (SizeData* d = hctl ? sizing::data(hctl) : nullptr) sizing::append(d, child);
  return 1;
}
