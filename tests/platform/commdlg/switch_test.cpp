// The answering switch: structures checked, dialogs recorded, queued answers
// written into the structures as the dialogs write them.

#include <gtest/gtest.h>
#include <win16.h>
#include <win16/ext_commdlg.h>
#include <win16/ext_user.h>

#include <cstring>

namespace {

// Checks the common dialogs while they are answered by program instead of a user. A test queues an
// answer, makes the call, then looks at the structure, the error code and the record of the call.
// Queued answers must come before the call they serve; with none queued the dialog is cancelled.
// Records are numbered from 0 in the order of the calls, failed ones included, and keep what the
// caller passed in. The switch and its records are global, so the fixture clears them before and
// after each test.
class Switch : public ::testing::Test {
 protected:
  void SetUp() override {
    w16_commdlg_set_auto(TRUE);
    // Drops what earlier tests left, as the record numbers used below start from 0.
    w16_commdlg_clear();
  }
  void TearDown() override {
    w16_commdlg_clear();
    w16_commdlg_set_auto(FALSE);
    w16_user_reset();
  }
  // Builds a request that passes the checks, so that a test spoils a single field. The structure
  // keeps the caller's pointers, so both buffers must outlive its use.
  OPENFILENAME ofn(char* file, DWORD max_file, char* title, DWORD max_title) {
    OPENFILENAME o{};
    o.lStructSize = 72;
    o.lpstrFile = file;
    o.nMaxFile = max_file;
    o.lpstrFileTitle = title;
    o.nMaxFileTitle = max_title;
    // The literal's own NUL follows the last one written and closes the list with an empty string.
    o.lpstrFilter = "Text (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    o.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return o;
  }
};

TEST_F(Switch, StructureSizesAreTheWin16Ones) {
  char file[80] = "*.*", title[14] = "";
  OPENFILENAME o = ofn(file, 80, title, 14);
  CHOOSEFONT cf{};
  LOGFONT lf{};
  cf.lpLogFont = &lf;
  CHOOSECOLOR cc{};
  COLORREF custom[16]{};
  cc.lpCustColors = custom;
  // One below and one above 72 show that the size is compared exactly, and the native sizeof is
  // refused as well.
  for (DWORD size : {0u, 71u, 73u, unsigned(sizeof(OPENFILENAME))}) {
    o.lStructSize = size;
    EXPECT_FALSE(GetOpenFileName(&o));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE)) << size;
  }
  // One more than the 46 that CHOOSEFONT needs.
  cf.lStructSize = 47;
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
  // One less than the 32 that CHOOSECOLOR needs.
  cc.lStructSize = 31;
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
  // Four file calls, one font call and one colour call: a refused structure is still recorded.
  EXPECT_EQ(w16_commdlg_count(), 6);
  W16CDRECORD r{};
  ASSERT_TRUE(w16_commdlg_record(5, &r));
  EXPECT_EQ(r.kind, W16_CD_COLOR);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, DWORD(CDERR_STRUCTSIZE));
  // Six records end at number 5, so 6 is past the end and answers FALSE.
  EXPECT_FALSE(w16_commdlg_record(6, &r));
}

// The sizes are right here, so the missing pointer, or a buffer of length 0, is what makes each
// call fail.
TEST_F(Switch, MissingBuffersFailInitialization) {
  char file[80] = "", title[14] = "";
  OPENFILENAME o = ofn(nullptr, 80, title, 14);
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
  o = ofn(file, 0, title, 14);
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
  CHOOSEFONT cf{};
  cf.lStructSize = 46;
  EXPECT_FALSE(ChooseFont(&cf));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
  CHOOSECOLOR cc{};
  cc.lStructSize = 32;
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
  // A hook asked for and not given, and an owner that is no window.
  COLORREF custom[16]{};
  // Supplied now, so that the missing buffer no longer hides the errors that follow.
  cc.lpCustColors = custom;
  cc.Flags = CC_ENABLEHOOK;
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_NOHOOK));
  // Without this the missing hook would still be an error beside the bad owner.
  cc.Flags = 0;
  cc.hwndOwner = 0x4321;
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_DIALOGFAILURE));
}

// E:\DATA\REPORT.TXT has 18 characters and needs 19 bytes: a size of 18 fails and 19 just fits.
// Offsets count from 0, so its name is at 8 and its extension at 15. For several names they
// describe the first one, A.TXT at 8 with its extension at 10.
TEST_F(Switch, FileAnswersFillPathTitleAndOffsets) {
  struct Case {
    const char* answer;
    // Sizes the structure claims; the real buffers stay at 80 and 14 bytes. A title size of 5
    // shortens README to READ without an error.
    DWORD max_file, max_title;
    const char* file;
    const char* title;
    UINT offset, extension;
    DWORD error;
  } cases[] = {
      {"E:\\DATA\\REPORT.TXT", 80, 14, "E:\\DATA\\REPORT.TXT", "REPORT.TXT", 8, 15, 0},
      {"E:\\REPORT.TXT", 80, 14, "E:\\REPORT.TXT", "REPORT.TXT", 3, 10, 0},
      {"E:\\DATA\\README", 80, 5, "E:\\DATA\\README", "READ", 8, 14, 0},
      {"E:\\DATA A.TXT B.TXT", 80, 14, "E:\\DATA A.TXT B.TXT", "A.TXT", 8, 10, 0},
      {"E:\\DATA\\REPORT.TXT", 18, 14, nullptr, nullptr, 0, 0, FNERR_BUFFERTOOSMALL},
      {"E:\\DATA\\REPORT.TXT", 19, 14, "E:\\DATA\\REPORT.TXT", "REPORT.TXT", 8, 15, 0},
  };
  for (const Case& c : cases) {
    // Fresh buffers for each case, so a text left by the case before cannot satisfy a check.
    char file[80] = "*.*", title[14] = "x";
    OPENFILENAME o = ofn(file, c.max_file, title, c.max_title);
    w16_commdlg_queue_file(c.answer);
    BOOL ok = GetOpenFileName(&o);
    EXPECT_EQ(ok, c.error == 0) << c.answer;
    EXPECT_EQ(CommDlgExtendedError(), c.error) << c.answer;
    if (!c.error) {
      EXPECT_STREQ(file, c.file);
      EXPECT_STREQ(title, c.title);
      EXPECT_EQ(o.nFileOffset, c.offset) << c.answer;
      EXPECT_EQ(o.nFileExtension, c.extension) << c.answer;
    } else {
      WORD need = 0;
      // The buffer holds a number now, not text, so it is copied out as two bytes.
      std::memcpy(&need, file, 2);
      EXPECT_EQ(need, 19);  // the size needed, in the first two bytes
    }
  }
}

