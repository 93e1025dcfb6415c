// A dialog program of the class library on a booted device: its page made from its compiled
// template and resources, the dialog keys as the platform handles them, its timer ticking
// under a nested dialog and a message box, and the ways it ends with their exit codes.
#include <ce/window.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "probe_device.h"
#include "protocol/screen_layout.h"

namespace classlib_scenario {
namespace {

constexpr char16_t kPageTitle[] = u"Class library probe";

class DialogProgramTest : public ProbeDeviceTest {
 protected:
  // Waits until the probe wrote `count` ticks from byte `from` on.
  bool WaitTicks(std::uint64_t from, int count) {
    for (int n = 1; n <= count; ++n)
      if (!device_.WaitLog(" classlib_probe: tick ", n == 1 ? from : device_.JournalSize())) return false;
    return Ticks(from) >= count;
  }
  // Opens the nested dialog from the page; its window once it has started and settled.
  std::optional<WindowInfo> OpenNested(std::uint64_t from) {
    TapQuarter(0);
    if (!WaitLine("nested started", from) || !device_.WaitIdle(probe_.pid)) return std::nullopt;
    return Window(u"Nested");
  }
};

TEST_F(DialogProgramTest, ThePageComesFromItsTemplateAndResources) {
  StartProbe();
  auto page = Window(kPageTitle);
  ASSERT_TRUE(page) << "the title comes from the string table";
  EXPECT_EQ(page->class_name, u"Dialog");
  EXPECT_TRUE(page->foreground);
  // 200 x 120 dialog units of the "System" 8 template font, as the probe's own base units say.
  auto started = device_.WaitLog(" classlib_probe: main started ");
  ASSERT_TRUE(started);
  int width = 0, height = 0, ux = 0, uy = 0;
  ASSERT_EQ(std::sscanf(started->substr(started->find("started ")).c_str(), "started %d x %d units %d %d", &width,
                        &height, &ux, &uy),
            4);
  EXPECT_EQ(width, MulDiv(200, ux, 4));
  EXPECT_EQ(height, MulDiv(120, uy, 8));
  EXPECT_EQ(page->right - page->left, width);
  EXPECT_EQ(page->bottom - page->top, height);
  EXPECT_TRUE(device_.WaitLog(" classlib_probe: icon kept"));
  // The strip bitmap, drawn by the build: red, then blue from x 60.
  EXPECT_EQ(device_.Pixel(page->left + 10, page->top + 10), 0xC82828u);
  EXPECT_EQ(device_.Pixel(page->left + 100, page->top + 10), 0x2828C8u);
}

TEST_F(DialogProgramTest, EnterClicksTheDefaultButtonAndEscEndsTheProgram) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  ASSERT_TRUE(device_.Key(VK_RETURN));
  ASSERT_TRUE(WaitLine("clicked 1001", from));
  ASSERT_TRUE(device_.Key(VK_ESCAPE));
  // The class library's exit code is the wParam of the last message its loop took: Esc's.
  EXPECT_EQ(WaitProbeExit(), 27u);
  EXPECT_EQ(Lines(from), (std::vector<std::string>{"clicked 1001", "cancel", "destroyed", "main returned 2", "exit 27"}));
}

enum class Key { kEsc, kEnter };

class NestedDialogTest : public DialogProgramTest, public ::testing::WithParamInterface<Key> {};

TEST_P(NestedDialogTest, ItTakesTheDialogKeysWhileTheOwnersTimerTicks) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  auto nested = OpenNested(from);
  auto page = Window(kPageTitle);
  ASSERT_TRUE(nested && page);
  EXPECT_TRUE(nested->foreground);
  EXPECT_FALSE(page->enabled);
  // DS_CENTER: the middle of the screen.
  EXPECT_NEAR((nested->left + nested->right) / 2, devsim::screen::kWidth / 2, 1);
  EXPECT_NEAR((nested->top + nested->bottom) / 2, devsim::screen::kHeight / 2, 1);
  // The disabled owner takes no pen, but its timer goes on.
  auto tap = device_.Tap(page->left + 5, page->top + 5);
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->outcome, devsim::kind::InputOutcome::kDropped);
  EXPECT_TRUE(WaitTicks(device_.JournalSize(), 2));

  ASSERT_TRUE(device_.Key(GetParam() == Key::kEsc ? VK_ESCAPE : VK_RETURN));
  std::string returned = GetParam() == Key::kEsc ? "nested returned 2" : "nested returned 1";
  ASSERT_TRUE(WaitLine(returned, from));
  ASSERT_TRUE(device_.WaitIdle(probe_.pid));
  EXPECT_FALSE(Window(u"Nested"));
  page = Window(kPageTitle);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->enabled);
  EXPECT_TRUE(page->foreground);
  EXPECT_EQ(Lines(from), (std::vector<std::string>{"nested started 240 x 113 units 8 15", returned}));
}

INSTANTIATE_TEST_SUITE_P(Keys, NestedDialogTest, ::testing::Values(Key::kEsc, Key::kEnter),
                         [](const auto& info) { return info.param == Key::kEsc ? "Esc" : "Enter"; });

TEST_F(DialogProgramTest, TheOwnersTimerTicksUnderAMessageBox) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  TapQuarter(1);
  ASSERT_TRUE(device_.WaitLog("MessageBox [Probe box] Probe text", from));
  ASSERT_TRUE(device_.WaitIdle(probe_.pid));
  EXPECT_TRUE(WaitTicks(device_.JournalSize(), 2));
  ASSERT_TRUE(device_.Key(VK_RETURN));
  ASSERT_TRUE(WaitLine("box returned 1", from));
}

TEST_F(DialogProgramTest, DestroyWindowOfThePageEndsTheProgramWithZero) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  TapQuarter(2);
  EXPECT_EQ(WaitProbeExit(), 0u);
  EXPECT_EQ(Lines(from), (std::vector<std::string>{"destroying", "destroyed", "main returned -1", "exit 0"}));
  EXPECT_TRUE(device_.WaitGone(u"Dialog"));
}

TEST_F(DialogProgramTest, PostQuitMessageEndsTheProgramWithItsCode) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  TapQuarter(3);
  EXPECT_EQ(WaitProbeExit(), 5u);
  EXPECT_EQ(Lines(from), (std::vector<std::string>{"quitting 5", "destroyed", "main returned -1", "exit 5"}));
}

TEST_F(DialogProgramTest, AQuitFromTheNestedDialogEndsBothAndTheProgram) {
  StartProbe();
  std::uint64_t from = device_.JournalSize();
  auto nested = OpenNested(from);
  ASSERT_TRUE(nested);
  ASSERT_TRUE(device_.Tap((nested->left + nested->right) / 2, (nested->top + nested->bottom) / 2));
  EXPECT_EQ(WaitProbeExit(), 7u);
  EXPECT_EQ(Lines(from), (std::vector<std::string>{"nested started 240 x 113 units 8 15", "nested quitting 7",
                                                   "nested returned -1", "destroyed", "main returned -1", "exit 7"}));
}

}  // namespace
}  // namespace classlib_scenario
