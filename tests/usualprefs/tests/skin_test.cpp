// The skin: which section is read, the blue section's moved labels, the window's size, and a
// settings file that is missing.
#include <gtest/gtest.h>

#include "usual_scenario.h"

namespace usual_scenario {
namespace {

class SkinTest : public UsualScenario {};

TEST_F(SkinTest, OnlySkinColourOneSelectsTheGreenSection) {
  // Both 0 and 2 must give the blue page, so an applet that took any non-zero colour as green
  // would fail at 2.
  for (std::uint32_t colour : {0u, 1u, 2u}) {
    WriteSlotNumber(kSlotSkinColour, colour);
    StartApplet();
    ExpectPage(SampleModel(colour == 1), PageLook(), "skin colour " + std::to_string(colour));
    QuitApplet();
  }
}

// The same label rectangles written into both sections: the blue one moves three of them.
TEST_F(SkinTest, BlueSectionMovesThreeLabelsGreenUsesThemAsRead) {
  // The mute label is the control: its rectangle is written like the others but expected unchanged
  // in both sections.
  const std::pair<const char*, const char*> written[] = {
      {"volume_text_rect", "10,100,200,140"},
      {"key_volume_text_rect", "10,250,100,290"},
      {"language_text_rect", "10,330,200,370"},
      {"mute_text_rect", "10,160,200,200"},
  };
  for (const char* section : {"usual_blue", "usual_green"}) {
    for (const auto& [key, value] : written) SetSkinValue(section, key, value);
  }
  Skin asRead = Skin::Sample();
  asRead.rects["volume_text_rect"] = {10, 100, 200, 140};
  asRead.rects["key_volume_text_rect"] = {10, 250, 100, 290};
  asRead.rects["language_text_rect"] = {10, 330, 200, 370};
  asRead.rects["mute_text_rect"] = {10, 160, 200, 200};
  Skin moved = asRead;
  // All three go up by 40, and two also get a new right edge: the volume label turns from
  // 10,100,200,140 into 10,60,250,100, while the language label keeps its right edge of 200.
  moved.rects["volume_text_rect"] = {10, 60, 250, 100};
  moved.rects["key_volume_text_rect"] = {10, 210, 200, 250};
  moved.rects["language_text_rect"] = {10, 290, 200, 330};

  StartApplet();
  ExpectPage(ModelWith(false, moved), PageLook(), "blue");
  QuitApplet();

  // Only the slot changes between the two starts; the settings file stays as written above.
  WriteSlotNumber(kSlotSkinColour, 1);
  StartApplet();
  ExpectPage(ModelWith(true, asRead), PageLook(), "green");
}

TEST_F(SkinTest, WindowSizeIsTheRightAndBottomOfWindowRect) {
  // In the second case the left value of 100 is neither used as an offset nor subtracted: the
  // window still starts at 0 and is 800 wide.
  struct Case {
    const char* rect;
    RECT window;
  } cases[] = {
      {"0,0,800,480", {0, 0, 800, 480}}, {"100,0,800,480", {0, 0, 800, 480}}, {"0,0,640,400", {0, 0, 640, 400}}};
  for (const Case& c : cases) {
    SetSkinValue("usual_blue", "window_rect", c.rect);
    StartApplet();
    auto window = device_.FindWindow(kAppletClass);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, u"usual");
    EXPECT_EQ(window->right, c.window.right) << c.rect;
    EXPECT_EQ(window->left, c.window.left) << c.rect;
    EXPECT_EQ(window->top, c.window.top) << c.rect;
    EXPECT_EQ(window->bottom, c.window.bottom) << c.rect;
    if (c.window.right == 640) {
      // A smaller page is the same page, seen through a smaller window.
      EXPECT_EQ(Differences(SampleModel().Render(PageLook()), c.window).count, 0);
    }
    QuitApplet();
  }
}

TEST_F(SkinTest, MissingSettingsFileIsReportedAndThePageStillRuns) {
  RemoveSkinFile();
  // The mark comes before the launch so that the box's journal line falls after it. StartApplet
  // would not do here, since it waits for the page, which is expected only once Enter has closed
  // the box.
  const auto mark = Mark();
  LaunchApplet();
  ASSERT_TRUE(device_.WaitVisible(u"MessageBox"));
  EXPECT_TRUE(device_.WaitLog("MessageBox [] open file error", mark));
  ASSERT_TRUE(device_.Key(0x0D));
  ASSERT_TRUE(device_.WaitGone(u"MessageBox"));
  ASSERT_TRUE(device_.WaitWindow(kAppletClass));
  ASSERT_TRUE(device_.WaitIdle(applet().pid));
  auto window = device_.FindWindow(kAppletClass);
  ASSERT_TRUE(window);
  // With no window_rect to read, the page window exists but has no area, so it is looked up by
  // class and not by its pixels.
  EXPECT_EQ(window->right - window->left, 0);
  EXPECT_EQ(window->bottom - window->top, 0);
  // The slots are still read and written back as at any start.
  EXPECT_EQ(SlotNumber(kSlotKeyClick), 2u);
  ASSERT_TRUE(device_.Key(0x1B));
  EXPECT_EQ(WaitAppletExit(), 0u);
}

TEST_F(SkinTest, PicturesThatCannotBeLoadedDrawNothingAndThePageStillWorks) {
  SetSkinValue("usual_blue", "path_pic_usual", "\\NandFlash\\slave_picBMP\\missing.jpg");
  SetSkinValue("usual_blue", "path_pic_usualp", "");
  StartApplet();
  // Taken after the start, so that only the lines of the two taps are compared. Mute sends zero to
  // the sound device, yet the saved level is still the 7 that the first tap reached.
  const auto mark = Mark();
  TapControl("volume_up_rect");
  TapControl("mute_rect");
  EXPECT_EQ(LinesOf(mark, {"waveOut"}),
            (std::vector<std::string>{"waveOut: set volume 0xCCCCCCCC", "waveOut: set volume 0x00000000"}));
  TapControl("back_rect");
  EXPECT_EQ(WaitAppletExit(), 0u);
  EXPECT_EQ(SlotNumber(kSlotVolume), 7u);
  EXPECT_EQ(SlotNumber(kSlotMute), 1u);
}

}  // namespace
}  // namespace usual_scenario
