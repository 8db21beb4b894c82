// The model, the start values that stand after creation, and the set rules.
#include "fixture.h"

namespace data_test {
namespace {

TEST_F(DataTest, ModelAndDescriptors) {
  const CONTROLMODEL* cm = vbx::control_model(control());
  ASSERT_NE(cm, nullptr);
  EXPECT_STREQ(cm->className, "vxDATA");
  EXPECT_STREQ(cm->defaultName, "vxData");
  EXPECT_EQ(cm->flags, 0u);
  EXPECT_EQ(cm->classStyle, 3);
  EXPECT_EQ(cm->windowStyle, 0u);
  // The fixture casts the control's data to NavBarData, which relies on the model reserving that
  // size.
  EXPECT_EQ(cm->dataSize, sizeof(NavBarData));
  EXPECT_EQ(cm->defaultProperty, DP_STYLE);
  EXPECT_EQ(cm->valueProperty, DP_STYLE);
  EXPECT_EQ(cm->defaultEvent, DE_CLICK);
  std::vector<vbx::PropertyInfo> props = vbx::properties(cm);
  ASSERT_EQ(props.size(), static_cast<size_t>(DP_COUNT));
  const char* own[] = {"Style", "ArrowColor", "ArrowSize", "BorderColor", "BevelSize", "RepeatRate",
                       "AmountButtons"};
  // The list position is the property number: the bar's own properties begin at 11, the standard
  // ones checked here at 18 and the rest at 22. Inserting one would shift the later numbers, which
  // also appear in the saved form text.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(props[11 + i].name, own[i]);
  const int std_codes[] = {STDPROP_DATASOURCE, STDPROP_TABSTOP, STDPROP_TABINDEX, STDPROP_HWND};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(props[18 + i].std_code, std_codes[i]);
  const char* rest[] = {"SkipValue", "DisableCenter", "DisableLeft", "DisableRight", "(About)",
                        "PictureCenter", "SizePictureCenter", "PictureLeft", "SizePictureLeft",
                        "PictureRight", "SizePictureRight", "RepeatCenter", "RepeatLeft", "RepeatRight"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(props[22 + i].name, rest[i]);
  // six Booleans carry PROPF_DEFAULT with 0, the Disable ones the default 1 without it
  for (int p = 11; p < DP_COUNT; ++p) {
    if (props[p].std_code) continue;
    // 28, 30 and 32 are the SizePicture properties, 33 to 35 the Repeat ones.
    const bool flagged = p == 28 || p == 30 || p >= 32;
    EXPECT_EQ((props[p].flags & PROPF_DEFAULT) != 0, flagged) << p;
    EXPECT_EQ(props[p].desc->defaultValue, p >= 23 && p <= 25 ? 1u : 0u) << p;
    if (p == DP_ABOUT) continue;
    EXPECT_TRUE(props[p].flags & PROPF_SAVE) << p;
    // 15, 16 and 22 are BevelSize, RepeatRate and SkipValue, the three whose values SetRulesClamp
    // finds limited on setting.
    const bool stored = !(p == 15 || p == 16 || p == 22);
    EXPECT_EQ((props[p].flags & PROPF_STOREDATA) != 0, stored) << p;
  }
  // The three picture properties, whose refusal of other formats is tested at the end.
  for (int p : {27, 29, 31}) EXPECT_TRUE(props[p].flags & PROPF_CHECKMSG) << p;
  EXPECT_EQ(vbx::property_text(control(), DP_ABOUT), "Click on '...' for the About box");
  EXPECT_EQ(vbx::events(cm),
            (std::vector<std::string>{"ClickLeft", "ClickCenter", "ClickRight", "Click", "DragDrop", "DragOver",
                                      "MouseMove", "MouseLeft", "MouseCenter", "MouseRight"}));
}

TEST_F(DataTest, StartValuesStandAfterCreationAndAreSaved) {
  struct Start {
    int prop, value;
  };
  // Start values can differ from the descriptor defaults: the Disable properties stand at 0
  // against a default of 1, the Repeat ones at 1 against 0. The model alone therefore does not
  // tell what a new bar holds.
  for (const Start& s : {Start{DP_STYLE, 0}, Start{DP_ARROWCOLOR, 0}, Start{DP_ARROWSIZE, 1},
                         Start{DP_BORDERCOLOR, 0}, Start{DP_BEVELSIZE, 2}, Start{DP_REPEATRATE, 5},
                         Start{DP_AMOUNTBUTTONS, 1}, Start{DP_SKIPVALUE, 1}, Start{DP_DISABLECENTER, 0},
                         Start{DP_DISABLELEFT, 0}, Start{DP_DISABLERIGHT, 0}, Start{DP_SIZEPICTURECENTER, 0},
                         Start{DP_SIZEPICTURELEFT, 0}, Start{DP_SIZEPICTURERIGHT, 0}, Start{DP_REPEATCENTER, 1},
                         Start{DP_REPEATLEFT, 1}, Start{DP_REPEATRIGHT, 1}})
    EXPECT_EQ(get(s.prop), s.value) << s.prop;
  EXPECT_EQ(int(data()->firstTick), 1);
  EXPECT_EQ(int(data()->face.right), 100);
  const std::string saved = vbx::save_form_text(form_);
  // A saved line holds property number, name and value. These four have start values other than
  // their descriptor default of 0, and must appear in the text although no test code set them.
  for (const char* line :
       {"  33 RepeatCenter 1\n", "  34 RepeatLeft 1\n", "  35 RepeatRight 1\n", "  15 BevelSize 2\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
}

TEST_F(DataTest, SetRulesClamp) {
  struct Case {
    int prop, value, stored;
  };
  // The limits are at the lower end: BevelSize stops at 0, RepeatRate and SkipValue at 1, while a
  // SkipValue of 32767 is kept as given.
  const Case cases[] = {{DP_BEVELSIZE, 4, 4},   {DP_BEVELSIZE, -3, 0},  {DP_REPEATRATE, 20, 20},
                        {DP_REPEATRATE, 0, 1},  {DP_REPEATRATE, -5, 1}, {DP_SKIPVALUE, 32767, 32767},
                        {DP_SKIPVALUE, 0, 1},   {DP_SKIPVALUE, -2, 1},  {DP_REPEATLEFT, 0, 0}};
  for (const Case& c : cases) {
    set(c.prop, c.value);
    EXPECT_EQ(get(c.prop), c.stored) << c.prop << " := " << c.value;
  }
}

TEST_F(DataTest, PicturesOtherThanBitmapsAndIconsAreRefused) {
  std::string error;
  // Loading succeeds, so the error checked below comes from the property and not from the loader.
  const HPIC meta = vbx::load_picture(vxtest::write_wmf(), &error);
  ASSERT_NE(meta, 0) << error;
  for (int prop : {DP_PICTURECENTER, DP_PICTURELEFT, DP_PICTURERIGHT}) {
    // An icon goes in first, so that there is a picture which the refused set must leave in place.
    set_picture(prop, icon());
    const int64_t held = get(prop);
    vbx::Status st = try_set(prop, meta);
    EXPECT_EQ(st.error, VX_ERR_PICTURE_FORMAT) << prop;
    EXPECT_EQ(st.text, "Picture format not supported.");
    EXPECT_EQ(get(prop), held);
  }
  vbx::free_picture(meta);
}

}  // namespace
}  // namespace data_test
