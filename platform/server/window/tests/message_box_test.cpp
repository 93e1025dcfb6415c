// A message box in a real program on a real server: shown centred with its journal line, its
// owner getting no input meanwhile, sends to the program still answered from its modal loop,
// and closed by a tap on its button or by Enter.
#include <ce/window.h>

#include "window/tests/window_test_support.h"
#include "window/window_model.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::Read;
using testing::WindowFixture;

constexpr UINT kAsk = WM_USER + 11;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kAsk) return 5;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

int RunBoxer() {
  HWND h = testing::ClassWindow(OwnerProc, u"Boxer", u"boxer", WS_VISIBLE, 800, 480);
  if (!h) return 99;
  int first = MessageBoxW(h, u"Fail!", u"Tips", MB_OK);
  int second = MessageBoxW(h, u"Two\nlines", u"", MB_YESNO);
  if (!IsWindowEnabled(h)) return 98;
  return first * 10 + second;
}

int RunAsker() {
  HWND owner = FindWindowW(u"Boxer", nullptr);
  return owner && SendMessageW(owner, kAsk, 0, 0) == 5 ? 0 : 1;
}

class MessageBoxTest : public WindowFixture {
 protected:
  void WaitIdle(RawClient& tool, pid_t pid) {
    auto idle = Read<protocol::ToolWaitIdle::Reply>(
        tool.Call(protocol::ToolWaitIdle{static_cast<std::uint32_t>(pid), "", testing::kPatienceMs}));
    ASSERT_EQ(idle.idle, 1u);
  }
  // The top window of a class, from the tool's list.
  protocol::WindowInfo InfoOf(RawClient& tool, const std::u16string& cls) {
    for (const protocol::WindowInfo& w : Read<protocol::ToolListWindows::Reply>(tool.Call(protocol::ToolListWindows{})).windows) {
      if (w.class_name == cls) return w;
    }
    ADD_FAILURE() << "no such window";
    return {};
  }
  Rect RectOf(RawClient& tool, const std::u16string& cls) {
    const protocol::Rect r = InfoOf(tool, cls).rect;
    return Rect{r.left, r.top, r.right, r.bottom};
  }
};

TEST_F(MessageBoxTest, AModalBoxTakesTheInputAndKeepsAnsweringSends) {
  RawClient tool(root_);
  pid_t boxer = Fork(RunBoxer, "boxer");
  auto shown = Read<protocol::ToolWaitWindow::Reply>(
      tool.Call(protocol::ToolWaitWindow{kind::WaitFor::kVisible, u"MessageBox", testing::kPatienceMs}));
  ASSERT_EQ(shown.came, 1u);
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [Tips] Fail!\n"), std::string::npos) << JournalText();

  Rect box = RectOf(tool, u"MessageBox");
  EXPECT_EQ(InfoOf(tool, u"MessageBox").text, u"Fail!");
  EXPECT_EQ(box.left + box.right, 800);  // centred
  EXPECT_EQ(box.top + box.bottom, 480);
  // The owner is disabled: a tap on it goes nowhere.
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, 5, 5), kind::InputOutcome::kDropped);
  EXPECT_EQ(ExitCode(Fork(RunAsker, "asker")), 0);

  // The one button sits in the middle of the bottom row.
  int x = (box.left + box.right) / 2;
  int y = box.bottom - 20 - 17;
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, x, y), kind::InputOutcome::kHandled);
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [] Two\\nlines\n"), std::string::npos) << JournalText();
  EXPECT_EQ(InfoOf(tool, u"MessageBox").text, u"Two\nlines");
  EXPECT_EQ(Input(tool, kind::InputAction::kKey, 0, 0, VK_RETURN), kind::InputOutcome::kHandled);
  EXPECT_EQ(ExitCode(boxer), IDOK * 10 + IDYES);
}

}  // namespace
}  // namespace devsim::server::window
