// The PC speaker: an emulated 8253 counter 2 and the speaker gate at port 0x61.
// Each tone is recorded for tests and handed to a sink (the live backend).
#include <mutex>
#include <vector>

#include "clock.h"
#include <win16/ext_kernel.h>

namespace w16 {
namespace {

// Input clock of the counter. A tone's frequency is this divided by the count: 1193 gives about
// 1000 Hz.
constexpr double kTimerHz = 1193180.0;
constexpr int kPort61Initial = 0x30;

struct Speaker {
  std::mutex mu;
  int access = 3;           // counter 2 access: 1 low byte, 2 high byte, 3 low then high
  bool want_high = false;   // next byte of a low-then-high write is the high byte
  bool read_high = false;
  unsigned pending_low = 0;
  unsigned count = 0;       // the programmed count (0 counts 65536)
  int port61 = kPort61Initial;
  bool sounding = false;
  std::vector<W16TONE> tones;
  W16SPEAKERSINK sink = nullptr;
  void* sink_user = nullptr;
};

Speaker& speaker() {
  // Allocated once and never deleted, so it stays usable while other static objects are being
  // destroyed.
  static Speaker* s = new Speaker();
  return *s;
}

DWORD divisor_of(unsigned count) { return count ? count : 65536; }

// Called with the lock held; the sink is called after it is released.
struct SinkCall {
  W16SPEAKERSINK sink = nullptr;
  void* user = nullptr;
  int on = 0;
  double frequency = 0;
};

// Closes the newest record. While sounding is true, tones must not be empty, because the open tone
// is its last element.
void stop_tone(Speaker& s, std::vector<SinkCall>& calls) {
  if (!s.sounding) return;
  s.sounding = false;
  W16TONE& t = s.tones.back();
  t.length_ms = clock_now_ms() - t.start_ms;
  if (s.sink) calls.push_back({s.sink, s.sink_user, 0, t.frequency});
}

void start_tone(Speaker& s, std::vector<SinkCall>& calls) {
  W16TONE t{};
  t.divisor = divisor_of(s.count);
  t.frequency = kTimerHz / t.divisor;
  t.start_ms = clock_now_ms();
  // Marks a tone that is still sounding; stop_tone puts in the real length.
  t.length_ms = -1;
  s.tones.push_back(t);
  s.sounding = true;
  if (s.sink) calls.push_back({s.sink, s.sink_user, 1, t.frequency});
}

// Must run without the mutex: it is not recursive, so a sink that called back into this port
// interface would deadlock.
void run(const std::vector<SinkCall>& calls) {
  for (const SinkCall& c : calls) c.sink(c.user, c.on, c.frequency);
}

// Both low bits must be set: the initial 0x30 is closed, 0x33 is open.
bool gate_open(int v) { return (v & 3) == 3; }

}  // namespace
}  // namespace w16

using namespace w16;

extern "C" {

int outp(unsigned port, int value) {
  const int byte = value & 0xFF;
  Speaker& s = speaker();
  std::vector<SinkCall> calls;
  {
    std::lock_guard<std::mutex> g(s.mu);
    switch (port) {
      case 0x43:
        // Control word: only counter 2 (bits 7-6 = 10) is emulated; access 0 latches.
        if ((byte >> 6) == 2 && ((byte >> 4) & 3) != 0) {
          // For 0xB6, bits 7-6 are 10 and bits 5-4 are 11, which selects access 3. Clearing both
          // flags makes the next byte written or read the low one.
          s.access = (byte >> 4) & 3;
          s.want_high = false;
          s.read_high = false;
        }
        break;
      case 0x42: {
        bool complete = false;
        if (s.access == 1) {
          s.count = static_cast<unsigned>(byte);
          complete = true;
        } else if (s.access == 2) {
          s.count = static_cast<unsigned>(byte) << 8;
          complete = true;
        } else if (!s.want_high) {
          // The low byte waits here and the old count stays in force until the high byte arrives.
          // 0xA9 and then 0x04 give 0x04A9 = 1193.
          s.pending_low = static_cast<unsigned>(byte);
          s.want_high = true;
        } else {
          s.count = s.pending_low | (static_cast<unsigned>(byte) << 8);
          s.want_high = false;
          complete = true;
        }
        // A new count during a tone ends that record and opens another, so each record holds one
        // pitch.
        if (complete && s.sounding) {
          stop_tone(s, calls);
          start_tone(s, calls);
        }
        break;
      }
      case 0x61: {
        const bool was = gate_open(s.port61);
        s.port61 = byte;
        const bool now = gate_open(byte);
        // Only a change of the gate matters; writing an open value again neither restarts nor
        // splits the tone.
        if (now && !was) start_tone(s, calls);
        if (!now && was) stop_tone(s, calls);
        break;
      }
      default:
        break;
    }
  }
  // The lock's scope has ended, so the sink calls collected above can run, in the order they were
  // queued.
  run(calls);
  return byte;
}

int inp(unsigned port) {
  Speaker& s = speaker();
  std::lock_guard<std::mutex> g(s.mu);
  switch (port) {
    case 0x61:
      return s.port61;
    case 0x42: {
      // Reads return the programmed count, not a running countdown.
      unsigned c = s.count;
      if (s.access == 1) return static_cast<int>(c & 0xFF);
      if (s.access == 2) return static_cast<int>((c >> 8) & 0xFF);
      // Flipped before use, so the first read after a control word gives the low byte and the next
      // the high byte.
      s.read_high = !s.read_high;
      return static_cast<int>(s.read_high ? (c & 0xFF) : ((c >> 8) & 0xFF));
    }
    default:
      return 0xFF;
  }
}

int w16_tone_count(void) {
  Speaker& s = speaker();
  std::lock_guard<std::mutex> g(s.mu);
  return static_cast<int>(s.tones.size());
}

BOOL w16_tone_get(int index, W16TONE* tone) {
  Speaker& s = speaker();
  std::lock_guard<std::mutex> g(s.mu);
  if (!tone || index < 0 || index >= static_cast<int>(s.tones.size())) return FALSE;
  *tone = s.tones[static_cast<size_t>(index)];
  return TRUE;
}

void w16_tones_clear(void) {
  Speaker& s = speaker();
  std::lock_guard<std::mutex> g(s.mu);
  // A tone that is still sounding stays as the only record.
  if (s.sounding) {
    // Copied out first, because assign must not be given a reference to an element of the vector
    // it replaces.
    W16TONE t = s.tones.back();
    s.tones.assign(1, t);
  } else {
    s.tones.clear();
  }
}

void w16_set_speaker_sink(W16SPEAKERSINK sink, void* user) {
  Speaker& s = speaker();
  std::lock_guard<std::mutex> g(s.mu);
  // Applies to later events only. A tone already sounding reports its end to the new sink.
  s.sink = sink;
  s.sink_user = user;
}

void w16_speaker_reset(void) {
  Speaker& s = speaker();
  std::vector<SinkCall> calls;
  {
    std::lock_guard<std::mutex> g(s.mu);
    // Comes before the clearing below, since it needs the last record and queues the sink's off
    // call. The sink itself stays installed.
    stop_tone(s, calls);
    s.access = 3;
    s.want_high = s.read_high = false;
    s.pending_low = s.count = 0;
    s.port61 = kPort61Initial;
    s.tones.clear();
  }
  run(calls);
}

}  // extern "C"
