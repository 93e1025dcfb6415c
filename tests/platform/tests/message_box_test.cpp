// A modal message box: centred, written to the journal, its owner disabled while it shows, and
// closed by Enter or a tap on OK, after which the call returns IDOK.
#include <ce/base.h>
#include <gtest/gtest.h>

#include "probe_device.h"

namespace platform_test {
namespace {

using devsim::client::WindowInfo;
using devsim::kind::InputOutcome;

enum class Close { kEnter, kTapOk };

class MessageBoxTest : public ProbeTest, public ::testing::WithParamInterface<Close> {
 protected:
  // The box: the program's other top-level window.
  std::optional<WindowInfo> FindBox(std::uint32_t pid) {
    for (const WindowInfo& w : device_.Windows())
      if (w.parent == 0 && w.owner_pid == pid && w.class_name != u"Owner") return w;
    return std::nullopt;
  }
  // The middle of the box's one button, found as a person would: up the box's middle from
  // its bottom edge, the first pixel that is not the box's face is the button's edge.
  std::optional<POINT> FindButton(const WindowInfo& box) {
    int x = (box.left + box.right) / 2;
    std::uint32_t face = device_.Pixel(x, box.bottom - 2);
    for (int y = box.bottom - 3; y > box.top; --y) {
      if (device_.Pixel(x, y) != face) return POINT{x, y - 8};
    }
    return std::nullopt;
  }
};

TEST_P(MessageBoxTest, ShowsModallyAndReturnsOk) {
  Program owner = StartProbe("Owner --on-tap box");
  std::uint64_t from = device_.JournalSize();
  ASSERT_TRUE(device_.Tap(400, 60));
  auto shown = device_.WaitLog("MessageBox [Probe caption] Probe text", from);
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->find("probe.exe: MessageBox"), std::string::npos) << *shown;
  ASSERT_TRUE(device_.WaitIdle());

  auto box = FindBox(owner.pid);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->visible);
  EXPECT_TRUE(box->foreground);
  EXPECT_NEAR((box->left + box->right) / 2, 400, 1);
  EXPECT_NEAR((box->top + box->bottom) / 2, 240, 1);
  auto owner_info = device_.FindWindow(u"Owner");
  ASSERT_TRUE(owner_info);
  EXPECT_FALSE(owner_info->enabled);

  // The disabled owner gets no pen, even where the box does not cover it.
  auto outside = device_.Tap(5, 5);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->outcome, InputOutcome::kDropped);

  if (GetParam() == Close::kEnter) {
    auto enter = device_.Key(0x0D);
    ASSERT_TRUE(enter);
    // The key goes to the box (whose end may leave the key's release nobody to go to).
    EXPECT_EQ(enter->window, box->id);
    EXPECT_NE(enter->outcome, InputOutcome::kTimedOut);
  } else {
    auto button = FindButton(*box);
    ASSERT_TRUE(button) << "no button in the box";
    auto tap = device_.Tap(button->x, button->y);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->window, box->id);
    EXPECT_EQ(tap->outcome, InputOutcome::kHandled);
  }
  ASSERT_TRUE(WaitProbeLine("Owner", "box returned 1", from));
  ASSERT_TRUE(device_.WaitIdle());
  EXPECT_FALSE(FindBox(owner.pid));
  owner_info = device_.FindWindow(u"Owner");
  ASSERT_TRUE(owner_info);
  EXPECT_TRUE(owner_info->enabled);
  // Only the one tap that opened the box reached the owner (its repaints aside), and the
  // release of an Enter whose press closed the box: the owner has the focus again by then.
  std::vector<std::string> lines;
  for (const std::string& l : ProbeLines("Owner", from))
    if (l.rfind("paint ", 0) != 0) lines.push_back(l);
  std::vector<std::string> expected{"pen down 400,60", "pen up 400,60", "box returned 1"};
  if (GetParam() == Close::kEnter) expected.push_back("key up 13");
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Closing, MessageBoxTest, ::testing::Values(Close::kEnter, Close::kTapOk),
                         [](const auto& info) { return info.param == Close::kEnter ? "Enter" : "TapOk"; });

}  // namespace
}  // namespace platform_test
