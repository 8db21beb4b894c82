// The resources every control library carries, read from each library of the
// build through its instance handle: the ABOUT dialog template with the
// library's own lines, the palette pictures and the icon.
#include "fixture.h"

#include <win16/dib.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace frame_test {
namespace {

// A reader over a resource's bytes (little-endian, packed).
class Bytes {
 public:
  // Keeps only the pointer, so the resource must stay locked while the reader is in use.
  Bytes(const BYTE* p, DWORD size) : p_(p), size_(size) {}
  bool ok() const { return ok_; }
  // Also 0 after a failed read, so it proves that the data was used up only together with ok().
  DWORD left() const { return ok_ ? size_ - pos_ : 0; }
  BYTE byte() { return need(1) ? p_[pos_++] : 0; }
  // The low byte is read in its own statement because C++ does not fix which operand of | is
  // evaluated first, and each read moves the position.
  WORD word() {
    const WORD lo = byte();
    return static_cast<WORD>(lo | (byte() << 8));
  }
  // The bytes C0 00 C0 80 give the low word 0x00C0 and the high word 0x80C0, together 0x80C000C0.
  // The cast comes before the shift because a WORD is promoted to a signed int, which the shifted
  // value would overflow.
  DWORD dword() {
    const DWORD lo = word();
    return lo | (static_cast<DWORD>(word()) << 16);
  }
  // Takes the closing zero byte but does not add it. When the data runs out first, byte() gives 0
  // too, so the loop ends with the part read so far and ok() is false.
  std::string text() {
    std::string s;
    while (ok_) {
      const char c = static_cast<char>(byte());
      if (!c) break;
      s += c;
    }
    return s;
  }

