// HOSTSTRING (NUL-terminated, lockable) and HOSTTEXT (counted) tokens.
//
// Tokens are 32-bit counters that are never reused, so a freed or made-up
// token finds nothing and is refused.
#include "host_internal.h"

#include <cstring>
#include <unordered_map>

namespace vbx {

namespace {

// string_lock and string_unlock are what change the lock count; string_free erases the entry
// without consulting it.
struct HostString {
  std::string text;
  int locks = 0;
};

struct Store {
  std::unordered_map<DWORD, HostString> strings;
  std::unordered_map<DWORD, std::string> texts;
  DWORD next_string = 0x00100001u;
  DWORD next_text = 0x00200001u;
};

// Built on first call, so a caller running during static initialisation still finds a constructed
// store.
Store& store() {
  static Store s;
  return s;
}

// Returns the current value, then advances. After 0xFFFFFFFF the counter wraps to 0 and is moved
// on to 1, so 0 is not issued.
DWORD next_token(DWORD& counter) {
  DWORD t = counter++;
  if (counter == 0) counter = 1;
  return t;
}

}  // namespace

// Null text makes an empty string under a valid token.
HOSTSTRING string_create(const char* text) {
  Store& s = store();
  DWORD t = next_token(s.next_string);
  s.strings[t].text = text ? text : "";
  return t;
}

void string_free(HOSTSTRING hs) { store().strings.erase(hs); }

bool string_valid(HOSTSTRING hs) { return store().strings.count(hs) != 0; }

// The pointer refers to the stored buffer and takes no lock. Map entries stay put on rehash, so
// creating other strings leaves it usable; freeing this one ends it.
char* string_deref(HOSTSTRING hs) {
  auto it = store().strings.find(hs);
  return it == store().strings.end() ? nullptr : it->second.text.data();
}

char* string_lock(HOSTSTRING hs) {
  auto it = store().strings.find(hs);
  if (it == store().strings.end()) return nullptr;
  ++it->second.locks;
  return it->second.text.data();
}

void string_unlock(HOSTSTRING hs) {
  auto it = store().strings.find(hs);
  if (it != store().strings.end() && it->second.locks > 0) --it->second.locks;
}

HOSTTEXT text_create(const char* text, WORD length) {
  Store& s = store();
  DWORD t = next_token(s.next_text);
  std::string& v = s.texts[t];
  if (text) v.assign(text, strnlen(text, length));  // a count beyond the text's end stops at its NUL
  return t;
}

void text_free(HOSTTEXT ht) { store().texts.erase(ht); }

WORD text_length(HOSTTEXT ht) {
  auto it = store().texts.find(ht);
  // The cast loses nothing: text_create takes a WORD length and text_assign cuts at 0xFFFF.
  return it == store().texts.end() ? 0 : static_cast<WORD>(it->second.size());
}

char* text_deref(HOSTTEXT ht) {
  auto it = store().texts.find(ht);
  return it == store().texts.end() ? nullptr : it->second.data();
}

// Assignment may reallocate, so pointers from text_deref must be fetched again afterwards.
void text_assign(HOSTTEXT ht, const std::string& text) {
  auto it = store().texts.find(ht);
  if (it != store().texts.end()) it->second = text.substr(0, 0xFFFF);
}

size_t string_count() { return store().strings.size(); }
size_t text_count() { return store().texts.size(); }

}  // namespace vbx
