// The group box: model, start values, the caption as window text, the
// border styles and the caption's place in the border.
#include <string>
#include <vector>

#include <vxtest/dialog_test.h>

#include "fixture.h"

namespace group_test {
namespace {

// Sends the message itself so that the size, 0 included, and the answer pass unchanged. The size
// counts the terminating null.
LRESULT get_text_message(HWND hwnd, WPARAM size, char* buffer) {
  return SendMessage(hwnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer));
}

TEST_F(GroupTest, ModelAndStartValues) {
  const CONTROLMODEL* m = vbx::find_model("vxGROUP");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, static_cast<DWORD>(MODELF_CONTAINER));
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(m->defaultProperty, GP_CAPTION);
  EXPECT_STREQ(m->defaultName, "vxGroup");
  EXPECT_EQ(vbx::events(m).size(), 7u);
  const std::pair<const char*, int> names[] = {{"BackColor", GP_BACKCOLOR},   {"ForeColor", GP_FORECOLOR},
                                               {"Caption", GP_CAPTION},       {"(About)", GP_ABOUT},
                                               {"Alignment", GP_ALIGNMENT},   {"BorderType", GP_BORDERTYPE},
                                               {"TextPosition", GP_TEXTPOSITION}};
  for (auto [name, number] : names) EXPECT_EQ(vbx::property_number(group_, name), number) << name;
  EXPECT_EQ(vbx::property_text(group_, GP_ABOUT), "Click on '...' for the About box");
  // Own properties are saved, and stored and read in the block by the host.
  constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
  // Masked with kHost, so these four flags are required while others may be set too.
  for (int p : {GP_BACKCOLOR, GP_FORECOLOR}) EXPECT_EQ(m->properties[p]->flags & kHost, kHost) << p;
  for (int p = GP_ALIGNMENT; p < GP_COUNT; ++p) EXPECT_EQ(m->properties[p]->flags & kHost, kHost) << p;
  EXPECT_EQ(get(GP_BACKCOLOR), 0xC0C0C0);
  EXPECT_EQ(get(GP_FORECOLOR), 0);
  EXPECT_EQ(get(GP_BORDERCOLOR), 0x808080);
  EXPECT_EQ(get(GP_BORDERTYPE), GB_LOWEREDINSET);
  EXPECT_EQ(get(GP_ALIGNMENT), GA_LEFT);
  EXPECT_EQ(get(GP_TEXTPOSITION), GT_TOP);
  EXPECT_EQ(get_text(GP_CAPTION), "");

  // A grey lowered-inset groove with black caption text on light grey.
  set_text(GP_CAPTION, "Group");
  // The top edge runs through the caption band at a third of its height. With a band of 18 rows, t
  // is 6: grey in row 6 and white in row 7.
  const int th = band(), t = th / 3, w = width("Group");
  EXPECT_EQ(pixel(0, 50), kGrey);
  EXPECT_EQ(pixel(1, 50), kWhite);
  EXPECT_EQ(pixel(kW - 1, 50), kWhite);
  EXPECT_EQ(pixel(kW - 2, 50), kGrey);
  EXPECT_EQ(pixel(150, t), kGrey);
  EXPECT_EQ(pixel(150, t + 1), kWhite);
  EXPECT_EQ(pixel(150, kH - 1), kWhite);
  EXPECT_EQ(pixel(150, kH - 2), kGrey);
  EXPECT_EQ(pixel(100, 50), kLight);
  // The caption starts 7 pixels in. Its black pixels are counted rather than compared one by one,
  // since their shape depends on the font.
  EXPECT_GT(count(kBlack, 7, 0, 7 + w, th), 0);
  // Equal counts mean that no black lies outside the caption's own rectangle.
  EXPECT_EQ(count(kBlack, 0, 0, kW, kH), count(kBlack, 7, 0, 7 + w, th));
}

TEST_F(GroupTest, HostMessagesAnsweredOrPassedOn) {
  // Property checks and texts are answered by the group box; only a popup
  // other than "(About)" goes on to the host.
  vxtest::PassedOn passed("VXGROUP.VBX", "GROUPCTRLPROC");
  EXPECT_EQ(passed(group_, hwnd(),
                   {{HM_CHECKPROPERTY, GP_BACKCOLOR}, {HM_CHECKPROPERTY, GP_BORDERTYPE},
                    {HM_GETPROPERTYTEXT, GP_ALIGNMENT}, {HM_PROPERTYPOPUP, GP_ALIGNMENT}}),
            (std::vector<WORD>{HM_PROPERTYPOPUP}));
}

