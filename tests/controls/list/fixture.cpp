/*
 * Hands events to a test's callbacks before recording them, and sends scroll bar messages whose
 * effects are finished when the helper returns.
 */
#include "fixture.h"

namespace list_test {

void ListTest::handle_event(vbx::Event& ev) {
  bool gettext = ev.name == "GetText";
  if (gettext && on_gettext) on_gettext(ev);
  if (!gettext && on_event) on_event(ev);
  // GetText is recorded on request; of the others, just Change and Click are.
  if (gettext ? keep_gettext : ev.name == "Change" || ev.name == "Click") record(ev);
}

void ListTest::vscroll(WORD code, int pos) {
  SendMessage(hwnd(), WM_VSCROLL, code, MAKELPARAM(pos, data()->vbar));
  idle();
}

void ListTest::hscroll(WORD code, int pos) {
  SendMessage(hwnd(), WM_HSCROLL, code, MAKELPARAM(pos, data()->hbar));
  idle();
}

}  // namespace list_test
