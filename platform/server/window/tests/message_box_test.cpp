// A message box in a real program on a real server: shown centred with its journal line, its
// owner getting no input meanwhile, sends to the program still answered from its modal loop,
// and closed by a tap on its button or by Enter.
#include <ce/window.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cstdlib>

#include "window/tests/window_test_support.h"
#include "window/window_model.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::ServerFixture;
using wire::Packet;
using wire::Reader;
using wire::Writer;

constexpr UINT kAsk = WM_USER + 11;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kAsk) return 5;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

int RunBoxer() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = OwnerProc;
  wc.lpszClassName = u"Boxer";
  RegisterClassW(&wc);
  HWND h = CreateWindowExW(0, u"Boxer", u"boxer", WS_VISIBLE, 0, 0, 800, 480, nullptr, nullptr, nullptr, nullptr);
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

class MessageBoxTest : public ServerFixture {
 protected:
  pid_t Start(int (*body)(), const char* name) {
    pid_t pid = fork();
    if (pid == 0) {
      setenv("DEVSIM_ROOT", root_.c_str(), 1);
      program_invocation_short_name = const_cast<char*>(name);
      _exit(body());
    }
    return pid;
  }
  int Wait(pid_t pid) {
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
      pollfd pfd{fd, POLLIN, 0};
      int ready = poll(&pfd, 1, testing::kPatienceMs);
      close(fd);
      if (ready != 1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
      }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void WaitIdle(RawClient& tool, pid_t pid) {
    Packet p = tool.Call(kind::kToolWaitIdle, Writer().U32(static_cast<std::uint32_t>(pid)).U32(testing::kPatienceMs));
    ASSERT_EQ(Reader(p).U32(), 1u);
  }
  std::uint32_t Input(RawClient& tool, kind::InputAction action, int x, int y, std::uint32_t vk = 0) {
    Writer w;
    w.U32(static_cast<std::uint32_t>(action)).I32(x).I32(y).U32(vk).U32(testing::kPatienceMs);
    Packet p = tool.Call(kind::kToolInput, w);
    return Reader(p).U32();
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
  pid_t boxer = Start(RunBoxer, "boxer");
  Packet shown = tool.Call(kind::kToolWaitWindow, Writer().U32(2).Str16(u"MessageBox").U32(testing::kPatienceMs));
  ASSERT_EQ(Reader(shown).U32(), 1u);
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [Tips] Fail!\n"), std::string::npos) << JournalText();

  Rect box = RectOf(tool, u"MessageBox");
  EXPECT_EQ(box.left + box.right, 800);  // centred
  EXPECT_EQ(box.top + box.bottom, 480);
  // The owner is disabled: a tap on it goes nowhere.
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, 5, 5), static_cast<std::uint32_t>(kind::InputOutcome::kDropped));
  EXPECT_EQ(Wait(Start(RunAsker, "asker")), 0);

  // The one button sits in the middle of the bottom row.
  int x = (box.left + box.right) / 2;
  int y = box.bottom - 20 - 17;
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, x, y), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  WaitIdle(tool, boxer);
  EXPECT_NE(JournalText().find("boxer: MessageBox [] Two\\nlines\n"), std::string::npos) << JournalText();
  EXPECT_EQ(Input(tool, kind::InputAction::kKey, 0, 0, VK_RETURN), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  EXPECT_EQ(Wait(boxer), IDOK * 10 + IDYES);
}

}  // namespace
}  // namespace devsim::server::window
