/*
 * Pins down the string and formatting calls of a 16-bit Windows kernel against fixed expected
 * results. A small helper turns each formatting call into a std::string, so that results can sit
 * in a table and be compared in one loop. The other tests call the functions directly on literals
 * and local buffers, and share no state with each other.
 */
#include <win16/kernel.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

template <typename... A>
std::string fmt(const char* f, A... a) {
  // Larger than the 1024 bytes that wsprintf may fill, so the long-string case below can show the
  // cut without overrunning the buffer.
  char buf[1100];
  int n = wsprintf(buf, f, a...);
  EXPECT_EQ(n, lstrlen(buf)) << f;
  return buf;
}

TEST(Wsprintf, Win16Conversions) {
  const char* s = "abc";
  // Without l, an integer argument keeps its low 16 bits: 40000 prints as 40000 - 65536 = -25536
  // under %d. With l it keeps 32, so 0x100000001 prints as 1.
  struct Case {
    std::string got, want;
  } cases[] = {
      {fmt("%d%", 50), "50%"},
      {fmt("%d%%", 50), "50%"},
      {fmt("%d", 40000), "-25536"},
      {fmt("%u", 40000), "40000"},
      {fmt("%u", -1), "65535"},
      {fmt("%i", -32768), "-32768"},
      {fmt("%x %X", 0xBEEF, 0xBEEF), "beef BEEF"},
      {fmt("%x", 0x12345), "2345"},
      {fmt("%#x %#X", 255, 255), "0xff 0XFF"},
      {fmt("%ld", 100000L), "100000"},
      {fmt("%li", -2147483647L - 1), "-2147483648"},
      {fmt("%lu", 4294967295L), "4294967295"},
      {fmt("%lx %lX", 0xDEADBEEFL, 0xCAFEL), "deadbeef CAFE"},
      {fmt("%ld", 0x100000001L), "1"},
      {fmt("%02d:%02d", 9, 5), "09:05"},
      {fmt("%5d|%-5d|%05d", 42, 42, -42), "   42|42   |-0042"},
      {fmt("%.3d", 7), "007"},
      {fmt("%s|%5s|%-5s|%.2s", s, s, s, s), "abc|  abc|abc  |ab"},
      {fmt("%c%c", 'h', 0x169), "hi"},
      {fmt("%d:%02d %s", 12, 0, "PM"), "12:00 PM"},
      {fmt("%q"), "q"},
      {fmt("100%"), "100%"},
      {fmt("%s", static_cast<const char*>(nullptr)), "(null)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  std::string big(2000, 'z');
  EXPECT_EQ(fmt("%s", big.c_str()).size(), 1023u) << "1024 bytes with the terminator";
}

TEST(Strings, CopyConcatenateAndLength) {
  char buf[16];
  EXPECT_EQ(lstrlen("hello"), 5);
  EXPECT_EQ(lstrlen(nullptr), 0);
  EXPECT_STREQ(lstrcpy(buf, "ab"), "ab");
  EXPECT_STREQ(lstrcat(buf, "cd"), "abcd");
  // The count includes the terminator: 4 leaves room for three characters.
  EXPECT_STREQ(lstrcpyn(buf, "abcdef", 4), "abc");
  EXPECT_STREQ(lstrcpyn(buf, "ab", 10), "ab");
}

TEST(Strings, ComparisonFollowsWindowsOrder) {
  // Each string sorts before the next, case-sensitively.
  const char* order[] = {"", "!", "0", "9", "a", "A", "ab", "Ab", "b", "B", "\xE9"};
  // Stops one short of the end because each step compares an element with its successor, in both
  // directions.
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    EXPECT_LT(lstrcmp(order[i], order[i + 1]), 0) << order[i] << " < " << order[i + 1];
    EXPECT_GT(lstrcmp(order[i + 1], order[i]), 0);
  }
  EXPECT_EQ(lstrcmp("Tree", "Tree"), 0);
  EXPECT_EQ(lstrcmpi("tree", "TREE"), 0);
  EXPECT_EQ(lstrcmpi("\xE9t\xE9", "\xC9T\xC9"), 0);
  EXPECT_LT(lstrcmpi("apple", "BANANA"), 0);
  EXPECT_LT(lstrcmpi("_x", "ax"), 0) << "punctuation before letters";
}

TEST(Strings, AnsiCaseConversion) {
  // An array, not a pointer to a literal, because the conversion writes in place. 0xf7 and 0xff
  // must come through both directions unchanged.
  char buf[] = "Tree \xe9l\xe8ve \xf7 \xff";
  EXPECT_EQ(AnsiUpper(buf), buf);
  EXPECT_STREQ(buf, "TREE \xc9L\xc8VE \xf7 \xff");
  AnsiLower(buf);
  EXPECT_STREQ(buf, "tree \xe9l\xe8ve \xf7 \xff");
  // One character in the low word of the pointer.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t{'q'}))), uintptr_t{'Q'});
  EXPECT_EQ(reinterpret_cast<uintptr_t>(AnsiLower(reinterpret_cast<LPSTR>(uintptr_t{0xC9}))), uintptr_t{0xE9});
  char part[] = "abcdef";
  EXPECT_EQ(AnsiUpperBuff(part, 3), 3);
  EXPECT_STREQ(part, "ABCdef");
  const char* t = "ab";
  EXPECT_EQ(AnsiNext(t), t + 1);
  // Stepping stops at the ends: AnsiNext stays on the terminator, and AnsiPrev stays on the start.
  EXPECT_EQ(AnsiNext(t + 2), t + 2);
  EXPECT_EQ(AnsiPrev(t, t + 1), t);
  EXPECT_EQ(AnsiPrev(t, t), t);
  EXPECT_TRUE(IsCharAlpha('\xe9'));
  EXPECT_FALSE(IsCharAlpha('1'));
  EXPECT_TRUE(IsCharAlphaNumeric('1'));
  EXPECT_TRUE(IsCharUpper('\xc9'));
  EXPECT_TRUE(IsCharLower('z'));
}

}  // namespace
