// The dialog controls' shared routines: the Action sequence, the library
// guard, the end of a dialog whose control is destroyed, Help, and the hook.
#include <vxdialog.h>
#include <vxmodel.h>

#include <cstring>

namespace vx {

namespace {

const EVENTDESC eCancel = {"Cancel", 0, 0, nullptr, "", 0};
const EVENTDESC eOK = {"OK", 0, 0, nullptr, "", 0};
const EVENTDESC eHelp = {"Help", 0, 0, nullptr, "", 0};

}  // namespace

const EVENTDESC* const kDialogEvents[] = {&eCancel, &eOK, &eHelp, nullptr};

namespace {

int16_t block_field(HCTL hctl, WORD offset) {
  const void* block = HOSTDEREFCONTROL(hctl);
  return block ? field16(block, offset) : 0;
}

void set_block_field(HCTL hctl, WORD offset, int16_t v) {
  if (void* block = HOSTDEREFCONTROL(hctl)) set_field16(block, offset, v);
}

LRESULT action(const DialogBinding& b, HCTL hctl, HWND hwnd, WORD value) {
  DialogState& s = *b.state;
  if (block_field(hctl, b.openOffset) || s.guard) {
    MessageBox(hwnd, b.warning, "WARNING", MB_ICONEXCLAMATION);
    return 0;
  }
  if (value == 0) return 0;
  if (block_field(hctl, b.showHelpOffset)) s.helpMessage = RegisterWindowMessage("commdlg_help");
  s.window = hwnd;
  s.control = hctl;
  s.dialog = 0;  // known again once this dialog's hook has seen it
  s.running = true;
  s.destroyed = false;
  set_block_field(hctl, b.openOffset, 1);
  b.run(hwnd, hctl, value);
  // A control destroyed meanwhile has no block left to write.
  if (!s.destroyed) set_block_field(hctl, b.openOffset, 0);
  s.guard = 0;
  s.running = false;
  s.destroyed = false;
  s.control = 0;
  return 0;
}

// The dialog's position on one axis: twips from the screen's edge, or centred
// on the desktop for a negative value.
int axis(HCTL c, WORD prop, bool horizontal, int desktopEnd, int size) {
  DWORD raw = 0;
  HOSTGETPROPERTY(c, prop, &raw);
  const int16_t twips = static_cast<int16_t>(LOWORD(raw));
  if (twips < 0) return desktopEnd / 2 - size / 2;
  return horizontal ? HOSTTWIPSTOPIXELSX(static_cast<DWORD>(twips)) : HOSTTWIPSTOPIXELSY(static_cast<DWORD>(twips));
}

void place(const DialogBinding& b, HCTL c, HWND dialog) {
  RECT d{}, desk{};
  GetWindowRect(dialog, &d);
  GetWindowRect(GetDesktopWindow(), &desk);
  const int x = axis(c, b.leftProp, true, desk.right, d.right - d.left);
  const int y = axis(c, b.topProp, false, desk.bottom, d.bottom - d.top);
  SetWindowPos(dialog, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

bool dialog_message(const DialogBinding& b, WORD actionProp, WORD aboutProp, HCTL hctl, HWND hwnd, WORD msg,
                    WPARAM wp, LPARAM lp, LRESULT* result) {
  DialogState& s = *b.state;
  switch (msg) {
    case WM_NCCREATE:
      // A control made while a dialog of the library runs leaves its guard alone.
      if (!s.running) s.guard = 0;
      return false;
    case WM_DESTROY:
      for (size_t i = 0; i < b.stringCount; ++i) free_string(hctl, b.strings[i].offset);
      if (s.running && s.control == hctl) {
        s.destroyed = true;
        if (block_field(hctl, b.openOffset) && s.dialog) EndDialog(s.dialog, 0);
      }
      return false;
    case HM_CREATED:
      if (HOSTMODE() == HOSTMODE_DESIGN) return false;
      *result = 0;
      return true;
    case HM_CHECKPROPERTY:  // no picture properties: every value is accepted here
      *result = 0;
      return true;
    case HM_SETPROPERTY:
      for (size_t i = 0; i < b.stringCount; ++i)
        if (wp == b.strings[i].prop) {
          replace_string(hctl, b.strings[i].offset, reinterpret_cast<const char*>(lp));
          *result = 0;
          return true;
        }
      if (wp != actionProp) return false;
      *result = action(b, hctl, hwnd, LOWORD(lp));
      return true;
  }
  // The hook's Help press carries lParam 0; the dialog's own "commdlg_help"
  // to an owning control carries its structure and is not a second press.
  if (s.helpMessage && msg == s.helpMessage) {
    if (lp == 0) HOSTFIREEVENT(hctl, DLG_EVENT_HELP, nullptr);
    return false;
  }
  return about_message(hctl, hwnd, aboutProp, msg, wp, lp, result);
}

void dialog_prepare(const DialogBinding& b, HWND hwnd, HDC dc) {
  DialogState& s = *b.state;
  s.guard = hwnd;
  s.brush = static_cast<HBRUSH>(SendMessage(GetParent(hwnd), WM_CTLCOLOR, static_cast<WPARAM>(dc),
                                            MAKELONG(hwnd, CTLCOLOR_MSGBOX)));
}

bool dialog_alive(const DialogBinding& b) {
  b.state->dialog = 0;  // the dialog is over
  return !b.state->destroyed;
}

UINT dialog_hook(const DialogBinding& b, HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  DialogState& s = *b.state;
  const HCTL c = HOSTWINDOWCONTROL(s.guard);
  switch (msg) {
    case WM_INITDIALOG:
      if (!b.placeOnSize) place(b, c, dialog);
      s.dialog = dialog;
      return 1;
    case WM_SIZE:
      if (b.placeOnSize) place(b, c, dialog);
      return 0;
    case WM_CTLCOLOR:
      switch (HIWORD(lp)) {
        case CTLCOLOR_BTN:
        case CTLCOLOR_STATIC:
          SetBkColor(static_cast<HDC>(wp), GETCONTROLCOLOR(c, b.backColorProp));
          return s.brush;
        case CTLCOLOR_DLG:
          return s.brush;
      }
      return 0;
    case WM_COMMAND:
      if (wp == 1038) SendMessage(s.window, s.helpMessage, 0, 0);
      return 0;
  }
  return 0;
}

void copy_cut(char* buffer, size_t size, const char* text) {
  if (size == 0) return;
  const size_t n = text ? strnlen(text, size - 1) : 0;
  if (n) std::memcpy(buffer, text, n);
  buffer[n] = 0;
}

}  // namespace vx
