// The colour dialog control: model, start values, the CHOOSECOLOR it fills,
// results, placement, colours, Help, the warning box and the control's end
// while its dialog runs.
#include <vxtest/dialog_test.h>

#include "color.h"

namespace {

class ColorTest : public vxtest::DialogTest {
 protected:
  ColorTest() : DialogTest({.library = "VXCOLOR.VBX", .cls = "vxCOLOR", .name = "k", .w = 30, .h = 30}) {}
  ColorData* data(HCTL c = 0) { return static_cast<ColorData*>(vbx::control_data(control(c))); }
  void custom(int n, int64_t v) { set(KP_CUSTOMCOLOR1 + n, v); }
};

TEST_F(ColorTest, Model) {
  const char* names[] = {"Name",  "BackColor",    "Index",       "Enabled", "Parent",   "Tag",
                         "Left",  "Top",          "(About)",     "Action",  "Color",    "DialogueLeft",
                         "DialogueTop", "Flags",  "ShowHelp"};
  for (int p = 0; p < 15; ++p) EXPECT_EQ(vbx::property_number(control_, names[p]), p) << names[p];
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(vbx::property_number(control_, "CustomColor" + std::to_string(n)), KP_CUSTOMCOLOR1 + n - 1);
  EXPECT_EQ(vbx::property_info(control_, KP_COUNT).number, -1);

  const DWORD stored = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  const std::pair<int, DWORD> flags[] = {
      {KP_BACKCOLOR, stored | PROPTYPE_COLOR},     {KP_ACTION, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPTYPE_INTEGER},
      {KP_COLOR, stored | PROPTYPE_COLOR},         {KP_DIALOGUELEFT, stored | PROPTYPE_INTEGER},
      {KP_DIALOGUETOP, stored | PROPTYPE_INTEGER}, {KP_FLAGS, stored | PROPTYPE_ENUM},
      {KP_SHOWHELP, stored | PROPTYPE_BOOLEAN},    {KP_CUSTOMCOLOR1 + 15, stored | PROPF_HIDDEN | PROPTYPE_COLOR}};
  for (auto [p, f] : flags) EXPECT_EQ(vbx::property_info(control_, p).flags, f) << p;

  check_model(0x0B, WS_CHILD, sizeof(ColorData), "vxColor", "vxCOLOR");

  for (const char* name : {"COLORCTRLPROC", "SHOWCOLOR", "COLORHOOK"})
    EXPECT_NE(vxtest::library_symbol("VXCOLOR.VBX", name), nullptr) << name;
}

TEST_F(ColorTest, HostMessagesAnsweredOrPassedOn) { check_host_messages("VXCOLOR.VBX", "COLORCTRLPROC", KP_COLOR); }

TEST_F(ColorTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {{KP_BACKCOLOR, 0xFFFFFF}, {KP_ACTION, 0},        {KP_COLOR, 0xFFFFFF},
                                            {KP_DIALOGUELEFT, -1},    {KP_DIALOGUETOP, -1}, {KP_FLAGS, 0},
                                            {KP_SHOWHELP, 0},         {KP_CUSTOMCOLOR1, 0xFFFFFF},
                                            {KP_CUSTOMCOLOR1 + 15, 0xFFFFFF}};
  for (auto [p, v] : starts) EXPECT_EQ(get(p), v) << p;
  EXPECT_EQ(data()->open, 0);
}

// Action's value and Flags and ShowHelp give the dialog and its flags; the
// control's window owns it and it starts from Color and the custom colours.
TEST_F(ColorTest, ActionOpensTheDialogWithItsFlags) {
  struct Case {
    int action, flags, help;
    DWORD expected;  // 0: no dialog
  } cases[] = {{0, 0, 0, 0},     {1, 0, 0, 0x11},  {2, 0, 0, 0x11},  {-1, 0, 0, 0x11}, {1, 1, 0, 0x15},
               {1, 2, 0, 0x13},  {1, 1, 1, 0x1D},  {7, 2, 1, 0x1B}};
  set(KP_COLOR, 0x80000005);  // a system colour is passed as it is
  custom(0, 0x112233);
  custom(15, 0x445566);
  for (const Case& c : cases) {
    w16_commdlg_clear();
    set(KP_FLAGS, c.flags);
    set(KP_SHOWHELP, c.help);
    set(KP_ACTION, c.action);
    EXPECT_EQ(get(KP_ACTION), 0) << "never written";
    if (!c.expected) {
      EXPECT_EQ(dialog_count(), 0);
      EXPECT_TRUE(events().empty());
      continue;
    }
    ASSERT_EQ(dialog_count(), 1) << c.action;
    const W16CDRECORD r = dialog();
    EXPECT_EQ(r.kind, W16_CD_COLOR);
    EXPECT_EQ(r.flags, c.expected) << c.action << " " << c.flags << " " << c.help;
    EXPECT_EQ(r.owner, hwnd());
    EXPECT_EQ(r.color, 0x80000005u);
    EXPECT_EQ(r.custom[0], 0x112233u);
    EXPECT_EQ(r.custom[1], 0xFFFFFFu);
    EXPECT_EQ(r.custom[15], 0x445566u);
    EXPECT_EQ(r.help_shown, c.help != 0);
    EXPECT_EQ(r.full_open, c.flags == 2);
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});  // nothing queued: cancelled
    EXPECT_EQ(data()->open, 0);
  }
}

