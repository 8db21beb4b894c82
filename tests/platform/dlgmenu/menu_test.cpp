// Menu records: building, finding items by command or position, states, templates.

#include <gtest/gtest.h>
#include <win16.h>
#include <win16/ext_user.h>

#include <vector>

namespace {

// Menus need no window here, so there is no shared setup. Each test builds its own, and the reset
// afterwards keeps handles from carrying over.
class MenuApi : public ::testing::Test {
 protected:
  void TearDown() override { w16_user_reset(); }
};

TEST_F(MenuApi, ItemsByCommandReachIntoPopupsAndByPositionStayLocal) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(file, MF_STRING, 101, "&Open"));
  ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenu(file, MF_STRING, 102, "E&xit"));
  ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
  ASSERT_TRUE(AppendMenu(bar, MF_STRING, 200, "&Help"));

  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetSubMenu(bar, 0), file);
  EXPECT_EQ(GetSubMenu(bar, 1), 0);
  EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);  // a popup has no command
  EXPECT_EQ(GetMenuItemID(file, 1), 0);      // a separator
  EXPECT_EQ(GetMenuItemID(file, 2), 102);

  char buf[32];
  // The search starts at the bar and finds 102 inside the File popup. The result is the text
  // length without the terminator, with the ampersand counted: 5 for "E&xit".
  EXPECT_EQ(GetMenuString(bar, 102, buf, sizeof buf, MF_BYCOMMAND), 5);
  EXPECT_STREQ(buf, "E&xit");
  EXPECT_EQ(GetMenuString(bar, 1, buf, 4, MF_BYPOSITION), 3);  // cut to the buffer
  EXPECT_STREQ(buf, "&He");

  // Insert by command lands in the popup that holds the command.
  ASSERT_TRUE(InsertMenu(bar, 102, MF_BYCOMMAND | MF_STRING, 103, "&Save"));
  EXPECT_EQ(GetMenuItemCount(file), 4);
  // The new item goes in front of the one named, so Save takes position 2 and Exit moves to 3.
  EXPECT_EQ(GetMenuItemID(file, 2), 103);
  // By position 0xFFFF appends.
  ASSERT_TRUE(InsertMenu(bar, 0xFFFF, MF_BYPOSITION | MF_STRING, 300, "&Window"));
  EXPECT_EQ(GetMenuItemID(bar, 2), 300);

  // Replaces the item in place: position 2 stays the same but the ID becomes 104, so a search for
  // 103 now fails with 0xFFFF.
  ASSERT_TRUE(ModifyMenu(bar, 103, MF_BYCOMMAND | MF_STRING, 104, "Save &As"));
  EXPECT_EQ(GetMenuItemID(file, 2), 104);
  EXPECT_EQ(GetMenuState(bar, 103, MF_BYCOMMAND), 0xFFFF);

  ASSERT_TRUE(DeleteMenu(bar, 104, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_FALSE(DeleteMenu(bar, 999, MF_BYCOMMAND));
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(file));  // popups go with their menu
}

TEST_F(MenuApi, CheckAndEnableAnswerThePreviousState) {
  HMENU m = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenu(sub, MF_STRING, 7, "Seven");
  AppendMenu(m, MF_STRING, 1, "One");
  AppendMenu(m, MF_POPUP, sub, "Sub");

  // Each call returns the state from before it, so the second call confirms what the first one
  // set. A missing item gives -1, which stays distinct from the zero of an unchecked or enabled
  // item.
  EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(m, 7, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  // Command 7 was grayed through the parent menu; reading it by position in the popup shows that
  // the popup's own item changed.
  EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(m, 7, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  // A popup's state carries its item count in the high byte.
  EXPECT_EQ(GetMenuState(m, 1, MF_BYPOSITION), UINT((1 << 8) | MF_POPUP));
  // Items that are not there.
  EXPECT_EQ(CheckMenuItem(m, 99, MF_BYCOMMAND), -1);
  EXPECT_EQ(EnableMenuItem(m, 5, MF_BYPOSITION), -1);
  EXPECT_EQ(GetMenuState(m, 5, MF_BYPOSITION), 0xFFFF);
  DestroyMenu(m);
}

TEST_F(MenuApi, BadHandlesAreRefused) {
  HMENU m = CreateMenu();
  ASSERT_TRUE(DestroyMenu(m));
  // A null handle, a made-up number and the handle of a menu that has just been destroyed.
  const HMENU bad[] = {0, 0x1F, m};
  for (HMENU h : bad) {
    EXPECT_FALSE(IsMenu(h));
    EXPECT_FALSE(AppendMenu(h, MF_STRING, 1, "x"));
    EXPECT_FALSE(DestroyMenu(h));
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(GetSubMenu(h, 0), 0);
  }
  HMENU ok = CreateMenu();
  // A refused popup must not leave a half-added item behind, hence the count of 0.
  EXPECT_FALSE(AppendMenu(ok, MF_POPUP, m, "stale popup"));
  EXPECT_EQ(GetMenuItemCount(ok), 0);
  EXPECT_FALSE(SetMenu(0, ok));
  DestroyMenu(ok);
}

// Builds the template as raw bytes. A popup is flags and text, with its items following; a command
// has an ID between the two. MF_END marks the last entry of its own level: Exit closes File, Help
// closes the bar and About closes Help.
std::vector<BYTE> menu_template() {
  std::vector<BYTE> t = {0, 0, 0, 0};  // version, header size
  // Stores the low byte first, so 0x0110 becomes 0x10, 0x01.
  auto w = [&t](WORD v) {
    t.push_back(BYTE(v));
    t.push_back(BYTE(v >> 8));
  };
  auto s = [&t](const char* p) {
    while (*p) t.push_back(BYTE(*p++));
    t.push_back(0);
  };
  w(MF_POPUP);
  s("&File");
  // The comma operator runs these calls from left to right, which keeps flags, ID and text in the
  // required byte order.
  w(0), w(10), s("&New");
  w(MF_SEPARATOR), w(0), s("");
  w(MF_END | MF_GRAYED), w(11), s("E&xit");
  w(MF_POPUP | MF_END);
  s("&Help");
  w(MF_END | MF_CHECKED), w(20), s("&About");
  return t;
}

TEST_F(MenuApi, TemplatesBuildNestedMenus) {
  std::vector<BYTE> t = menu_template();
  HMENU m = LoadMenuIndirect(t.data());
  ASSERT_TRUE(IsMenu(m));
  ASSERT_EQ(GetMenuItemCount(m), 2);
  HMENU file = GetSubMenu(m, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 0), 10);
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  // Compared for equality, so the MF_END bit from the template must not show up in the item's
  // state.
  EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(m, 20, MF_BYCOMMAND), MF_CHECKED);
  DestroyMenu(m);
}

TEST_F(MenuApi, AcceleratorsFromAMissingTableAreRefused) {
  EXPECT_EQ(LoadAccelerators(0, "NOSUCH"), 0);
  // A hand-built key message with a null table and a bad window handle has to be reported as not
  // translated.
  MSG msg{};
  msg.message = WM_KEYDOWN;
  msg.wParam = 'A';
  EXPECT_EQ(TranslateAccelerator(0, 0x1234, &msg), 0);
}

}  // namespace
