// The resource tool's refusals: each malformed script or image stops with a
// message naming the file and line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The status is the tool's exit code, or -1 if it could not be started or did not exit normally.
struct ToolRun {
  int status;
  std::string output;
};

ToolRun run_vxrc(const std::string& dir, const std::string& script) {
  // The temporary stream is closed at the end of this statement, so the script is on disk before
  // the tool reads it.
  std::ofstream(dir + "/t.rc") << script;
  // Error output is joined to standard output because popen reads only the latter.
  std::string cmd = std::string(VXRC_PATH) + " " + dir + "/t.rc " + dir + "/out.cpp 2>&1";
  ToolRun r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Gives a test its own directory with small pixel files, most of them wrong in one respect, and
// removes it afterwards.
class ResourceTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/vxrc_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::ofstream(dir_ + "/ok.px") << "bits 1\nk #000000\nw #FFFFFF\npixels\nkw\nwk\n";
    std::ofstream(dir_ + "/ragged.px") << "bits 1\nk #000000\npixels\nkk\nk\n";
    std::ofstream(dir_ + "/unknown.px") << "bits 1\nk #000000\npixels\nkx\n";
    // One bit per pixel allows two colours, and this picture uses three.
    std::ofstream(dir_ + "/colours.px") << "bits 1\na #000001\nb #000002\nc #000003\npixels\nabc\n";
    std::ofstream(dir_ + "/notvga.px") << "bits 4\npalette vga\na #123456\npixels\na\n";
    std::ofstream(dir_ + "/clear.px") << "bits 1\n. transparent\npixels\n..\n";
  }
  void TearDown() override { (void)std::system(("rm -rf " + dir_).c_str()); }
  std::string dir_;
};

TEST_F(ResourceTool, MalformedInputIsRefusedWithItsLine) {
  // Pairs a script with a part of the message it must produce. The hotspot case uses column 2 of a
  // picture whose columns are 0 and 1.
  struct Case {
    std::string script, message;
  } cases[] = {
      {"bitmap A \"ok.px\"\nbitmap A \"ok.px\"\n", "duplicate resource A"},
      {"\n\nbitmap A \"ok.px", "t.rc:3: unterminated string"},
      {"frobnicate X\n", "t.rc:1: unknown statement"},
      {"bitmap A \"missing.px\"\n", "missing.px: cannot open"},
      {"bitmap A \"ragged.px\"\n", "ragged.px:5: rows differ in width"},
      {"bitmap A \"unknown.px\"\n", "unknown.px:4: character 'x' not in the legend"},
      {"bitmap A \"colours.px\"\n", "more colours than bits allow"},
      {"bitmap A \"notvga.px\"\n", "colour not in the VGA palette"},
      {"bitmap A \"clear.px\"\n", "a bitmap has no transparent"},
      {"cursor C \"ok.px\" hotspot 2 0\n", "hotspot outside the cursor"},
      {"dialog D {\n style WS_BOGUS\n}\n", "t.rc:2: unknown constant 'WS_BOGUS'"},
      {"dialog D {\n control widget \"x\" 1 0 0 1 1\n}\n", "unknown control class 'widget'"},
      {"menu M {\n}\n", "an empty menu"},
      {"strings {\n 1 \"a\"\n 1 \"b\"\n}\n", "t.rc:3: string 1 defined twice"},
      {"include \"t.rc\"\n", "included recursively"},
      {"rcdata R { 12ab }\n", "malformed number"},
  };
  for (const Case& c : cases) {
    ToolRun r = run_vxrc(dir_, c.script);
    // Exactly 1 means the tool refused the input; a crash would give -1.
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << "\ngot: " << r.output;
  }
  // The same clear.px that was refused as a bitmap is accepted as an icon, where transparent
  // pixels are allowed.
  ToolRun ok = run_vxrc(dir_, "bitmap A \"ok.px\"\nicon I \"clear.px\"\n");
  EXPECT_EQ(ok.status, 0) << ok.output;
}

}  // namespace
