// String functions and wsprintf, in the ANSI character set (Windows Latin 1).
#include <cstdint>
#include <cstring>

#include "kernel_internal.h"

namespace w16 {

// Upper and lower case lie 32 apart in both letter ranges, so 0xE9 becomes 0xC9. 0xF7 is the
// division sign, and 0xDF and 0xFF have no capital in this set, so they are returned unchanged.
unsigned char ansi_upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  return c;
}

unsigned char ansi_lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // 0xD7 is the multiplication sign, which sits among the accented capitals but has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

namespace {

// 0xDF and 0xFF are lower-case letters without a capital here, so the conversion test alone would
// miss them.
bool is_lower(unsigned char c) { return ansi_upper(c) != c || c == 0xDF || c == 0xFF; }
bool is_upper(unsigned char c) { return ansi_lower(c) != c; }
bool is_alpha(unsigned char c) { return is_lower(c) || is_upper(c); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Sort weight, case folded: punctuation and symbols first (in code order),
// then digits, then letters (accented letters after the plain alphabet).
int primary(unsigned char c) {
  // A character code is at most 0xFF, so the three bands cannot overlap. '_' (0x5F) weighs 0x15F
  // and sorts before 'A' at 0x341, although its code is higher.
  if (is_digit(c)) return 0x200 + c;
  if (is_alpha(c)) return 0x300 + ansi_upper(c);
  return 0x100 + c;
}

// Orders by weight first and by case only if all weights agree. "a" against "A" gives -1, but "ab"
// against "Aa" gives 1, because the second letters decide. Null counts as an empty string.
int compare(const char* a, const char* b, bool ignore_case) {
  const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
  const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
  int tie = 0;  // first case difference: lower-case first
  for (;; ++p, ++q) {
    if (!*p || !*q) {
      // A string that is a prefix of the other sorts before it.
      if (*p) return 1;
      if (*q) return -1;
      return ignore_case ? 0 : tie;
    }
    int wp = primary(*p), wq = primary(*q);
    if (wp != wq) return wp < wq ? -1 : 1;
    // Equal weights with different codes can only differ in case. The first such difference is
    // kept.
    if (!tie && *p != *q) tie = is_lower(*p) ? -1 : 1;
  }
}

template <typename F>
LPSTR convert(LPSTR s, F f) {
  auto v = reinterpret_cast<uintptr_t>(s);
  if (v < 0x10000) {
    // A character in the low word, answered the same way.
    unsigned char c = static_cast<unsigned char>(v & 0xFF);
    // Only the low byte is converted: 0x0061 gives 0x0041. Null comes through as null.
    return reinterpret_cast<LPSTR>((v & 0xFF00) | f(c));
  }
  // Converts in place up to the terminator, so the string must be writable.
  for (char* p = s; *p; ++p) *p = static_cast<char>(f(static_cast<unsigned char>(*p)));
  return s;
}

template <typename F>
UINT convert_buff(LPSTR s, UINT n, F f) {
  if (!s) return 0;
  // A length of 0 stands for 65536. Zero bytes do not end the loop, so the buffer must really hold
  // that many characters.
  uint32_t count = n ? n : 65536u;
  for (uint32_t i = 0; i < count; ++i) s[i] = static_cast<char>(f(static_cast<unsigned char>(s[i])));
  return static_cast<UINT>(count);
}

// Output with the Win16 limit of 1024 bytes including the terminator.
struct Out {
  char* p;
  int n = 0;
  // One less than the limit, which keeps a byte free for the terminator.
  static constexpr int kMax = 1023;
  void put(char c) {
    // Characters past the limit are dropped, so n remains a valid index for the terminator.
    if (n < kMax) p[n++] = c;
  }
  void fill(char c, int count) {
    for (int i = 0; i < count; ++i) put(c);
  }
};

}  // namespace
}  // namespace w16

using namespace w16;

