// The live backend: an SDL2 window that shows the screen surface 1:1 or scaled
// by a whole factor (VX_SCALE), turns SDL mouse and keyboard events into USER
// input, plays the speaker's tone as a square wave, and runs on real time.

#include <SDL.h>
#include <dlfcn.h>
#include <win16/ext_display.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>
#include <win16/user.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "clock.h"
#include "display_backends.h"
#include "gdi_internal.h"

namespace w16 {

namespace {

// SDL2 is opened when the live display is first wanted, so that a headless
// process never maps it. VX_SDL_LIBRARY names another file to open.
struct SdlApi {
  // Each member is named after its SDL function without the prefix. decltype takes the signature
  // from the header without using the function, so nothing here needs SDL at link time. A newly
  // used SDL function needs both a member here and a lookup in load_sdl.
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_CreateRenderer) CreateRenderer = nullptr;
  decltype(&SDL_CreateTexture) CreateTexture = nullptr;
  decltype(&SDL_CreateWindow) CreateWindow = nullptr;
  decltype(&SDL_DestroyRenderer) DestroyRenderer = nullptr;
  decltype(&SDL_DestroyTexture) DestroyTexture = nullptr;
  decltype(&SDL_DestroyWindow) DestroyWindow = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_PollEvent) PollEvent = nullptr;
  decltype(&SDL_Quit) Quit = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_RenderClear) RenderClear = nullptr;
  decltype(&SDL_RenderCopy) RenderCopy = nullptr;
  decltype(&SDL_RenderPresent) RenderPresent = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_UpdateTexture) UpdateTexture = nullptr;
  decltype(&SDL_WaitEvent) WaitEvent = nullptr;
  decltype(&SDL_WaitEventTimeout) WaitEventTimeout = nullptr;
};

// Null until load_sdl succeeds; the backend's methods use it unchecked, so create_live must load
// it before making a LiveBackend.
const SdlApi* sdl = nullptr;

// The static initialiser runs once, so the outcome is kept for the whole process: after a failure,
// later calls return false without opening the library again.
bool load_sdl() {
  static const SdlApi* loaded = [] () -> const SdlApi* {
    const char* name = std::getenv("VX_SDL_LIBRARY");
    void* lib = dlopen(name && *name ? name : "libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    // Static because the returned pointer outlives the lambda; the library stays open for the same
    // reason.
    static SdlApi api;
    bool ok = true;
    // Each lookup runs only if those before it succeeded, so one missing symbol ends the chain
    // with ok false and the partly filled table is never handed out.
    ok = ok && (api.CloseAudioDevice = reinterpret_cast<decltype(&SDL_CloseAudioDevice)>(dlsym(lib, "SDL_CloseAudioDevice")));
    ok = ok && (api.CreateRenderer = reinterpret_cast<decltype(&SDL_CreateRenderer)>(dlsym(lib, "SDL_CreateRenderer")));
    ok = ok && (api.CreateTexture = reinterpret_cast<decltype(&SDL_CreateTexture)>(dlsym(lib, "SDL_CreateTexture")));
    ok = ok && (api.CreateWindow = reinterpret_cast<decltype(&SDL_CreateWindow)>(dlsym(lib, "SDL_CreateWindow")));
    ok = ok && (api.DestroyRenderer = reinterpret_cast<decltype(&SDL_DestroyRenderer)>(dlsym(lib, "SDL_DestroyRenderer")));
    ok = ok && (api.DestroyTexture = reinterpret_cast<decltype(&SDL_DestroyTexture)>(dlsym(lib, "SDL_DestroyTexture")));
    ok = ok && (api.DestroyWindow = reinterpret_cast<decltype(&SDL_DestroyWindow)>(dlsym(lib, "SDL_DestroyWindow")));
    ok = ok && (api.InitSubSystem = reinterpret_cast<decltype(&SDL_InitSubSystem)>(dlsym(lib, "SDL_InitSubSystem")));
    ok = ok && (api.OpenAudioDevice = reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(lib, "SDL_OpenAudioDevice")));
    ok = ok && (api.PauseAudioDevice = reinterpret_cast<decltype(&SDL_PauseAudioDevice)>(dlsym(lib, "SDL_PauseAudioDevice")));
    ok = ok && (api.PollEvent = reinterpret_cast<decltype(&SDL_PollEvent)>(dlsym(lib, "SDL_PollEvent")));
    ok = ok && (api.Quit = reinterpret_cast<decltype(&SDL_Quit)>(dlsym(lib, "SDL_Quit")));
    ok = ok && (api.QuitSubSystem = reinterpret_cast<decltype(&SDL_QuitSubSystem)>(dlsym(lib, "SDL_QuitSubSystem")));
    ok = ok && (api.RenderClear = reinterpret_cast<decltype(&SDL_RenderClear)>(dlsym(lib, "SDL_RenderClear")));
    ok = ok && (api.RenderCopy = reinterpret_cast<decltype(&SDL_RenderCopy)>(dlsym(lib, "SDL_RenderCopy")));
    ok = ok && (api.RenderPresent = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(lib, "SDL_RenderPresent")));
    ok = ok && (api.SetHint = reinterpret_cast<decltype(&SDL_SetHint)>(dlsym(lib, "SDL_SetHint")));
    ok = ok && (api.UpdateTexture = reinterpret_cast<decltype(&SDL_UpdateTexture)>(dlsym(lib, "SDL_UpdateTexture")));
    ok = ok && (api.WaitEvent = reinterpret_cast<decltype(&SDL_WaitEvent)>(dlsym(lib, "SDL_WaitEvent")));
    ok = ok && (api.WaitEventTimeout = reinterpret_cast<decltype(&SDL_WaitEventTimeout)>(dlsym(lib, "SDL_WaitEventTimeout")));
    if (!ok) {
      dlclose(lib);
      return nullptr;
    }
    return &api;
  }();
  sdl = loaded;
  return sdl != nullptr;
}