TEST_F(GroupTest, CaptionIsTheWindowText) {
  // Taken before the first caption, as the base for both the replacement check and the check after
  // the control is destroyed.
  const size_t strings = vbx::counts().strings;
  set_text(GP_CAPTION, "Hello");
  set_text(GP_CAPTION, "Hello");  // the old string is freed
  EXPECT_EQ(vbx::counts().strings, strings + 1);
  EXPECT_EQ(get_text(GP_CAPTION), "Hello");
  EXPECT_EQ(GetWindowTextLength(hwnd()), 5);
  struct Case {
    WPARAM size;
    const char* text;
    LRESULT answer;
  };
  // A size of 3 holds "He" and the null and answers 2, since the null is not counted. Size 6 just
  // fits "Hello", and size 1 has room for the null alone.
  for (Case c : {Case{3, "He", 2}, Case{6, "Hello", 5}, Case{100, "Hello", 5}, Case{1, "", 0}}) {
    // Filled with x so that a missing terminator would show up in the comparison.
    char buf[100] = "xxxxxxxx";
    EXPECT_EQ(get_text_message(hwnd(), c.size, buf), c.answer) << c.size;
    EXPECT_STREQ(buf, c.text) << c.size;
  }
  // With size 0 there is no room even for the null, so the buffer must not be touched.
  char untouched[8] = "xyz";
  EXPECT_EQ(get_text_message(hwnd(), 0, untouched), 0);
  EXPECT_STREQ(untouched, "xyz");

  set_text(GP_CAPTION, "");
  EXPECT_EQ(GetWindowTextLength(hwnd()), 0);
  char buf[10] = "xyz";
  // Unlike size 0, an empty caption with room in the buffer does write the null, which replaces
  // "xyz".
  EXPECT_EQ(get_text_message(hwnd(), sizeof buf, buf), 0);
  EXPECT_STREQ(buf, "");

  // The caption dies with the control.
  ASSERT_TRUE(vbx::destroy_control(group_));
  group_ = 0;
  EXPECT_EQ(vbx::counts().strings, strings);
}

TEST_F(GroupTest, AmpersandIsMeasuredOutAndDrawnAsUnderline) {
  set_text(GP_CAPTION, "Options");
  // Measured without the ampersand, as the caption with it must take up the same width.
  const int th = band(), t = th / 3, w = width("Options");
  const int plain = count(kBlack, 0, 0, kW, th);
  set_text(GP_CAPTION, "&Options");
  // The gap in the edge runs from 5 to 7 + w. Had the ampersand been measured as a character, the
  // gap would be wider and the edge would not resume at 8 + w.
  EXPECT_EQ(pixel(4, t), kGrey);
  EXPECT_EQ(pixel(5, t), kLight);
  EXPECT_EQ(pixel(7 + w, t), kLight);
  EXPECT_EQ(pixel(8 + w, t), kGrey);
  // The letters are the same as before, so the extra black pixels are the underline.
  EXPECT_GT(count(kBlack, 0, 0, kW, th), plain);
  EXPECT_EQ(count(kBlack, 7 + w, 0, kW, th), 0);
}

TEST_F(GroupTest, AlignmentPlacesTheCaptionAndItsGap) {
  struct Case {
    int alignment;
    const char* caption;
    int eraseLeft, eraseRight;  // exclusive right edge; -1: from the text width
  };
  set_text(GP_CAPTION, "Group");
  const int w = width("Group");
  const std::string wide(60, 'W');
  // The text must be wider than the 186 pixels between the 7-pixel margins, or the cases with the
  // wide caption would cut nothing off.
  ASSERT_GT(width(wide.c_str()), kW - 14);
  // The gap reaches a little past the text on both sides. With w = 40, left alignment erases 5 to
  // 47, right alignment 152 to 194 and centring 78 to 121. An empty caption still leaves a gap, 5
  // to 7.
  const Case cases[] = {
      {GA_LEFT, "Group", 5, 8 + w},
      {GA_RIGHT, "Group", kW - 7 - w - 1, kW - 5},
      {GA_CENTER, "Group", kW / 2 - w / 2 - 2, kW / 2 + w / 2 + 2},
      {GA_RIGHT, wide.c_str(), 6, kW - 5},  // starts at 7, cut at W - 7
      {GA_LEFT, wide.c_str(), 5, kW - 6},
      {GA_LEFT, "", 5, 8},
  };
  for (const Case& c : cases) {
    set(GP_ALIGNMENT, c.alignment);
    set_text(GP_CAPTION, c.caption);
    const int th = band(c.caption), t = th / 3;
    SCOPED_TRACE(std::to_string(c.alignment) + " \"" + c.caption + "\"");
    // Each end is checked from both sides, the last edge pixel and the first erased one, so a gap
    // that is off by one pixel fails.
    EXPECT_EQ(pixel(c.eraseLeft - 1, t), kGrey);
    EXPECT_EQ(pixel(c.eraseLeft, t), kLight);
    EXPECT_EQ(pixel(c.eraseRight - 1, t), kLight);
    EXPECT_EQ(pixel(c.eraseRight, t), kGrey);
    // The text itself stays out of the 7 pixels at either side, even when it is too wide to fit.
    EXPECT_EQ(count(kBlack, 0, 0, 7, th) + count(kBlack, kW - 7, 0, kW, th), 0);
  }
}