TEST_F(Switch, CancelErrorsAndRecords) {
  char file[80] = "C:\\*.TXT", title[14] = "";
  OPENFILENAME o = ofn(file, 80, title, 14);
  o.lpstrTitle = "Pick";
  o.lpstrInitialDir = "C:\\DATA";
  o.nFilterIndex = 2;
  o.hwndOwner = 0;
  // Nothing queued cancels; a cancel answers FALSE with error 0.
  EXPECT_FALSE(GetSaveFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  w16_commdlg_queue_cancel();
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // An injected error comes before any check of the structure.
  w16_commdlg_queue_error(FNERR_SUBCLASSFAILURE);
  // A size of 1 would give CDERR_STRUCTSIZE if the structure were looked at first.
  o.lStructSize = 1;
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_SUBCLASSFAILURE));
  o.lStructSize = 72;
  // A hook asked for but not given.
  o.Flags |= OFN_ENABLEHOOK;
  // The queued file does not save the call: the missing hook is reported instead.
  w16_commdlg_queue_file("C:\\A.TXT");
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_NOHOOK));
  W16CDRECORD r{};
  // The first call, the save with nothing queued; the later changes to `o` do not reach its
  // record.
  ASSERT_TRUE(w16_commdlg_record(0, &r));
  EXPECT_EQ(r.kind, W16_CD_SAVE);
  EXPECT_STREQ(r.title, "Pick");
  // The NULs between the parts are recorded as '|', and those that end the list are left off.
  EXPECT_STREQ(r.filter, "Text (*.txt)|*.txt|All Files (*.*)|*.*");
  EXPECT_EQ(r.filter_index, 2u);
  EXPECT_STREQ(r.initial_dir, "C:\\DATA");
  EXPECT_STREQ(r.file, "C:\\*.TXT");
  EXPECT_EQ(r.max_file, 80u);
  // Without OFN_ENABLEHOOK, which was added after this call.
  EXPECT_EQ(r.flags, DWORD(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
}

TEST_F(Switch, FontAndColourAnswers) {
  LOGFONT lf{};
  lf.lfHeight = -13;
  std::strcpy(lf.lfFaceName, "System");
  CHOOSEFONT cf{};
  cf.lStructSize = 46;
  cf.lpLogFont = &lf;
  cf.rgbColors = RGB(1, 2, 3);
  cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  LOGFONT chosen{};
  chosen.lfHeight = -16;
  chosen.lfWeight = 700;
  chosen.lfItalic = 1;
  std::strcpy(chosen.lfFaceName, "Arial");
  // The size is in tenths of a point, so 120 goes with the height of -16 pixels.
  w16_commdlg_queue_font(&chosen, 120, RGB(255, 0, 0));
  ASSERT_TRUE(ChooseFont(&cf));
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(cf.iPointSize, 120);
  // Answered because CF_EFFECTS is set.
  EXPECT_EQ(cf.rgbColors, RGB(255, 0, 0));
  EXPECT_EQ(cf.nFontType, UINT(SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE));

  COLORREF custom[16], mine[16];
  // The two palettes differ in their channel, red for `custom` and green for `mine`, so one entry
  // tells which of them is in place.
  for (int i = 0; i < 16; ++i) custom[i] = RGB(i, 0, 0), mine[i] = RGB(0, i, 0);
  CHOOSECOLOR cc{};
  cc.lStructSize = 32;
  cc.rgbResult = RGB(9, 9, 9);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  // A null palette leaves the caller's custom colours as they were.
  w16_commdlg_queue_color(RGB(0, 0, 128), nullptr);
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(0, 0, 128));
  EXPECT_EQ(custom[5], RGB(5, 0, 0));
  // With a palette given, its colours are written into the caller's array.
  w16_commdlg_queue_color(RGB(0, 128, 0), mine);
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(custom[5], RGB(0, 5, 0));
  W16CDRECORD r{};
  ASSERT_TRUE(w16_commdlg_record(2, &r));
  // The third call started from the colour the second one answered, since rgbResult is both input
  // and output.
  EXPECT_EQ(r.color, RGB(0, 0, 128));
  // The palette was recorded before the answer replaced it: red 5 here, though custom[5] is green
  // by now.
  EXPECT_EQ(r.custom[5], RGB(5, 0, 0));
  ASSERT_TRUE(w16_commdlg_record(0, &r));
  // Again the start and not the answer: the caller's System, not the chosen Arial.
  EXPECT_STREQ(r.font.lfFaceName, "System");
  EXPECT_EQ(r.color, RGB(1, 2, 3));
}

}  // namespace
