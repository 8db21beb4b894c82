// The folder's geometry, shared by painting and hit testing: card rectangles,
// the rows that the cards show, tab spans.
#include <algorithm>

#include "fold.h"

namespace fold {

// Works out where cards lie and which tabs each one carries, from the record alone and without
// drawing. card_rect places a card, card_row picks the run of tabs for it, tab_span cuts its edge
// into slots and tab_rect turns a slot into a rectangle outside that edge. The selected tab's row
// moves to the front card, and the card that would have held it takes the first row.
CardRow card_row(const FoldData* d, int16_t level) {
  // Levels and Amount are at least 1 through their setters; a block written
  // otherwise still never divides by zero.
  const int L = std::max<int>(d->levels, 1), A = std::max<int>(d->amount, 1), S = d->selectedTab;
  CardRow row;
  row.per = i16(A / L + (A % L > 0 ? 1 : 0));
  const int per = row.per;
  const int f = (S - 1) / per;
  // With Amount 7, Levels 3 and tab 5 selected, per is 3 and f is 1, so level 3 starts at 4, level
  // 2 at 1 and level 1 at 7 with one tab.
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
  // The last tab takes the division's remainder: an edge from 0 to 100 with 3 tabs gives 0-32,
  // 33-65 and 66-99.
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

}  // namespace fold
