// The folder's selection by key and by mouse press on a tab.
#include "fold.h"

namespace fold {

namespace {

// Turns key presses and mouse presses into a new selected tab. Both routes end alike: selectedTab
// is stored, paintOffscreen is set, UpdateWindow repaints at once and only then the change event
// goes out, so a handler runs after the repaint. Tab numbers count from 1, and CHECKTABS answers 0
// for a point on no tab.
bool enabled(HCTL hctl, int16_t tab) { return GETSEQUENCE(hctl, tab, SEQ_DISABLE) == 0; }

void key_select(HWND hwnd, HCTL hctl, int16_t tab) {
  FoldData* d = data(hctl);
  d->selectedTab = tab;
  d->paintOffscreen = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  fire_tab_change(hctl);
}

}  // namespace

void FOLDKEYDOWN(HWND hwnd, HCTL hctl, WORD vk) {
  const FoldData* d = data(hctl);
  if (!d) return;
  const int16_t A = d->amount, S = d->selectedTab;
  switch (vk) {
    case VK_END:
      if (enabled(hctl, A)) key_select(hwnd, hctl, A);
      return;
    case VK_HOME:
      if (enabled(hctl, 1)) key_select(hwnd, hctl, 1);
      return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      // One round over the tabs at most; a SelectedTab outside 1..Amount
      // starts the round at the far end it runs toward.
      const bool back = vk == VK_LEFT || vk == VK_UP;
      const bool inside = S >= 1 && S <= A;
      // The search starts one step beyond S and wraps: with A = 4 and S = 4, a right or down key
      // tries 1, 2 and 3, then meets S and ends with nothing changed if all three are disabled.
      int16_t c = back ? (S == 1 || !inside ? A : i16(S - 1)) : (S == A || !inside ? 1 : i16(S + 1));
      for (int round = 0; round < A && c != S; ++round) {
        if (enabled(hctl, c)) {
          key_select(hwnd, hctl, c);
          return;
        }
        c = back ? (c == 1 ? A : i16(c - 1)) : (c == A ? 1 : i16(c + 1));
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace fold

using namespace fold;

VXAPI int16_t CHECKTABS(HCTL hctl, const RECT* card, int16_t level, LPARAM point) {
  const FoldData* d = data(hctl);
  if (!d || !card) return 0;
  // The signed casts keep a coordinate left of or above the client area negative instead of near
  // 65535.
  const POINT pt = {static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point))};
  const CardRow row = card_row(d, level);
  for (int m = 0; m < row.count; ++m) {
    int16_t start, end;
    if (!tab_span(d, *card, m, row.count, &start, &end)) continue;
    const RECT tab = tab_rect(d, *card, start, end);
    if (PtInRect(&tab, pt)) return i16(row.first + m);
  }
  return 0;
}

VXAPI void CHECKCLICK(HWND hwnd, HCTL hctl, LPARAM point) {
  FoldData* d = data(hctl);
  RECT client{};
  if (!d || !IsWindow(hwnd)) return;
  GetClientRect(hwnd, &client);
  for (int i = 0; i < d->levels; ++i) {
    const RECT card = card_rect(d, i, client.right, client.bottom);
    // card_rect counts levels from 0, CHECKTABS from 1.
    const int16_t t = CHECKTABS(hctl, &card, i16(i + 1), point);
    d = data(hctl);
    // A miss, the tab already selected or a disabled tab changes nothing; the next level is tried.
    if (t == 0 || t == d->selectedTab || !enabled(hctl, t)) continue;
    d = data(hctl);
    d->selectedTab = t;
    d->paintOffscreen = 1;
    d->hasFocus = 1;
    INVALIDATETABS(hwnd, hctl);
    UpdateWindow(hwnd);
    fire_tab_change(hctl);
    return;
  }
}
