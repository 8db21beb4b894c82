// Forwarding entries: one call of the host's dispatch entry per host operation.
#include <vxcommon.h>
#include <win16/ext_kernel.h>

namespace {

// Looks the entry up afresh for each call through the task's data segment. It gives null when the
// task has none, which the callers turn into an answer of 0.
HOSTDISPATCHPROC dispatch_entry() {
  void* ds = w16_task_data_segment();
  return ds ? hostdispatch_read(ds) : nullptr;
}

template <typename... A>
intptr_t call(WORD op, A... a) {
  // The extra 0 keeps the array from having length zero when an operation takes no arguments, as
  // with HOSTMODE. The order of the arguments is the contract with the host, so it must not
  // change.
  const intptr_t args[sizeof...(A) + 1] = {static_cast<intptr_t>(a)..., 0};
  HOSTDISPATCHPROC entry = dispatch_entry();
  // Without an entry each wrapper yields 0, which reads as a null pointer, a zero handle or a zero
  // WORD. The caller cannot tell this from a host that answered 0.
  return entry ? entry(op, args) : 0;
}

// Widens without sign extension: 0xFFFF arrives as 65535, not as -1.
intptr_t w(WORD v) { return v; }
intptr_t d(DWORD v) { return v; }
intptr_t p(const void* v) { return reinterpret_cast<intptr_t>(v); }
// Function pointers need their own helper, because they do not convert implicitly to the const
// void* that p takes.
template <typename F>
intptr_t f(F fn) { return reinterpret_cast<intptr_t>(fn); }

}  // namespace

