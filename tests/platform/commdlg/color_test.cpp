// The colour dialog: start colour and custom colours in and out, full open,
// the hook's WM_SIZE and colours, Help.

#include <cstring>

#include "cdtest.h"

namespace cdtest {
namespace {

// State shared between the hook and the tests. The hook is a plain callback that gets no pointer
// of the test's own, so what it records and the settings it obeys (brush, place) pass through this
// one object.
struct HookLog {
  std::vector<UINT> messages;
  LPARAM init_lparam = 0;
  HBRUSH brush = 0;
  int sizes = 0;
  bool place = false;
};
HookLog& hook_log() {
  static HookLog h;
  return h;
}

// Logs each message, then answers WM_CTLCOLOR with the lent brush for the dialog, button and
// static types. Everything else returns 0, which leaves the message to the dialog's own handling.
UINT CALLBACK color_hook(HWND d, UINT m, WPARAM wp, LPARAM lp) {
  HookLog& h = hook_log();
  h.messages.push_back(m);
  if (m == WM_INITDIALOG) h.init_lparam = lp;
  if (m == WM_SIZE) {
    ++h.sizes;
    // The target depends on the count: the first WM_SIZE puts the window at x 10, the second at x
    // 20. SWP_NOSIZE keeps the move from changing the size and so raising a further WM_SIZE.
    if (h.place) SetWindowPos(d, 0, 10 * h.sizes, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  if (m == WM_CTLCOLOR && h.brush) {
    int type = HIWORD(lp);
    if (type == CTLCOLOR_DLG || type == CTLCOLOR_BTN || type == CTLCOLOR_STATIC) {
      SetBkColor(HDC(wp), RGB(255, 208, 96));
      return h.brush;
    }
  }
  return 0;
}

class ColorDialogs : public Fixture {
 protected:
  COLORREF custom[16];
  CHOOSECOLOR cc{};
  void SetUp() override {
    Fixture::SetUp();
    // Assigned in place, so references from hook_log() stay valid while counts and settings of an
    // earlier test are dropped.
    hook_log() = HookLog{};
    // Each entry differs, so a result names its box: entry 1 is 16,239,128, entry 3 is 48,207,128
    // and entry 7 is 112,143,128.
    for (int i = 0; i < 16; ++i) custom[i] = RGB(16 * i, 255 - 16 * i, 128);
    cc.lStructSize = 32;
    cc.hwndOwner = owner;
    cc.rgbResult = RGB(255, 0, 0);
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT;
  }
  static RECT window_rect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
  }
  static POINT client_to_screen(HWND h, int x, int y) {
    POINT p{int16_t(x), int16_t(y)};
    ClientToScreen(h, &p);
    return p;
  }
};

TEST_F(ColorDialogs, BasicColourChosenAndCustomColoursWrittenBack) {
  RECT basic{}, full{};
  // Starts true, so the later check for false also proves that the first step ran.
  bool owner_enabled = true;
  // Steps are queued before ChooseColor because that call returns only once the dialog has closed;
  // locals captured by reference are still alive when the steps run.
  drive({[&](HWND d) {
           basic = window_rect(d);
           owner_enabled = IsWindowEnabled(owner);
           EXPECT_TRUE(w16_screenshot_window(d, out_path("color_basic").c_str()));
           command(d, COLOR_MIX);
         },
         [&](HWND d) {
           full = window_rect(d);
           EXPECT_TRUE(w16_screenshot_window(d, out_path("color_full").c_str()));
           // Red 0, Green 0, Blue 128, then Add to Custom Colors fills the first box.
           SetDlgItemText(d, COLOR_RED, "0");
           SetDlgItemText(d, COLOR_GREEN, "0");
           SetDlgItemText(d, COLOR_BLUE, "128");
           // The edits alone must update these fields. Pure blue lies at two thirds of the 240 hue
           // scale, 160, and the luminance is (128 + 0) * 240 / 510, about 60.
           EXPECT_EQ(text_of(d, COLOR_HUE), "160");
           EXPECT_EQ(text_of(d, COLOR_SAT), "240");
           EXPECT_EQ(text_of(d, COLOR_LUM), "60");
           command(d, COLOR_ADD);
           command(d, IDOK);
         }});
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_FALSE(owner_enabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(cc.rgbResult, RGB(0, 0, 128));
  EXPECT_EQ(custom[0], RGB(0, 0, 128));
  EXPECT_EQ(custom[1], RGB(16, 239, 128));
  EXPECT_GT(full.right - full.left, (basic.right - basic.left) * 3 / 2);
  EXPECT_EQ(full.bottom - full.top, basic.bottom - basic.top);
}

TEST_F(ColorDialogs, HookSizesColoursAndHelp) {
  HookLog& h = hook_log();
  h.place = true;
  h.brush = CreateSolidBrush(RGB(255, 208, 96));
  cc.Flags |= CC_ENABLEHOOK | CC_SHOWHELP;
  cc.lpfnHook = color_hook;
  int sizes_before_show = -1;
  RECT placed{};
  drive({[&](HWND d) {
           placed = window_rect(d);
           sizes_before_show = h.sizes;
           command(d, pshHelp);
           command(d, COLOR_MIX);
         },
         [&](HWND d) {
           EXPECT_TRUE(w16_screenshot_window(d, out_path("color_hook").c_str()));
           // The dialog's background is the hook's brush.
           HDC dc = GetDC(d);
           EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 208, 96));
           ReleaseDC(d, dc);
           command(d, IDCANCEL);
         }});
  custom[3] = 0x123456;
  // Cancel and failure both return FALSE; the extended error of 0 tells that this was a cancel.
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(cc.rgbResult, RGB(255, 0, 0));
  EXPECT_EQ(custom[3], 0x123456u);
  EXPECT_EQ(h.init_lparam, LPARAM(&cc));
  EXPECT_EQ(sizes_before_show, 1);
  // Opening the dialog gives one WM_SIZE and COLOR_MIX the second.
  EXPECT_EQ(h.sizes, 2);
  EXPECT_EQ(placed.left, 10);
  EXPECT_EQ(placed.top, 20);
  ASSERT_EQ(help_messages().size(), 1u);
  EXPECT_EQ(help_messages()[0].lp, LPARAM(&cc));
  W16CDRECORD r{};
  ASSERT_TRUE(w16_commdlg_record(0, &r));
  EXPECT_TRUE(r.help_shown);
  // The second WM_SIZE has moved the window to x 20 by now, so the record is expected to keep the
  // first placement.
  EXPECT_EQ(r.window.left, 10);
  DeleteObject(h.brush);
}

// A point of the dialog given in dialog units, on the screen.
POINT du_point(HWND d, int x, int y) {
  // An empty rectangle with both corners on the point, since MapDialogRect converts rectangles in
  // place.
  RECT r{int16_t(x), int16_t(y), int16_t(x), int16_t(y)};
  MapDialogRect(d, &r);
  POINT p{r.left, r.top};
  ClientToScreen(d, &p);
  return p;
}

TEST_F(ColorDialogs, MouseOnSwatchesSpectrumAndLuminance) {
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  cc.rgbResult = RGB(0, 0, 0);
  struct Seen {
    std::string h, s, l, r, g, b;
  };
  std::vector<Seen> seen;
  // Called at the start of the step after a click, because the click is handled by the dialog's
  // loop only between steps.
  auto read = [&](HWND d) {
    seen.push_back({text_of(d, COLOR_HUE), text_of(d, COLOR_SAT), text_of(d, COLOR_LUM), text_of(d, COLOR_RED),
                    text_of(d, COLOR_GREEN), text_of(d, COLOR_BLUE)});
  };
  auto click = [](HWND d, int x, int y) {
    POINT p = du_point(d, x, y);
    w16_mouse_click(p.x, p.y);
  };
  // Half a column in, and half a row plus one row down: x = 4 + 8 = 12, y = 14 + 7 + 14 = 35. With
  // eight boxes to a row, that is the first box of the second row.
  drive({[&](HWND d) { click(d, 4 + 140 / 16, 14 + 86 / 12 + 86 / 6); },  // basic colour 8: red
         [&](HWND d) {
           read(d);
           click(d, 152, 4);  // the spectrum's top left: hue 0, full saturation
         },
         [&](HWND d) {
           read(d);
           click(d, 284, 4);  // the luminance bar's top: white
         },
         [&](HWND d) {
           read(d);
           // Three whole columns past the middle of the first box: x = 4 + 8 + 52 = 64, y = 116 +
           // 7 = 123.
           click(d, 4 + 140 / 16 + 3 * 140 / 8, 116 + 28 / 4);  // custom colour 3
         },
         [&](HWND d) {
           read(d);
           command(d, IDOK);
         }});
  ASSERT_TRUE(ChooseColor(&cc));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].r + "," + seen[0].g + "," + seen[0].b, "255,0,0");
  EXPECT_EQ(seen[0].h + "," + seen[0].s + "," + seen[0].l, "0,240,120");
  EXPECT_EQ(seen[1].h + "," + seen[1].s, "0,240");
  EXPECT_EQ(seen[2].l + " " + seen[2].r + "," + seen[2].g + "," + seen[2].b, "240 255,255,255");
  EXPECT_EQ(seen[3].r + "," + seen[3].g + "," + seen[3].b, "48,207,128");
  EXPECT_EQ(cc.rgbResult, RGB(48, 207, 128));
}

