// The font dialog and EnumFonts: the start from a LOGFONT (size rounding), the
// answered LOGFONT, point size and colour, effects, the hook and Help.

#include <cstring>

#include "cdtest.h"

namespace cdtest {
namespace {

// Collects the fonts EnumFonts reports and drives the font dialog from a start LOGFONT to its
// answer. The callbacks reach their results through the data argument, and their return value
// decides whether the enumeration goes on. The dialog tests share `lf` and `cf`: the fixture fills
// them, queued steps read and change the controls during ChooseFont, and the checks follow the
// call. Sizes are points in the dialog and negative pixel heights in the LOGFONT, with 96 dots to
// the inch, so 12 points are -16.
int CALLBACK count_font(const LOGFONT* lf, const TEXTMETRIC* tm, int type, LPARAM data) {
  auto* v = reinterpret_cast<std::vector<std::string>*>(data);
  // Builds entries such as "MS Sans Serif 11 400 r": face, height without internal leading, weight
  // with an i for italic, then r for raster or t for other types.
  v->push_back(std::string(lf->lfFaceName) + " " + std::to_string(tm->tmHeight - tm->tmInternalLeading) + " " +
               std::to_string(lf->lfWeight) + (lf->lfItalic ? "i" : "") + (type == RASTER_FONTTYPE ? " r" : " t"));
  // Nonzero asks for the next font. The cap of 100 ends a run that would not stop by itself.
  return v->size() < 100;
}

// Counts its call before it ends the enumeration, so a count of 1 proves that 0 is obeyed at once.
int CALLBACK stop_at_once(const LOGFONT*, const TEXTMETRIC*, int, LPARAM data) {
  ++*reinterpret_cast<int*>(data);
  return 0;
}

TEST(EnumFontsTest, FacesSizesAndStyles) {
  HDC dc = GetDC(0);
  std::vector<std::string> faces, sans, arial;
  // Without a face name each face is reported once. The answer is the callback's last return
  // value, here 1 from `size() < 100`.
  EXPECT_EQ(EnumFonts(dc, nullptr, count_font, LPARAM(&faces)), 1);
  ASSERT_EQ(faces.size(), 7u);
  std::vector<std::string> names;
  // Cuts the entry at the space before its first digit: in "Arial 16 ..." the digit is at 6, so 5
  // characters stay. This needs face names without digits.
  for (auto& f : faces) names.push_back(f.substr(0, f.find_first_of("0123456789") - 1));
  EXPECT_EQ(names, (std::vector<std::string>{"Arial", "Courier New", "Fixedsys", "MS Sans Serif", "System", "Terminal",
                                             "Times New Roman"}));
  // The name matches without case, and a raster face comes once for each size it has.
  EnumFonts(dc, "ms sans serif", count_font, LPARAM(&sans));
  EXPECT_EQ(sans, (std::vector<std::string>{"MS Sans Serif 11 400 r", "MS Sans Serif 13 400 r", "MS Sans Serif 16 400 r",
                                            "MS Sans Serif 18 400 r", "MS Sans Serif 24 400 r",
                                            "MS Sans Serif 32 400 r"}));
  EnumFonts(dc, "Arial", count_font, LPARAM(&arial));
  // An outline face comes once for each style, bold italic last.
  ASSERT_EQ(arial.size(), 4u);
  EXPECT_NE(arial[3].find("700i t"), std::string::npos) << arial[3];
  int calls = 0;
  EXPECT_EQ(EnumFonts(dc, nullptr, stop_at_once, LPARAM(&calls)), 0);
  EXPECT_EQ(calls, 1);
  // With no such face the callback is not called, so the answer is 0.
  EXPECT_EQ(EnumFonts(dc, "No Such Face", count_font, LPARAM(&arial)), 0);
  EXPECT_EQ(EnumFonts(dc, nullptr, nullptr, 0), 0);
  ReleaseDC(0, dc);
}

// Colours the dialog, its buttons and its labels, and returns 0 for the rest so that the dialog
// handles it. Lists and edit fields keep their usual colours.
UINT CALLBACK font_hook(HWND, UINT m, WPARAM wp, LPARAM lp) {
  // Made at the first call and used again for each later message.
  static HBRUSH brush = CreateSolidBrush(RGB(192, 224, 255));
  if (m == WM_CTLCOLOR && (HIWORD(lp) == CTLCOLOR_DLG || HIWORD(lp) == CTLCOLOR_BTN || HIWORD(lp) == CTLCOLOR_STATIC)) {
    SetBkColor(HDC(wp), RGB(192, 224, 255));
    return brush;
  }
  return 0;
}

class FontDialogs : public Fixture {
 protected:
  LOGFONT lf{};
  CHOOSEFONT cf{};
  void SetUp() override {
    Fixture::SetUp();
    // Negative means the height of the characters without internal leading: 13 * 72 / 96 = 9.75
    // points.
    lf.lfHeight = -13;
    lf.lfWeight = 700;
    std::strcpy(lf.lfFaceName, "System");
    // The Win16 size of CHOOSEFONT; the call checks it exactly.
    cf.lStructSize = 46;
    cf.hwndOwner = owner;
    cf.lpLogFont = &lf;
    cf.rgbColors = RGB(0, 0, 128);
    // CF_INITTOLOGFONTSTRUCT makes `lf` the start of the dialog, and CF_EFFECTS brings in the
    // colour and the underline.
    cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    cf.lpfnHook = font_hook;
  }
  // Read as 16 signed bits, so a list with nothing selected gives -1.
  static int selected(HWND d, int id) { return int16_t(SendDlgItemMessage(d, id, CB_GETCURSEL, 0, 0)); }
};

TEST_F(FontDialogs, StartsFromTheLogfontAndAnswersTheChoice) {
  cf.Flags |= CF_SHOWHELP;
  std::string face, size_text, style;
  int color = -1;
  bool help = false;
  drive({[&](HWND d) {
    face = text_of(d, cmb1);
    size_text = text_of(d, cmb3);
    style = text_of(d, cmb2);
    color = selected(d, cmb4);
    help = IsWindowVisible(GetDlgItem(d, pshHelp));
    command(d, pshHelp);
    EXPECT_TRUE(w16_screenshot_window(d, out_path("font").c_str()));
    // Arial, Bold Italic, 12 points, underlined, red.
    SendDlgItemMessage(d, cmb1, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL does not notify the dialog, so each choice made by message is followed by its
    // CBN_SELCHANGE.
    command(d, cmb1, CBN_SELCHANGE);
    SendDlgItemMessage(d, cmb2, CB_SETCURSEL, 3, 0);
    command(d, cmb2, CBN_SELCHANGE);
    // Typed rather than picked, so the size is taken from the text of the field.
    SetDlgItemText(d, cmb3, "12");
    CheckDlgButton(d, chx2, 1);
    SendDlgItemMessage(d, cmb4, CB_SETCURSEL, 9, 0);
    command(d, cmb4, CBN_SELCHANGE);
    command(d, IDOK);
  }});
  ASSERT_TRUE(ChooseFont(&cf));
  EXPECT_EQ(face, "System");
  EXPECT_EQ(size_text, "10");  // -13 at 96 dots per inch is 9.75 points
  EXPECT_EQ(style, "Bold");
  EXPECT_EQ(color, 4);  // Navy
  EXPECT_TRUE(help);
  ASSERT_EQ(help_messages().size(), 1u);
  EXPECT_EQ(help_messages()[0].lp, LPARAM(&cf));
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  // 12 * 96 / 72 = 16, negative for character height.
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  // Counted in tenths of a point.
  EXPECT_EQ(cf.iPointSize, 120);
  EXPECT_EQ(cf.rgbColors, RGB(255, 0, 0));
  EXPECT_EQ(cf.nFontType, UINT(SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE));
}

// Points are height * 72 / 96: 21 gives 15.75 and shows 16, 15 gives 11.25 and shows 11. A raster
// face then moves to a size it has: 11 lies midway between 10 and 12 and takes 10, and 40 gives 30
// points, past the largest size, 24.
TEST_F(FontDialogs, StartSizesRoundToTheNearestPoint) {
  struct Case {
    const char* face;
    int height;
    const char* shown;
  } cases[] = {
      {"Arial", -13, "10"}, {"Arial", -16, "12"}, {"Arial", -21, "16"}, {"Arial", -15, "11"},
      {"MS Sans Serif", -19, "14"}, {"MS Sans Serif", -15, "10"},  // 11: the nearer raster size, the smaller on a tie
      {"MS Sans Serif", -40, "24"},
  };
  for (const Case& c : cases) {
    std::strcpy(lf.lfFaceName, c.face);
    lf.lfHeight = int16_t(c.height);
    std::string shown;
    drive({[&](HWND d) {
      shown = text_of(d, cmb3);
      command(d, IDCANCEL);
    }});
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(shown, c.shown) << c.face << " " << c.height;
  }
  EXPECT_EQ(lf.lfHeight, -40);  // a cancelled dialog leaves the LOGFONT alone
}

TEST_F(FontDialogs, WithoutEffectsNoColourAndBadInputPrompts) {
  // Widened before the inversion, so that the mask keeps the upper flag bits.
  cf.Flags &= ~DWORD(CF_EFFECTS);
  bool color_shown = true;
  std::vector<std::string> sizes;
  drive({[&](HWND d) {
           // Typing a raster face in full offers its sizes.
           SetFocus(GetDlgItem(d, cmb1));
           // Typed key by key, without a selection in the list: the finished name alone must fill
           // the sizes.
           w16_type_text("ms sans serif");
         },
         [&](HWND d) {
           sizes = list_items(GetDlgItem(d, cmb3), true);
           color_shown = IsWindowVisible(GetDlgItem(d, cmb4));
           // Not among the installed faces, so OK prompts and the dialog stays up for the next
           // step.
           SetDlgItemText(d, cmb1, "Wingdings");
           command(d, IDOK);
         },
         [&](HWND d) {
           SetDlgItemText(d, cmb1, "times new roman");
           // The face is right this time, which leaves the size as the reason for the second
           // prompt.
           SetDlgItemText(d, cmb3, "big");
           command(d, IDOK);
         },
         [&](HWND d) {
           // Not in the size list, but an outline face takes it: 9 * 96 / 72 = 12.
           SetDlgItemText(d, cmb3, "9");
           command(d, IDOK);
         }});
  ASSERT_TRUE(ChooseFont(&cf));
  EXPECT_FALSE(color_shown);
  EXPECT_EQ(sizes, (std::vector<std::string>{"8", "10", "12", "14", "18", "24"}));
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(cf.rgbColors, RGB(0, 0, 128));  // not answered without CF_EFFECTS
  ASSERT_EQ(w16_msgbox_count(), 2);
  W16MSGBOXRECORD m{};
  w16_msgbox_record(0, &m);
  EXPECT_NE(std::strstr(m.text, "no font with that name"), nullptr);
}

}  // namespace
}  // namespace cdtest
