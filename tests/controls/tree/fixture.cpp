#include "fixture.h"

namespace tree_test {

void TreeTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXTREE.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    if (on_event) on_event(ev);
    std::string s = ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      const vbx::EventParam& p = ev.params[i];
      if (i) s += ",";
      if (p.type == EVPARAM_STRING) s += "\"" + p.text + "\"";
      else if (p.integer) s += std::to_string(*p.integer);
      else s += std::to_string(p.raw);
    }
    events_.push_back(s + ")");
  });
  form_ = vbx::create_form("tree test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  tree_ = make(10, 10, 200, 200);
  idle();
  events_.clear();
}

void TreeTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL TreeTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxTREE", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

void TreeTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : tree_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

void TreeTest::set_text(int prop, const std::string& s, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : tree_, prop, vbx::Value::of(s));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t TreeTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : tree_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

std::string TreeTest::get_text(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : tree_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.text;
}

void TreeTest::add(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    size_t depth = t.find_first_not_of('>');
    set_text(TP_ADDNODE, t.substr(depth));
    if (depth) set(TP_LEVEL, static_cast<int64_t>(depth + 1));
  }
}

std::vector<TREENODE> TreeTest::nodes(HCTL c) {
  TreeData* d = data(c);
  std::vector<TREENODE> out;
  if (!d->hNodes) return out;
  auto* n = static_cast<TREENODE*>(GlobalLock(d->hNodes));
  if (!n) return out;
  out.assign(n, n + d->listCount);
  GlobalUnlock(d->hNodes);
  return out;
}

std::vector<std::string> TreeTest::events() {
  std::vector<std::string> out;
  out.swap(events_);
  return out;
}

COLORREF TreeTest::pixel(int x, int y, HCTL c) {
  idle();
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

void TreeTest::click(int x, int y, UINT modifier) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  if (modifier) w16_key_down(modifier, 0, 0);
  w16_mouse_down(pt.x, pt.y);
  w16_mouse_up(pt.x, pt.y);
  idle();
  if (modifier) w16_key_up(modifier, 0);
  idle();
}

void TreeTest::dblclick(int x, int y) {
  idle();
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  for (int i = 0; i < 2; ++i) {
    w16_mouse_down(pt.x, pt.y);
    w16_mouse_up(pt.x, pt.y);
  }
  idle();
}

void TreeTest::key(UINT vk) {
  idle();
  if (GetFocus() != hwnd()) SetFocus(hwnd());
  idle();
  w16_key_down(vk, 0, 0);
  w16_key_up(vk, 0);
  idle();
}

void TreeTest::scroll(WORD code, int pos) {
  TreeData* d = data();
  SendMessage(hwnd(), WM_VSCROLL, code, MAKELPARAM(pos, d->scrollBar));
  idle();
}

}  // namespace tree_test