// State shared with SDL's audio thread. The program's side changes on and freq while sound is
// playing, so they are atomic. phase belongs to the callback alone, and rate is written before the
// device starts.
struct Tone {
  std::atomic<bool> on{false};
  std::atomic<double> freq{0.0};
  double phase = 0.0;
  int rate = 44100;
};

void audio_callback(void* user, Uint8* stream, int len) {
  auto* t = static_cast<Tone*>(user);
  auto* out = reinterpret_cast<int16_t*>(stream);
  // len counts bytes and a mono sample takes two: a buffer of 1024 bytes holds 512 samples.
  int n = len / 2;
  // Read once per buffer, so a change of tone is heard from the next buffer on.
  bool on = t->on.load();
  double f = t->freq.load();
  for (int i = 0; i < n; ++i) {
    if (!on || f <= 0) {
      // Silence has to be written too, because SDL plays whatever the buffer holds.
      out[i] = 0;
      continue;
    }
    // phase is the position within one cycle, from 0 to 1. At 441 Hz and a rate of 44100 it grows
    // by 0.01 a sample, giving about 50 samples high and 50 low. It carries over between buffers,
    // so the wave does not jump at their borders.
    t->phase += f / t->rate;
    if (t->phase >= 1.0) t->phase -= double(int(t->phase));
    out[i] = t->phase < 0.5 ? 6000 : -6000;
  }
}

void speaker_sink(void* user, int on, double frequency) {
  auto* t = static_cast<Tone*>(user);
  // The frequency is stored first, and the callback reads on first, so a tone just switched on is
  // not played at its old pitch.
  t->freq.store(frequency);
  t->on.store(on != 0);
}

