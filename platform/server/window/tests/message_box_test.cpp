// A message box in a real program on a real server: shown centred with its journal line, its
// owner getting no input meanwhile, sends to the program still answered from its modal loop,
// and closed by a tap on its button or by Enter.
#include <ce/window.h>

#include "window/tests/window_test_support.h"
#include "window/window_model.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::WindowFixture;
using wire::Packet;
using wire::Reader;
using wire::Writer;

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
    Packet p = tool.Call(kind::kToolWaitIdle, Writer().U32(static_cast<std::uint32_t>(pid)).U32(testing::kPatienceMs));
    ASSERT_EQ(Reader(p).U32(), 1u);
  }
  // The rectangle of the top window of a class, from the tool's list.
  Rect RectOf(RawClient& tool, const std::u16string& cls) {
    Packet p = tool.Call(kind::kToolListWindows, Writer{});
    Reader r(p);
    std::uint32_t n = r.U32();
    for (std::uint32_t i = 0; i < n && !r.failed(); ++i) {
      r.U32();
      r.U32();
      std::u16string c = r.Str16();
      r.Str16();
      Rect rect{r.I32(), r.I32(), r.I32(), r.I32()};
      r.U32();
      r.U32();
      r.U8();
      r.U8();
      r.U32();
      r.U8();
      r.U8();
      r.U8();
      r.U32();
      r.Str8();
      if (c == cls) return rect;
    }
    ADD_FAILURE() << "no such window";
    return Rect{};
  }
};

TEST_F(MessageBoxTest, AModalBoxTakesTheInputAndKeepsAnsweringSends) {
  RawClient tool(root_);
  pid_t boxer = Fork(RunBoxer, "boxer");
  Packet shown = tool.Call(kind::kToolWaitWindow, Writer().U32(2).Str16(u"MessageBox").U32(testing::kPatienceMs));
  ASSERT_EQ(Reader(shown).U32(), 1u);
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [Tips] Fail!\n"), std::string::npos) << JournalText();

  Rect box = RectOf(tool, u"MessageBox");
  EXPECT_EQ(box.left + box.right, 800);  // centred
  EXPECT_EQ(box.top + box.bottom, 480);
  // The owner is disabled: a tap on it goes nowhere.
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, 5, 5), static_cast<std::uint32_t>(kind::InputOutcome::kDropped));
  EXPECT_EQ(ExitCode(Fork(RunAsker, "asker")), 0);

  // The one button sits in the middle of the bottom row.
  int x = (box.left + box.right) / 2;
  int y = box.bottom - 20 - 17;
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, x, y), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [] Two\\nlines\n"), std::string::npos) << JournalText();
  EXPECT_EQ(Input(tool, kind::InputAction::kKey, 0, 0, VK_RETURN), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  EXPECT_EQ(ExitCode(boxer), IDOK * 10 + IDYES);
}

}  // namespace
}  // namespace devsim::server::window
