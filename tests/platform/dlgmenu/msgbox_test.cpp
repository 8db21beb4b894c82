// MessageBox: the automatic answers of the test switch, the record of every box,
// and a real modal box answered from the keyboard.

#include "dlgtest.h"

namespace {

class MsgBox : public ::testing::Test {
 protected:
  void SetUp() override {
    w16_msgbox_clear();
    w16_msgbox_set_auto(TRUE);
  }
  void TearDown() override {
    w16_msgbox_set_auto(FALSE);
    w16_msgbox_clear();
    w16_user_reset();
  }
};

TEST_F(MsgBox, AutoAnswersTheDefaultButtonOfEachKind) {
  struct {
    UINT style;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_YESNOCANCEL, IDYES},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
      {MB_RETRYCANCEL | MB_ICONHAND, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first
  };
  for (auto& c : cases) EXPECT_EQ(MessageBox(0, "t", "c", c.style), c.answer) << std::hex << c.style;
  EXPECT_EQ(w16_msgbox_count(), int(std::size(cases)));
}

TEST_F(MsgBox, QueuedAnswersComeFirstAndEveryBoxIsRecorded) {
  w16_msgbox_queue_answer(IDNO);
  EXPECT_EQ(MessageBox(0, "Do you really want to exit this program", "Exit", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox(0, "Second", nullptr, MB_OK), IDOK);
  ASSERT_EQ(w16_msgbox_count(), 2);
  W16MSGBOXRECORD r;
  ASSERT_TRUE(w16_msgbox_record(0, &r));
  EXPECT_STREQ(r.text, "Do you really want to exit this program");
  EXPECT_STREQ(r.caption, "Exit");
  EXPECT_EQ(r.style, UINT(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(r.answer, IDNO);
  ASSERT_TRUE(w16_msgbox_record(1, &r));
  EXPECT_STREQ(r.caption, "Error");  // no caption given
  EXPECT_FALSE(w16_msgbox_record(2, &r));
  EXPECT_FALSE(w16_msgbox_record(-1, &r));
}

TEST_F(MsgBox, BadArgumentsAnswerZero) {
  EXPECT_EQ(MessageBox(0x1234, "x", "y", MB_OK), 0);
  EXPECT_EQ(MessageBox(0, "x", "y", 0x0006), 0);  // no such button set
  EXPECT_EQ(w16_msgbox_count(), 0);
}

TEST_F(MsgBox, AModalBoxTakesItsAnswerFromTheKeyboard) {
  w16_msgbox_set_auto(FALSE);
  struct {
    UINT style;
    UINT vk;
    int answer;
  } cases[] = {
      {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO},
      {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
      {MB_OK, VK_ESCAPE, IDOK},      // a lone OK answers Escape too
      {MB_YESNO, 'N', IDNO},         // access key
  };
  for (auto& c : cases) {
    if (c.vk == 'N') w16_key_char('n');
    else w16_key_press(c.vk);
    EXPECT_EQ(MessageBox(0, "Text", "Caption", c.style), c.answer) << c.vk;
  }
  // Escape does not end a box without a way to cancel; Enter then does.
  w16_key_press(VK_ESCAPE);
  w16_key_press(VK_RETURN);
  EXPECT_EQ(MessageBox(0, "Text", "Caption", MB_YESNO), IDYES);
  EXPECT_EQ(w16_msgbox_count(), 5);
}

}  // namespace
