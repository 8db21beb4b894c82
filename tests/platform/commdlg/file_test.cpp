// The file dialogs on the fixture tree: listing, patterns, directories and
// drives, the outputs, the prompts and the errors.

#include <cstring>

#include "cdtest.h"

namespace cdtest {
namespace {

class FileDialogs : public Fixture {
 protected:
  char file[80] = "";
  char title[14] = "";
  OPENFILENAME o{};
  void SetUp() override {
    Fixture::SetUp();
    o.lStructSize = 72;
    o.hwndOwner = owner;
    o.lpstrFilter = "Text Files (*.txt)\0*.txt\0Documents\0*.doc;*.txt\0All Files (*.*)\0*.*\0";
    o.lpstrFile = file;
    o.nMaxFile = sizeof file;
    o.lpstrFileTitle = title;
    o.nMaxFileTitle = sizeof title;
    o.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  }
};

TEST_F(FileDialogs, OpenListsTheStartDirectory) {
  o.lpstrInitialDir = "d:\\data";
  std::vector<std::string> files, dirs, types, drives;
  std::string path, name;
  drive({[&](HWND d) {
    files = list_items(GetDlgItem(d, lst1));
    dirs = list_items(GetDlgItem(d, lst2));
    types = list_items(GetDlgItem(d, cmb1), true);
    drives = list_items(GetDlgItem(d, cmb2), true);
    path = text_of(d, stc1);
    name = text_of(d, edt1);
    EXPECT_TRUE(w16_screenshot_window(d, out_path("open").c_str()));
    command(d, IDCANCEL);
  }});
  EXPECT_FALSE(GetOpenFileName(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(files, (std::vector<std::string>{"notes.txt", "REPORT.TXT"}));
  EXPECT_EQ(dirs, (std::vector<std::string>{"d:\\", "DATA", "Inside", "Sub"}));
  EXPECT_EQ(types, (std::vector<std::string>{"Text Files (*.txt)", "Documents", "All Files (*.*)"}));
  EXPECT_EQ(drives, (std::vector<std::string>{"d:", "e:"}));
  EXPECT_EQ(path, "d:\\data");
  EXPECT_EQ(name, "*.txt");
}

}  // namespace
}  // namespace cdtest
