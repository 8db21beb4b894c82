// The folder's geometry, shared by painting and hit testing: card rectangles,
// the rows that the cards show, tab spans; and the mouse and key selection.
#include <algorithm>

#include "fold.h"

namespace fold {

namespace {
int16_t i16(int v) { return static_cast<int16_t>(v); }
}  // namespace

CardRow card_row(const FoldData* d, int16_t level) {
  // Levels and Amount are at least 1 through their setters; a block written
  // otherwise still never divides by zero.
  const int L = std::max<int>(d->levels, 1), A = std::max<int>(d->amount, 1), S = d->selectedTab;
  CardRow row;
  row.per = i16(A / L + (A % L > 0 ? 1 : 0));
  const int per = row.per;
  const int f = (S - 1) / per;
  if (L - level == f)
    row.first = 1;
  else if (level == L)
    row.first = i16(f * per + 1);
  else
    row.first = i16((L - level) * per + 1);
  row.count = row.per;
  const bool lastRowInFront = (L - 1) * per < S;
  if ((lastRowInFront && level == L) || (!lastRowInFront && level == 1)) {
    if (A % per != 0) row.count = i16(A % per);
  }
  return row;
}

RECT card_rect(const FoldData* d, int i, int W, int H) {
  const int L = d->levels, LO = d->levelOffset, TH = d->tabHeight, TW = d->tabWidth;
  const int back = L - 1 - i;  // cards in front of this one
  int l, t, r, b;
  switch (tab_side(d)) {
    default:
    case 0: l = back * LO, t = (i + 1) * TH, r = W - i * LO, b = H - back * TH; break;
    case 1: l = back * LO, t = back * TH, r = W - i * LO, b = H - (i + 1) * TH; break;
    case 2: l = (i + 1) * TW, t = back * LO, r = W - back * TW, b = H - i * LO; break;
    case 3: l = back * TW, t = back * LO, r = W - (i + 1) * TW, b = H - i * LO; break;
  }
  return RECT{i16(l), i16(t), i16(r), i16(b)};
}

bool tab_span(const FoldData* d, const RECT& card, int m, int count, int16_t* start, int16_t* end) {
  const bool h = horizontal(d);
  const int s0 = h ? card.left : card.top, s1 = h ? card.right : card.bottom;
  if (d->fixedSize) {
    const int size = h ? d->tabWidth : d->tabHeight;
    *start = i16(s0 + m * size);
    *end = i16(s0 + (m + 1) * size - 1);
    return *end <= s1;
  }
  const int step = (s1 - s0) / std::max(count, 1);
  *start = i16(s0 + m * step);
  *end = i16(m + 1 == count ? s1 - 1 : s0 + (m + 1) * step - 1);
  return true;
}

RECT tab_rect(const FoldData* d, const RECT& card, int16_t start, int16_t end) {
  const int TH = d->tabHeight, TW = d->tabWidth;
  switch (tab_side(d)) {
    default:
    case 0: return RECT{start, i16(card.top - TH), end, card.top};
    case 1: return RECT{start, card.bottom, end, i16(card.bottom + TH)};
    case 2: return RECT{i16(card.left - TW), start, card.left, end};
    case 3: return RECT{card.right, start, i16(card.right + TW), end};
  }
}

namespace {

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
    const int16_t t = CHECKTABS(hctl, &card, i16(i + 1), point);
    d = data(hctl);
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
