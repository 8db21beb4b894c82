// A control library driven through the host in the headless backend: the
// platform and the host started once per process, forms and controls, events
// as text, painting, pixels and input in a window's client coordinates.
#pragma once

#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>

namespace vxtest {

// Starts the platform (the first call only) and the host, as a version 3.00
// host in run mode.
void start_host();
// Drops the event handler, shuts the host down, destroys form (0: none) and
// resets the platform's failure switches and USER.
void stop_host(HWND form);

// A form of the given client size, shown when show is set; 0 on failure.
HWND make_form(const char* caption, int width, int height, bool show);
// A control of a registered class on parent, its window shown when show is
// set; 0 with *error set on failure.
HCTL make_control(const char* cls, const char* name, HWND parent, int x, int y, int w, int h, bool show,
                  std::string* error);

// For programs without a test framework: prints the error and exits when !ok.
void require(bool ok, const std::string& error);
// Starts the host, loads library and answers a shown form of the given client
// size; exits with the error when the library does not load.
HWND start_with_library(const char* library, int form_w, int form_h);

// An event as text: "Change()", "GetText(1,\"a\",0,0,16777215,0)". Integer and
// Long parameters show their values, strings in quotes, the rest as passed.
std::string event_text(const vbx::Event& ev);

// A bitmap picture of w by h pixels coloured by colour(x, y), loaded through
// the host from a BMP file; the caller holds one reference. 0 with *error set
// on failure.
HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour, std::string* error);

// Invalidates the whole window and paints it now.
void paint(HWND w);
// The pixel at a client point of w, as it stands on the screen.
COLORREF read_pixel(HWND w, int x, int y);

// Input in w's client coordinates, each followed by running until idle.
// A click comes a second after anything before (never a double click);
// modifier (VK_SHIFT, VK_CONTROL, 0) is held around it.
void click(HWND w, int x, int y, UINT modifier = 0);
void dblclick(HWND w, int x, int y);
void mouse_move(HWND w, int x, int y);
void mouse_up(HWND w, int x, int y);
// Gives w the focus if it lacks it, then presses and releases vk.
void key(HWND w, UINT vk);

}  // namespace vxtest