TEST_F(ColorTest, OkStoresTheColoursAndOffersThemAgain) {
  COLORREF chosen[16];
  for (int i = 0; i < 16; ++i) chosen[i] = 0x010101u * i;
  w16_commdlg_queue_color(0x00336699, chosen);
  set(KP_ACTION, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"OK()"});
  EXPECT_EQ(get(KP_COLOR), 0x336699);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(get(KP_CUSTOMCOLOR1 + i), 0x010101 * i) << i;

  set(KP_ACTION, 1);
  const W16CDRECORD again = dialog();
  EXPECT_EQ(again.color, 0x336699u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(again.custom[i], chosen[i]) << i;
}

TEST_F(ColorTest, CancelAndFailureChangeNothing) {
  set(KP_COLOR, 0x123456);
  custom(3, 0x654321);
  w16_commdlg_queue_cancel();
  w16_commdlg_queue_error(CDERR_MEMALLOCFAILURE);
  w16_commdlg_queue_error(CDERR_STRUCTSIZE);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(try_set(KP_ACTION, 1)) << "Action is answered 0";
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
  }
  EXPECT_EQ(get(KP_COLOR), 0x123456);
  EXPECT_EQ(get(KP_CUSTOMCOLOR1 + 3), 0x654321);
  EXPECT_EQ(dialog(1).error, DWORD(CDERR_MEMALLOCFAILURE));
}

// Placed at WM_SIZE: centred on the desktop for a negative value, else at the
// twips converted by the host (15 to a pixel).
TEST_F(ColorTest, Placement) {
  check_placement(KP_DIALOGUELEFT, KP_DIALOGUETOP, KP_ACTION,
                  {{-1, -1, -1, -1}, {1440, 720, 96, 48}, {0, -5, 0, -1}, {-32768, 150, -1, 10}});
}

TEST_F(ColorTest, ActionWhileADialogRunsWarns) {
  on_event = [&](vbx::Event& ev) {
    if (ev.name == "OK") set(KP_ACTION, 1);  // the dialog's call has not returned yet
  };
  w16_commdlg_queue_color(0, nullptr);
  set(KP_ACTION, 1);
  expect_one_warning("Color Dialogue Box Already Displayed for this Control");
  EXPECT_EQ(dialog_count(), 1);
  EXPECT_EQ(events(), std::vector<std::string>{"OK()"});
  on_event = nullptr;
  set(KP_ACTION, 1);  // the guard is down again
  EXPECT_EQ(dialog_count(), 2);
}

