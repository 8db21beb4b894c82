// The file dialog control: model, start values, the OPENFILENAME it fills
// (flags, buffers, filter, owner), the file, title and directory after OK,
// the error table, placement, Help, the warning box and the control's end
// while its dialog runs.
#include <vxtest/dialog_test.h>

#include <cstring>

#include "file.h"

namespace {

class FileTest : public vxtest::DialogTest {
 protected:
  FileTest() : DialogTest({.library = "VXFILE.VBX", .cls = "vxFILE", .name = "f", .w = 30, .h = 30}) {}

  // Opens the dialog answered with OK and path.
  void choose(const char* path, int action = 1) {
    w16_commdlg_queue_file(path);
    set(XP_ACTION, action);
  }
};

TEST_F(FileTest, Model) {
  const char* names[] = {"Name",     "BackColor", "Index",     "Enabled",   "Parent",       "Tag",
                         "Left",     "Top",       "(About)",   "Action",    "DialogueLeft", "DialogueTop",
                         "ShowHelp", "DlgTitle",  "Directory", "File",      "Filter",       "FileTitle",
                         "HideReadOnly", "OverWritePrompt", "AllowMultiSelect"};
  for (int p = 0; p < XP_COUNT; ++p) EXPECT_EQ(vbx::property_number(control_, names[p]), p) << names[p];
  EXPECT_EQ(vbx::property_info(control_, XP_COUNT).number, -1);

  const DWORD stored = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  EXPECT_EQ(vbx::property_info(control_, XP_ACTION).flags, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPTYPE_INTEGER);
  EXPECT_EQ(vbx::property_info(control_, XP_BACKCOLOR).flags, stored | PROPTYPE_COLOR);
  for (int p : {XP_DIALOGUELEFT, XP_DIALOGUETOP}) EXPECT_EQ(vbx::property_info(control_, p).flags, stored | PROPTYPE_INTEGER);
  for (int p : {XP_SHOWHELP, XP_HIDEREADONLY, XP_OVERWRITEPROMPT, XP_ALLOWMULTISELECT})
    EXPECT_EQ(vbx::property_info(control_, p).flags, stored | PROPTYPE_BOOLEAN) << p;
  for (int p = XP_DLGTITLE; p <= XP_FILETITLE; ++p)
    EXPECT_EQ(vbx::property_info(control_, p).flags, stored | PROPTYPE_STRING) << p;

  check_model(3, 0, sizeof(FileData), "vxFile", "vxFILE");
  for (const char* name : {"FILECTRLPROC", "SHOWOPEN", "SHOWSAVE", "FILEHOOK", "CDERRNUMBER", "CDERRTEXT"})
    EXPECT_NE(vxtest::library_symbol("VXFILE.VBX", name), nullptr) << name;
}

TEST_F(FileTest, HostMessagesAnsweredOrPassedOn) { check_host_messages("VXFILE.VBX", "FILECTRLPROC", XP_DIALOGUELEFT); }

TEST_F(FileTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {{XP_BACKCOLOR, 0xFFFFFF}, {XP_ACTION, 0},          {XP_DIALOGUELEFT, -1},
                                            {XP_DIALOGUETOP, -1},     {XP_SHOWHELP, 0},        {XP_HIDEREADONLY, 0},
                                            {XP_OVERWRITEPROMPT, 0},  {XP_ALLOWMULTISELECT, 0}};
  for (auto [p, v] : starts) EXPECT_EQ(get(p), v) << p;
  const std::pair<int, const char*> texts[] = {
      {XP_DLGTITLE, ""}, {XP_DIRECTORY, ""}, {XP_FILE, "*.*"}, {XP_FILTER, ""}, {XP_FILETITLE, "*.*"}};
  for (auto [p, v] : texts) EXPECT_EQ(get_text(p), v) << p;
}

// Action 2 opens Save, any other non-zero value Open; both take the same
// flags, so Save too wants a file that exists.
TEST_F(FileTest, ActionAndFlags) {
  struct Case {
    int action, help, hide, overwrite, multi;
    int kind;  // 0: no dialog
    DWORD flags;
  } cases[] = {{0, 0, 0, 0, 0, 0, 0},           {1, 0, 0, 0, 0, W16_CD_OPEN, 0x1820},
               {2, 0, 0, 0, 0, W16_CD_SAVE, 0x1820}, {3, 1, 0, 0, 0, W16_CD_OPEN, 0x1830},
               {-1, 0, 1, 0, 0, W16_CD_OPEN, 0x1824}, {2, 0, 0, 1, 0, W16_CD_SAVE, 0x1822},
               {1, 0, 0, 0, -1, W16_CD_OPEN, 0x1A20}, {2, 1, 1, 1, 1, W16_CD_SAVE, 0x1A36}};
  for (const Case& c : cases) {
    w16_commdlg_clear();
    set(XP_SHOWHELP, c.help);
    set(XP_HIDEREADONLY, c.hide);
    set(XP_OVERWRITEPROMPT, c.overwrite);
    set(XP_ALLOWMULTISELECT, c.multi);
    set(XP_ACTION, c.action);
    EXPECT_EQ(get(XP_ACTION), 0);
    if (!c.kind) {
      EXPECT_EQ(dialog_count(), 0);
      EXPECT_TRUE(events().empty());
      continue;
    }
    ASSERT_EQ(dialog_count(), 1) << c.action;
    const W16CDRECORD r = dialog();
    EXPECT_EQ(r.kind, c.kind) << c.action;
    EXPECT_EQ(r.flags, c.flags) << c.action;
    EXPECT_EQ(r.help_shown, c.help != 0);
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
  }
}

// The dialog is owned by the control's outermost ancestor and starts from
// the properties: directory, title, file, the 80 and 14 byte maximums.
TEST_F(FileTest, TheStructureAsFilled) {
  HWND panel = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, form_, 0, 0, nullptr);
  HCTL inner = vxtest::make_control("vxFILE", "inner", panel, 0, 0, 30, 30, true, nullptr);
  ASSERT_NE(inner, 0u);
  set_text(XP_DIRECTORY, "C:\\DATA", inner);
  set_text(XP_DLGTITLE, "Pick one", inner);
  set_text(XP_FILE, "*.TXT", inner);
  set(XP_ACTION, 1, inner);
  W16CDRECORD r = dialog();
  EXPECT_EQ(r.owner, form_);
  EXPECT_STREQ(r.initial_dir, "C:\\DATA");
  EXPECT_STREQ(r.title, "Pick one");
  EXPECT_STREQ(r.file, "*.TXT");
  EXPECT_EQ(r.max_file, 80u);
  EXPECT_EQ(r.max_file_title, 14u);
  EXPECT_STREQ(r.filter, "All Files (*.*)|*.*");
  EXPECT_EQ(r.filter_index, 0u);

