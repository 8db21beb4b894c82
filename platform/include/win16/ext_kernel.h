// Platform extensions of KERNEL that Windows does not have: module start-up,
// compiled-in resources, the task data segment, clock control, the emulated
// speaker's record, and failure switches for tests.
#pragma once

#include <win16/kernel.h>

#define W16_HIDDEN __attribute__((visibility("hidden")))

W16_BEGIN_DECLS

// ---------------------------------------------------------------- resources
// One compiled-in resource. A type or name is a number (name == NULL, id) or
// an upper-case string (name != NULL, id 0).
typedef struct W16RESOURCE {
  WORD type_id;
  const char* type_name;
  WORD name_id;
  const char* name;
  const BYTE* data;
  DWORD size;
} W16RESOURCE;

typedef struct W16RESOURCETABLE {
  DWORD count;
  const W16RESOURCE* entries;
} W16RESOURCETABLE;

// The resource tool defines this table (hidden) in the module that a resource
// script is compiled into; without a script its address is NULL.
extern W16_HIDDEN __attribute__((weak)) const W16RESOURCETABLE w16_module_resources;
#define W16_MODULE_RESOURCES (&w16_module_resources)

// ---------------------------------------------------------------- modules
// Registers (once) the program's module with its resources and command line
// and answers its instance. win16main's main calls it; a test program without
// WinMain may call it as w16_start_program(W16_MODULE_RESOURCES, "").
HINSTANCE w16_start_program(const W16RESOURCETABLE* resources, const char* command_line);
// The program's command line as given to w16_start_program ("" before).
LPSTR w16_command_line(void);
// The module whose code or data contains the address; 0 for none.
HMODULE w16_module_from_address(const void* address);

typedef int(PASCAL* W16LIBMAINPROC)(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
// Called by win16dll's start-up when a library is loaded: registers the library
// that contains `address` with its resources and calls its LibMain (may be
// NULL). Answers the library's instance, 0 when LibMain answered 0.
HINSTANCE w16_dll_attach(const void* address, const W16RESOURCETABLE* resources, W16LIBMAINPROC lib_main);

// ---------------------------------------------------------------- task data segment
// The running program's data-segment stand-in: 1024 zero-filled bytes, the same
// pointer on every call. The host keeps its dispatch entry at offset 0x20.
LPVOID w16_task_data_segment(void);

// ---------------------------------------------------------------- clock
typedef struct W16LOCALTIME {
  WORD year;        // e.g. 1994
  WORD month;       // 1..12
  WORD day;         // 1..31
  WORD weekday;     // 0 = Sunday .. 6 = Saturday
  WORD hour;        // 0..23
  WORD minute;      // 0..59
  WORD second;      // 0..59
  WORD hundredths;  // 0..99
} W16LOCALTIME;

// The local date and time now, from the platform clock. Virtual time starts at
// VX_TIME=YYYY-MM-DDTHH:MM:SS, else at 1994-06-15T09:30:00.
void w16_get_local_time(W16LOCALTIME* t);
// Tests: restart the local time (virtual clock); GetTickCount keeps counting.
// Out-of-range fields are refused (FALSE).
BOOL w16_set_local_time(const W16LOCALTIME* t);
// Tests: move virtual time forward, and nothing else (USER's
// w16_advance_time also delivers the timers that fall due).
void w16_clock_advance(DWORD ms);

// The BIOS tick count (the DWORD at 0040:006C, interrupt 0x1A function 0):
// ms of the local time of day * 1573040 / 86400000, 0 at midnight. In virtual
// time every read moves the clock on by 1 ms, so that a busy wait on the
// count ends.
DWORD w16_bios_tick_count(void);

// ---------------------------------------------------------------- speaker
// One tone: counter 2's divisor and frequency (1193180 / divisor; a divisor of
// 0 counts 65536) while the speaker gate (port 0x61 bits 0 and 1) was open.
typedef struct W16TONE {
  DWORD divisor;
  double frequency;     // Hz
  int64_t start_ms;     // platform clock (GetTickCount) at the gate's opening
  int64_t length_ms;    // until the gate closed; -1 while it is open
} W16TONE;

int w16_tone_count(void);
BOOL w16_tone_get(int index, W16TONE* tone);  // FALSE for an index out of range
void w16_tones_clear(void);
// The live backend's sound: called with on = 1 and the frequency when a tone
// starts, on = 0 when it stops. NULL removes the sink.
typedef void (*W16SPEAKERSINK)(void* user, int on, double frequency);
void w16_set_speaker_sink(W16SPEAKERSINK sink, void* user);
// Tests: the speaker state back to power-on (gate closed, port 0x61 = 0x30).
void w16_speaker_reset(void);

// ---------------------------------------------------------------- failure switches
// Makes the next `count` calls of the named operation fail (count <= 0 clears
// it). Names used by KERNEL: "GlobalAlloc", "GlobalReAlloc", "GlobalLock". Any
// layer may define its own names and test them with w16_should_fail.
void w16_fail_next(const char* what, int count);
// TRUE (and one fewer pending failure) when the named operation must fail now.
BOOL w16_should_fail(const char* what);
void w16_fail_reset(void);

W16_END_DECLS
