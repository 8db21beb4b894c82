// ENUMSIZECONTROLS (see vxsizemsg.h).
#include <vxsizemsg.h>

VXAPI BOOL ENUMSIZECONTROLS(HWND w, LPARAM lp) {
  if (vx::class_contains(w, "VXSIZE")) SendMessage(w, SIZE_REALIGN, 0, lp);
  // A nonzero answer keeps the enumeration going to the next window.
  return 1;
}