TEST_F(GroupTest, BottomCaptionMovesTheBottomEdgeUp) {
  set_text(GP_CAPTION, "Group");
  set(GP_TEXTPOSITION, GT_BOTTOM);
  // With th = 18 and t = 6 the bottom edge lies in rows 92 and 93, and the rows below it down to
  // 99 show the background. The top edge, with no caption to make room for, is back at row 0.
  const int th = band(), t = th / 3, w = width("Group");
  EXPECT_EQ(pixel(150, 0), kGrey);
  EXPECT_EQ(pixel(150, 1), kWhite);
  EXPECT_EQ(pixel(150, kH - t - 1), kWhite);
  EXPECT_EQ(pixel(150, kH - t - 2), kGrey);
  EXPECT_EQ(pixel(150, kH - 1), kLight);
  EXPECT_EQ(pixel(5, kH - t - 2), kLight);  // the gap is cut in the bottom band
  EXPECT_GT(count(kBlack, 7, kH - th, 7 + w, kH), 0);
  // Nothing of the caption may remain in its old place at the top.
  EXPECT_EQ(count(kBlack, 0, 0, kW, kH - th), 0);
}

TEST_F(GroupTest, BorderTypes) {
  constexpr COLORREF G = kGrey, W = kWhite, L = kLight;
  struct Case {
    int type;
    // For each side, 0 is the outermost line and 1 the next one inwards. The background colour in
    // 1 means that the border is a single line.
    COLORREF left0, left1, right0, right1, top0, top1, bottom0, bottom1;
  };
  const Case cases[] = {
      {GB_REGULAR, G, L, G, L, G, L, G, L},      {GB_RAISED, W, L, G, L, W, L, G, L},
      {GB_LOWERED, G, L, W, L, G, L, W, L},      {GB_RAISEDINSET, W, G, G, W, W, G, G, W},
      {GB_LOWEREDINSET, G, W, W, G, G, W, W, G},
  };
  // The caption is still empty here, so the top edge lies at a third of the empty text's band, and
  // x = 100 is clear of the small gap at the left.
  const int t = band("") / 3;
  for (const Case& c : cases) {
    set(GP_BORDERTYPE, c.type);
    SCOPED_TRACE(c.type);
    EXPECT_EQ(pixel(0, 50), c.left0);
    EXPECT_EQ(pixel(1, 50), c.left1);
    EXPECT_EQ(pixel(kW - 1, 50), c.right0);
    EXPECT_EQ(pixel(kW - 2, 50), c.right1);
    EXPECT_EQ(pixel(100, t), c.top0);
    EXPECT_EQ(pixel(100, t + 1), c.top1);
    EXPECT_EQ(pixel(100, kH - 1), c.bottom0);
    EXPECT_EQ(pixel(100, kH - 2), c.bottom1);
  }
}

TEST_F(GroupTest, FontArrivesAsSetFont) {
  set_text(GP_CAPTION, "Group");
  const int before = band();
  set(22, 24);  // FontSize
  HFONT font = data()->font;
  ASSERT_NE(font, 0);
  // WM_GETFONT has to answer the same font that the group box measures and paints with.
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), font);
  const int th = band();
  EXPECT_GT(th, before);
  EXPECT_EQ(pixel(150, th / 3), kGrey);
  // The edge has moved down with the taller text, and the row above it is background.
  EXPECT_EQ(pixel(150, th / 3 - 1), kLight);

  RECT r{};
  idle();
  // Leaves nothing to repaint, so an update region found below can come from WM_SETFONT alone. Its
  // last parameter decides: 0 stores the font without a repaint, 1 asks for one.
  ValidateRect(hwnd(), nullptr);
  SendMessage(hwnd(), WM_SETFONT, font, 0);
  EXPECT_FALSE(GetUpdateRect(hwnd(), &r, FALSE));
  SendMessage(hwnd(), WM_SETFONT, font, 1);
  EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE));
}

TEST_F(GroupTest, OwnPropertiesRepaint) {
  const std::pair<int, int64_t> changes[] = {{GP_BACKCOLOR, 0x123456}, {GP_FORECOLOR, 0x123456},
                                             {GP_ALIGNMENT, 2},        {GP_BORDERCOLOR, 0x123456},
                                             {GP_BORDERTYPE, 1},       {GP_TEXTPOSITION, 1}};
  for (auto [prop, value] : changes) {
    // Done anew for each property, so that one property's repaint cannot pass for the next one's.
    idle();
    ValidateRect(hwnd(), nullptr);
    set(prop, value);
    RECT r{};
    EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE)) << "property " << prop;
  }
  idle();
  ValidateRect(hwnd(), nullptr);
  // The caption is set as text and so stands apart from the loop, but it must repaint just the
  // same.
  set_text(GP_CAPTION, "New");
  RECT r{};
  EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE));
}

}  // namespace
}  // namespace group_test