 private:
  // A failure is final: ok_ is never set back, the position stays where it was and every later
  // read gives 0. Callers can therefore read a whole structure and check ok() once at the end.
  bool need(DWORD n) {
    if (pos_ + n > size_) ok_ = false;
    return ok_;
  }
  const BYTE* p_;
  DWORD size_;
  DWORD pos_ = 0;
  bool ok_ = true;
};

// Runs a check on the resources of one library after another. lock() notes each handle that it
// loads, and its pointers are meant for use until release(), which each_library calls after every
// check. The members are public because the checks are free functions that get the fixture as an
// argument.
class ResourceTest : public HostTest {
 public:
  // The locked bytes of a resource, or null.
  const BYTE* lock(HINSTANCE inst, LPCSTR name, LPCSTR type, DWORD* size) {
    HRSRC r = FindResource(inst, name, type);
    if (!r) return nullptr;
    *size = SizeofResource(inst, r);
    HGLOBAL g = LoadResource(inst, r);
    if (!g) return nullptr;
    // Noted before the lock, so release() frees the handle whatever LockResource answers.
    loaded_.push_back(g);
    return static_cast<const BYTE*>(LockResource(g));
  }
  // Runs check on each library in turn, loaded alone.
  template <typename F>
  void each_library(F check) {
    for (const Library& lib : kLibraries) {
      SCOPED_TRACE(lib.file);
      HINSTANCE inst = load(lib.file);
      // Ends the whole loop: the libraries after one that fails to load are not checked. A failed
      // ASSERT inside check leaves only check, so the release and the unload below still run.
      ASSERT_NE(inst, 0);
      check(*this, lib, inst);
      // The resources belong to the library's module, so they are given back before it is
      // unloaded.
      release();
      EXPECT_TRUE(vbx::unload_library(lib.file));
    }
  }
  void release() {
    for (HGLOBAL g : loaded_) {
      UnlockResource(g);
      FreeResource(g);
    }
    // The emptied list makes a second call, such as the one from TearDown, do nothing.
    loaded_.clear();
  }
  void TearDown() override {
    release();
    HostTest::TearDown();
  }
  std::vector<HGLOBAL> loaded_;
};

// Reads the template strictly in sequence, each read starting where the last one ended. A read
// left out or moved would shift every field after it.
void expect_about_template(ResourceTest& t, const Library& lib, HINSTANCE inst) {
  DWORD size = 0;
  const BYTE* p = t.lock(inst, "ABOUT", RT_DIALOG, &size);
  ASSERT_NE(p, nullptr);
  Bytes b(p, size);
  EXPECT_EQ(b.dword(), 0x80C000C0u);  // WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT
  const BYTE count = b.byte();
  EXPECT_EQ(count, 7);
  // The declarators of one declaration are evaluated from left to right, so these four reads keep
  // the order of the fields.
  const WORD x = b.word(), y = b.word(), cx = b.word(), cy = b.word();
  EXPECT_TRUE(x == 41 && y == 45 && cx == 192 && cy == 125) << x << "," << y << " " << cx << "x" << cy;
  EXPECT_EQ(b.byte(), 0) << "no menu";
  EXPECT_EQ(b.text(), "") << "the default dialog class";
  EXPECT_EQ(b.text(), lib.caption);
  // The point size and the face name are in the template only because its style has DS_SETFONT.
  EXPECT_EQ(b.word(), 8);
  EXPECT_EQ(b.text(), "MS Sans Serif");

  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  struct Item {
    WORD x, y, cx, cy, id;
    DWORD style;
    BYTE cls;  // 0x80 button, 0x82 static
    const char* text;
  };
  const Item want[] = {
      {0, 8, 190, 8, 0, kChild | SS_CENTER, 0x82, lib.title},
      {1, 18, 190, 8, 0, kChild | SS_CENTER, 0x82, "One of the vx custom controls"},
      {87, 33, 18, 20, 0, kChild | SS_ICON, 0x82, "MAIN"},
      {0, 59, 190, 8, 0, kChild | SS_CENTER, 0x82, lib.version},
      {0, 79, 190, 8, 0, kChild | SS_CENTER, 0x82, "Free to use in your own programs"},
      {0, 88, 190, 8, 0, kChild | SS_CENTER, 0x82, "Part of the Varnix(tm)"},
      {74, 102, 45, 15, 1, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0x80, "OK"},
  };
  // Both bounds are needed: a larger count must not run past want, and a smaller one must not read
  // items that the template does not have.
  for (int i = 0; i < count && i < 7; ++i) {
    const Item& w = want[i];
    SCOPED_TRACE(testing::Message() << "item " << i << " \"" << w.text << "\"");
    const WORD ix = b.word(), iy = b.word(), icx = b.word(), icy = b.word();
    EXPECT_TRUE(ix == w.x && iy == w.y && icx == w.cx && icy == w.cy) << ix << "," << iy << " " << icx << "x" << icy;
    EXPECT_EQ(b.word(), w.id);
    EXPECT_EQ(b.dword(), w.style);
    EXPECT_EQ(b.byte(), w.cls);
    // For the icon item the text is the name of the icon group, the same "MAIN" that
    // expect_pictures looks up.
    EXPECT_EQ(b.text(), w.text);
    EXPECT_EQ(b.byte(), 0) << "no extra bytes";
  }
  // Checked along with left(), which would also be 0 after a read past the end.
  EXPECT_TRUE(b.ok()) << "the template ends early";
  EXPECT_EQ(b.left(), 0u);
}

void expect_pictures(ResourceTest& t, const Library&, HINSTANCE inst) {
  struct Row {
    LPCSTR name;
    LPCSTR type;
    LONG w, h;  // an icon image's header holds twice its height
    WORD bits;
  };
  const Row rows[] = {
      {MAKEINTRESOURCE(8000), RT_BITMAP, 28, 28, 4},
      {MAKEINTRESOURCE(8001), RT_BITMAP, 28, 28, 4},
      {MAKEINTRESOURCE(8003), RT_BITMAP, 28, 28, 1},
      {MAKEINTRESOURCE(8006), RT_BITMAP, 28, 22, 1},
      {"MAIN", RT_GROUP_ICON, 32, 64, 4},
  };
  for (const Row& row : rows) {
    // An integer resource name is a number in a pointer's place and must not be read as a string,
    // so it is printed as a number.
    SCOPED_TRACE(IS_INTRESOURCE(row.name) ? std::to_string(reinterpret_cast<uintptr_t>(row.name)) : row.name);
    DWORD size = 0;
    const BYTE* p = t.lock(inst, row.name, row.type, &size);
    ASSERT_NE(p, nullptr);
    // The group holds only a directory. Its single entry names the image by number, and p and size
    // are then set to that image, so the header checks below serve bitmaps and icons alike.
    if (row.type == RT_GROUP_ICON) {
      ASSERT_GE(size, sizeof(GRPICONDIR) + sizeof(GRPICONDIRENTRY));
      GRPICONDIR dir;
      GRPICONDIRENTRY entry;
      // Copied out because the resource's bytes need not be aligned for the structure.
      std::memcpy(&dir, p, sizeof dir);
      std::memcpy(&entry, p + sizeof dir, sizeof entry);
      EXPECT_EQ(dir.idType, 1);
      ASSERT_EQ(dir.idCount, 1);
      EXPECT_TRUE(entry.bWidth == 32 && entry.bHeight == 32 && entry.wBitCount == 4);
      p = t.lock(inst, MAKEINTRESOURCE(entry.nID), RT_ICON, &size);
      ASSERT_NE(p, nullptr);
    }
    ASSERT_GE(size, sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER h;
    std::memcpy(&h, p, sizeof h);
    EXPECT_EQ(h.biWidth, row.w);
    EXPECT_EQ(h.biHeight, row.h);
    EXPECT_EQ(h.biBitCount, row.bits);
    EXPECT_EQ(h.biPlanes, 1);
  }
}

TEST_F(ResourceTest, AboutDialogTemplate) { each_library(expect_about_template); }

TEST_F(ResourceTest, PalettePicturesAndIcon) { each_library(expect_pictures); }

// Every event parameter is passed as a far pointer: two words each.
TEST_F(ResourceTest, EventParametersTakeTwoWordsEach) {
  // With one library loaded at a time, model_names() lists the models of that library.
  each_library([](ResourceTest&, const Library&, HINSTANCE) {
    for (const std::string& name : vbx::model_names()) {
      const CONTROLMODEL* m = vbx::find_model(name);
      ASSERT_NE(m, nullptr) << name;
      // A model may have no event list at all; otherwise a null entry ends it.
      for (const EVENTDESC* const* e = m->events; e && *e; ++e) {
        if (IS_STDEVENT(*e)) continue;
        // Three parameters need six words, and an event without parameters needs none.
        EXPECT_EQ((*e)->paramWords, 2 * (*e)->paramCount) << name << " " << (*e)->name;
      }
    }
  });
}

// What every model shares: version, control version, palette bitmap, window
// class style, default and value property, class and default control names.
TEST_F(ResourceTest, EveryModelKeepsTheSharedFields) {
  each_library([](ResourceTest&, const Library& lib, HINSTANCE) {
    const std::string file = lib.file;
    // The file name up to its dot: "VXTREE.VBX" gives "VXTREE", from which the class name below is
    // built as "vxTREE".
    const std::string stem = file.substr(0, file.find('.'));
    for (const std::string& name : vbx::model_names()) {
      const CONTROLMODEL* m = vbx::find_model(name);
      ASSERT_NE(m, nullptr) << name;
      EXPECT_EQ(m->version, 0x0300) << name;
      EXPECT_EQ(m->controlVersion, 0) << name;
      EXPECT_EQ(m->paletteBitmap, 8000) << name;
      // 0x0B is 0x03 with the further bit 0x08, which vxCOLOR alone has.
      EXPECT_EQ(m->classStyle, name == "vxCOLOR" ? 0x0B : 0x03) << name;
      EXPECT_EQ(m->defaultProperty, m->valueProperty) << name;
      const std::string cls = m->className;
      EXPECT_EQ(cls, stem == "VXFRMFX" ? std::string("vxFORMFX") : "vx" + stem.substr(2)) << name;
      std::string upper = m->defaultName;
      // The cast keeps a negative char away from toupper, for which it would be undefined.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The prefix is tested in the original text, since the comparison in capitals below would
      // also accept "VX".
      EXPECT_EQ(m->defaultName[0], 'v') << name;
      EXPECT_EQ(m->defaultName[1], 'x') << name;
      EXPECT_EQ(upper, "VX" + cls.substr(2)) << name;
      // Tested in both directions: these three must have the bit and no other model may have it.
      EXPECT_EQ((m->flags & 0x10) != 0, name == "vxTREE" || name == "vxLIST" || name == "vxTEXT") << name;
      for (const PROPERTYDESC* const* p = m->properties; p && *p; ++p) {
        if (IS_STDENTRY(*p)) continue;
        // The low byte of the flags is the property's type; the higher bits are options.
        const DWORD type = (*p)->flags & 0xFF;
        EXPECT_TRUE(type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 6 || type == 12)
            << name << " " << (*p)->name;
        EXPECT_EQ((*p)->bitField, 0) << name << " " << (*p)->name;
        EXPECT_EQ(((*p)->flags & 0x1000) != 0, std::strcmp((*p)->name, "(About)") == 0) << name << " " << (*p)->name;
        // The host stores only these String properties' handles itself.
        static const std::set<std::string> stored = {
            "vxLIST ColumnWidths", "vxLIST LoadText",    "vxFOLD Caption",    "vxFOLD BackSequence",
            "vxFOLD TextSequence", "vxFOLD PicSequence", "vxFOLD DisableSequence",
            "vxMONTH DayHeader",   "vxMONTH MonthNames", "vxDATE DayHeader",  "vxDATE MonthNames",
            "vxMOVE Sequence",     "vxTIPS BreakChar",   "vxFONT FontName",   "vxFILE DlgTitle",
            "vxFILE Directory",    "vxFILE File",        "vxFILE Filter",     "vxFILE FileTitle"};
        // The keys are the model's name, a space and the property's name. A String property
        // missing from the set must not have PROPF_STOREDATA, so a new one that has it needs an
        // entry.
        if (type == PROPTYPE_STRING) {
          EXPECT_EQ(((*p)->flags & PROPF_STOREDATA) != 0, stored.count(name + " " + (*p)->name) == 1)
              << name << " " << (*p)->name;
        }
      }
      // Enumeration texts: "0 - Regular", "1 - None", ... up to the highest value.
      for (const PROPERTYDESC* const* p = m->properties; p && *p; ++p) {
        if (IS_STDENTRY(*p) || !(*p)->enumTexts) continue;
        int n = 0;
        // The texts lie one after another, each with its own zero, and an empty text ends the
        // list. n is both the count and the number that the next text must start with.
        for (const char* t = (*p)->enumTexts; *t; t += std::strlen(t) + 1, ++n) {
          const std::string head = std::to_string(n) + " - ";
          EXPECT_EQ(std::string(t).substr(0, head.size()), head) << name << " " << (*p)->name << " " << t;
          // Some text must follow the number and the dash.
          EXPECT_GT(std::strlen(t), head.size()) << name << " " << (*p)->name;
        }
        // The numbers start at 0, so a list of two texts, 0 and 1, goes with an enumMax of 1.
        EXPECT_EQ(n, (*p)->enumMax + 1) << name << " " << (*p)->name;
      }
    }
  });
}

// The entry points of every library, and the shared routines that a library
// exports by name; where a library holds one of them internally, the name is
// not exported.
TEST_F(ResourceTest, SharedRoutinesExportedByTheirLibraries) {
  // An empty set means that no library checked here may export the routine.
  const std::map<std::string, std::set<std::string>> exported = {
      {"PAINTBORDER",
       {"VXTREE", "VXGAUGE", "VXMETER", "VXCLIP", "VXCLOCK", "VXDIAL", "VXSCHED", "VXRULER", "VXSPLIT", "VXFOLD",
        "VXMONTH", "VXDATE", "VXSLIDE", "VXPUSH", "VXSIZE", "VXFRAME", "VXGROUP"}},
      {"CALCBORDERWIDTH", {"VXGAUGE", "VXCLIP", "VXCLOCK", "VXDIAL", "VXSCHED", "VXRULER", "VXTREE", "VXSIZE"}},
      {"PAINTBORDERRECT", {}},
      {"GETCONTROLCOLOR", {"VXTABS"}},
      {"RECALCPICTURE", {"VXFOLD", "VXFRMFX", "VXSLIDE"}},
      {"PICTURESIZE", {}},
      {"CLOCK_SIZE", {"VXCLOCK"}},
      {"GAUGE_SIZE", {"VXGAUGE"}},
  };
  each_library([&](ResourceTest&, const Library& lib, HINSTANCE inst) {
    const std::string file = lib.file;
    const std::string stem = file.substr(0, file.find('.'));
    // Leaves only this call of the lambda; each_library goes on with the next library.
    if (stem.rfind("VXTEST", 0) == 0 || stem == "VXBOUND") return;  // the test controls
    // Fails for a listed library that lacks the export and also for an unlisted one that has it.
    for (const auto& [name, libs] : exported)
      EXPECT_EQ(GetProcAddress(inst, name.c_str()) != nullptr, libs.count(stem) == 1) << name;
    for (const char* name : {"VBINITCC", "VBTERMCC", "WEP", "_WEP", "ABOUTDLGPROC", "ABOUTPOPUPWNDPROC"})
      EXPECT_NE(GetProcAddress(inst, name), nullptr) << name;
  });
}

}  // namespace
}  // namespace frame_test
