// Text helpers shared by the form file and vbxrun: tokens with "..." strings,
// escapes, and integer literals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbx::text {

struct Token {
  std::string text;     // unescaped
  bool quoted = false;  // the token was (or began with) a "..." string
  size_t begin = 0;     // offset of the token in the line
};

// Splits a line into tokens: blanks separate them, "..." holds blanks and the
// escapes \" \\ \n, and '#' outside a string ends the line. A string that is not
// closed sets *error.
std::vector<Token> tokenize(std::string_view line, std::string* error);

// "..." with the escapes of tokenize applied in reverse.
std::string quote(std::string_view s);

// Decimal, 0x hexadecimal, with an optional leading '-'; the whole text must be
// the number and it must fit in 32 bits (signed or unsigned).
std::optional<int64_t> parse_integer(std::string_view s);

}  // namespace vbx::text

namespace vbx {
// Upper-case copy (ASCII), and comparison ignoring case.
std::string upper(std::string s);
bool iequals(const std::string& a, const std::string& b);
// A control name: a letter, then letters, digits and underscores, at most 40 characters.
bool valid_control_name(const std::string& name);
// The bytes of a regular file; false for anything else (a directory, a
// device) or when it cannot be read.
bool read_regular_file(const std::string& path, std::string* out);
}  // namespace vbx
