// Two real programs (forked processes using the window API) on a real server: a post and a
// send between them, a send answered while its sender waits for its own, pen and key input
// routed to the program in front, and a sender whose target dies.
#include <ce/window.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cstdlib>

#include "window/tests/window_test_support.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::ServerFixture;
using wire::Packet;
using wire::Reader;
using wire::Writer;

constexpr UINT kPing = WM_USER + 1;      // posted by beta
constexpr UINT kAsk = WM_USER + 2;       // sent by beta: alpha asks beta back before answering
constexpr UINT kAskBack = WM_USER + 3;   // sent by alpha to beta's window
constexpr UINT kDie = WM_USER + 4;       // alpha ends on the spot

// Alpha's findings, checked when it quits.
int g_pings = 0;
bool g_pen_ok = false;
bool g_pen_down_flag = false;

LRESULT CALLBACK AlphaProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kPing:
      ++g_pings;
      return 0;
    case kAsk:
      return 40 + static_cast<LRESULT>(wparam) + SendMessageW(reinterpret_cast<HWND>(lparam), kAskBack, 0, 0);
    case kDie:
      _exit(0);
    case WM_LBUTTONDOWN:
      g_pen_ok = GET_X_LPARAM(lparam) == 30 && GET_Y_LPARAM(lparam) == 40;
      g_pen_down_flag = (wparam & MK_LBUTTON) != 0;
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(g_pings == 1 && g_pen_ok && g_pen_down_flag ? 0 : 10 + g_pings);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

LRESULT CALLBACK BetaProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kAskBack) return 7;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

int RunAlpha() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = AlphaProc;
  wc.lpszClassName = u"Alpha";
  if (!RegisterClassW(&wc)) return 2;
  HWND h = CreateWindowExW(0, u"Alpha", u"alpha", WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
  if (!h) return 3;
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return static_cast<int>(m.wParam);
}

int RunBeta() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = BetaProc;
  wc.lpszClassName = u"Beta";
  RegisterClassW(&wc);
  HWND mine = CreateWindowExW(0, u"Beta", u"beta", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND alpha = FindWindowW(u"alpha", nullptr);
  if (!mine || !alpha) return 2;
  if (!PostMessageW(alpha, kPing, 0, 0)) return 3;
  LRESULT r = SendMessageW(alpha, kAsk, 2, reinterpret_cast<LPARAM>(mine));
  if (r != 49) return 4;
  RECT rect;
  if (!GetWindowRect(alpha, &rect) || rect.right != 400 || !IsWindowVisible(alpha)) return 5;
  return 0;
}

int RunKiller() {
  HWND alpha = FindWindowW(u"Alpha", u"alpha");
  if (!alpha) return 2;
  return SendMessageW(alpha, kDie, 0, 0) == 0 ? 0 : 3;
}

class TwoProgramsTest : public ServerFixture {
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
  // The child's exit status; -1 when it did not end within the patience.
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
  std::uint32_t WaitForClass(RawClient& tool, const std::u16string& cls) {
    Packet p = tool.Call(kind::kToolWaitWindow, Writer().U32(2).Str16(cls).U32(testing::kPatienceMs));
    Reader r(p);
    EXPECT_EQ(r.U32(), 1u) << "no window of class " << std::string(cls.begin(), cls.end());
    return r.U32();
  }
  std::uint32_t Input(RawClient& tool, kind::InputAction action, int x, int y, std::uint32_t vk = 0) {
    Writer w;
    w.U32(static_cast<std::uint32_t>(action)).I32(x).I32(y).U32(vk).U32(testing::kPatienceMs);
    Packet p = tool.Call(kind::kToolInput, w);
    return Reader(p).U32();
  }
};

TEST_F(TwoProgramsTest, PostsSendsAndInputCrossBetweenPrograms) {
  RawClient tool(root_);
  pid_t alpha = Start(RunAlpha, "alpha");
  std::uint32_t alpha_window = WaitForClass(tool, u"Alpha");
  ASSERT_NE(alpha_window, 0u);
  EXPECT_EQ(Wait(Start(RunBeta, "beta")), 0);

  EXPECT_EQ(OwnerAt(30, 40), alpha_window);
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, 30, 40), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  EXPECT_EQ(Input(tool, kind::InputAction::kKey, 0, 0, VK_ESCAPE),
            static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  EXPECT_EQ(Wait(alpha), 0);
  Packet gone = tool.Call(kind::kToolWaitWindow, Writer().U32(1).Str16(u"Alpha").U32(testing::kPatienceMs));
  EXPECT_EQ(Reader(gone).U32(), 1u);
  EXPECT_EQ(OwnerAt(30, 40), 0u);
  EXPECT_NE(JournalText().find("input press 30 40 -> alpha"), std::string::npos) << JournalText();
}

TEST_F(TwoProgramsTest, ASenderWhoseTargetDiesGetsZero) {
  RawClient tool(root_);
  pid_t alpha = Start(RunAlpha, "alpha");
  ASSERT_NE(WaitForClass(tool, u"Alpha"), 0u);
  EXPECT_EQ(Wait(Start(RunKiller, "killer")), 0);
  EXPECT_EQ(Wait(alpha), 0);
}

}  // namespace
}  // namespace devsim::server::window
