// HOSTDISPATCH: the host operations that the control libraries call by number.
#include "host_internal.h"

#include <win16/ext_kernel.h>

namespace vbx {

// Routes each numbered host call from a control library to the host routine that carries it out.
// host_dispatch reads its arguments by position, narrows them or turns them into pointers, and
// widens the result to intptr_t. publish_dispatch makes that function reachable, with an offset
// chosen by the host version. Calls that act on a control look its handle up first and answer zero
// or an error code when there is none.
WORD register_model(HINSTANCE inst, const CONTROLMODEL* cm);

namespace {

template <typename T>
T ptr(intptr_t v) {
  return reinterpret_cast<T>(v);
}

// Keeps the low 16 bits only: 0x12345 arrives as 0x2345 and -1 as 0xFFFF.
WORD w(intptr_t v) { return static_cast<WORD>(v); }
DWORD dw(intptr_t v) { return static_cast<DWORD>(v); }

int logpixels(int index) {
  HDC dc = GetDC(0);
  int v = dc ? GetDeviceCaps(dc, index) : 96;
  if (dc) ReleaseDC(0, dc);
  return v > 0 ? v : 96;
}

intptr_t twips_to_pixels(intptr_t twips, int index) {
  int32_t t = static_cast<int32_t>(dw(twips));
  // The product is taken in 64 bits so that a large twip count cannot overflow. At 96 pixels per
  // inch 1440 twips give 96, and -15 give -1, which is returned as the word 0xFFFF.
  int64_t px = static_cast<int64_t>(t) * logpixels(index) / 1440;
  return static_cast<WORD>(static_cast<int16_t>(px));
}

// Shared by the controls without data, so that a control that exists never dereferences to null.
uint8_t empty_block[8];

}  // namespace

void publish_dispatch() {
  WORD offset = state().version == 0x100 ? HOSTDISPATCH_V1_OFFSET : 0;
  hostdispatch_publish(w16_task_data_segment(), host_dispatch, offset);
}

intptr_t host_dispatch(WORD op, const intptr_t* a) {
  HostState& s = state();
  // Mode and version read only host state; the other operations index the argument list and need
  // it.
  if (!a && op != HOSTOP_MODE && op != HOSTOP_VERSION) return 0;
  switch (op) {
    case HOSTOP_REGISTERMODEL:
      return register_model(w(a[0]), ptr<const CONTROLMODEL*>(a[1]));
    case HOSTOP_DEREFCONTROL: {
      Control* c = get_control(dw(a[0]));
      // The procedure of a control being destroyed may still be running and reading its block.
      if (!c) c = dying_control(dw(a[0]));
      if (!c) return 0;
      return reinterpret_cast<intptr_t>(c->data.empty() ? empty_block : c->data.data());
    }
    case HOSTOP_DEFCONTROLPROC:
      return default_control_proc(dw(a[0]), w(a[1]), w(a[2]), w(a[3]), a[4]);
    case HOSTOP_FIREEVENT: {
      // also from a subclass or timer procedure of the control, outside its window procedure
      Control* c = get_control(dw(a[0]));
      // Spans the whole firing, as the program's handler runs inside it. The two changes must stay
      // paired, also when no control was found.
      ++call_depth;
      if (c) fire_event(c, w(a[1]), ptr<EVENTPARAM*>(a[2]));
      --call_depth;
      return 0;
    }
    case HOSTOP_SETPROPERTY: {
      Control* c = get_control(dw(a[0]));
      return c ? op_set_property(c, w(a[1]), a[2]) : static_cast<WORD>(ERR_NO_CONTROL);
    }
    case HOSTOP_GETPROPERTY: {
      Control* c = get_control(dw(a[0]));
      return c ? op_get_property(c, w(a[1]), ptr<void*>(a[2])) : static_cast<WORD>(ERR_NO_CONTROL);
    }
    case HOSTOP_CREATESTRING:
      // The text is in the second slot; the first is not read.
      return string_create(ptr<const char*>(a[1]));
    case HOSTOP_FREESTRING:
      string_free(dw(a[0]));
      return 0;
    case HOSTOP_DEREFSTRING:
      return reinterpret_cast<intptr_t>(string_deref(dw(a[0])));
    case HOSTOP_LOCKSTRING:
      return reinterpret_cast<intptr_t>(string_lock(dw(a[0])));
    case HOSTOP_UNLOCKSTRING:
      string_unlock(dw(a[0]));
      return 0;
    case HOSTOP_CONTROLWINDOW:
      return control_window(dw(a[0]));
    case HOSTOP_CONTROLMODEL:
      return reinterpret_cast<intptr_t>(control_model(dw(a[0])));
    case HOSTOP_SENDMESSAGE: {
      Control* c = get_control(dw(a[0]));
      return c ? send_to_control(c, w(a[1]), w(a[2]), a[3]) : 0;
    }
    case HOSTOP_MODE:
      return s.mode;
    case HOSTOP_CREATETEXT:
      return text_create(ptr<const char*>(a[0]), w(a[1]));
    case HOSTOP_FREETEXT:
      text_free(dw(a[0]));
      return 0;
    case HOSTOP_TEXTLENGTH:
      return text_length(dw(a[0]));
    case HOSTOP_WINDOWCONTROL:
      return window_control(w(a[0]));
    case HOSTOP_TWIPSTOPIXELSX:
      return twips_to_pixels(a[0], LOGPIXELSX);
    case HOSTOP_TWIPSTOPIXELSY:
      return twips_to_pixels(a[0], LOGPIXELSY);
    case HOSTOP_FREEPICTURE:
      free_picture(w(a[0]));
      return 0;
    case HOSTOP_GETPICTURE:
      picture_get(w(a[0]), ptr<PICTUREINFO*>(a[1]), false);
      return 0;
    case HOSTOP_SETERROR:
      s.error_number = w(a[0]);
      // The text is copied, so the caller's buffer need not outlive the call. A null pointer
      // clears it.
      s.error_text = a[1] ? ptr<const char*>(a[1]) : "";
      return w(a[0]);
    case HOSTOP_DIALOGBOX: {
      HWND owner = GetActiveWindow();
      return static_cast<WORD>(DialogBoxParam(w(a[0]), ptr<LPCSTR>(a[1]), owner, ptr<DLGPROC>(a[2]), a[3]));
    }
    case HOSTOP_VERSION:
      return s.version;
    case HOSTOP_SETCONTROLFLAGS: {
      Control* c = get_control(dw(a[0]));
      if (c) {
        DWORD mask = dw(a[1]);
        // Bits outside the mask keep their value: flags 5 with mask 6 and value 2 become 3.
        c->flags = (c->flags & ~mask) | (dw(a[2]) & mask);
        ++c->flag_calls;
      }
      return 0;
    }
    case HOSTOP_GETPICTUREEX:  // the palette word only in the record of the extended layout
      picture_get(w(a[0]), ptr<PICTUREINFO*>(a[1]), w(a[2]) == PICTUREINFO_LAYOUT_EX);
      return 0;
    case HOSTOP_CONTROLRECT: {
      RECT* r = ptr<RECT*>(a[1]);
      Control* c = get_control(dw(a[0]));
      if (!r) return 0;
      *r = RECT{0, 0, 0, 0};
      if (!c || !c->hwnd) return 0;
      GetWindowRect(c->hwnd, r);
      HWND parent = GetParent(c->hwnd);
      // GetWindowRect answers in screen coordinates. The rectangle is converted as two points to
      // the parent's client area; without a parent it stays in screen coordinates.
      if (parent) MapWindowPoints(0, parent, reinterpret_cast<POINT*>(r), 2);
      return 0;
    }
    case HOSTOP_DEREFTEXT:
      return reinterpret_cast<intptr_t>(text_deref(dw(a[0])));
    case HOSTOP_DATASOURCE: {
      Control* c = get_control(dw(a[0]));
      if (!c || c->std.datasource.empty()) return 0;
      HCTL bound = find_control(form_of(c->hwnd ? c->hwnd : c->parent), c->std.datasource);
      // A control that names itself as its data source is reported as having none.
      return bound == c->hctl ? 0 : bound;
    }
    default:
      return 0;
  }
}

}  // namespace vbx
