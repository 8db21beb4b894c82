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

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new Environment);

void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, unsigned v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

std::string dib(int w, int h, int bits, COLORREF rgb, bool icon) {
  std::string s;
  int colours = bits <= 8 ? 1 << bits : 0;
  put32(s, 40);
  put32(s, static_cast<unsigned>(w));
  put32(s, static_cast<unsigned>(icon ? 2 * h : h));
  put16(s, 1);
  put16(s, static_cast<unsigned>(bits));
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  for (int i = 0; i < colours; ++i) {
    COLORREF c = i == 1 ? rgb : 0;
    s += static_cast<char>(GetBValue(c));
    s += static_cast<char>(GetGValue(c));
    s += static_cast<char>(GetRValue(c));
    s += '\0';
  }
  size_t row = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  for (int y = 0; y < h; ++y) {
    std::string r(row, '\0');
    for (int x = 0; x < w; ++x) {
      if (bits == 24) {
        r[3 * x] = static_cast<char>(GetBValue(rgb));
        r[3 * x + 1] = static_cast<char>(GetGValue(rgb));
        r[3 * x + 2] = static_cast<char>(GetRValue(rgb));
      } else if (bits == 8) {
        r[x] = 1;
      } else if (bits == 4) {
        r[x / 2] = static_cast<char>(r[x / 2] | ((x & 1) ? 0x01 : 0x10));
      } else {
        r[x / 8] = static_cast<char>(r[x / 8] | (0x80 >> (x & 7)));
      }
    }
    s += r;
  }
  if (icon) {
    size_t mrow = ((static_cast<size_t>(w) + 31) / 32) * 4;
    s += std::string(mrow * h, '\0');  // opaque everywhere
  }
  return s;
}

}  // namespace

std::string scratch_dir() {
  const char* b = std::getenv("VX_BUILD_DIR");
  std::string dir = std::string(b ? b : "/tmp") + "/test-vbxhost";
  mkdir(dir.c_str(), 0755);
  return dir;
}

std::string write_file(const std::string& name, const std::string& bytes) {
  std::string path = scratch_dir() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string write_bmp(const std::string& name, int w, int h, int bits, COLORREF rgb) {
  std::string body = dib(w, h, bits, rgb, false);
  int colours = bits <= 8 ? 1 << bits : 0;
  std::string s = "BM";
  put32(s, static_cast<unsigned>(14 + body.size()));
  put32(s, 0);
  put32(s, static_cast<unsigned>(14 + 40 + 4 * colours));
  return write_file(name, s + body);
}

std::string write_ico(const std::string& name) {
  std::string img = dib(16, 16, 4, 0x000000FF, true);
  std::string s;
  put16(s, 0);
  put16(s, 1);
  put16(s, 1);
  s += static_cast<char>(16);
  s += static_cast<char>(16);
  s += static_cast<char>(16);
  s += '\0';
  put16(s, 1);
  put16(s, 4);
  put32(s, static_cast<unsigned>(img.size()));
  put32(s, 22);
  return write_file(name, s + img);
}

std::string write_wmf(const std::string& name) {
  std::string s;
  put32(s, 0x9AC6CDD7u);  // placeable header
  put16(s, 0);
  put16(s, 0);
  put16(s, 0);
  put16(s, 100);
  put16(s, 100);
  put16(s, 1440);
  put32(s, 0);
  put16(s, 0);
  // METAHEADER: type 1, 9 words, version 0x300, size in words, 0 objects, max record 3, 0
  std::string m;
  put16(m, 1);
  put16(m, 9);
  put16(m, 0x300);
  put32(m, 9 + 7 + 3);
  put16(m, 0);
  put32(m, 7);
  put16(m, 0);
  // Rectangle(0, 0, 50, 50): size 7 words, function 0x041B, bottom, right, top, left
  put32(m, 7);
  put16(m, 0x041B);
  put16(m, 50);
  put16(m, 50);
  put16(m, 0);
  put16(m, 0);
  // end of file record
  put32(m, 3);
  put16(m, 0);
  return write_file(name, s + m);
}

void HostTest::SetUp() {
  std::string err;
  ASSERT_TRUE(vbx::load_library(kLib, &err)) << err;
  vbx::set_mode(HOSTMODE_RUN);
  form_ = vbx::create_form("test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  pump();
  clear_log();
  vbx::set_event_handler([this](vbx::Event& ev) {
    std::string s = vbx::control_name(ev.control) + "." + ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      const vbx::EventParam& p = ev.params[i];
      if (i) s += ",";
      if (p.type == EVPARAM_INTEGER) s += std::to_string(p.integer ? *p.integer : 0);
      else if (p.type == EVPARAM_LONG) s += std::to_string(p.long_value ? *p.long_value : 0);
      else s += "\"" + p.text + "\"";
    }
    events_.push_back(s + ")");
    if (on_event_) on_event_(ev);
  });
}

void HostTest::TearDown() {
  vbx::set_event_handler(nullptr);
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  pump();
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
