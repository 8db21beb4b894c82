// The per-control module: start and end counting, the About popup class, the
// "(About)" property's text and popup guard.
#include "fixture.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <vxtest/pictures.h>

namespace frame_test {
namespace {

using StateFn = void (*)(int16_t[4]);
using CtlProcFn = LRESULT (*)(HCTL, HWND, WORD, WPARAM, LPARAM);

struct State {
  int16_t instance, count, registered, open;
};

class FrameTest : public HostTest {
 protected:
  State state(const char* file) {
    int16_t s[4] = {-1, -1, -1, -1};
    if (auto fn = entry<StateFn>(file, "TESTFRAMESTATE")) fn(s);
    return {s[0], s[1], s[2], s[3]};
  }
  bool class_registered(const char* file, const char* cls) {
    WNDCLASS wc;
    return GetClassInfo(GetModuleHandle(file), cls, &wc) != 0;
  }
  std::string class_name(HWND w) {
    char buf[64] = {};
    GetClassName(w, buf, sizeof buf);
    return buf;
  }
};

TEST_F(FrameTest, DesignTimeLoadRegistersThePopupClassAndRunTimeDoesNot) {
  load(kIconLib);  // run time
  EXPECT_FALSE(class_registered(kIconLib, "vxPOPUP"));
  EXPECT_EQ(state(kIconLib).registered, 0);

  vbx::set_mode(HOSTMODE_DESIGN);
  HINSTANCE inst = load(kBitmapLib);
  WNDCLASS wc;
  ASSERT_TRUE(GetClassInfo(inst, "vxABOUT", &wc));
  EXPECT_EQ(reinterpret_cast<void*>(wc.lpfnWndProc), reinterpret_cast<void*>(GetProcAddress(inst, "ABOUTPOPUPWNDPROC")));
  EXPECT_EQ(wc.style, 0);
  const State s = state(kBitmapLib);
  EXPECT_EQ(s.instance, static_cast<int16_t>(inst));  // LibMain kept the instance
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.registered, 1);
}

TEST_F(FrameTest, InitAndTermCountAndUnregisterOnlyAtZero) {
  // Driven directly, without a host published: HOSTREGISTERMODEL answers 0.
  vbx::shutdown();
  HINSTANCE inst = LoadLibrary(kBitmapLib);
  ASSERT_GE(inst, HINSTANCE_ERROR);
  auto init = entry<VBINITCCPROC>(kBitmapLib, "VBINITCC");
  auto term = entry<VBTERMCCPROC>(kBitmapLib, "VBTERMCC");
  ASSERT_TRUE(init && term);
  EXPECT_EQ(state(kBitmapLib).count, 0);

  EXPECT_EQ(init(0x300, 1), 0);  // run time: no class; no host, so no model either
  EXPECT_EQ(state(kBitmapLib).count, 1);
  EXPECT_FALSE(class_registered(kBitmapLib, "vxABOUT"));
  init(0x300, 0);  // design time: registers
  init(0x300, 0);  // again: nothing more
  EXPECT_EQ(state(kBitmapLib).count, 3);
  EXPECT_TRUE(class_registered(kBitmapLib, "vxABOUT"));

  term();
  term();
  EXPECT_TRUE(class_registered(kBitmapLib, "vxABOUT"));
  term();
  EXPECT_EQ(state(kBitmapLib).count, 0);
  EXPECT_FALSE(class_registered(kBitmapLib, "vxABOUT"));
  EXPECT_EQ(state(kBitmapLib).registered, 1);  // the flag stays: a later design-time start registers nothing
  init(0x300, 0);
  EXPECT_FALSE(class_registered(kBitmapLib, "vxABOUT"));
  term();
  FreeLibrary(inst);
}

TEST_F(FrameTest, TermWithoutRegistrationUnregistersNothing) {
  // Another library's class of the same name stays when this one never registered it.
  vbx::shutdown();
  HINSTANCE inst = LoadLibrary(kIconLib);
  ASSERT_GE(inst, HINSTANCE_ERROR);
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = inst;
  wc.lpszClassName = "vxPOPUP";
  ASSERT_TRUE(RegisterClass(&wc));
  auto init = entry<VBINITCCPROC>(kIconLib, "VBINITCC");
  auto term = entry<VBTERMCCPROC>(kIconLib, "VBTERMCC");
  init(0x300, 1);
  term();
  EXPECT_TRUE(class_registered(kIconLib, "vxPOPUP"));
  UnregisterClass("vxPOPUP", inst);
  FreeLibrary(inst);
}

TEST_F(FrameTest, FailedClassRegistrationFailsInitAndKeepsTheCount) {
  vbx::shutdown();
  HINSTANCE inst = LoadLibrary(kIconLib);
  ASSERT_GE(inst, HINSTANCE_ERROR);
  auto init = entry<VBINITCCPROC>(kIconLib, "VBINITCC");
  auto term = entry<VBTERMCCPROC>(kIconLib, "VBTERMCC");
  w16_fail_next("RegisterClass", 1);
  EXPECT_EQ(init(0x300, 0), 0);
  EXPECT_EQ(state(kIconLib).count, 1);
  EXPECT_EQ(state(kIconLib).registered, 0);
  EXPECT_FALSE(class_registered(kIconLib, "vxPOPUP"));
  init(0x300, 0);  // the next design-time start registers it
  EXPECT_TRUE(class_registered(kIconLib, "vxPOPUP"));
  term();
  term();
  EXPECT_FALSE(class_registered(kIconLib, "vxPOPUP"));
  FreeLibrary(inst);
}

// A stand-in host that records the operations a library calls.
std::vector<WORD> g_ops;
WORD g_version_answer = 0;
intptr_t g_picture_arg = 0;
intptr_t g_flags_args[3] = {};
intptr_t recording_dispatch(WORD op, const intptr_t* args) {
  g_ops.push_back(op);
  if (op == HOSTOP_SETCONTROLFLAGS) std::copy(args, args + 3, g_flags_args);
  if (op == HOSTOP_GETPICTURE || op == HOSTOP_GETPICTUREEX) g_picture_arg = args[0];
  if (op == HOSTOP_VERSION) return g_version_answer;
  if (op == HOSTOP_GETPICTURE || op == HOSTOP_GETPICTUREEX) {
    reinterpret_cast<PICTUREINFO*>(args[1])->type = PICTYPE_BITMAP;
  }
  return 0;
}

TEST_F(FrameTest, HostVersionFromTheOffsetWordOrTheHost) {
  vbx::shutdown();
  HINSTANCE inst = LoadLibrary(kBitmapLib);
  ASSERT_GE(inst, HINSTANCE_ERROR);
  auto proc = entry<CtlProcFn>(kBitmapLib, "TESTCTLPROC");
  void* ds = w16_task_data_segment();
  struct Row {
    WORD offset_word, host_answer;
    std::vector<WORD> ops;  // what a picture check calls
  };
  const Row rows[] = {
      {HOSTDISPATCH_V1_OFFSET, 0x300, {HOSTOP_GETPICTURE}},  // first-version entry: the host is not asked
      {0, 0x100, {HOSTOP_VERSION, HOSTOP_GETPICTURE}},
      {0, 0x200, {HOSTOP_VERSION, HOSTOP_GETPICTUREEX, HOSTOP_SETCONTROLFLAGS, HOSTOP_SETCONTROLFLAGS}},
  };
  for (const Row& row : rows) {
    hostdispatch_publish(ds, recording_dispatch, row.offset_word);
    g_ops.clear();
    g_version_answer = row.host_answer;
    EXPECT_EQ(proc(0x12345678, 0, HM_CHECKPROPERTY, TESTPROP_PICTURE, 0x55), 0);
    EXPECT_EQ(g_ops, row.ops) << "offset word " << row.offset_word << " host " << row.host_answer;
    EXPECT_EQ(g_picture_arg, 0x55);
  }
  // The last call above: control handle whole, mask 4, value 4 (a bitmap).
  EXPECT_EQ(g_flags_args[0], 0x12345678);
  EXPECT_EQ(g_flags_args[1], 4);
  EXPECT_EQ(g_flags_args[2], 4);
  hostdispatch_publish(ds, nullptr, 0);
  FreeLibrary(inst);
}

TEST_F(FrameTest, AboutTextIsANewHostString) {
  load(kBitmapLib);
  HCTL c = make("vxTEST", 0, 0, 20, 20);
  const size_t strings = vbx::counts().strings;
  EXPECT_EQ(vbx::property_text(c, TESTPROP_ABOUT), "Click on '...' for the About box");
  EXPECT_EQ(vbx::property_text(c, TESTPROP_BORDERTYPE), "");
  EXPECT_EQ(vbx::counts().strings, strings);
}

TEST_F(FrameTest, OneAboutPopupPerLibrary) {
  vbx::set_mode(HOSTMODE_DESIGN);
  load(kBitmapLib);
  load(kIconLib);
  auto proc = entry<CtlProcFn>(kBitmapLib, "TESTCTLPROC");
  auto proc_i = entry<CtlProcFn>(kIconLib, "TESTCTLPROC");
  ASSERT_TRUE(proc && proc_i);
  HCTL a = make("vxTEST", 0, 0, 20, 20), b = make("vxTEST", 30, 0, 20, 20), i = make("vxTESTI", 60, 0, 20, 20);
  auto popup = [](CtlProcFn p, HCTL c) {
    return static_cast<HWND>(p(c, vbx::control_window(c), HM_PROPERTYPOPUP, TESTPROP_ABOUT, 0));
  };

  HWND first = popup(proc, a);
  ASSERT_NE(first, 0);
  EXPECT_EQ(class_name(first), "vxABOUT");
  EXPECT_FALSE(IsWindowVisible(first));
  EXPECT_EQ(GetParent(first), 0);
  EXPECT_EQ(state(kBitmapLib).open, 1);
  EXPECT_EQ(popup(proc, a), 0);  // a second press before the first box is closed
  EXPECT_EQ(popup(proc, b), 0);  // from any control of the library

  HWND other = popup(proc_i, i);  // another library has its own guard and class name
  ASSERT_NE(other, 0);
  EXPECT_EQ(class_name(other), "vxPOPUP");

  DestroyWindow(first);
  EXPECT_EQ(state(kBitmapLib).open, 0);
  HWND again = popup(proc, b);
  EXPECT_NE(again, 0);
  DestroyWindow(again);
  DestroyWindow(other);
}

TEST_F(FrameTest, PopupThatCannotBeCreatedDoesNotBlockLaterOnes) {
  load(kBitmapLib);  // run time: no popup class
  auto proc = entry<CtlProcFn>(kBitmapLib, "TESTCTLPROC");
  HCTL c = make("vxTEST", 0, 0, 20, 20);
  EXPECT_EQ(proc(c, vbx::control_window(c), HM_PROPERTYPOPUP, TESTPROP_ABOUT, 0), 0);
  EXPECT_EQ(state(kBitmapLib).open, 0);
}

// Every library's "(About)" descriptor and its control procedure, called
// directly with the host's entry wrapped: which of the property messages
// reach HOSTDEFCONTROLPROC.
TEST_F(FrameTest, PropertyMessagesAnsweredByEveryControl) {
  vbx::set_mode(HOSTMODE_DESIGN);
  const HPIC meta = picture(vxtest::write_wmf("m.wmf"));
  const HPIC icon = picture(vxtest::write_ico("i.ico", 32, [](int, int) { return COLORREF(0xFF); }));
  const std::set<std::string> icon_libs = {"VXTEXT.VBX", "VXPUSH.VBX", "VXDATA.VBX", "VXSCHED.VBX",
                                           "VXMOVE.VBX", "VXCLIP.VBX", "VXTESTI.VBX"};
  int refusals = 0;
  each_control([&](const Library& lib, const std::string&, HCTL c, const vbx::Counts&) {
    const CONTROLMODEL* m = vbx::control_model(c);
    ASSERT_TRUE(m && m->ctlproc && m->properties);
    // The form effects leave the picture test to the host.
    const bool passes_checks = std::string(lib.file) == "VXFRMFX.VBX";
    const bool takes_icons = icon_libs.count(lib.file) == 1;
    HWND hwnd = vbx::control_window(c);
    vxtest::PassedOnScope on;
    std::vector<WORD>& passed = on.passed;
    int about = -1, other = -1;
    for (int i = 0; m->properties[i]; ++i) {
      const PROPERTYDESC* p = m->properties[i];
      const bool is_about = !IS_STDENTRY(p) && std::strcmp(p->name, "(About)") == 0;
      if (is_about) {
        about = i;
        EXPECT_EQ(p->flags, DWORD(PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | 0x1000));
        EXPECT_EQ(p->dataOffset, 0);
      } else if (other < 0) {
        other = i;
      }
      DWORD slot = 0;
      EXPECT_EQ(m->ctlproc(c, hwnd, HM_GETPROPERTYTEXT, i, reinterpret_cast<LPARAM>(&slot)), 0) << i;
      EXPECT_EQ(slot != 0, is_about) << i;
      if (slot) {
        const intptr_t args[] = {static_cast<intptr_t>(slot), 0};
        vxtest::PassedOnScope::host(HOSTOP_FREESTRING, args);
      }
      // A metafile is refused for a picture property and accepted for any other.
      const bool is_picture = !IS_STDENTRY(p) && (p->flags & 0xFF) == PROPTYPE_PICTURE;
      const WORD refused = is_picture && !passes_checks ? 32000 : 0;
      refusals += refused != 0;
      EXPECT_EQ(m->ctlproc(c, hwnd, HM_CHECKPROPERTY, i, meta), refused) << i;
      EXPECT_EQ(passed, passes_checks ? std::vector<WORD>{HM_CHECKPROPERTY} : std::vector<WORD>{}) << i;
      passed.clear();
      // An icon only in the libraries that take icons.
      const WORD icon_refused = is_picture && !passes_checks && !takes_icons ? 32000 : 0;
      EXPECT_EQ(m->ctlproc(c, hwnd, HM_CHECKPROPERTY, i, icon), icon_refused) << i;
      passed.clear();
    }
    EXPECT_GE(about, 0);
    EXPECT_GE(other, 0);
    m->ctlproc(c, hwnd, HM_PROPERTYPOPUP, other, 0);  // any property but "(About)" goes on
    EXPECT_EQ(passed, std::vector<WORD>{HM_PROPERTYPOPUP});
  });
  EXPECT_GE(refusals, 15);  // at least one picture property in each of the fifteen checking libraries
}

// What every control answers alike: host messages that it does not act on go
// to HOSTDEFCONTROLPROC, the drag messages after the control's work (also
// without a DRAGINFO); WM_SETFONT and WM_GETFONT; WM_ERASEBKGND is answered 1
// by every painting control but the splitter, the animated picture and the
// clip, which pass it on; a paint goes into WM_PAINT's device context and
// deletes the GDI objects that it creates.
TEST_F(FrameTest, SharedAnswersOfEveryControl) {
  vbx::set_mode(HOSTMODE_RUN);
  const std::vector<std::string> passes_erase = {"vxSPLIT", "vxMOVE", "vxCLIP"};
  // Controls that paint no window of their own (the form effects paint their
  // target), and the test controls.
  const std::vector<std::string> no_paint = {"vxTIPS", "vxMENU", "vxFILE", "vxFONT", "vxCOLOR",
                                             "vxFORMFX", "vxTEST", "vxTESTI", "vxBOUND"};
  each_control([&](const Library&, const std::string& cls, HCTL c, const vbx::Counts&) {
    const CONTROLMODEL* m = vbx::control_model(c);
    HWND hwnd = vbx::control_window(c);
    vxtest::PassedOnScope on;
    std::vector<WORD>& passed = on.passed;
    HFONT font = 0;
    for (WORD msg : {WORD(HM_LOADED), WORD(HM_DRAGOVER), WORD(HM_DRAGDROP)}) {
      m->ctlproc(c, hwnd, msg, 0, 0);
      EXPECT_EQ(passed, std::vector<WORD>{msg}) << std::hex << msg;
      passed.clear();
    }
    if (cls != "vxTREE") {  // the one control with methods
      METHODARGS args{};
      m->ctlproc(c, hwnd, HM_METHOD, HMETHOD_CLEAR, reinterpret_cast<LPARAM>(&args));
      EXPECT_EQ(passed, std::vector<WORD>{HM_METHOD});
      passed.clear();
    }
    // A control with the standard font properties keeps the font that
    // WM_SETFONT hands it, answers it to WM_GETFONT and never deletes it.
    bool has_font = false;
    for (int i = 0; m->properties[i]; ++i)
      has_font |= IS_STDENTRY(m->properties[i]) && STDENTRY_CODE(m->properties[i]) == STDPROP_FONTNAME;
    if (has_font) {
      LOGFONT lf{};
      lf.lfHeight = 13;
      std::strcpy(lf.lfFaceName, "Helv");
      font = CreateFontIndirect(&lf);
      m->ctlproc(c, hwnd, WM_SETFONT, static_cast<WPARAM>(font), 0);
      EXPECT_EQ(static_cast<HFONT>(m->ctlproc(c, hwnd, WM_GETFONT, 0, 0)), font);
      passed.clear();
    }
    if (std::find(no_paint.begin(), no_paint.end(), cls) == no_paint.end()) {
      HDC dc = GetDC(hwnd);
      const LRESULT r = m->ctlproc(c, hwnd, WM_ERASEBKGND, static_cast<WPARAM>(dc), 0);
      ReleaseDC(hwnd, dc);
      if (std::find(passes_erase.begin(), passes_erase.end(), cls) != passes_erase.end()) {
        EXPECT_EQ(passed, std::vector<WORD>{WM_ERASEBKGND});
      } else {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(passed, std::vector<WORD>{});
      }
      passed.clear();
      // The paint goes into the device context that WM_PAINT carries, but
      // the text's and the animated picture's, which paint through BeginPaint.
      {
        const HDC screen = GetDC(hwnd);
        const HDC mem = CreateCompatibleDC(screen);
        const HBITMAP bits = CreateCompatibleBitmap(screen, 40, 40);
        const HGDIOBJ old = SelectObject(mem, bits);
        const RECT all = {0, 0, 40, 40};
        const HBRUSH sentinel = CreateSolidBrush(0x00123456);
        FillRect(mem, &all, sentinel);
        DeleteObject(sentinel);
        if (cls == "vxCLIP") {  // without a picture only its border shows
          EXPECT_TRUE(vbx::set_property(c, vbx::property_number(c, "BorderType"), vbx::Value::of(0)));
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        m->ctlproc(c, hwnd, WM_PAINT, static_cast<WPARAM>(mem), 0);
        bool painted = false;
        for (int y = 0; y < 40 && !painted; ++y)
          for (int x = 0; x < 40 && !painted; ++x) painted = GetPixel(mem, x, y) != 0x00123456;
        EXPECT_EQ(painted, cls != "vxTEXT" && cls != "vxMOVE");
        SelectObject(mem, old);
        DeleteObject(bits);
        DeleteDC(mem);
        ReleaseDC(hwnd, screen);
        passed.clear();
      }
      // A paint into the message's device context deletes what it creates.
      // The first one may leave the host's WM_CTLCOLOR brush of the control
      // (and the slider's background bitmap), which the next paints reuse.
      dc = GetDC(hwnd);
      m->ctlproc(c, hwnd, WM_PAINT, static_cast<WPARAM>(dc), 0);
      const unsigned objects = w16_gdi_object_count();
      m->ctlproc(c, hwnd, WM_PAINT, static_cast<WPARAM>(dc), 0);
      EXPECT_EQ(w16_gdi_object_count(), objects);
      ReleaseDC(hwnd, dc);
      passed.clear();
    }
    if (font) {
      EXPECT_TRUE(vbx::destroy_control(c));
      LOGFONT back{};
      EXPECT_GT(GetObject(font, sizeof back, &back), 0);
      DeleteObject(font);
      font = 0;
    }
  });
}

// Every control frees the strings and releases the pictures of its own
// properties and its caption when it is destroyed: none is left with the host.
TEST_F(FrameTest, DestroyedControlsLeaveNoStringsOrPictures) {
  vbx::set_mode(HOSTMODE_RUN);
  const HPIC bmp = picture(vxtest::write_bmp(8, 8, [](int, int) { return COLORREF(0x0000FF); }));
  each_control([&](const Library&, const std::string& cls, HCTL c, const vbx::Counts& start) {
    if (cls.rfind("vxTEST", 0) == 0 || cls == "vxBOUND") return;  // the test controls keep theirs
    const CONTROLMODEL* m = vbx::control_model(c);
    int strings = 0, pictures = 0;
    for (int i = 0; m->properties[i]; ++i) {
      const PROPERTYDESC* p = m->properties[i];
      if (IS_STDENTRY(p) || (p->flags & PROPF_ARRAY) || !(p->flags & PROPF_SETMSG)) continue;
      const DWORD type = p->flags & 0xFF;
      if (type == PROPTYPE_STRING && std::strcmp(p->name, "(About)") != 0) {
        strings += static_cast<bool>(vbx::set_property(c, i, vbx::Value::of(std::string("a,b|c;1"))));
      } else if (type == PROPTYPE_PICTURE) {
        pictures += static_cast<bool>(vbx::set_property(c, i, vbx::Value::of(static_cast<int64_t>(bmp))));
      }
    }
    SendMessage(vbx::control_window(c), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caption"));
    EXPECT_TRUE(vbx::destroy_control(c));
    const vbx::Counts end = vbx::counts();
    EXPECT_EQ(end.strings, start.strings) << strings << " strings set";
    EXPECT_EQ(end.texts, start.texts);
    EXPECT_EQ(vbx::picture_refs(bmp), 1) << pictures << " pictures set";
  });
}

}  // namespace
}  // namespace frame_test
