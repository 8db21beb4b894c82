// The display layer: choosing the backend, the headless backend, screenshots.
#include <win16/ext_display.h>
#include <win16/user.h>

#include <cstdlib>
#include <cstring>

#include "display_backends.h"
#include "gdi_internal.h"

namespace w16 {

namespace {

// No window: presenting does nothing, there are no host events, and when the
// program's loop ends the screen goes to VX_SCREENSHOT if it is set.
struct HeadlessBackend : DisplayBackend {
  void loop_ended() override {
    const char* path = getenv("VX_SCREENSHOT");
    if (path && *path) w16_screenshot(path);
  }
};

HeadlessBackend g_headless;
DisplayBackend* (*g_live_create)() = nullptr;
bool (*g_live_available)() = nullptr;
const char* g_name = "headless";

void choose_backend() {
  const char* want = getenv("VX_BACKEND");
  bool display_present = getenv("DISPLAY") || getenv("WAYLAND_DISPLAY");
  bool live = false;
  if (want && strcmp(want, "live") == 0)
    live = true;
  else if (!want || !*want)
    live = display_present;
  if (live && g_live_create && (!g_live_available || g_live_available())) {
    if (DisplayBackend* b = g_live_create()) {
      user_set_backend(b);
      g_name = "live";
      return;
    }
  }
  user_set_backend(&g_headless);
  g_name = "headless";
}

UserClassInit g_init(choose_backend);

}  // namespace

void display_register_live(DisplayBackend* (*create)(), bool (*available)()) {
  if (g_live_create) return;
  g_live_create = create;
  g_live_available = available;
}

}  // namespace w16

using namespace w16;

extern "C" {

BOOL w16_screenshot(const char* path) {
  if (!path || !*path) return FALSE;
  user_ensure_started();
  user_update_all();
  Surface& s = gdi_screen();
  return gdi_write_png(s, IRect{0, 0, s.width, s.height}, path) ? TRUE : FALSE;
}

BOOL w16_screenshot_window(HWND hwnd, const char* path) {
  if (!path || !*path) return FALSE;
  Window* w = user_window(hwnd);
  if (!w) return FALSE;
  user_update_all();
  Surface& s = gdi_screen();
  IRect r = user_window_screen_rect(w).intersect(IRect{0, 0, s.width, s.height});
  if (r.empty()) return FALSE;
  return gdi_write_png(s, r, path) ? TRUE : FALSE;
}

// Called by the platform's main before WinMain: starts USER, which chooses the backend.
void w16_platform_startup(int argc, char** argv) {
  (void)argc;
  (void)argv;
  user_ensure_started();
}

const char* w16_display_backend(void) {
  user_ensure_started();
  return g_name;
}

}  // extern "C"