extern "C" {

// The untyped way in: args is passed on as it stands, so the caller must lay it out as the
// operation expects. Operations above HOSTOP_LAST get 0 without reaching the host.
intptr_t HOSTCALL(WORD op, const intptr_t* args) {
  HOSTDISPATCHPROC entry = dispatch_entry();
  return entry && op <= HOSTOP_LAST ? entry(op, args) : 0;
}

WORD HOSTREGISTERMODEL(HINSTANCE hinst, const CONTROLMODEL* model) {
  return static_cast<WORD>(call(HOSTOP_REGISTERMODEL, w(hinst), p(model)));
}
LPVOID HOSTDEREFCONTROL(HCTL hctl) {
  return reinterpret_cast<LPVOID>(call(HOSTOP_DEREFCONTROL, d(hctl)));
}
LRESULT HOSTDEFCONTROLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  // An LPARAM needs no helper, since call itself casts each argument to intptr_t.
  return call(HOSTOP_DEFCONTROLPROC, d(hctl), w(hwnd), w(msg), w(wp), lp);
}
WORD HOSTFIREEVENT(HCTL hctl, WORD event, EVENTPARAM* params) {
  return static_cast<WORD>(call(HOSTOP_FIREEVENT, d(hctl), w(event), p(params)));
}
WORD HOSTSETPROPERTY(HCTL hctl, WORD prop, LPARAM value) {
  return static_cast<WORD>(call(HOSTOP_SETPROPERTY, d(hctl), w(prop), value));
}
WORD HOSTGETPROPERTY(HCTL hctl, WORD prop, LPVOID buffer) {
  return static_cast<WORD>(call(HOSTOP_GETPROPERTY, d(hctl), w(prop), p(buffer)));
}
HOSTSTRING HOSTCREATESTRING(WORD segment, LPCSTR text) {
  // The callers in this library pass the high word of the control handle as the segment.
  return static_cast<HOSTSTRING>(call(HOSTOP_CREATESTRING, w(segment), p(text)));
}
void HOSTFREESTRING(HOSTSTRING hs) { call(HOSTOP_FREESTRING, d(hs)); }
LPSTR HOSTDEREFSTRING(HOSTSTRING hs) { return reinterpret_cast<LPSTR>(call(HOSTOP_DEREFSTRING, d(hs))); }
LPSTR HOSTLOCKSTRING(HOSTSTRING hs) { return reinterpret_cast<LPSTR>(call(HOSTOP_LOCKSTRING, d(hs))); }
void HOSTUNLOCKSTRING(HOSTSTRING hs) { call(HOSTOP_UNLOCKSTRING, d(hs)); }
HWND HOSTCONTROLWINDOW(HCTL hctl) { return static_cast<HWND>(call(HOSTOP_CONTROLWINDOW, d(hctl))); }
const CONTROLMODEL* HOSTCONTROLMODEL(HCTL hctl) {
  return reinterpret_cast<const CONTROLMODEL*>(call(HOSTOP_CONTROLMODEL, d(hctl)));
}
LRESULT HOSTSENDMESSAGE(HCTL hctl, WORD msg, WPARAM wp, LPARAM lp) {
  return call(HOSTOP_SENDMESSAGE, d(hctl), w(msg), w(wp), lp);
}
WORD HOSTMODE(void) { return static_cast<WORD>(call(HOSTOP_MODE)); }
HOSTTEXT HOSTCREATETEXT(LPCSTR text, WORD length) {
  return static_cast<HOSTTEXT>(call(HOSTOP_CREATETEXT, p(text), w(length)));
}
void HOSTFREETEXT(HOSTTEXT ht) { call(HOSTOP_FREETEXT, d(ht)); }
WORD HOSTTEXTLENGTH(HOSTTEXT ht) { return static_cast<WORD>(call(HOSTOP_TEXTLENGTH, d(ht))); }
HCTL HOSTWINDOWCONTROL(HWND hwnd) { return static_cast<HCTL>(call(HOSTOP_WINDOWCONTROL, w(hwnd))); }
int16_t HOSTTWIPSTOPIXELSX(DWORD twips) {
  // The cast through WORD keeps the low 16 bits, and the second cast reads them as signed: 0xFFFF
  // becomes -1.
  return static_cast<int16_t>(static_cast<WORD>(call(HOSTOP_TWIPSTOPIXELSX, d(twips))));
}
int16_t HOSTTWIPSTOPIXELSY(DWORD twips) {
  return static_cast<int16_t>(static_cast<WORD>(call(HOSTOP_TWIPSTOPIXELSY, d(twips))));
}
void HOSTFREEPICTURE(HPIC pic) { call(HOSTOP_FREEPICTURE, w(pic)); }
void HOSTGETPICTURE(HPIC pic, PICTUREINFO* info) { call(HOSTOP_GETPICTURE, w(pic), p(info)); }
WORD HOSTSETERROR(WORD error, LPCSTR text) {
  return static_cast<WORD>(call(HOSTOP_SETERROR, w(error), p(text)));
}
int16_t HOSTDIALOGBOX(HINSTANCE hinst, LPCSTR templ, HOSTDLGPROC proc, LPARAM lp) {
  return static_cast<int16_t>(static_cast<WORD>(call(HOSTOP_DIALOGBOX, w(hinst), p(templ), f(proc), lp)));
}
WORD HOSTVERSION(void) { return static_cast<WORD>(call(HOSTOP_VERSION)); }
void HOSTSETCONTROLFLAGS(HCTL hctl, DWORD mask, DWORD value) {
  // Callers name the flags to change in mask, and pass in value the same flags to set them or 0 to
  // clear them.
  call(HOSTOP_SETCONTROLFLAGS, d(hctl), d(mask), d(value));
}
void HOSTGETPICTUREEX(HPIC pic, PICTUREINFO* info, WORD layout) {
  // The picture code calls this only when GETHOSTVERSION gives 0x200 or more, and falls back to
  // HOSTGETPICTURE below that.
  call(HOSTOP_GETPICTUREEX, w(pic), p(info), w(layout));
}
void HOSTCONTROLRECT(HCTL hctl, RECT* rect) { call(HOSTOP_CONTROLRECT, d(hctl), p(rect)); }
LPSTR HOSTDEREFTEXT(HOSTTEXT ht) { return reinterpret_cast<LPSTR>(call(HOSTOP_DEREFTEXT, d(ht))); }
HCTL HOSTDATASOURCE(HCTL hctl, WORD* reserved) {
  return static_cast<HCTL>(call(HOSTOP_DATASOURCE, d(hctl), p(reserved)));
}

WORD GETHOSTVERSION(void) {
  void* ds = w16_task_data_segment();
  // This version is recognised by the offset word in the data segment alone, without calling the
  // host. With no data segment the code goes on to HOSTVERSION, which then gives 0, so version
  // tests such as >= 0x200 take the older path.
  if (ds && hostdispatch_offset_word(ds) == HOSTDISPATCH_V1_OFFSET) return 0x100;
  return HOSTVERSION();
}

}  // extern "C"
