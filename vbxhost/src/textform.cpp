/*
 * Converts between command text and values. tokenize makes one pass over the line, unescaping as
 * it goes, and quote writes text that tokenize reads back as a single token. parse_integer works
 * separately, on text already isolated.
 */
#include "textform.h"

namespace vbx::text {

std::vector<Token> tokenize(std::string_view line, std::string* error) {
  std::vector<Token> out;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
    t.begin = i;
    t.quoted = c == '"';
    bool in_string = false;
    // Quotes toggle inside a token, so ab"c d"e yields the single token abc de.
    while (i < n) {
      c = line[i];
      if (!in_string && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) break;
      if (c == '"') {
        in_string = !in_string;
        ++i;
        continue;
      }
      // Consuming both characters keeps an escaped quote from closing the string.
      if (in_string && c == '\\' && i + 1 < n) {
        char e = line[i + 1];
        t.text += e == 'n' ? '\n' : e;
        i += 2;
        continue;
      }
      t.text += c;
      ++i;
    }
    if (in_string) {
      // A blank line also returns no tokens, so the caller must look at the error text to tell
      // them apart.
      if (error) *error = "unterminated string";
      return {};
    }
    out.push_back(std::move(t));
  }
  return out;
}

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::optional<int64_t> parse_integer(std::string_view s) {
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  int64_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * base + d;
    // Checking after each digit keeps v below 2^32, so the next multiplication cannot overflow 64
    // bits.
    if (v > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (neg) {
    // The lowest value accepted is -0x80000000, the 32-bit signed minimum.
    if (v > 0x80000000LL) return std::nullopt;
    v = -v;
  }
  return v;
}

}  // namespace vbx::text