  // Empty values give no directory and no title.
  set_text(XP_DIRECTORY, "", inner);
  set_text(XP_DLGTITLE, "", inner);
  set(XP_ACTION, 1, inner);
  r = dialog();
  EXPECT_STREQ(r.initial_dir, "");
  EXPECT_STREQ(r.title, "");
  DestroyWindow(panel);
}

// Description and pattern pairs separated by '|' or ','; empty gives the
// default pair; a Filter is cut to 254 characters.
TEST_F(FileTest, FilterSplitting) {
  const std::string long_desc(300, 'd');
  const std::pair<std::string, std::string> cases[] = {
      {"Text (*.txt)|*.txt|All (*.*)|*.*", "Text (*.txt)|*.txt|All (*.*)|*.*"},
      {"Pictures,*.bmp;*.ico,Text|*.txt", "Pictures|*.bmp;*.ico|Text|*.txt"},
      {"", "All Files (*.*)|*.*"},
      {"Docs|" + long_desc, "Docs|" + long_desc.substr(0, 254 - 5)}};
  for (const auto& [filter, pairs] : cases) {
    set_text(XP_FILTER, filter);
    set(XP_ACTION, 1);
    EXPECT_EQ(std::string(dialog().filter), pairs) << filter;
  }
}

// Copies are cut to their buffers: Directory at 127, DlgTitle at 255
// characters (File at 255 and FileTitle at 127 stay inside their copies too;
// Filter above).
TEST_F(FileTest, LongValuesAreCut) {
  const std::string dir = "C:\\" + std::string(200, 'D'), file(300, 'F'), title(300, 'T');
  set_text(XP_DIRECTORY, dir);
  set_text(XP_FILE, file);
  set_text(XP_DLGTITLE, title);
  set_text(XP_FILETITLE, std::string(200, 'X'));
  std::string caption;
  modal([&](HWND dlg) {
    char buf[400] = {};
    GetWindowText(dlg, buf, sizeof buf);
    caption = buf;
    EndDialog(dlg, 0);
  });
  set(XP_ACTION, 1);
  const W16CDRECORD r = dialog();
  EXPECT_EQ(std::string(r.initial_dir), dir.substr(0, 127));
  EXPECT_EQ(file.rfind(r.file, 0), 0u) << "the dialog reads no further than the copy";
  EXPECT_EQ(caption, title.substr(0, 255));
  EXPECT_EQ(get_text(XP_FILE), file) << "the properties keep their values";
}