TEST_F(ColorDialogs, ArrowKeysMoveInTheGrids) {
  // Red is basic colour 8; the basic grid has the focus first.
  std::string rgb;
  int focus = 0;
  drive({[&](HWND) {
           focus = GetDlgCtrlID(GetFocus());
           // Right goes from 8 to 9 and Down adds a row of eight, giving basic colour 17.
           w16_key_press(VK_RIGHT);
           w16_key_press(VK_DOWN);
         },
         [&](HWND d) {
           rgb = text_of(d, COLOR_RED) + "," + text_of(d, COLOR_GREEN) + "," + text_of(d, COLOR_BLUE);
           EXPECT_TRUE(w16_screenshot_window(d, out_path("color_keys").c_str()));
           // Alt+C: the custom colours; Left from the first wraps to the eighth.
           w16_key_down(VK_MENU, 0, 0);
           w16_key_press('C');
           w16_key_up(VK_MENU, 0);
           w16_key_press(VK_LEFT);
           w16_key_press(VK_RETURN);
         }});
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(focus, COLOR_BOX1);
  EXPECT_EQ(rgb, "255,128,64");
  EXPECT_EQ(cc.rgbResult, custom[7]);
}

TEST_F(ColorDialogs, FlagsChooseTheStartingForm) {
  struct Case {
    DWORD flags;
    bool full, mix_enabled;
  } cases[] = {
      {CC_RGBINIT, false, true},
      {CC_RGBINIT | CC_FULLOPEN, true, false},
      {CC_RGBINIT | CC_PREVENTFULLOPEN, false, false},
  };
  for (const Case& c : cases) {
    cc.Flags = c.flags;
    // Both start at values that a step which never ran would leave wrong in at least one check.
    bool mix = false, help = true;
    drive({[&](HWND d) {
      mix = IsWindowEnabled(GetDlgItem(d, COLOR_MIX));
      help = IsWindowVisible(GetDlgItem(d, pshHelp));
      command(d, COLOR_MIX);  // ignored when full open is prevented
      command(d, IDOK);
    }});
    ASSERT_TRUE(ChooseColor(&cc));
    W16CDRECORD r{};
    // Records pile up over the loop's turns, so the newest is the last one.
    ASSERT_TRUE(w16_commdlg_record(w16_commdlg_count() - 1, &r));
    // In the first case the step presses an enabled COLOR_MIX and false is still expected, so
    // full_open stands for the form the dialog started in.
    EXPECT_EQ(bool(r.full_open), c.full) << c.flags;
    EXPECT_EQ(mix, c.mix_enabled) << c.flags;
    EXPECT_FALSE(help);
  }
}

}  // namespace
}  // namespace cdtest
