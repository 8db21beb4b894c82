// What the class library's files share.
#pragma once

#include <classlib/classlib.h>

#include <string>

namespace cl {

constexpr const char* kAppClass = "ClApp";        // the hint popup and the application's window
constexpr const char* kWindowClass = "ClWindow";  // forms, panels, group boxes, spin edits
constexpr const char* kMdiChildClass = "ClMdiChild";
constexpr UINT WM_CL_FREEFORM = WM_USER + 0x300;  // lParam: the Form to free
constexpr COLORREF kHintColour = 0x80FFFF;
constexpr int kModalCancel = 2;

void register_classes();
HFONT hint_font();
std::string event_key(int number);  // the handler key of a hosting object's event
HFONT make_font(const Font& f);
// Window procedures
LRESULT CALLBACK app_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK cl_wndproc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK cl_subclass_proc(HWND, UINT, WPARAM, LPARAM);
// The WinControl whose window CreateWindow is making (its first messages).
extern WinControl* g_creating;

// Description values
bool parse_int(const std::string& s, long* out);
bool parse_color(const std::string& s, Color* out);
bool parse_bool(const std::string& s, bool* out);
bool parse_font(const std::vector<std::string>& words, Font* f);

}  // namespace cl
