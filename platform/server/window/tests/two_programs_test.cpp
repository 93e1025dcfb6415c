// Two real programs (forked processes using the window API) on a real server: a post and a
// send between them, a send answered while its sender waits for its own, pen and key input
// routed to the program in front, and a sender whose target dies.
#include <ce/window.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window/tests/window_test_support.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::Read;
using testing::WindowFixture;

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
  HWND h = testing::ClassWindow(AlphaProc, u"Alpha", u"alpha", WS_VISIBLE, 400, 400);
  if (!h) return 2;
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return static_cast<int>(m.wParam);
}

int RunBeta() {
  HWND mine = testing::ClassWindow(BetaProc, u"Beta", u"beta", 0, 10, 10);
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

// How this program has the screen file mapped: the permissions ("rw-s", "r--s", ...) at
// each of the file offsets asked about, "" where it has none; mappings whose address range is
// in `skip` left out.
std::vector<std::string> ScreenPermissions(const std::vector<std::size_t>& offsets,
                                           const std::vector<std::string>& skip, std::vector<std::string>* ranges) {
  std::vector<std::string> found(offsets.size());
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.size() < 15 || line.compare(line.size() - 15, 15, "/.devsim/screen") != 0) continue;
    std::istringstream in(line);
    std::string range, perms;
    std::size_t file_offset = 0;
    in >> range >> perms >> std::hex >> file_offset;
    if (ranges) ranges->push_back(range);
    if (std::find(skip.begin(), skip.end(), range) != skip.end()) continue;
    const std::size_t dash = range.find('-');
    const std::size_t size =
        std::stoull(range.substr(dash + 1), nullptr, 16) - std::stoull(range.substr(0, dash), nullptr, 16);
    for (std::size_t i = 0; i < offsets.size(); ++i)
      if (offsets[i] >= file_offset && offsets[i] < file_offset + size) found[i] = perms;
  }
  return found;
}

int RunScreenReader() {
  // The test's own server maps the file too, and this fork inherits that mapping.
  std::vector<std::string> inherited;
  ScreenPermissions({}, {}, &inherited);
  if (!testing::ClassWindow(BetaProc, u"Reader", u"reader", WS_VISIBLE, 10, 10)) return 2;
  auto perms = ScreenPermissions({0, screen::kCountersOffset, screen::kPixelsOffset, screen::kOwnerOffset - 4,
                                  screen::kOwnerOffset, screen::kFileSize - 4},
                                 inherited, nullptr);
  const std::vector<std::string> expected{"r--s", "rw-s", "rw-s", "rw-s", "r--s", "r--s"};
  if (perms == expected) return 0;
  for (const std::string& p : perms) std::fprintf(stderr, "[%s] ", p.c_str());
  std::fprintf(stderr, "\n");
  return 1;
}

class TwoProgramsTest : public WindowFixture {
 protected:
  std::uint32_t WaitForClass(RawClient& tool, const std::u16string& cls) {
    auto came = Read<protocol::ToolWaitWindow::Reply>(
        tool.Call(protocol::ToolWaitWindow{kind::WaitFor::kVisible, cls, testing::kPatienceMs}));
    EXPECT_EQ(came.came, 1u) << "no window of class " << std::string(cls.begin(), cls.end());
    return came.window;
  }
};

TEST_F(TwoProgramsTest, PostsSendsAndInputCrossBetweenPrograms) {
  RawClient tool(root_);
  pid_t alpha = Fork(RunAlpha, "alpha");
  std::uint32_t alpha_window = WaitForClass(tool, u"Alpha");
  ASSERT_NE(alpha_window, 0u);
  EXPECT_EQ(ExitCode(Fork(RunBeta, "beta")), 0);

  EXPECT_EQ(OwnerAt(30, 40), alpha_window);
  EXPECT_EQ(Input(tool, kind::InputAction::kTap, 30, 40), kind::InputOutcome::kHandled);
  EXPECT_EQ(Input(tool, kind::InputAction::kKey, 0, 0, VK_ESCAPE),
            kind::InputOutcome::kHandled);
  EXPECT_EQ(ExitCode(alpha), 0);
  auto gone = Read<protocol::ToolWaitWindow::Reply>(
      tool.Call(protocol::ToolWaitWindow{kind::WaitFor::kGone, u"Alpha", testing::kPatienceMs}));
  EXPECT_EQ(gone.came, 1u);
  EXPECT_EQ(OwnerAt(30, 40), 0u);
  EXPECT_NE(JournalText().find("input press 30 40 -> alpha"), std::string::npos) << JournalText();
}

// The header and the owner map are the server's to write: a program sees them read-only.
TEST_F(TwoProgramsTest, AProgramMapsOnlyThePixelsAndCountersWritable) {
  EXPECT_EQ(ExitCode(Fork(RunScreenReader, "reader")), 0);
}

TEST_F(TwoProgramsTest, ASenderWhoseTargetDiesGetsZero) {
  RawClient tool(root_);
  pid_t alpha = Fork(RunAlpha, "alpha");
  ASSERT_NE(WaitForClass(tool, u"Alpha"), 0u);
  EXPECT_EQ(ExitCode(Fork(RunKiller, "killer")), 0);
  EXPECT_EQ(ExitCode(alpha), 0);
}

}  // namespace
}  // namespace devsim::server::window
