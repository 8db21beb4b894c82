// The GoogleTest fixture of a control library driven through the host: the
// host started with the library loaded, a form, the fixture's own control on
// it, every event recorded as text, properties by number, pixels and input.
// A library's fixture derives from it and names its library, class and own
// control: ControlTest({.library = "VXTREE.VBX", .cls = "vxTREE", .w = 200, .h = 200}).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vxtest/host.h"

namespace vxtest {

// What SetUp makes.
struct ControlSetup {
  const char* library = nullptr;     // loaded when set
  const char* cls = nullptr;         // the class that make() creates
  const char* name = "c";            // make()'s default control name
  int x = 10, y = 10, w = 0, h = 0;  // the fixture's own control, made when w > 0
  const char* form = "test";         // the form's caption
  int form_w = 400, form_h = 300;    // and client size
  bool show = true;                  // form and controls shown
};

// While it lives, the messages that a control procedure called directly hands
// on to HOSTDEFCONTROLPROC collect in passed: the host's entry is wrapped.
class PassedOnScope {
 public:
  PassedOnScope() : ds_(w16_task_data_segment()), offset_word_(ds_ ? hostdispatch_offset_word(ds_) : WORD(0)) {
    if (!ds_) return;
    host_ = hostdispatch_read(ds_);
    seen_ = &passed;
    hostdispatch_publish(ds_, wrapper, offset_word_);
  }
  ~PassedOnScope() {
    if (!ds_) return;
    hostdispatch_publish(ds_, host_, offset_word_);
    seen_ = nullptr;
  }
  PassedOnScope(const PassedOnScope&) = delete;
  PassedOnScope& operator=(const PassedOnScope&) = delete;
  // A host operation, past the wrapper.
  static intptr_t host(WORD op, const intptr_t* args) { return host_ ? host_(op, args) : 0; }

  std::vector<WORD> passed;

 private:
  static intptr_t wrapper(WORD op, const intptr_t* args) {
    if (op == HOSTOP_DEFCONTROLPROC && seen_) seen_->push_back(static_cast<WORD>(args[2]));
    return host_(op, args);
  }
  void* ds_;
  WORD offset_word_;
  static inline HOSTDISPATCHPROC host_ = nullptr;
  static inline std::vector<WORD>* seen_ = nullptr;
};

class ControlTest : public ::testing::Test {
 protected:
  explicit ControlTest(const ControlSetup& setup) : setup_(setup) {}

  void SetUp() override {
    start_host();
    std::string error;
    if (setup_.library) {
      ASSERT_TRUE(vbx::load_library(setup_.library, &error)) << error;
    }
    vbx::set_event_handler([this](vbx::Event& ev) { handle_event(ev); });
    form_ = make_form(setup_.form, setup_.form_w, setup_.form_h, setup_.show);
    ASSERT_NE(form_, 0);
    if (setup_.w > 0) {
      control_ = make(setup_.x, setup_.y, setup_.w, setup_.h);
      idle();
      events_.clear();
    }
  }
  void TearDown() override {
    stop_host(form_);
    form_ = 0;
  }

  // Loads a library through the host (in the current mode); fails the test on error.
  HINSTANCE load(const char* file) {
    std::string error;
    EXPECT_TRUE(vbx::load_library(file, &error)) << error;
    return GetModuleHandle(file);
  }
  // A control on the form, shown with the form; fails the test on error.
  HCTL make_control(const char* cls, const char* name, int x, int y, int w, int h) {
    std::string error;
    HCTL c = vxtest::make_control(cls, name, form_, x, y, w, h, setup_.show, &error);
    EXPECT_NE(c, 0u) << error;
    return c;
  }
  // A control of the fixture's class.
  // The first takes the fixture's name, further ones generated names (names
  // are unique on a form).
  HCTL make(int x, int y, int w, int h, const char* name = nullptr) {
    const char* n = name ? name : setup_.name;
    if (!name && vbx::find_control(form_, n)) n = "";
    return make_control(setup_.cls, n, x, y, w, h);
  }

  // c, or the fixture's own control for 0.
  HCTL control(HCTL c = 0) const { return c ? c : control_; }
  HWND hwnd(HCTL c = 0) const { return vbx::control_window(control(c)); }
  // The size of the control's window, its frame included.
  SIZE window_size(HCTL c = 0) const {
    RECT r{};
    GetWindowRect(hwnd(c), &r);
    return SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
  }
  // Sets a picture property to the fixture library's MAIN icon.
  void set_icon(int prop, HCTL c = 0) {
    HPIC icon = vbx::picture_from_resource(GetModuleHandle(setup_.library), "MAIN", true);
    ASSERT_NE(icon, 0);
    set(prop, icon, c);
    vbx::free_picture(icon);
  }

  vbx::Status try_set(int prop, int64_t v, HCTL c = 0) {
    return vbx::set_property(control(c), prop, vbx::Value::of(v));
  }
  void set(int prop, int64_t v, HCTL c = 0) {
    vbx::Status st = try_set(prop, v, c);
    EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
  }
  void set_text(int prop, const std::string& s, HCTL c = 0) {
    vbx::Status st = vbx::set_property(control(c), prop, vbx::Value::of(s));
    EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
  }
  int64_t get(int prop, HCTL c = 0) { return get_value(prop, c).number; }
  std::string get_text(int prop, HCTL c = 0) { return get_value(prop, c).text; }

  // Events recorded since the last call.
  std::vector<std::string> events() {
    std::vector<std::string> out;
    out.swap(events_);
    return out;
  }
  void clear_events() { events_.clear(); }
  // Runs for each event before it is recorded.
  std::function<void(vbx::Event&)> on_event;
  // Every event of every control comes here; by default on_event runs and the
  // event is recorded.
  virtual void handle_event(vbx::Event& ev) {
    if (on_event) on_event(ev);
    record(ev);
  }
  void record(const vbx::Event& ev) { events_.push_back(event_text(ev)); }

  void idle() { w16_run_until_idle(); }
  // Runs until idle, then paints the control now.
  void repaint(HCTL c = 0) {
    idle();
    paint(hwnd(c));
    idle();
  }
  // The pixel at a client point of the control, once pending painting is done.
  COLORREF pixel(int x, int y, HCTL c = 0) {
    idle();
    return read_pixel(hwnd(c), x, y);
  }
  // Mouse and keys on the fixture's own control, in its client coordinates.
  void click(int x, int y, UINT modifier = 0) { vxtest::click(hwnd(), x, y, modifier); }
  void dblclick(int x, int y) { vxtest::dblclick(hwnd(), x, y); }
  void drag_to(int x, int y) { vxtest::mouse_move(hwnd(), x, y); }  // a mouse move with the button down
  void release(int x, int y) { vxtest::mouse_up(hwnd(), x, y); }
  void key(UINT vk) { vxtest::key(hwnd(), vk); }

  HWND form_ = 0;
  HCTL control_ = 0;
  std::vector<std::string> events_;

 private:
  vbx::Value get_value(int prop, HCTL c) {
    vbx::Value v;
    vbx::Status st = vbx::get_property(control(c), prop, &v);
    EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
    return v;
  }

  ControlSetup setup_;
};

}  // namespace vxtest
