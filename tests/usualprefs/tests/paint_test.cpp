// The full paint: the volume bar's geometry, the texts of each language, and the transitions
// that present the page.
#include <gtest/gtest.h>

#include "usual_scenario.h"

namespace usual_scenario {
namespace {

class PaintTest : public UsualScenario {};

// One colour per picture, so that every pixel of the bar tells which picture it came from.
TEST_F(PaintTest, VolumeBarStepIsANinthOfItsWidthTruncated) {
  struct Case {
    const char* rect;
    RECT bar;
    std::uint32_t level;
    int split;  // the first column from the normal picture
  } cases[] = {
      {"100,200,550,240", {100, 200, 550, 240}, 3, 250},
      {"100,200,560,240", {100, 200, 560, 240}, 9, 559},
      {"100,200,560,240", {100, 200, 560, 240}, 0, 100},
      {"325,85,685,125", {325, 85, 685, 125}, 9, 685},
  };
  UseSolidPicture("usual_blue", "path_pic_usual", 0x00, 0x00, 0xA0);
  UseSolidPicture("usual_blue", "path_pic_usualp", 0xF0, 0xC8, 0x00);
  for (const Case& c : cases) {
    SetSkinValue("usual_blue", "volume_scale_rect", c.rect);
    WriteSlotNumber(kSlotVolume, c.level);
    StartApplet();
    Skin skin = Skin::Sample();
    skin.rects["volume_scale_rect"] = c.bar;
    const PageModel model = SolidModel(skin);
    const std::uint32_t normal = model.normal().At(0, 0);
    const std::uint32_t pressed = model.pressed().At(0, 0);
    ASSERT_NE(normal, pressed);
    const std::string what = std::string(c.rect) + " at level " + std::to_string(c.level);
    ExpectPage(model, PageLook().Level(c.level), what);
    const int y = (c.bar.top + c.bar.bottom) / 2;
    if (c.split > c.bar.left) {
      EXPECT_EQ(device_.Pixel(c.split - 1, y), pressed) << what;
    }
    if (c.split < c.bar.right) {
      EXPECT_EQ(device_.Pixel(c.split, y), normal) << what;
    }
    QuitApplet();
  }
}

// Labels only in English and simplified Chinese; every index has its key-click text and name.
TEST_F(PaintTest, TextsOfEachLanguage) {
  for (int language : {0, 1, 8, 9, 10, 11}) {
    WriteSlotNumber(kSlotLanguage, static_cast<std::uint32_t>(language));
    WriteSlotNumber(kSlotKeyClick, 1);
    StartApplet();
    ExpectPage(SampleModel(), PageLook().Language(language).KeyClick(1), "language " + std::to_string(language));
    QuitApplet();
  }
}

TEST_F(PaintTest, EveryEffectEndsWithTheWholePageAndAnUnknownOneIsPlain) {
  for (std::uint32_t effect : {0u, 1u, 2u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
    WriteSlotNumber(kSlotTransition, effect);
    StartApplet();
    const std::string what = "effect " + std::to_string(static_cast<std::int32_t>(effect));
    ExpectPage(SampleModel(), PageLook(), what);
    Repaint();
    ExpectPage(SampleModel(), PageLook(), what + ", painted again");
    EXPECT_EQ(SlotNumber(kSlotTransition), effect) << what;
    QuitApplet();
  }
}

}  // namespace
}  // namespace usual_scenario
