// Form descriptions: refusals with their line, the order of making, events
// while a form loads, and forms from the program's resources.
#include "fixture.h"

namespace cltest {

using LoaderTest = ClassLibTest;

TEST_F(LoaderTest, AMalformedDescriptionIsRefusedWithItsLineAndMakesNothing) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"form F\n  label L 1 2 3\n  end\nend\n", 2},                      // a bound missing
      {"form F\n  label L 1 2 x 4\n  end\nend\n", 2},                    // a bound not a number
      {"form F\n  widget W 1 2 3 4\n  end\nend\n", 2},                   // unknown block
      {"form F\n  label L 1 2 3 4\n    Wobble = 1\n  end\nend\n", 3},   // unknown setting
      {"form F\n  button B 1 2 3 4\n    OnClick = Nobody\n  end\nend\n", 3},  // no such handler
      {"form F\n  label L 1 2 3 4\n  end\n  label L 5 6 7 8\n  end\nend\n", 4},  // a name twice
      {"form F\n  Caption = \"open\nend\n", 2},                          // unterminated string
      {"form F\n  label L 1 2 3 4\nend\n", 4},                           // missing end, at the end
      {"form F\nend\nend\n", 3},                                         // end without a block
      {"Caption = \"x\"\n", 1},                                          // setting outside
      {"form F\n  item I \"x\"\n  end\nend\n", 2},                       // item outside a menu
      {"form F\n  label L 1 2 3 4\n    label M 1 2 3 4\n    end\n  end\nend\n", 3},  // labels hold nothing
      {"form F\n  vbx V 1 2 3 4 VXPUSH.VBX vxPUSH\n    26 = picture:\n  end\nend\n", 3},  // bad stored value
      {"form F\n  ClientWidth = -3\nend\n", 2},
      {"", 1},
  };
  for (const Case& k : cases) {
    size_t controls = vbx::controls().size();
    cl::Form f(*app_);
    try {
      f.load_text(k.text);
      ADD_FAILURE() << "accepted: " << k.text;
    } catch (const cl::Error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(k.line) + ":", 0), 0u)
          << k.text << " -> " << e.what();
    }
    EXPECT_EQ(f.handle(), 0) << k.text;
    EXPECT_EQ(f.find("L"), nullptr);
    EXPECT_EQ(vbx::controls().size(), controls);
  }
}

TEST_F(LoaderTest, ALibraryOrClassThatIsMissingStopsTheFormAndTakesBackWhatWasMade) {
  struct Case {
    const char* vbx;
    const char* error;
  };
  const Case cases[] = {{"VXNONE.VBX vxNONE", "Could not load 'VXNONE.VBX'"},
                        {"VXPUSH.VBX vxNOPE", "Could not create VBX class 'vxNOPE'"},
                        {"../VXPUSH.VBX vxPUSH", "Could not load '../VXPUSH.VBX'"}};
  for (const Case& k : cases) {
    std::string text = std::string("form F\n  vbx First 1 1 20 20 VXTEXT.VBX vxTEXT\n  end\n  vbx Bad 1 1 20 20 ") +
                       k.vbx + "\n  end\nend\n";
    cl::Form f(*app_);
    try {
      f.load_text(text);
      ADD_FAILURE() << "accepted " << k.vbx;
    } catch (const cl::Error& e) {
      EXPECT_STREQ(e.what(), k.error);
    }
    EXPECT_EQ(f.handle(), 0);
    EXPECT_TRUE(vbx::controls().empty()) << "the control made first was left";
  }
}

