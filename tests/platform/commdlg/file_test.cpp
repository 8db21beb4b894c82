// The file dialogs on the fixture tree: listing, patterns, directories and
// drives, the outputs, the prompts and the errors.

#include <cstring>

#include "cdtest.h"

namespace cdtest {
namespace {

// Runs the Open and Save As dialogs from scripted steps and checks what they show and answer. A
// test fills `o`, hands `drive` a list of steps, then makes the dialog call; the steps run inside
// that call with the dialog's handle, so they must be queued first. What a step reads goes into
// locals, because the controls are gone once the call returns. `o`, `file` and `title` carry input
// and output alike, so loops over cases put back the parts an earlier answer changed. Typed names
// are relative to the current directory, which a chosen file moves.
class FileDialogs : public Fixture {
 protected:
  // Start name going in and chosen path coming out. With 80 bytes a path may have 79 characters,
  // the limit PathOverTheBufferFails steps over.
  char file[80] = "";
  // An 8.3 name needs at most 13 bytes with its NUL.
  char title[14] = "";
  OPENFILENAME o{};
  void SetUp() override {
    Fixture::SetUp();
    // The Win16 size, written out because sizeof gives another value here, one the call refuses
    // with CDERR_STRUCTSIZE.
    o.lStructSize = 72;
    o.hwndOwner = owner;
    // Pairs of label and patterns, each ended by a NUL; the literal's own NUL makes the empty
    // string that closes the list. A semicolon joins two patterns of one type.
    o.lpstrFilter = "Text Files (*.txt)\0*.txt\0Documents\0*.doc;*.txt\0All Files (*.*)\0*.*\0";
    o.lpstrFile = file;
    o.nMaxFile = sizeof file;
    o.lpstrFileTitle = title;
    o.nMaxFileTitle = sizeof title;
    o.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  }
};

// The lists leave out what the drive map does not reach: the link Escape, the hidden file and the
// name with a space, though some of these fit *.txt.
TEST_F(FileDialogs, OpenListsTheStartDirectory) {
  o.lpstrInitialDir = "d:\\data";
  std::vector<std::string> files, dirs, types, drives;
  std::string path, name;
  drive({[&](HWND d) {
    files = list_items(GetDlgItem(d, lst1));
    dirs = list_items(GetDlgItem(d, lst2));
    types = list_items(GetDlgItem(d, cmb1), true);
    drives = list_items(GetDlgItem(d, cmb2), true);
    path = text_of(d, stc1);
    name = text_of(d, edt1);
    EXPECT_TRUE(w16_screenshot_window(d, out_path("open").c_str()));
    command(d, IDCANCEL);
  }});
  // FALSE together with error 0 is how a cancel differs from a failure.
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // Sorted without case: by character code 'R' (82) would come before 'n' (110).
  EXPECT_EQ(files, (std::vector<std::string>{"notes.txt", "REPORT.TXT"}));
  // The open path from the root down comes first, then the subdirectories of d:\data. Inside is a
  // link, listed because its target stays on the drive.
  EXPECT_EQ(dirs, (std::vector<std::string>{"d:\\", "DATA", "Inside", "Sub"}));
  EXPECT_EQ(types, (std::vector<std::string>{"Text Files (*.txt)", "Documents", "All Files (*.*)"}));
  EXPECT_EQ(drives, (std::vector<std::string>{"d:", "e:"}));
  EXPECT_EQ(path, "d:\\data");
  EXPECT_EQ(name, "*.txt");
}

// Types `text` into File Name and presses OK.
void enter(HWND d, const std::string& text) {
  SetDlgItemText(d, edt1, text.c_str());
  // OK ends the dialog only for an accepted file name. A directory or a pattern lists again, and a
  // refused name brings a message box with the dialog still up.
  command(d, IDOK);
}

// One dialog lives through the whole script, so each entry starts from the directory and pattern
// the one before it left.
TEST_F(FileDialogs, PatternsDirectoriesAndDrives) {
  struct Look {
    std::string path, name;
    std::vector<std::string> files, dirs;
  };
  std::vector<Look> looks;
  auto look = [&](HWND d) {
    looks.push_back({text_of(d, stc1), text_of(d, edt1), list_items(GetDlgItem(d, lst1)), list_items(GetDlgItem(d, lst2))});
  };
  // Entry i is seen in looks[i]; the last step adds looks[8] for the file type and looks[9] for
  // the drive.
  std::vector<std::string> typed = {"data", "*.doc", "sub", "..", "..\\..\\..", "e:", "d:data\\inside", "d:\\data\\escape"};
  std::vector<Step> s;
  for (const std::string& t : typed) s.push_back([&look, t](HWND d) {
    enter(d, t);
    look(d);
  });
  s.push_back([&look](HWND d) {
    // Back to a directory with files for both patterns, since the refused link left the dialog in
    // d:\data\inside.
    enter(d, "d:\\data");
    // CB_SETCURSEL sends the parent no notification, so CBN_SELCHANGE is sent by hand as a user's
    // choice would.
    SendDlgItemMessage(d, cmb1, CB_SETCURSEL, 1, 0);  // Documents: *.doc;*.txt
    command(d, cmb1, CBN_SELCHANGE);
    look(d);
    SendDlgItemMessage(d, cmb2, CB_SETCURSEL, 1, 0);  // e:
    command(d, cmb2, CBN_SELCHANGE);
    look(d);
    command(d, IDCANCEL);
  });
  drive(s);
  EXPECT_FALSE(GetOpenFileName(&o));
  // Eight typed entries and two looks in the last step. The check is fatal because the indexes
  // below need all ten.
  ASSERT_EQ(looks.size(), 10u);
  using V = std::vector<std::string>;
  // A directory typed with OK lists it; the pattern stays.
  EXPECT_EQ(looks[0].path, "d:\\data");
  EXPECT_EQ(looks[0].name, "*.txt");
  EXPECT_EQ(looks[0].files, (V{"notes.txt", "REPORT.TXT"}));
  // A pattern lists again.
  EXPECT_EQ(looks[1].files, (V{"Mixed.Doc"}));
  EXPECT_EQ(looks[1].name, "*.doc");
  // "sub" is taken from d:\data, where the dialog stands, and matched without case.
  EXPECT_EQ(looks[2].path, "d:\\data\\sub");
  EXPECT_EQ(looks[2].dirs, (V{"d:\\", "DATA", "Sub"}));
  EXPECT_EQ(looks[3].path, "d:\\data");
  // '..' stops at the drive's root.
  EXPECT_EQ(looks[4].path, "d:\\");
  // From d:\data the first '..' reaches the root and the other two change nothing.
  EXPECT_EQ(looks[4].dirs, (V{"d:\\", "DATA", "EMPTY", "LONG"}));
  EXPECT_EQ(looks[5].path, "e:\\");
  EXPECT_TRUE(looks[5].files.empty());
  // Another drive's directory, through a link that stays on the drive.
  EXPECT_EQ(looks[6].path, "d:\\data\\inside");
  // A link leading outside is not entered: it is no file either.
  EXPECT_EQ(looks[7].path, "d:\\data\\inside");
  // Both patterns fill one list, sorted together, and *.doc takes Mixed.Doc without regard to
  // case.
  EXPECT_EQ(looks[8].files, (V{"Mixed.Doc", "notes.txt", "REPORT.TXT"}));
  EXPECT_EQ(looks[8].name, "*.doc;*.txt");
  EXPECT_EQ(looks[9].path, "e:\\");
  // Of the whole script just the refused link raised a box.
  ASSERT_EQ(w16_msgbox_count(), 1);
  W16MSGBOXRECORD m{};
  w16_msgbox_record(0, &m);
  w16_msgbox_record(0, &m);
  // The message quotes the name as typed, not a resolved path.
  EXPECT_STREQ(m.text, "d:\\data\\escape\nFile not found.\nPlease verify the correct filename was given.");
  EXPECT_STREQ(m.caption, "Open");
}

// Nothing sets the focus or clears the field: the keys reach File Name and replace the text there,
// at the start and again after the directory is listed.
TEST_F(FileDialogs, KeyboardInputReachesTheDialog) {
  std::string path;
  drive({[](HWND) {
           w16_type_text("data");
           w16_key_press(VK_RETURN);
         },
         [&](HWND d) {
           path = text_of(d, stc1);
           w16_type_text("report.txt");
           w16_key_press(VK_RETURN);
         }});
  // The first Return enters a directory and leaves the dialog up; the second one chooses the file.
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_EQ(path, "d:\\data");
  // The answer has the drive in upper case and the real names, while the path label shows lower
  // case.
  EXPECT_STREQ(file, "D:\\DATA\\REPORT.TXT");
  // Escape cancels.
  drive({[](HWND) { w16_key_press(VK_ESCAPE); }});
  EXPECT_FALSE(GetOpenFileName(&o));
}

TEST_F(FileDialogs, StartFromFileFilterIndexAndInitialDir) {
  struct Case {
    const char* file;
    // Counted from 1; 0 and the out-of-range 9 both give the first type.
    DWORD index;
    const char* initial_dir;
    const char* path;
    const char* name;
    // Row in the combo box, counted from 0, so index 2 appears here as 1.
    int type;
  } cases[] = {
      {"", 0, nullptr, "d:\\", "*.txt", 0},
      {"", 2, "D:\\DATA", "d:\\data", "*.doc;*.txt", 1},
      {"", 9, "D:\\NOWHERE", "d:\\", "*.txt", 0},
      {"D:\\data\\*.BMP", 3, nullptr, "d:\\data", "*.BMP", 2},
      {"report.txt", 1, "d:\\data", "d:\\data", "report.txt", 0},
      {"e:\\", 1, "d:\\data", "e:\\", "*.txt", 0},
  };
  for (const Case& c : cases) {
    std::strcpy(file, c.file);
    o.nFilterIndex = c.index;
    o.lpstrInitialDir = c.initial_dir;
    std::string path, name;
    // No row has this value, so a step that never ran fails the check.
    int type = -1;
    drive({[&](HWND d) {
      path = text_of(d, stc1);
      name = text_of(d, edt1);
      // The cast reads the low 16 bits as signed, so CB_ERR comes out as -1.
      type = int16_t(SendDlgItemMessage(d, cmb1, CB_GETCURSEL, 0, 0));
      command(d, IDCANCEL);
    }});
    EXPECT_FALSE(GetOpenFileName(&o));
    EXPECT_EQ(path, c.path) << c.file;
    EXPECT_EQ(name, c.name) << c.file;
    EXPECT_EQ(type, c.type) << c.file;
  }
}

// Offsets count characters from 0. In D:\DATA\REPORT.TXT the name starts at 8, the dot is at 14
// and the extension at 15. README has no extension, so its offset 14 is that of the closing NUL.
TEST_F(FileDialogs, ChosenFileOutputs) {
  struct Case {
    const char* typed;
    // Size with the NUL: 5 cuts README to READ and the call still succeeds.
    DWORD max_title;
    bool read_only;
    const char* file;
    const char* title;
    UINT offset, extension;
    // Choosing a file makes its directory the current one.
    const char* current;
  } cases[] = {
      {"data\\report.txt", 14, false, "D:\\DATA\\REPORT.TXT", "REPORT.TXT", 8, 15, "D:\\DATA"},
      {"ROOT.txt", 14, true, "D:\\ROOT.TXT", "ROOT.TXT", 3, 8, "D:\\"},
      {"d:\\data\\readme", 5, false, "D:\\DATA\\README", "READ", 8, 14, "D:\\DATA"},
      {"D:\\DATA\\SUB\\..\\Mixed.doc", 14, false, "D:\\DATA\\Mixed.Doc", "Mixed.Doc", 8, 14, "D:\\DATA"},
  };
  for (const Case& c : cases) {
    // The case before may have left D:\DATA current, and the typed names count from the root.
    w16_set_current_dir("D:\\");
    std::strcpy(file, "");
    o.nMaxFileTitle = c.max_title;
    // The dialog writes OFN_READONLY back into Flags, so each case starts from a fresh value.
    o.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    drive({[&](HWND d) {
      // Set before the name is entered, because the OK in `enter` ends the dialog and takes the
      // box's state.
      CheckDlgButton(d, chx1, c.read_only);
      enter(d, c.typed);
    }});
    ASSERT_TRUE(GetOpenFileName(&o)) << c.typed;
    EXPECT_STREQ(file, c.file);
    EXPECT_STREQ(title, c.title);
    EXPECT_EQ(o.nFileOffset, c.offset) << c.typed;
    EXPECT_EQ(o.nFileExtension, c.extension) << c.typed;
    EXPECT_EQ((o.Flags & OFN_READONLY) != 0, c.read_only);
    char cur[80];
    w16_get_current_dir(cur, sizeof cur);
    EXPECT_STREQ(cur, c.current);
  }
  // A double click in the file list chooses the file.
  drive({[&](HWND d) {
    enter(d, "data");
    // The selection has to stand before the notification, which carries no item number;
    // LB_SETCURSEL sends none itself.
    SendDlgItemMessage(d, lst1, LB_SETCURSEL, 0, 0);
    command(d, lst1, LBN_DBLCLK);
  }});
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_STREQ(file, "D:\\DATA\\notes.txt");
}

// OFN_HIDEREADONLY hides the check box without clearing it, so the last row finds it invisible and
// still checked.
TEST_F(FileDialogs, FlagsShowHideAndCheckTheButtons) {
  struct Case {
    DWORD flags;
    bool help, read_only, checked;
  } cases[] = {
      {0, false, true, false},
      {OFN_SHOWHELP | OFN_READONLY, true, true, true},
      {OFN_HIDEREADONLY | OFN_READONLY, false, false, true},
  };
  for (const Case& c : cases) {
    o.Flags = c.flags;
    bool help = false, read_only = false, checked = false;
    drive({[&](HWND d) {
      help = IsWindowVisible(GetDlgItem(d, pshHelp));
      read_only = IsWindowVisible(GetDlgItem(d, chx1));
      checked = IsDlgButtonChecked(d, chx1) != 0;
      command(d, IDCANCEL);
    }});
    EXPECT_FALSE(GetOpenFileName(&o));
    EXPECT_EQ(help, c.help) << c.flags;
    EXPECT_EQ(read_only, c.read_only) << c.flags;
    EXPECT_EQ(checked, c.checked) << c.flags;
    EXPECT_EQ(o.Flags, c.flags);  // a cancelled dialog answers no flags
  }
}

// The default is added just to a name without an extension. "letter" becomes letter.txt with its
// extension at 8 + 6 + 1 = 15, while letter.doc stays and is reported as different.
TEST_F(FileDialogs, DefaultExtension) {
  struct Case {
    const char* typed;
    const char* file;
    UINT extension;
    bool different;
  } cases[] = {
      {"letter", "D:\\DATA\\letter.txt", 15, false},
      {"letter.doc", "D:\\DATA\\letter.doc", 15, true},
      {"notes", "D:\\DATA\\notes.txt", 14, false},  // exists: replaced after the prompt
  };
  o.lpstrDefExt = "txt";
  // Without OFN_FILEMUSTEXIST, so that new names can be saved.
  o.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  w16_set_current_dir("D:\\DATA");
  for (const Case& c : cases) {
    // Otherwise the dialog would start from the path the last case answered.
    file[0] = 0;
    drive({[&](HWND d) { enter(d, c.typed); }});
    ASSERT_TRUE(GetSaveFileName(&o)) << c.typed;
    EXPECT_STREQ(file, c.file);
    EXPECT_EQ(o.nFileExtension, c.extension) << c.typed;
    // Flags are not reset between the cases, so the third row also shows that the dialog clears
    // the bit the second row set.
    EXPECT_EQ((o.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.different) << c.typed;
  }
  // The box for notes.txt. No answer was queued for it, and the save went through.
  EXPECT_EQ(w16_msgbox_count(), 1);
  // Open: the name with the default extension must exist.
  o.Flags = OFN_FILEMUSTEXIST;
  // No file is called "report"; with the extension added it matches REPORT.TXT.
  drive({[&](HWND d) { enter(d, "report"); }});
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_STREQ(file, "D:\\DATA\\REPORT.TXT");
}

TEST_F(FileDialogs, PathOverTheBufferFails) {
  // 80 characters with the terminating NUL 81: one more than nMaxFile.
  std::string deep = "D:\\LONG\\AAAAAAAAAAAAAAAAAAAA\\BBBBBBBBBBBBBBBBBBBB\\CCCCCCCCCCCCCCCCCCCC\\FINAL.TXT";
  ASSERT_EQ(deep.size(), 80u);
  drive({[&](HWND d) { enter(d, deep); }});
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
  WORD need = 0;
  // The size needed replaces the text in the buffer. Its bytes 81 and 0 read as the string "Q" on
  // a little-endian host, so the next dialog starts from that name until the step types over it.
  std::memcpy(&need, file, 2);
  EXPECT_EQ(need, 81);
  // The path label gives up the first parts of a long directory.
  std::string label;
  drive({[&](HWND d) {
    // The directory part alone, 70 characters, which is entered and not answered.
    enter(d, deep.substr(0, deep.rfind('\\')));
    label = text_of(d, stc1);
    command(d, IDCANCEL);
  }});
  EXPECT_FALSE(GetOpenFileName(&o));
  // rfind with position 0 tests for a prefix.
  EXPECT_EQ(label.rfind("d:\\...\\", 0), 0u) << label;
  // The last part stays whole: a backslash and 20 letters make 21.
  EXPECT_EQ(label.substr(label.size() - 21), "\\cccccccccccccccccccc") << label;
  char big[128] = "";
  o.lpstrFile = big;
  // Room for the 81 bytes, so the same path now succeeds.
  o.nMaxFile = sizeof big;
  drive({[&](HWND d) { enter(d, deep); }});
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_EQ(std::string(big), deep);
  EXPECT_EQ(o.nFileOffset, 71u);
}

TEST_F(FileDialogs, PromptsKeepTheDialogUp) {
  // Flags decide which names are refused, with two exceptions shown here. A drive not on the map
  // fails even with no flags, though the missing directory nodir then passes, and a character such
  // as '|' is never valid. The overwrite prompt belongs to Save As; Open ignores the flag.
  // Answering No keeps the dialog up for the second typed name.
  struct Case {
    bool save;
    DWORD flags;
    std::vector<int> answers;  // message box answers, in order
    std::vector<std::string> typed;
    const char* prompt;        // the first box's text starts so
    BOOL ok;
    const char* file;
  } cases[] = {
      {false, OFN_FILEMUSTEXIST, {}, {"nothere.txt"}, "nothere.txt\nFile not found.", FALSE, ""},
      {false, OFN_PATHMUSTEXIST, {}, {"nodir\\x.txt"}, "nodir\\x.txt\nPath does not exist.", FALSE, ""},
      {false, 0, {}, {"a|b.txt"}, "a|b.txt\nThis filename is not valid.", FALSE, ""},
      {true, OFN_PATHMUSTEXIST, {}, {"new.txt"}, nullptr, TRUE, "D:\\DATA\\new.txt"},
      {true, 0, {}, {"q:\\new.txt"}, "q:\\new.txt\nPath does not exist.", FALSE, ""},
      {true, 0, {}, {"nodir\\new.txt"}, nullptr, TRUE, "D:\\DATA\\nodir\\new.txt"},
      {true, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, {}, {"new.txt"}, "new.txt\nFile not found.", FALSE, ""},
      {true, OFN_OVERWRITEPROMPT, {IDNO, IDYES}, {"NOTES.TXT", "NOTES.TXT"},
       "D:\\DATA\\notes.txt already exists.\nDo you want to replace it?", TRUE, "D:\\DATA\\notes.txt"},
      {false, OFN_OVERWRITEPROMPT, {}, {"NOTES.TXT"}, nullptr, TRUE, "D:\\DATA\\notes.txt"},
  };
  for (const Case& c : cases) {
    w16_msgbox_clear();
    // Queued before the call, since the boxes come up inside it.
    for (int a : c.answers) w16_msgbox_queue_answer(a);
    // An accepted nodir\new.txt or a chosen file may have moved it.
    w16_set_current_dir("D:\\DATA");
    std::strcpy(file, "");
    o.Flags = c.flags;
    std::vector<Step> s;
    for (const std::string& t : c.typed) s.push_back([t](HWND d) { enter(d, t); });
    // Closes a dialog that refused its names, which makes the call return FALSE.
    s.push_back([](HWND d) { command(d, IDCANCEL); });
    drive(s);
    BOOL ok = c.save ? GetSaveFileName(&o) : GetOpenFileName(&o);
    EXPECT_EQ(ok, c.ok) << c.typed[0];
    EXPECT_STREQ(file, c.file) << c.typed[0];
    if (c.prompt) {
      ASSERT_GE(w16_msgbox_count(), 1) << c.typed[0];
      W16MSGBOXRECORD m{};
      w16_msgbox_record(0, &m);
      EXPECT_EQ(std::string(m.text).rfind(c.prompt, 0), 0u) << m.text;
      EXPECT_STREQ(m.caption, c.save ? "Save As" : "Open");
      // With no queued answers one box is expected; the overwrite row queues No and Yes and so
      // expects two.
      EXPECT_EQ(w16_msgbox_count(), int(c.answers.empty() ? 1 : c.answers.size()));
    } else {
      EXPECT_EQ(w16_msgbox_count(), 0) << c.typed[0];
    }
  }
}

// The answer is the directory without a closing backslash, then the names, parted by spaces.
// D:\DATA has 7 characters, so the first name starts at 8, and the title is that first name.
TEST_F(FileDialogs, MultipleSelectionInTheWin16Form) {
  o.Flags |= OFN_ALLOWMULTISELECT;
  o.lpstrInitialDir = "D:\\DATA";
  std::string name;
  drive({[&](HWND d) {
    HWND l = GetDlgItem(d, lst1);
    // In a multiple selection list the wParam says on or off and the lParam is the item.
    SendMessage(l, LB_SETSEL, TRUE, 0);
    SendMessage(l, LB_SETSEL, TRUE, 1);
    // LB_SETSEL does not notify the parent; this makes the dialog gather the selected names into
    // File Name, which OK then takes.
    command(d, lst1, LBN_SELCHANGE);
    name = text_of(d, edt1);
    command(d, IDOK);
  }});
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_EQ(name, "notes.txt REPORT.TXT");
  EXPECT_STREQ(file, "D:\\DATA notes.txt REPORT.TXT");
  EXPECT_EQ(o.nFileOffset, 8u);
  EXPECT_STREQ(title, "notes.txt");
  // One name chosen is the ordinary form.
  file[0] = 0;
  // OFN_ALLOWMULTISELECT is still set: the number of names, not the flag, picks the form.
  drive({[&](HWND d) { enter(d, "report.txt"); }});
  ASSERT_TRUE(GetOpenFileName(&o));
  EXPECT_STREQ(file, "D:\\DATA\\REPORT.TXT");
}

// The hook is a plain function and captures nothing, so what it records and what it is told pass
// through this one shared object.
struct FileHook {
  std::vector<UINT> messages;
  LPARAM init = 0;
  // Swallows a single OK, then clears itself.
  bool eat_ok = false;
  HBRUSH brush = 0;
};
FileHook& file_hook() {
  static FileHook h;
  return h;
}
// A nonzero answer keeps the message from the dialog's own handling; 0 lets it go on. Each message
// is logged before that choice, so the log also holds the ones the hook takes.
UINT CALLBACK file_hook_proc(HWND d, UINT m, WPARAM wp, LPARAM lp) {
  FileHook& h = file_hook();
  h.messages.push_back(m);
  if (m == WM_INITDIALOG) {
    h.init = lp;
    SetWindowPos(d, 0, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
  }
  if (m == WM_CTLCOLOR) {
    // Win16 packs the kind of control into the high word of lParam, and wParam is the device
    // context.
    int type = HIWORD(lp);
    if (type == CTLCOLOR_DLG) return h.brush;
    if (type == CTLCOLOR_BTN || type == CTLCOLOR_STATIC) {
      // The brush fills the area around the text; the cells behind the letters use the background
      // colour, so both must agree.
      SetBkColor(HDC(wp), RGB(255, 224, 160));
      return h.brush;
    }
  }
  if (m == WM_COMMAND && wp == IDOK && h.eat_ok) {
    h.eat_ok = false;
    return TRUE;
  }
  return 0;
}

TEST_F(FileDialogs, HookSeesEverythingFirstAndPaintsTheDialog) {
  FileHook& h = file_hook();
  // The object is static and outlives a test, so old messages and flags are dropped first.
  h = FileHook{};
  h.brush = CreateSolidBrush(RGB(255, 224, 160));
  h.eat_ok = true;
  o.Flags |= OFN_ENABLEHOOK | OFN_SHOWHELP;
  o.lpfnHook = file_hook_proc;
  o.lpstrInitialDir = "D:\\DATA";
  RECT placed{};
  COLORREF label = 0;
  size_t before_help = 0;
  bool eaten = false;
  drive({[&](HWND d) {
           GetWindowRect(d, &placed);
           HWND stc = GetDlgItem(d, stc1);
           RECT r{};
           GetWindowRect(stc, &r);
           HDC dc = GetDC(0);
           // A pixel near the top right corner of the label, read from the screen, shows the
           // background rather than a letter.
           label = GetPixel(dc, r.right - 2, r.top + 1);
           ReleaseDC(0, dc);
           EXPECT_TRUE(w16_screenshot_window(d, out_path("save_hook").c_str()));
           // The index the next logged message will get, which must be the WM_COMMAND from the
           // Help button.
           before_help = h.messages.size();
           command(d, pshHelp);
           enter(d, "notes.txt");  // the hook takes this OK
         },
         [&](HWND d) {
           // The dialog outlived the first OK. The second passes, because eat_ok is now false and
           // the name is still in the field.
           eaten = IsWindow(d);
           command(d, IDOK);
         }});
  ASSERT_TRUE(GetSaveFileName(&o));
  EXPECT_TRUE(eaten);
  // The hook receives the caller's own structure, not a copy.
  EXPECT_EQ(h.init, LPARAM(&o));
  EXPECT_EQ(placed.left, 100);
  EXPECT_EQ(placed.top, 50);
  EXPECT_EQ(label, RGB(255, 224, 160));
  ASSERT_GT(h.messages.size(), before_help);
  EXPECT_EQ(h.messages[before_help], UINT(WM_COMMAND));
  ASSERT_EQ(help_messages().size(), 1u);
  EXPECT_EQ(help_messages()[0].lp, LPARAM(&o));
  W16CDRECORD r{};
  ASSERT_TRUE(w16_commdlg_record(0, &r));
  EXPECT_TRUE(r.help_shown);
  EXPECT_EQ(r.window.left, 100);
  EXPECT_STREQ(r.start_dir, "D:\\DATA");
  // With the switch on, the dialog is still made and its hook places it.
  w16_commdlg_set_auto(TRUE);
  w16_commdlg_queue_file("D:\\DATA\\X.TXT");
  // Cleared so that front() is the first message of the dialog made by the next call.
  h.messages.clear();
  ASSERT_TRUE(GetOpenFileName(&o));
  ASSERT_TRUE(w16_commdlg_record(1, &r));
  EXPECT_EQ(r.window.left, 100);
  EXPECT_EQ(h.messages.front(), UINT(WM_INITDIALOG));
  // Deleted last, as the hook hands out this brush for as long as a dialog is up.
  DeleteObject(h.brush);
}

TEST_F(FileDialogs, ModalityAndEndings) {
  // A hidden child owner: its top-level window is disabled while the dialog runs.
  HWND child = CreateWindow("CDOWNER", "", WS_CHILD, 0, 0, 10, 10, owner, HMENU(5), 0, nullptr);
  o.hwndOwner = child;
  strcpy(file, "keep");
  bool disabled = false;
  drive({[&](HWND d) {
    // hwndOwner is the child, yet it is the top-level window above it that must be disabled.
    disabled = !IsWindowEnabled(owner);
    EXPECT_EQ(w16_commdlg_current(), d);
    EndDialog(d, IDOK);  // from outside: not an OK of the dialog
  }});
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_STREQ(file, "keep");
  EXPECT_EQ(w16_commdlg_current(), 0);
  // A dialog left up with nothing to do ends as cancelled.
  drive({[](HWND) {}});
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // The owner's top-level window destroyed, the dialog goes with it.
  bool gone = false;
  drive({[&](HWND d) {
    DestroyWindow(owner);
    // DestroyWindow takes the windows owned by `owner` along before it returns, so the check can
    // follow at once.
    gone = !IsWindow(d);
  }});
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_TRUE(gone);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(file, "keep");
}

// No steps are queued, because the calls fail before a dialog is up. A bad name in the start
// buffer is an error here, while the same a|b.txt typed into the dialog only prompts.
TEST_F(FileDialogs, ErrorsBeforeTheDialog) {
  struct Case {
    const char* file;
    // 0 stands for the fixture's window; 0x7777 is the handle of no window.
    HWND owner;
    bool unmap;
    DWORD error;
  } cases[] = {
      {"a|b.txt", 0, false, FNERR_INVALIDFILENAME},
      {"d:\\da\"ta\\x", 0, false, FNERR_INVALIDFILENAME},
      {"", 0x7777, false, CDERR_DIALOGFAILURE},
      {"", 0, true, CDERR_INITIALIZATION},
  };
  for (const Case& c : cases) {
    std::strcpy(file, c.file);
    o.hwndOwner = c.owner ? c.owner : owner;
    // Nothing in the loop maps the drives again, so this case has to be the last.
    if (c.unmap) w16_drive_unmap_all();
    EXPECT_FALSE(GetOpenFileName(&o)) << c.file;
    EXPECT_EQ(CommDlgExtendedError(), c.error) << c.file;
  }
  EXPECT_EQ(w16_commdlg_current(), 0);
}

}  // namespace
}  // namespace cdtest