// File, FileTitle and Directory after OK, a directory at a root included.
TEST_F(FileTest, ResultsAfterOk) {
  struct Case {
    const char* path;
    int action;
    const char* title;
    const char* dir;
  } cases[] = {{"E:\\DATA\\REPORT.TXT", 1, "REPORT.TXT", "E:\\DATA"},
               {"E:\\REPORT.TXT", 2, "REPORT.TXT", "E:"},
               {"C:\\A\\B\\C.D", 1, "C.D", "C:\\A\\B"}};
  for (const Case& c : cases) {
    choose(c.path, c.action);
    EXPECT_EQ(events(), std::vector<std::string>{"OK()"}) << c.path;
    EXPECT_EQ(get_text(XP_FILE), c.path);
    EXPECT_EQ(get_text(XP_FILETITLE), c.title);
    EXPECT_EQ(get_text(XP_DIRECTORY), c.dir);
  }
}

TEST_F(FileTest, MultipleSelection) {
  set(XP_ALLOWMULTISELECT, 1);
  choose("C:\\DATA A.TXT B.TXT");
  EXPECT_EQ(events(), std::vector<std::string>{"OK()"});
  EXPECT_EQ(get_text(XP_FILE), "C:\\DATA A.TXT B.TXT");
  EXPECT_EQ(get_text(XP_DIRECTORY), "C:\\DATA");
}

// An empty File or FileTitle uses the library's buffers of that dialog kind,
// which keep what the previous dialog of the kind left in them.
TEST_F(FileTest, LibraryBuffersKeptBetweenDialogs) {
  set_text(XP_FILE, "");
  set_text(XP_FILETITLE, "");
  choose("C:\\DATA\\REPORT.TXT");
  EXPECT_EQ(get_text(XP_FILE), "C:\\DATA\\REPORT.TXT");
  EXPECT_EQ(get_text(XP_FILETITLE), "REPORT.TXT");
  EXPECT_EQ(get_text(XP_DIRECTORY), "C:\\DATA");
  set_text(XP_FILE, "");
  set(XP_ACTION, 1);
  EXPECT_STREQ(dialog().file, "C:\\DATA") << "the buffer cut at the directory";
  set(XP_ACTION, 2);
  EXPECT_STREQ(dialog().file, "") << "the Save dialog's own buffer";
}