// The hook paints with the brush the parent gives the control and BackColor
// as the text background of static texts and buttons; other kinds default.
TEST_F(ColorTest, HookColours) {
  set(KP_BACKCOLOR, 0x0000FF00);
  HDC probe = GetDC(hwnd());
  const HBRUSH parents = HBRUSH(SendMessage(form_, WM_CTLCOLOR, probe, MAKELONG(hwnd(), CTLCOLOR_MSGBOX)));
  ReleaseDC(hwnd(), probe);
  std::vector<std::pair<int, UINT>> answers;
  COLORREF bk_static = 0, bk_edit = 0;
  modal([&](HWND dlg) {
    HDC dc = GetDC(dlg);
    for (int type : {CTLCOLOR_BTN, CTLCOLOR_STATIC, CTLCOLOR_DLG, CTLCOLOR_EDIT, CTLCOLOR_LISTBOX}) {
      SetBkColor(dc, 0x00123456);
      answers.push_back({type, vxtest::call_hook("VXCOLOR.VBX", "COLORHOOK", dlg, WM_CTLCOLOR, WPARAM(dc), MAKELONG(dlg, type))});
      if (type == CTLCOLOR_STATIC) bk_static = GetBkColor(dc);
      if (type == CTLCOLOR_EDIT) bk_edit = GetBkColor(dc);
    }
    ReleaseDC(dlg, dc);
    EndDialog(dlg, 0);
  });
  set(KP_ACTION, 1);
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_NE(parents, 0);
  for (auto [type, brush] : answers)
    EXPECT_EQ(brush, type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX ? 0u : UINT(parents)) << type;
  EXPECT_EQ(bk_static, 0x0000FF00u);
  EXPECT_EQ(bk_edit, 0x00123456u);
  EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
}

// Growing to full open brings a WM_SIZE, which centres the wider dialog again.
TEST_F(ColorTest, FullOpenIsPlacedAgain) {
  int basic_w = 0;
  RECT full{};
  modal([&](HWND dlg) {
    RECT r;
    GetWindowRect(dlg, &r);
    basic_w = r.right - r.left;
    SendMessage(dlg, WM_COMMAND, COLOR_MIX, MAKELONG(GetDlgItem(dlg, COLOR_MIX), BN_CLICKED));
    GetWindowRect(dlg, &full);
    EndDialog(dlg, 0);
  });
  set(KP_ACTION, 1);
  const int w = full.right - full.left;
  EXPECT_GT(w, basic_w);
  EXPECT_EQ(full.left, 640 / 2 - w / 2);
  EXPECT_EQ(full.top, 480 / 2 - (full.bottom - full.top) / 2);
}

// The dialog the control owns sends it "commdlg_help" besides the hook's
// message: one press fires Help once.
TEST_F(ColorTest, HelpFiresOncePerPress) {
  set(KP_SHOWHELP, 1);
  modal([&](HWND dlg) {
    press_help(dlg);
    press_help(dlg);
    EndDialog(dlg, 0);
  });
  set(KP_ACTION, 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"Help()", "Help()", "Cancel()"}));
}

// Destroyed while its dialog runs (from a Help handler or from outside), the
// control ends the dialog and nothing touches it afterwards.
TEST_F(ColorTest, DestroyedWhileItsDialogRuns) {
  for (bool from_help : {false, true}) {
    HCTL k = make(0, 0, 30, 30, from_help ? "k2" : "k1");
    set(KP_SHOWHELP, 1, k);
    on_event = [&](vbx::Event& ev) {
      if (ev.name == "Help") vbx::destroy_control(ev.control);
    };
    modal([&](HWND dlg) {
      if (from_help) press_help(dlg);
      else vbx::destroy_control(k);
      EXPECT_FALSE(IsWindow(dlg) && IsWindowVisible(dlg) && w16_commdlg_current() == dlg) << "still up";
    });
    set(KP_ACTION, 1, k);
    EXPECT_FALSE(vbx::is_control(k));
    EXPECT_EQ(events(), from_help ? std::vector<std::string>{"Help()"} : std::vector<std::string>{});
    EXPECT_FALSE(dialog().ok);
  }
  on_event = nullptr;
  w16_commdlg_set_auto(TRUE);
  set(KP_ACTION, 1);  // the library's guard is down
  EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
}

// A control made while a dialog runs leaves the library's guard alone: a
// second Action still warns, and the hook still reads the running control.
TEST_F(ColorTest, ControlMadeWhileADialogRuns) {
  set(KP_BACKCOLOR, 0x0000FF00);
  COLORREF bk = 0;
  modal([&](HWND dlg) {
    HCTL other = make(0, 0, 30, 30, "late");
    set(KP_ACTION, 1, other);
    HDC dc = GetDC(dlg);
    vxtest::call_hook("VXCOLOR.VBX", "COLORHOOK", dlg, WM_CTLCOLOR, WPARAM(dc), MAKELONG(dlg, CTLCOLOR_STATIC));
    bk = GetBkColor(dc);
    ReleaseDC(dlg, dc);
    EndDialog(dlg, 0);
  });
  set(KP_ACTION, 1);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(dialog_count(), 1);
  EXPECT_EQ(bk, 0x0000FF00u);
}

}  // namespace