// Maps an SDL key to a virtual key, or to 0 for a key that feed then ignores. The ranges work
// because both sides number those keys consecutively: SDL's 'c' is two after 'a' and becomes 'C'.
UINT vk_of(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return UINT('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return UINT('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return UINT(VK_F1 + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return UINT(VK_NUMPAD1 + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_PAUSE: return VK_PAUSE;
    // SDL numbers keypad 0 after keypad 9, so it cannot share the range test above.
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    // From here on come the punctuation keys, by their place on a US keyboard.
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

// The character a key types on a US keyboard with the given modifiers (0: none).
char char_of(SDL_Keycode k, Uint16 mod) {
  bool shift = (mod & KMOD_SHIFT) != 0;
  bool caps = (mod & KMOD_CAPS) != 0;
  if (mod & KMOD_CTRL) {
    // Ctrl with a letter types a control character: Ctrl+C gives 3. With Ctrl held, other keys
    // type nothing.
    if (k >= SDLK_a && k <= SDLK_z) return char(1 + (k - SDLK_a));
    return 0;
  }
  if (k >= SDLK_a && k <= SDLK_z) {
    char c = char('a' + (k - SDLK_a));
    // Shift and Caps Lock cancel each other out: either one alone gives a capital, both together a
    // small letter.
    return (shift != caps) ? char(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return char('1' + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return '\r';
    case SDLK_BACKSPACE: return '\b';
    case SDLK_TAB: return '\t';
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return ' ';
    case SDLK_KP_0: return '0';
    default: break;
  }
  // The three tables run in parallel and must keep the same order and length: index 10 is the
  // semicolon key, ';' plain and ':' shifted. Caps Lock has no effect on these keys.
  static const char plain[] = "0123456789;=,-./`[\\]'";
  static const char shifted[] = ")!@#$%^&*(:+<_>?~{|}\"";
  static const SDL_Keycode keys[] = {SDLK_0, SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5, SDLK_6,
                                     SDLK_7, SDLK_8, SDLK_9, SDLK_SEMICOLON, SDLK_EQUALS, SDLK_COMMA, SDLK_MINUS,
                                     SDLK_PERIOD, SDLK_SLASH, SDLK_BACKQUOTE, SDLK_LEFTBRACKET, SDLK_BACKSLASH,
                                     SDLK_RIGHTBRACKET, SDLK_QUOTE};
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
    if (keys[i] == k) return shift ? shifted[i] : plain[i];
  return 0;
}

struct LiveBackend : DisplayBackend {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // Zero means there is no sound device, and close then leaves the speaker sink alone.
  SDL_AudioDeviceID audio = 0;
  Tone tone;
  int scale = 1;
  // The screen size when the window was opened; the texture has this size for good.
  int width = 0, height = 0;
  std::vector<uint32_t> frame;

  // Sets up the window, renderer and texture, without which it fails, and sound, without which it
  // carries on. On failure it leaves behind what it had made; create_live calls close to release
  // it.
  bool open() {
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* s = std::getenv("VX_SCALE");
    // Limited to 1 through 8: "12" gives 8, and "0" or text that is not a number gives 1.
    if (s && *s) scale = std::max(1, std::min(8, std::atoi(s)));
    const IRect scr = gdi_screen_rect();
    width = scr.right;
    height = scr.bottom;
    window = sdl->CreateWindow("vx", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale, height * scale, 0);
    if (!window) return false;
    renderer = sdl->CreateRenderer(window, -1, 0);
    if (!renderer) renderer = sdl->CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    // SDL reads this hint when a texture is created, so it must come first. "0" picks
    // nearest-pixel scaling, which keeps enlarged pixels sharp.
    sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture = sdl->CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return false;
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = 44100;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = audio_callback;
      want.userdata = &tone;
      // The final 0 allows no changes to the format, so the callback can count on 16-bit mono
      // samples.
      audio = sdl->OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (audio) {
        // SDL opens the device paused, so the rate is in place before the callback first runs.
        tone.rate = have.freq;
        sdl->PauseAudioDevice(audio, 0);
        w16_set_speaker_sink(speaker_sink, &tone);
      }
    }
    // Comes last so that a failed open does not switch the clock under the headless backend that
    // takes over.
    clock_use_real_time();
    return true;
  }

  // Also works on a half-opened backend, and a second call finds nothing left to do. The sink is
  // detached before the device is closed, and the texture, renderer and window go in the reverse
  // order of their creation.
  void close() {
    if (audio) {
      w16_set_speaker_sink(nullptr, nullptr);
      sdl->CloseAudioDevice(audio);
    }
    if (texture) sdl->DestroyTexture(texture);
    if (renderer) sdl->DestroyRenderer(renderer);
    if (window) sdl->DestroyWindow(window);
    audio = 0;
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
  }

  void present() override {
    if (!texture) return;
    Surface& scr = gdi_screen();
    // A surface of another size would not fit the texture, so that frame is skipped.
    if (scr.width != width || scr.height != height) return;
    frame.resize(scr.pixels.size());
    for (size_t i = 0; i < frame.size(); ++i) {
      uint32_t p = scr.pixels[i];  // 0x00BBGGRR
      // Swaps red and blue and makes the pixel opaque: pure red, 0x000000FF, becomes 0xFFFF0000.
      frame[i] = 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }
    sdl->UpdateTexture(texture, nullptr, frame.data(), width * 4);
    sdl->RenderClear(renderer);
    // With no rectangles given, the whole texture is stretched over the whole window, which
    // produces the scaling.
    sdl->RenderCopy(renderer, texture, nullptr, nullptr);
    sdl->RenderPresent(renderer);
  }

  void feed(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEMOTION:
        // Window pixels become screen pixels: at scale 3, x 100 is column 33.
        w16_mouse_move(e.motion.x / scale, e.motion.y / scale);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Any button other than right or middle counts as the left one.
        int b = e.button.button == SDL_BUTTON_RIGHT ? W16_BUTTON_RIGHT
                : e.button.button == SDL_BUTTON_MIDDLE ? W16_BUTTON_MIDDLE
                                                       : W16_BUTTON_LEFT;
        w16_mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN, e.button.x / scale, e.button.y / scale);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        UINT vk = vk_of(e.key.keysym.sym);
        if (!vk) break;
        if (e.type == SDL_KEYDOWN) w16_key_down(vk, 0, char_of(e.key.keysym.sym, e.key.keysym.mod));
        else w16_key_up(vk, 0);
        break;
      }
      case SDL_QUIT: {
        // Closing the host window acts like closing the active top-level window, so the program
        // can still ask about unsaved work. An active child is first traced up to its top-level
        // parent; with no active window the loop is told to quit.
        HWND a = GetActiveWindow();
        while (a && (GetWindowLong(a, GWL_STYLE) & WS_CHILD)) a = GetParent(a);
        if (a) PostMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
        else PostQuitMessage(0);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present();
        break;
      default:
        break;
    }
  }

  // A negative timeout waits until an event comes. After the first event the rest of the queue is
  // drained, so a burst of mouse moves is handled in one call.
  bool wait_events(int timeout_ms) override {
    SDL_Event e;
    bool got = timeout_ms < 0 ? sdl->WaitEvent(&e) != 0 : sdl->WaitEventTimeout(&e, timeout_ms) != 0;
    if (got) feed(e);
    while (sdl->PollEvent(&e)) feed(e);
    return true;
  }

  void loop_ended() override {
    const char* path = std::getenv("VX_SCREENSHOT");
    if (path && *path) w16_screenshot(path);
  }
};

LiveBackend* g_live = nullptr;

// Makes the single live backend, or returns the existing one. Null tells choose_backend to fall
// back to the headless one.
DisplayBackend* create_live() {
  if (g_live) return g_live;
  if (!load_sdl()) return nullptr;
  auto* b = new LiveBackend;
  if (!b->open()) {
    b->close();
    delete b;
    sdl->QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    return nullptr;
  }
  g_live = b;
  // Registered only after success, so there is one exit handler at most. SDL objects must be
  // closed before Quit shuts the library down.
  std::atexit([] {
    if (g_live) g_live->close();
    sdl->Quit();
  });
  return b;
}

// SDL_VIDEODRIVER alone is enough here, but choose_backend does not look at it when picking by
// default, so that case also needs VX_BACKEND=live.
bool live_available() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"); }

struct Registrar {
  // Runs during static initialisation and only stores two function pointers; SDL is loaded later,
  // if the live backend is chosen.
  Registrar() { display_register_live(create_live, live_available); }
} g_registrar;

}  // namespace

}  // namespace w16
