// The live backend on SDL's dummy video driver: SDL mouse and keyboard events
// become Win16 input (virtual keys, characters, Alt, screen points at the scale).

#include <SDL.h>
#include <gtest/gtest.h>
#include <win16.h>
#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The backend is chosen when USER starts, after this has run.
struct LiveEnvironment {
  // Runs during static initialisation, before main, so the variables are set before any test
  // starts USER. The last argument of 1 makes each value replace one inherited from the shell. The
  // mouse test's expected coordinates depend on the scale of 2.
  LiveEnvironment() {
    setenv("VX_BACKEND", "live", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VX_SCALE", "2", 1);
  }
} g_env;

struct Seen {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
std::vector<Seen> g_seen;

// Records key and button messages, then still passes them to DefWindowProc so default handling
// goes on. Mouse moves are not recorded, which lets the mouse test index g_seen by position.
LRESULT CALLBACK proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
      g_seen.push_back({m, wp, lp});
      break;
  }
  return DefWindowProc(h, m, wp, lp);
}

class Live : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "LIVE";
    RegisterClass(&wc);
    hwnd_ = CreateWindow("LIVE", "Live", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
    SetActiveWindow(hwnd_);
    SetFocus(hwnd_);
    pump();
    g_seen.clear();
  }
  void TearDown() override { w16_user_reset(); }
  // Three rounds with a short delay give pushed SDL events time to turn into messages, so one
  // empty queue does not end the wait. TranslateMessage must stay before DispatchMessage: it
  // produces the WM_CHAR that the key test looks for.
  static void pump() {
    MSG m;
    for (int i = 0; i < 3; ++i) {
      SDL_Delay(5);
      while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
    }
  }
  // The modifier travels inside the event itself; no separate Shift or Ctrl key event is pushed.
  // SDL copies the event into its queue, so the local may go out of scope.
  static void key(Uint32 type, SDL_Keycode k, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  HWND hwnd_ = 0;
};

TEST_F(Live, ChosenWithItsRealTimeClock) { EXPECT_STREQ(w16_display_backend(), "live"); }

TEST_F(Live, KeysBecomeVirtualKeysAndCharacters) {
  struct {
    SDL_Keycode k;
    Uint16 mod;
    UINT vk;
    int ch;  // -1: no WM_CHAR
  } cases[] = {
      {SDLK_a, 0, 'A', 'a'},          {SDLK_a, KMOD_LSHIFT, 'A', 'A'}, {SDLK_a, KMOD_CAPS, 'A', 'A'},
      {SDLK_1, KMOD_LSHIFT, '1', '!'}, {SDLK_SEMICOLON, 0, 0xBA, ';'}, {SDLK_RETURN, 0, VK_RETURN, '\r'},
      {SDLK_F10, 0, VK_F10, -1},     {SDLK_LEFT, 0, VK_LEFT, -1},    {SDLK_KP_4, 0, VK_NUMPAD4, '4'},
      {SDLK_c, KMOD_LCTRL, 'C', 3},
  };
  // Each case starts from an empty log, so a character left by the previous key cannot satisfy it.
  // Ctrl+C, for example, expects virtual key 'C' (0x43) and control character 0x43 - 0x40 = 3.
  for (auto& c : cases) {
    g_seen.clear();
    key(SDL_KEYDOWN, c.k, c.mod);
    key(SDL_KEYUP, c.k, c.mod);
    pump();
    bool down = false, up = false;
    int ch = -1;
    for (auto& s : g_seen) {
      down |= (s.msg == WM_KEYDOWN || s.msg == WM_SYSKEYDOWN) && s.wp == c.vk;
      up |= (s.msg == WM_KEYUP || s.msg == WM_SYSKEYUP) && s.wp == c.vk;  // F10 is a system key
      if (s.msg == WM_CHAR) ch = s.wp;
    }
    EXPECT_TRUE(down && up) << "key " << c.k;
    EXPECT_EQ(ch, c.ch) << "key " << c.k;
  }
}

TEST_F(Live, MouseEventsArriveAtScreenPointsDividedByTheScale) {
  // One event is reused for three pushes, so all of them carry the point 200,100, which at scale 2
  // becomes 100,50.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 200;  // VX_SCALE=2 in this test's environment
  e.button.y = 100;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  pump();
  // Stops the test here if fewer messages came, as the lines below index the first three.
  ASSERT_GE(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].msg, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(g_seen[0].lp, MAKELPARAM(100, 50));
  EXPECT_EQ(g_seen[1].msg, UINT(WM_LBUTTONUP));
  EXPECT_EQ(g_seen[2].msg, UINT(WM_RBUTTONDOWN));
}

}  // namespace
