// The meter's model, start values, border widths and exported names.
#include <dlfcn.h>

#include "fixture.h"

namespace meter_test {
namespace {

TEST_F(MeterTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {0, "Name"},          {2, "BackColor"},    {3, "ForeColor"},   {4, "Left"},         {15, "hWnd"},
      {16, "Enabled"},      {17, "FontName"},    {22, "FontSize"},   {23, "HelpContextID"}, {24, "BorderType"},
      {25, "(About)"},      {26, "MeterStyle"},  {27, "ShadowColor"}, {28, "BorderColor"}, {29, "Value"},
      {30, "MinValue"},     {31, "MaxValue"},    {32, "DisplayText"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(meter_, name), number) << name;
  // Number 33 is one past DisplayText, so this pins the end of the list.
  EXPECT_EQ(vbx::property_info(meter_, 33).number, -1);

  const CONTROLMODEL* m = vbx::control_model(meter_);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"DragDrop", "DragOver", "MouseMove", "MouseDown", "MouseUp"}));
  EXPECT_EQ(m->windowStyle, 0x42000000u);
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->defaultProperty, MP_VALUE);
  EXPECT_EQ(m->valueProperty, MP_VALUE);
  EXPECT_EQ(m->defaultEvent, ME_MOUSEMOVE);
  EXPECT_STREQ(m->defaultName, "vxMeter");
  EXPECT_EQ(m->baseClassName, nullptr);

  // Every own property but "(About)" is saved, stored by the host and set by message.
  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  // The low byte is masked off and the rest compared whole, so an additional flag fails as surely
  // as a missing one.
  for (int p : {2, 3, 24, 26, 27, 28, 29, 30, 31, 32})
    EXPECT_EQ(vbx::property_info(meter_, p).flags & ~0xFFu, own) << p;
  EXPECT_EQ(vbx::property_info(meter_, MP_ABOUT).flags & PROPF_SAVE, 0u);
}

TEST_F(MeterTest, StartValues) {
  EXPECT_EQ(get(MP_BACKCOLOR), 0x00FFFFFF);
  EXPECT_EQ(get(MP_FORECOLOR), 0x00808080);
  EXPECT_EQ(get(MP_BORDERTYPE), 0);
  EXPECT_EQ(get(MP_METERSTYLE), 0);
  EXPECT_EQ(get(MP_SHADOWCOLOR), 0x00808080);
  EXPECT_EQ(get(MP_BORDERCOLOR), 0);
  // The start value lies below MinValue, so a new meter paints neither bar nor text.
  EXPECT_EQ(get(MP_VALUE), -1);
  EXPECT_EQ(get(MP_MINVALUE), 0);
  EXPECT_EQ(get(MP_MAXVALUE), 100);
  EXPECT_EQ(get(MP_DISPLAYTEXT), 1);
  // The widths of the Regular border are in place from creation.
  const MeterData* d = data();
  EXPECT_EQ(d->borderTop + d->borderBottom + d->borderLeft + d->borderRight, 4);
  EXPECT_EQ(vbx::property_text(meter_, MP_ABOUT), "Click on '...' for the About box");
}

TEST_F(MeterTest, BorderTypeSetsTheWidths) {
  struct Row {
    // Type 4 is uneven because its shadow lies at the bottom and right: on a meter 200 wide, a
    // right width of 3 puts the border line at x = 197 and the shadow beyond it.
    int type, top, bottom, left, right;
  } rows[] = {{2, 2, 2, 2, 2}, {1, 0, 0, 0, 0}, {4, 1, 3, 1, 3}, {5, 2, 1, 2, 2}, {3, 2, 2, 2, 2}, {0, 1, 1, 1, 1}};
  // Type 0 comes last: it is the start value, so only after another type does setting it show that
  // the widths return to 1.
  for (const Row& r : rows) {
    set(MP_BORDERTYPE, r.type);
    const MeterData* d = data();
    EXPECT_EQ(d->borderTop, r.top) << r.type;
    EXPECT_EQ(d->borderBottom, r.bottom) << r.type;
    EXPECT_EQ(d->borderLeft, r.left) << r.type;
    EXPECT_EQ(d->borderRight, r.right) << r.type;
  }
}

TEST_F(MeterTest, ValuesAreStoredUnchanged) {
  // The ends of the signed 16-bit range and values outside 0 to 100 come back as set; nothing is
  // clamped to MinValue and MaxValue.
  for (int v : {-32768, -1, 0, 150, 32767}) {
    set(MP_VALUE, v);
    EXPECT_EQ(get(MP_VALUE), v);
  }
  set(MP_MINVALUE, 500);
  set(MP_MAXVALUE, -500);
  // A minimum above the maximum is neither refused nor swapped.
  EXPECT_EQ(get(MP_MINVALUE), 500);
  EXPECT_EQ(get(MP_MAXVALUE), -500);
}

TEST_F(MeterTest, ExportedNames) {
  // RTLD_NOLOAD finds the library only if the host has already loaded it, so the names are looked
  // up in the running copy.
  void* lib = dlopen((vbx::library_dir() + "/VXMETER.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"METERCTLPROC", "PAINTCTRL", "PAINTBORDER", "VBINITCC", "VBTERMCC"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  for (const char* name : {"CALCBORDERWIDTH", "GETCONTROLCOLOR"}) EXPECT_EQ(dlsym(lib, name), nullptr) << name;
  // Gives back the reference taken by dlopen; the host's own keeps the library loaded.
  dlclose(lib);
}

}  // namespace
}  // namespace meter_test
