/*
 * Starts the platform and the host once for the whole test program, and gives each test a form of
 * its own with the test library loaded. Events are turned into text in events_ as they arrive,
 * while the library keeps a log of its own that log() and clear_log() reach through its exports.
 * TearDown undoes the set-up and then checks that the host's counts are back to zero, so a test
 * that leaks a control, string or picture fails there.
 */
#include "fixture.h"

#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace host_test {

namespace {

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    w16_start_program(W16_MODULE_RESOURCES, "");
    vbx::start();
  }
  void TearDown() override { vbx::shutdown(); }
};

// Registered while globals are initialised, before the tests run; the framework takes ownership of
// the object.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

std::string write_bmp(const std::string& name, int w, int h, int bits, COLORREF rgb) {
  return vxtest::write_bmp(name, w, h, bits, rgb);
}

std::string write_ico(const std::string& name) { return vxtest::write_ico(name, 16, 0x000000FF); }

void HostTest::SetUp() {
  std::string err;
  ASSERT_TRUE(vbx::load_library(kLib, &err)) << err;
  vbx::set_mode(HOSTMODE_RUN);
  form_ = vbx::create_form("test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  pump();
  // Drops what loading and showing the form logged, so a test starts with an empty log.
  clear_log();
  vbx::set_event_handler([this](vbx::Event& ev) {
    std::string s = vbx::control_name(ev.control) + "." + ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      const vbx::EventParam& p = ev.params[i];
      if (i) s += ",";
      // A parameter without a value pointer is shown as 0.
      if (p.type == EVPARAM_INTEGER) s += std::to_string(p.integer ? *p.integer : 0);
      else if (p.type == EVPARAM_LONG) s += std::to_string(p.long_value ? *p.long_value : 0);
      else s += "\"" + p.text + "\"";
    }
    events_.push_back(s + ")");
    // Runs after the text is stored, so changes it makes to the parameters do not show in events_.
    if (on_event_) on_event_(ev);
  });
}

void HostTest::TearDown() {
  // The handler captures this fixture and must not run for events fired while the form is
  // destroyed.
  vbx::set_event_handler(nullptr);
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  pump();
  // The test's own picture references have to go before the counts are read, or they would show up
  // as leaks.
  for (HPIC p : pictures_) vbx::free_picture(p);
  vbx::Counts n = vbx::counts();
  EXPECT_EQ(n.controls, 0u);
  EXPECT_EQ(n.strings, 0u);
  EXPECT_EQ(n.texts, 0u);
  EXPECT_EQ(n.pictures, 0u);
  vbx::unload_library(kLib);
}

HCTL HostTest::make(const std::string& name, int x, int y, int w, int h) {
  std::string err;
  HCTL c = vbx::create_control(kClass, name, form_, x, y, w, h, &err);
  EXPECT_NE(c, 0u) << err;
  return c;
}

void HostTest::pump() { w16_run_until_idle(); }

std::string HostTest::log() {
  // Looked up at each call, so nothing stale is held once the library is unloaded; without the
  // export the log reads as empty.
  auto proc = reinterpret_cast<HOSTTLOGPROC>(GetProcAddress(GetModuleHandle(kLib), "HOSTT_LOG"));
  return proc ? proc() : "";
}

void HostTest::clear_log() {
  auto proc = reinterpret_cast<HOSTTCLEARPROC>(GetProcAddress(GetModuleHandle(kLib), "HOSTT_CLEAR"));
  if (proc) proc();
}

vbx::Value HostTest::get(HCTL c, int prop) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.text;
  return v;
}

}  // namespace host_test