TEST_F(LoaderTest, ParentsFirstHandlersFirstValuesAscendingThenCreate) {
  // VXCHECK fires ChangeValue when its Value is set: during the load, with BackColor
  // (2) already set although it is written after Value (31)
  std::string text =
      "form F\n"
      "  ClientWidth = 200\n  ClientHeight = 100\n"
      "  OnCreate = Create\n"
      "  panel P 0 0 200 100\n"
      "    vbx Check 5 5 80 20 VXCHECK.VBX vxCHECK\n"
      "      31 = true\n"
      "      2 = 0x0000FF\n"
      "      Event 12 = CheckClick\n"
      "    end\n"
      "    edit Later 5 40 80 20\n"
      "    end\n"
      "  end\n"
      "end\n";
  cl::Form* form = nullptr;
  cl::Form f(*app_);
  f.bind("CheckClick", [&](cl::EventArgs& a) {
    auto& v = static_cast<cl::VbxControl&>(*a.sender);
    log_.push_back("click back=" + std::to_string(v.get_color(2)));
    // a component that is not made yet is an error of the class library
    f.component("Later");
  });
  f.bind("Create", [&](cl::EventArgs&) {
    log_.push_back("create");
    form = &f;
  });
  f.load_text(text);
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_EQ(log_[0], "click back=255");
  EXPECT_EQ(log_[1], "create");
  EXPECT_EQ(boxes(), std::vector<std::string>{"Component 'Later' does not exist"});
  // parents first: the control's window is a child of the panel's
  EXPECT_EQ(GetParent(f.vbx("Check").handle()), f.get<cl::Panel>("P").handle());
  EXPECT_EQ(f.tab_order().size(), 3u);
  EXPECT_EQ(f.tab_order()[1]->name(), "Check");
}

TEST_F(LoaderTest, FromTheProgramsResources) {
  cl::Form f(*app_);
  f.load("SmallForm");
  EXPECT_EQ(f.caption(), "Small");
  EXPECT_EQ(f.get<cl::Label>("Label1").caption(), "Hello");
  RECT r;
  GetClientRect(f.handle(), &r);
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 60);
  cl::Form g(*app_);
  try {
    g.load("NoSuchForm");
    ADD_FAILURE();
  } catch (const cl::Error& e) {
    EXPECT_STREQ(e.what(), "Could not load 'NoSuchForm'");
  }
}

TEST_F(LoaderTest, MenuCommandsFromOneAllocatorLowestFreeFirst) {
  std::string menu =
      "form M\n  menu\n    item A \"&A\"\n      item A1 \"One\"\n      end\n      item A2 \"Two\"\n        Checked = 1\n"
      "      end\n    end\n    item B \"&B\"\n    end\n  end\nend\n";
  auto first = std::make_unique<cl::Form>(*app_);
  first->load_text(menu);
  EXPECT_EQ(first->menu_item("A").command(), 2);  // the bar has 1
  EXPECT_EQ(first->menu_item("A1").command(), 3);
  EXPECT_EQ(first->menu_item("A2").command(), 4);
  EXPECT_EQ(first->menu_item("B").command(), 5);
  EXPECT_TRUE(first->menu_item("A2").checked());
  EXPECT_EQ(GetMenuState(first->menu_item("A").popup(), 4, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  cl::Form* second = load(menu);
  EXPECT_EQ(second->menu_item("A").command(), 7);
  first.reset();  // frees 1 to 5
  cl::Form* third = load(menu);
  EXPECT_EQ(third->menu_item("A").command(), 2);
  EXPECT_EQ(third->menu_item("B").command(), 5);
}

TEST_F(LoaderTest, AMenuItemRunsItsHandler) {
  cl::Form* f = load(
      "form M\n  menu\n    item File \"&File\"\n      item Go \"Go\"\n        OnClick = Go\n      end\n    end\n  end\nend\n",
      {{"Go", note("go")}});
  SendMessage(f->handle(), WM_COMMAND, static_cast<WPARAM>(f->menu_item("Go").command()), 0);
  EXPECT_EQ(log_, std::vector<std::string>{"go"});
  // a drop-down is named by its menu handle, never a small number
  EXPECT_GE(f->menu_item("File").popup(), 0x20);
}

}  // namespace cltest
