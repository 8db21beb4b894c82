// Test support for the common dialogs: a fixture tree on the host mapped as
// drive D:, an owner window, and dialogs driven step by step once they are up.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <win16.h>
#include <win16/ext_commdlg.h>
#include <win16/ext_dialog.h>
#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cdtest {

namespace fs = std::filesystem;

// Steps run one per idle turn of the running dialog; input a step sends goes
// through the dialog's own loop before the next step runs.
using Step = std::function<void(HWND dialog)>;
inline std::vector<Step>& steps() {
  static std::vector<Step> s;
  return s;
}
inline void run_step(HWND dialog, void*) {
  if (steps().empty()) return;
  Step s = steps().front();
  steps().erase(steps().begin());
  if (!steps().empty()) w16_commdlg_on_idle(run_step, nullptr);
  s(dialog);
}
inline void drive(std::vector<Step> s) {
  steps() = std::move(s);
  w16_commdlg_on_idle(run_step, nullptr);
}

inline std::string out_path(const std::string& name) {
  const char* dir = std::getenv("VX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/commdlg_" + name + ".png";
}

inline std::string text_of(HWND dialog, int id) {
  char buf[256] = {};
  GetDlgItemText(dialog, id, buf, sizeof buf);
  return buf;
}

inline std::vector<std::string> list_items(HWND list, bool combo = false) {
  std::vector<std::string> v;
  int n = int(SendMessage(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[256] = {};
    SendMessage(list, combo ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(i), LPARAM(buf));
    v.push_back(buf);
  }
  return v;
}

inline void command(HWND dialog, int id, int code = BN_CLICKED) {
  SendMessage(dialog, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(dialog, id), code));
}

// The fixture tree (root/): DATA with files of several kinds, names no Win16
// path carries, a hidden file and folder, a link inside and one leading out;
// EMPTY; a chain of folders whose Win16 path runs past 79 characters.
class Fixture : public ::testing::Test {
 protected:
  fs::path base, root, outside;
  HWND owner = 0;

  static void touch(const fs::path& p, const std::string& content = "x") {
    FILE* f = std::fopen(p.c_str(), "wb");
    ASSERT_NE(f, nullptr) << p;
    std::fputs(content.c_str(), f);
    std::fclose(f);
  }

  void SetUp() override {
    char tmpl[] = "/tmp/vx_commdlg_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    base = tmpl;
    root = base / "root";
    outside = base / "outside";
    fs::create_directories(root / "DATA" / "Sub");
    fs::create_directories(root / "DATA" / ".git");
    fs::create_directories(root / "EMPTY");
    fs::create_directories(outside);
    touch(outside / "SECRET.TXT");
    for (const char* n : {"REPORT.TXT", "notes.txt", "Mixed.Doc", "README", "DRAW.BMP", ".hidden.txt",
                          "bad name.txt", "semi;colon.txt", "caf\xc3\xa9.txt"})
      touch(root / "DATA" / n);
    touch(root / "ROOT.TXT");
    fs::create_directory_symlink(outside, root / "DATA" / "Escape");
    fs::create_directory_symlink("../EMPTY", root / "DATA" / "Inside");
    fs::create_symlink(outside / "SECRET.TXT", root / "DATA" / "LEAK.TXT");
    fs::path deep = root / "LONG" / "AAAAAAAAAAAAAAAAAAAA" / "BBBBBBBBBBBBBBBBBBBB" / "CCCCCCCCCCCCCCCCCCCC";
    fs::create_directories(deep);
    touch(deep / "FINAL.TXT");
    snapshot_ = snapshot();
    w16_drive_unmap_all();
    ASSERT_TRUE(w16_drive_map('D', root.c_str()));
    ASSERT_TRUE(w16_drive_map('E', (root / "EMPTY").c_str()));
    ASSERT_TRUE(w16_set_current_dir("D:\\"));
    w16_commdlg_clear();
    w16_msgbox_clear();
    w16_msgbox_set_auto(TRUE);
    WNDCLASS wc{};
    wc.lpfnWndProc = owner_proc;
    wc.lpszClassName = "CDOWNER";
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    RegisterClass(&wc);
    owner = CreateWindow("CDOWNER", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
    help_messages().clear();
  }

  void TearDown() override {
    steps().clear();
    w16_commdlg_clear();
    w16_commdlg_set_auto(FALSE);
    w16_msgbox_set_auto(FALSE);
    w16_msgbox_clear();
    w16_user_reset();
    w16_drive_reset();
    EXPECT_EQ(snapshot(), snapshot_) << "the fixture tree changed";
    std::error_code ec;
    fs::remove_all(base, ec);
  }

  // Every entry under base with its kind, size and modification time.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> m;
    for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator(); ++it) {
      struct stat st {};
      lstat(it->path().c_str(), &st);
      m[it->path().string()] = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                               std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
      // A file's access time shows that it was never opened (a directory's moves when it is listed).
      if (S_ISREG(st.st_mode))
        m[it->path().string()] += " " + std::to_string(st.st_atim.tv_sec) + "." + std::to_string(st.st_atim.tv_nsec);
      if (it->is_symlink()) it.disable_recursion_pending();
    }
    return m;
  }

  struct HelpMessage {
    WPARAM wp;
    LPARAM lp;
  };
  static std::vector<HelpMessage>& help_messages() {
    static std::vector<HelpMessage> v;
    return v;
  }
  static LRESULT CALLBACK owner_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    static UINT help = RegisterWindowMessage(HELPMSGSTRING);
    if (m == help) {
      help_messages().push_back({wp, lp});
      return 0;
    }
    return DefWindowProc(h, m, wp, lp);
  }

 private:
  std::map<std::string, std::string> snapshot_;
};

}  // namespace cdtest
