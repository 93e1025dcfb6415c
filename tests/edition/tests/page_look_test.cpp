// The page as it opens: the texts of every language, the window where the skin puts it, the
// transitions of PARAM_TRANSITION and a paint that draws the texts again over the last.
#include <gtest/gtest.h>

#include <filesystem>

#include "edition_scenario.h"
#include "fixture/param_slots.h"

namespace edition_scenario {
namespace {

class PageLookTest : public EditionScenario {
 protected:
  void QuitPage() {
    ASSERT_TRUE(device_.Key(0x1B));
    ASSERT_TRUE(WaitPageExit());
  }
};

TEST_F(PageLookTest, EveryLanguageHasItsTextsAndAnIndexAboveElevenNone) {
  for (std::uint32_t language = 0; language <= 12; ++language) {
    WriteSlotNumber(kSlotLanguage, language);
    StartPage();
    const int index = static_cast<int>(language);
    ExpectScreen(PageModel(Skin::Sample(), Texts::Of(index)).Screen(), "language " + std::to_string(index));
    QuitPage();
  }
  // The language mirror existed, so the page left it alone; the slot is the language.
  EXPECT_EQ(SlotNumber(kSlotLanguage), 12u);
}

TEST_F(PageLookTest, AnUnreadableLanguageIsEnglishAndAMissingMirrorIsCreatedAsEnglish) {
  ASSERT_TRUE(devsim::scenario::param::CutBefore(device_, kSlotLanguage));
  const auto mark = Mark();
  StartPage();
  ExpectScreen(PageModel(Skin::Sample(), Texts::Of(0)).Screen(), "unreadable language");
  const std::vector<std::string> mirror = {
      "registry: created HKCU\\RoRirovove\\LanguageReg",
      "registry: set HKCU\\RoRirovove\\LanguageReg \"Language\" type 1 4 bytes 00000000",
  };
  EXPECT_EQ(LinesOf(mark, {"registry"}), mirror);
  QuitPage();
  // A mirror that exists is not written again.
  const auto second = Mark();
  StartPage();
  EXPECT_TRUE(LinesOf(second, {"registry"}).empty());
}

// The window takes its place and size from "window_rect"; the back buffer is filled from the
// picture at the window's own position, so its first columns and rows keep the new bitmap's
// black, and the page shows the buffer from the window's origin.
TEST_F(PageLookTest, TheWindowRectanglePlacesTheWindowAndTheBackBuffer) {
  for (const RECT& window : {RECT{0, 0, 800, 480}, RECT{10, 20, 810, 500}}) {
    Skin skin = Skin::Sample();
    skin.window = window;
    const std::string rect = std::to_string(window.left) + "," + std::to_string(window.top) + "," +
                             std::to_string(window.right) + "," + std::to_string(window.bottom);
    WriteSkin(SkinFile::Sample().Rect("window_rect", rect));
    StartPage();
    auto page = device_.FindWindow(kPageClass);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->left, window.left);
    EXPECT_EQ(page->top, window.top);
    EXPECT_EQ(page->right - page->left, 800);
    EXPECT_EQ(page->bottom - page->top, 480);
    ExpectScreen(PageModel(skin, Texts::Of(0)).Screen(), "window " + rect);
    if (window.left == 10) {
      EXPECT_EQ(device_.Pixel(15, 25), 0u) << "the buffer's unfilled corner";
    }
    QuitPage();
  }
}

TEST_F(PageLookTest, EveryEffectEndsWithTheWholePageAndAnUnknownOneIsPlain) {
  for (std::uint32_t effect : {0u, 1u, 2u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
    WriteSlotNumber(kSlotTransition, effect);
    StartPage();
    const std::string what = "effect " + std::to_string(static_cast<std::int32_t>(effect));
    const PageModel model(Skin::Sample(), Texts::Of(0));
    ExpectScreen(model.Screen(1), what);
    // Nothing erases the back buffer: the second paint draws its texts over the first's,
    // which shows in their edges.
    ASSERT_NE(model.Screen(1).pixels, model.Screen(2).pixels);
    Repaint();
    ExpectScreen(model.Screen(2), what + ", painted again");
    EXPECT_EQ(SlotNumber(kSlotTransition), effect) << what;
    QuitPage();
  }
}

TEST_F(PageLookTest, AnUnreadableTransitionIsWrittenAsPlain) {
  ASSERT_TRUE(devsim::scenario::param::CutBefore(device_, kSlotTransition));
  StartPage();
  EXPECT_EQ(SlotNumber(kSlotTransition), 0u);
  ExpectScreen(PageModel(Skin::Sample(), Texts::Of(0)).Screen(), "plain");
}

// Without its skin file the page tells so, sits at 0,0 without an area, takes no pen, and
// the keys still end it.
TEST_F(PageLookTest, WithoutTheSkinFileOnlyTheKeysEndThePage) {
  std::filesystem::remove(device_.HostPath("\\NandFlash\\config\\edition.conf"));
  const auto mark = Mark();
  LaunchPage();
  ASSERT_TRUE(AnswerBox());
  EXPECT_EQ(Boxes(mark), std::vector<std::string>{"MessageBox [] open file error"});
  ASSERT_TRUE(device_.WaitWindow(kPageClass));
  ASSERT_TRUE(device_.WaitIdle(page_.pid));
  auto page = device_.FindWindow(kPageClass);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->left, 0);
  EXPECT_EQ(page->right, 0);
  EXPECT_EQ(page->bottom, 0);
  Tap(400, 240);
  EXPECT_TRUE(PageRuns());
  ASSERT_TRUE(device_.Key(0x4D));
  EXPECT_EQ(WaitPageExit(), 0u);
}

}  // namespace
}  // namespace edition_scenario