extern "C" {

int lstrlen(LPCSTR s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

LPSTR lstrcpy(LPSTR d, LPCSTR s) {
  if (!d) return nullptr;
  if (!s) s = "";
  // memmove allows source and destination to overlap; the added 1 takes the terminator along.
  std::memmove(d, s, std::strlen(s) + 1);
  return d;
}

// n includes the terminator: with n = 4, "hello" is copied as "hel". With n of 0 or less nothing
// is written.
LPSTR lstrcpyn(LPSTR d, LPCSTR s, int n) {
  if (!d || n <= 0) return d;
  if (!s) s = "";
  int i = 0;
  for (; i < n - 1 && s[i]; ++i) d[i] = s[i];
  d[i] = 0;
  return d;
}

LPSTR lstrcat(LPSTR d, LPCSTR s) {
  if (!d) return nullptr;
  if (!s) return d;
  // Both lengths are taken before any byte moves, so appending a string to itself works.
  std::memmove(d + std::strlen(d), s, std::strlen(s) + 1);
  return d;
}

int lstrcmp(LPCSTR a, LPCSTR b) { return compare(a, b, false); }
int lstrcmpi(LPCSTR a, LPCSTR b) { return compare(a, b, true); }

LPSTR AnsiUpper(LPSTR s) { return convert(s, ansi_upper); }
LPSTR AnsiLower(LPSTR s) { return convert(s, ansi_lower); }
UINT AnsiUpperBuff(LPSTR s, UINT n) { return convert_buff(s, n, ansi_upper); }
UINT AnsiLowerBuff(LPSTR s, UINT n) { return convert_buff(s, n, ansi_lower); }

LPSTR AnsiNext(LPCSTR s) {
  if (!s) return nullptr;
  // Stays on the terminator instead of stepping past it.
  return const_cast<LPSTR>(*s ? s + 1 : s);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR s) {
  if (!s) return nullptr;
  // Never steps back before start; with a null start, s is returned as it is.
  return const_cast<LPSTR>(start && s > start ? s - 1 : s);
}

BOOL IsCharAlpha(char c) { return is_alpha(static_cast<unsigned char>(c)); }
BOOL IsCharAlphaNumeric(char c) {
  auto u = static_cast<unsigned char>(c);
  return is_alpha(u) || is_digit(u);
}
BOOL IsCharUpper(char c) { return is_upper(static_cast<unsigned char>(c)); }
BOOL IsCharLower(char c) { return is_lower(static_cast<unsigned char>(c)); }

// Parses flags, width, precision and size, then formats one argument. Numbers write themselves and
// continue the loop, while %c and %s set text and text_len for the shared padding at its end. The
// result is the length without the terminator.
int wvsprintf(LPSTR out_buf, LPCSTR fmt, va_list ap) {
  if (!out_buf) return 0;
  Out out{out_buf};
  if (!fmt) fmt = "";
  for (const char* f = fmt; *f; ++f) {
    if (*f != '%') {
      out.put(*f);
      continue;
    }
    const char* start = f;
    ++f;
    if (!*f) {  // a lone '%' at the end
      out.put('%');
      break;
    }
    bool left = false, alt = false, zero = false;
    for (;; ++f) {
      if (*f == '-') left = true;
      else if (*f == '#') alt = true;
      else if (*f == '0') zero = true;
      else break;
    }
    int width = 0;
    while (is_digit(static_cast<unsigned char>(*f))) width = width * 10 + (*f++ - '0');
    // -1 means that no precision was given, which differs from an explicit 0 for %s.
    int precision = -1;
    if (*f == '.') {
      ++f;
      precision = 0;
      while (is_digit(static_cast<unsigned char>(*f))) precision = precision * 10 + (*f++ - '0');
    }
    bool is_long = false;
    if (*f == 'l' || *f == 'L') {
      is_long = true;
      ++f;
    }
    // More padding than the buffer can hold would be dropped anyway.
    if (width > Out::kMax) width = Out::kMax;
    if (precision > Out::kMax) precision = Out::kMax;
    char conv = *f;
    if (!conv) {  // the format ended inside a conversion: print what was there
      for (const char* c = start; *c; ++c) out.put(*c);
      break;
    }
    char digits[40];
    int nd = 0;
    const char* prefix = "";
    bool negative = false;
    const char* text = nullptr;
    int text_len = 0;
    char one = 0;
    switch (conv) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X': {
        uint32_t mag;
        if (is_long) {
          long v = va_arg(ap, long);
          uint32_t u = static_cast<uint32_t>(v);
          if (conv == 'd' || conv == 'i') {
            int32_t sv = static_cast<int32_t>(u);
            negative = sv < 0;
            // Negating in unsigned arithmetic also handles -2147483648, whose positive value does
            // not fit in an int32_t.
            mag = negative ? 0u - u : u;
          } else {
            mag = u;
          }
        } else {
          int v = va_arg(ap, int);
          // Without 'l' an argument counts as 16 bits: 40000 prints as -25536 with %d and as 40000
          // with %u.
          uint16_t u = static_cast<uint16_t>(v);
          if (conv == 'd' || conv == 'i') {
            int16_t sv = static_cast<int16_t>(u);
            negative = sv < 0;
            mag = negative ? static_cast<uint32_t>(-static_cast<int32_t>(sv)) : u;
          } else {
            mag = u;
          }
        }
        const unsigned base = (conv == 'x' || conv == 'X') ? 16 : 10;
        const char* set = conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        // Digits are produced lowest first and written out in reverse below. The loop runs at
        // least once, so 0 prints as "0".
        do {
          digits[nd++] = set[mag % base];
          mag /= base;
        } while (mag);
        if (alt && base == 16) prefix = conv == 'X' ? "0X" : "0x";
        int zeros = precision > nd ? precision - nd : 0;
        // For -42 with width 6, body is 3 and pad is 3. "%6d" puts three spaces before the sign
        // and "%06d" gives "-00042", as zero padding goes after sign and prefix.
        int body = nd + zeros + (negative ? 1 : 0) + static_cast<int>(std::strlen(prefix));
        int pad = width > body ? width - body : 0;
        if (!left && !zero) out.fill(' ', pad);
        if (negative) out.put('-');
        for (const char* c = prefix; *c; ++c) out.put(*c);
        if (!left && zero) out.fill('0', pad);
        out.fill('0', zeros);
        while (nd) out.put(digits[--nd]);
        if (left) out.fill(' ', pad);
        continue;
      }
      case 'c': {
        one = static_cast<char>(va_arg(ap, int) & 0xFF);
        text = &one;
        // A zero character prints nothing, since it would end the output string early; its padding
        // is still written.
        text_len = one ? 1 : 0;
        break;
      }
      case 's': {
        text = va_arg(ap, const char*);
        if (!text) text = "(null)";
        // Precision caps the length: "%.3s" of "hello" prints "hel".
        text_len = 0;
        while (text[text_len] && (precision < 0 || text_len < precision)) ++text_len;
        break;
      }
      default:  // "%%" and unknown conversions print the character
        // No argument is consumed here.
        out.put(conv);
        continue;
    }
    int pad = width > text_len ? width - text_len : 0;
    if (!left) out.fill(zero ? '0' : ' ', pad);
    for (int i = 0; i < text_len; ++i) out.put(text[i]);
    if (left) out.fill(' ', pad);
  }
  out_buf[out.n] = 0;
  return out.n;
}

int wsprintf(LPSTR out, LPCSTR fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = wvsprintf(out, fmt, ap);
  va_end(ap);
  return n;
}

}  // extern "C"
