// The drive map: Win16 paths matched without case and answered with the real
// names, the current directory of each drive, and what stays out of reach.

#include <cstdlib>

#include "cdtest.h"

namespace cdtest {
namespace {

using DriveMap = Fixture;

TEST_F(DriveMap, PathsResolveOnTheMap) {
  struct Case {
    const char* path;
    bool found;
    const char* host;  // under root
  } cases[] = {
      {"d:\\data\\report.txt", true, "DATA/REPORT.TXT"},
      {"D:\\DATA\\NOTES.TXT", true, "DATA/notes.txt"},
      {"d:data\\mixed.doc", true, "DATA/Mixed.Doc"},
      {"D:\\..\\..\\DATA", true, "DATA"},
      {"D:\\DATA\\Inside", true, "DATA/Inside"},
      {"D:\\DATA\\Escape", false, nullptr},
      {"D:\\DATA\\Escape\\SECRET.TXT", false, nullptr},
      {"D:\\DATA\\LEAK.TXT", false, nullptr},
      {"D:\\DATA\\.hidden.txt", false, nullptr},
      {"D:\\DATA\\.git", false, nullptr},
      {"D:\\DATA\\bad name.txt", false, nullptr},
      {"D:\\DATA/REPORT.TXT", true, "DATA/REPORT.TXT"},
      {"Q:\\", false, nullptr},
  };
  for (const Case& c : cases) {
    char host[512];
    EXPECT_EQ(bool(w16_host_path(c.path, host, sizeof host)), c.found) << c.path;
    if (c.found) {
      EXPECT_EQ(fs::path(host), root / c.host) << c.path;
    }
  }
  // Each drive keeps its own current directory; the process's stays put.
  fs::path cwd = fs::current_path();
  char cur[128];
  ASSERT_TRUE(w16_set_current_dir("d:\\data\\sub"));
  ASSERT_TRUE(w16_set_current_dir("E:\\"));
  EXPECT_EQ(w16_get_current_dir(cur, sizeof cur), 3);
  EXPECT_STREQ(cur, "E:\\");
  char host[512];
  ASSERT_TRUE(w16_host_path("d:..", host, sizeof host));
  EXPECT_EQ(fs::path(host), root / "DATA");
  EXPECT_FALSE(w16_set_current_dir("D:\\DATA\\REPORT.TXT"));
  EXPECT_FALSE(w16_set_current_dir("D:\\DATA\\Escape"));
  EXPECT_EQ(fs::current_path(), cwd);
  EXPECT_FALSE(w16_drive_map('1', root.c_str()));
  EXPECT_FALSE(w16_drive_map('F', (root / "ROOT.TXT").c_str()));
}

TEST_F(DriveMap, SettingReplacesTheDefaultMap) {
  std::string setting = "d=" + (root / "DATA").string() + ";X=/no/such/dir;c=" + root.string();
  setenv("VX_DRIVES", setting.c_str(), 1);
  w16_drive_reset();
  unsetenv("VX_DRIVES");
  char cur[128], host[512];
  EXPECT_TRUE(w16_host_path("C:\\ROOT.TXT", host, sizeof host));
  EXPECT_TRUE(w16_host_path("D:\\REPORT.TXT", host, sizeof host));
  EXPECT_FALSE(w16_host_path("X:\\", host, sizeof host));
  w16_get_current_dir(cur, sizeof cur);
  EXPECT_STREQ(cur, "C:\\");  // the working directory is on no mapped drive
  // By default C: is the root of the file system and the working directory current.
  w16_drive_reset();
  ASSERT_TRUE(w16_host_path("C:\\", host, sizeof host));
  EXPECT_STREQ(host, "/");
  w16_drive_unmap_all();
  EXPECT_EQ(w16_get_current_dir(cur, sizeof cur), 0);
}

}  // namespace
}  // namespace cdtest