TEST_F(FileTest, CancelChangesNothing) {
  choose("C:\\DATA\\REPORT.TXT");
  clear_events();
  w16_commdlg_queue_cancel();
  set(XP_ACTION, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
  EXPECT_EQ(get_text(XP_FILE), "C:\\DATA\\REPORT.TXT");
  EXPECT_EQ(get_text(XP_FILETITLE), "REPORT.TXT");
  EXPECT_EQ(get_text(XP_DIRECTORY), "C:\\DATA");
}

// The error table; a failed dialog fires Cancel, Action still answers 0 and
// the properties keep their values.
TEST_F(FileTest, ErrorTable) {
  using Number = DWORD (*)(DWORD);
  using Text = const char* (*)(DWORD);
  auto number = reinterpret_cast<Number>(vxtest::library_symbol("VXFILE.VBX", "CDERRNUMBER"));
  auto text = reinterpret_cast<Text>(vxtest::library_symbol("VXFILE.VBX", "CDERRTEXT"));
  ASSERT_TRUE(number && text);
  const struct {
    DWORD code, number;
    const char* text;
  } rows[] = {{0x0002, 32765, "Common Dialog failed during initialization"},
              {0x0006, 32761, "Common Dialog failed to load a string"},
              {0x0007, 32760, "Common Dialog failed to load a resource"},
              {0x0008, 32759, "Common Dialog failed to lock a resource"},
              {0x0009, 32758, "Common Dialog was unable to allocate memory"},
              {0x3001, 20478, "Attempt to subclass a listbox failed"},
              {0x3002, 20477, "Invalid filename"},
              {0x3003, 20476, "MaxFileSize property is set too small"},
              {0x0001, 32767, nullptr},
              {0x0005, 32767, nullptr},
              {0xFFFF, 32767, nullptr},
              {0, 32767, nullptr}};
  for (const auto& r : rows) {
    EXPECT_EQ(number(r.code), r.number) << r.code;
    if (r.text) EXPECT_STREQ(text(r.code), r.text) << r.code;
    else EXPECT_EQ(text(r.code), nullptr) << r.code;
  }

  choose("C:\\DATA\\REPORT.TXT");
  clear_events();
  for (DWORD e : {DWORD(FNERR_BUFFERTOOSMALL), DWORD(CDERR_DIALOGFAILURE)}) {
    w16_commdlg_queue_error(e);
    EXPECT_TRUE(try_set(XP_ACTION, 1)) << "Action answers 0";
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
    EXPECT_EQ(dialog().error, e);
  }
  EXPECT_EQ(get_text(XP_FILE), "C:\\DATA\\REPORT.TXT");
}

// Placed at WM_INITDIALOG from DialogueLeft (10) and DialogueTop (11).
TEST_F(FileTest, Placement) {
  check_placement(XP_DIALOGUELEFT, XP_DIALOGUETOP, XP_ACTION, {{-1, -1, -1, -1}, {1440, 1440, 96, 96}, {30, -2, 2, -1}});
}

TEST_F(FileTest, ActionWhileADialogRunsWarns) {
  on_event = [&](vbx::Event& ev) {
    if (ev.name == "Cancel") set(XP_ACTION, 2);
  };
  set(XP_ACTION, 1);
  expect_one_warning("File Dialogue Box Already Displayed for this Control");
  EXPECT_EQ(dialog_count(), 1);
}

// Help fires once a press with ShowHelp; without it no Help event can occur.
TEST_F(FileTest, Help) {
  for (int help : {0, 1}) {
    set(XP_SHOWHELP, help);
    modal([&](HWND dlg) {
      vxtest::call_hook("VXFILE.VBX", "FILEHOOK", dlg, WM_COMMAND, pshHelp, 0);
      if (help) press_help(dlg);
      EndDialog(dlg, 0);
    });
    set(XP_ACTION, 1);
    const std::vector<std::string> expected =
        help ? std::vector<std::string>{"Help()", "Help()", "Cancel()"} : std::vector<std::string>{"Cancel()"};
    EXPECT_EQ(events(), expected) << help;
  }
}

TEST_F(FileTest, HookColours) {
  set(XP_BACKCOLOR, 0x80000000 | COLOR_HIGHLIGHT);
  std::vector<UINT> brushes;
  COLORREF bk = 0;
  modal([&](HWND dlg) {
    HDC dc = GetDC(dlg);
    for (int type : {CTLCOLOR_DLG, CTLCOLOR_STATIC, CTLCOLOR_EDIT, CTLCOLOR_SCROLLBAR})
      brushes.push_back(vxtest::call_hook("VXFILE.VBX", "FILEHOOK", dlg, WM_CTLCOLOR, WPARAM(dc), MAKELONG(dlg, type)));
    bk = GetBkColor(dc);
    ReleaseDC(dlg, dc);
    EndDialog(dlg, 0);
  });
  set(XP_ACTION, 1);
  ASSERT_EQ(brushes.size(), 4u);
  EXPECT_NE(brushes[0], 0u);
  EXPECT_EQ(brushes[1], brushes[0]);
  EXPECT_EQ(brushes[2], 0u);
  EXPECT_EQ(brushes[3], 0u);
  EXPECT_EQ(bk, GetSysColor(COLOR_HIGHLIGHT));
}

// Destroyed from a Help handler while its dialog runs: the dialog ends, and
// nothing after it touches the control or fires.
TEST_F(FileTest, DestroyedWhileItsDialogRuns) {
  set(XP_SHOWHELP, 1);
  on_event = [&](vbx::Event& ev) {
    if (ev.name == "Help") vbx::destroy_control(ev.control);
  };
  modal([&](HWND dlg) { press_help(dlg); });
  set(XP_ACTION, 1);
  EXPECT_FALSE(vbx::is_control(control_));
  EXPECT_EQ(events(), std::vector<std::string>{"Help()"});
  EXPECT_EQ(vbx::counts().strings, 0u);
  on_event = nullptr;
  w16_commdlg_set_auto(TRUE);
  HCTL next = make(0, 0, 30, 30, "next");
  w16_commdlg_queue_file("C:\\X.TXT");
  set(XP_ACTION, 1, next);
  EXPECT_EQ(events(), std::vector<std::string>{"OK()"});
  EXPECT_EQ(get_text(XP_DIRECTORY, next), "C:");
}

}  // namespace
