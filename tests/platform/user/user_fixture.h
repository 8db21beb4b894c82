// A recording window class for USER tests: every message a window receives is
// logged with its parameters, and a test may hook individual messages.
#pragma once

#include <win16.h>
#include <win16/ext_user.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Logged {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

class UserTest : public ::testing::Test {
 public:
  static UserTest* current;
  std::vector<Logged> log;
  // Answers for particular messages; the default is DefWindowProc.
  std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> on;

  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    UserTest* t = current;
    t->log.push_back({h, m, w, l});
    auto it = t->on.find(m);
    if (it != t->on.end()) return it->second(h, w, l);
    return DefWindowProc(h, m, w, l);
  }

  void SetUp() override {
    w16_user_reset();
    current = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = Proc;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "Rec";
    ASSERT_TRUE(RegisterClass(&wc));
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "RecDbl";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  void TearDown() override {
    w16_user_reset();
    current = nullptr;
  }

  HWND Top(int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE, const char* cls = "Rec") {
    return CreateWindow(cls, "top", style, x, y, w, h, 0, 0, 0, nullptr);
  }
  HWND Child(HWND parent, int x, int y, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 1,
             const char* cls = "Rec") {
    return CreateWindow(cls, "child", style, x, y, w, h, parent, HMENU(id), 0, nullptr);
  }

  // The logged messages (of one window, or of all when h is 0) whose number is in `only`.
  std::vector<UINT> Seq(HWND h, std::initializer_list<UINT> only = {}) const {
    std::vector<UINT> out;
    for (const Logged& l : log) {
      if (h && l.hwnd != h) continue;
      if (only.size() && std::find(only.begin(), only.end(), l.msg) == only.end()) continue;
      out.push_back(l.msg);
    }
    return out;
  }
  std::vector<Logged> Of(UINT msg) const {
    std::vector<Logged> out;
    for (const Logged& l : log)
      if (l.msg == msg) out.push_back(l);
    return out;
  }
};
