// A program's finds and hides of windows that are not its own, asked again while other
// programs and the tool change those windows: every change shows in the next answer.
#include <ce/window.h>

#include <functional>
#include <string>
#include <vector>

#include "window/tests/window_test_support.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::Read;
using testing::WindowFixture;

// Lets a program under test ask window questions through the ordinary API while raw clients,
// playing another program and the tool, change the same windows behind its back. One test repeats
// FindWindowW around a chain of changes; the other repeats ShowWindow with SW_HIDE and notes what
// it returns. Both do their checks inside the lambda given to RunProgram and hand back a text,
// which the test body compares with the expected one. Questions are repeated before a change so
// that a remembered answer would be exposed if it outlived the change.
constexpr std::uint32_t kHide = 0;            // SW_HIDE
constexpr std::uint32_t kShow = 5;            // SW_SHOW: activates
constexpr std::uint32_t kShowNoActivate = 8;  // SW_SHOWNA

std::uint32_t IdOf(HWND hwnd) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd)); }

// A shown top-level window of the other program.
std::uint32_t MakeShown(RawClient& other, const std::u16string& title, std::int32_t x) {
  const auto made =
      Read<protocol::WindowReply>(other.Call(protocol::WindowCreate{0, 0x80000000, 0, x, 0, 100, 100, u"Peer", title}));
  // SW_SHOW also activates, so the window made last is the first one a find by class meets.
  other.Call(protocol::WindowShow{made.window, kShow});
  return made.window;
}

class RememberedAnswersTest : public WindowFixture {};

TEST_F(RememberedAnswersTest, AFindAskedAgainSeesEveryChangeMadeSince) {
  const std::string root = root_;
  const std::string report = RunProgram([root] {
    RawClient other(root), tool(root);
    other.Hello("other", 1);
    const std::uint32_t none = 0;
    // Filled in by the first two steps as they run. The table therefore holds pointers to these
    // ids, not their values, which are still 0 when it is built.
    std::uint32_t low = 0, high = 0;
    struct Step {
      const char* change;
      const char16_t* class_name;
      const char16_t* title;
      const std::uint32_t* before;
      const std::uint32_t* after;
      std::function<void()> make;
    };
    // The steps build on each other and must stay in this order. From top to bottom the windows go
    // from low, to high over low, to low raised, to high shown again, to low pressed, until both
    // are gone.
    const std::vector<Step> steps = {
        {"made", u"Peer", nullptr, &none, &low, [&] { low = MakeShown(other, u"low", 0); }},
        {"made above", u"Peer", nullptr, &low, &high, [&] { high = MakeShown(other, u"high", 200); }},
        {"renamed", nullptr, u"low", &low, &none, [&] { other.Call(protocol::WindowSetText{low, u"renamed"}); }},
        {"raised", u"Peer", nullptr, &high, &low,
         [&] { other.Call(protocol::WindowSetPos{low, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE}); }},
        {"hidden and shown", u"PEER", nullptr, &low, &high,
         [&] {
           // Low is in front here. Hiding high and showing it with SW_SHOW brings it back on top,
           // so the find moves from low to high.
           other.Call(protocol::WindowShow{high, kHide});
           other.Call(protocol::WindowShow{high, kShow});
         }},
        {"pressed by the tool", u"Peer", nullptr, &high, &low,
         [&] {
           // Point 50,50 lies in low (x 0 to 100) and not in high (x 200 to 300). It is sent
           // without waiting for the reply, since nothing here answers the press.
           tool.Send(protocol::ToolInput{kind::InputAction::kPress, 50, 50, 0, testing::kPatienceMs});
           other.WaitPush(protocol::InputEvent::kKind);  // routed, and raised on the way
         }},
        {"destroyed", nullptr, u"high", &high, &none, [&] { other.Call(protocol::WindowDestroy{high}); }},
        {"its program gone", u"Peer", u"renamed", &low, &none,
         [&] {
           // High is already destroyed, so low is the last Peer window, and waiting for the class
           // to be gone means waiting for the server to drop low.
           other.Close();
           RawClient(root).Call(protocol::ToolWaitWindow{kind::WaitFor::kGone, u"Peer", testing::kPatienceMs});
         }},
    };
    std::string wrong;
    for (const Step& step : steps) {
      // Asked twice before the change, so that the second answer may come from memory.
      FindWindowW(step.class_name, step.title);
      const std::uint32_t before = IdOf(FindWindowW(step.class_name, step.title));
      step.make();
      const std::uint32_t after = IdOf(FindWindowW(step.class_name, step.title));
      // Both pointers are read after the change. That works because no step overwrites the id its
      // own before points to: "made" compares with none, then with the low it has just written.
      if (before != *step.before || after != *step.after) {
        wrong += std::string(step.change) + ": " + std::to_string(before) + " then " + std::to_string(after) +
                 ", not " + std::to_string(*step.before) + " then " + std::to_string(*step.after) + "\n";
      }
    }
    return wrong;
  });
  EXPECT_EQ(report, "");
}

TEST_F(RememberedAnswersTest, AHideAfterAnotherProgramShowedTheTaskBarHidesItAgain) {
  const std::string root = root_;
  const std::string report = RunProgram([root] {
    RawClient other(root);
    other.Hello("other", 1);
    HWND bar = FindWindowW(u"HHTaskBar", nullptr);
    if (!bar) return std::string("no task bar");
    std::string answers;
    // ShowWindow returns whether the window was visible before the call, so 1 means this hide
    // changed something and 0 that it was already hidden.
    auto hide = [&](HWND window) { answers += ShowWindow(window, SW_HIDE) ? "1 " : "0 "; };
    hide(bar);
    hide(bar);
    hide(bar);
    other.Call(protocol::WindowShow{IdOf(bar), kShowNoActivate});
    hide(bar);
    // Asked over the other connection, so the answer is the server's own state and not something
    // this program remembers.
    const auto info = Read<protocol::WindowInfo>(other.Call(protocol::WindowGetInfo{IdOf(bar)}));
    answers += info.visible ? "shown " : "hidden ";
    // A window found hidden and then destroyed is refused, not found hidden again.
    const std::uint32_t peer = MakeShown(other, u"peer", 0);
    HWND peer_hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(peer));
    other.Call(protocol::WindowShow{peer, kHide});
    hide(peer_hwnd);
    hide(peer_hwnd);
    other.Call(protocol::WindowDestroy{peer});
    // FALSE is also the normal answer for a window already hidden, so only the last error tells a
    // refusal apart. It is cleared first to keep an older error from passing for one.
    SetLastError(0);
    answers += ShowWindow(peer_hwnd, SW_HIDE) == FALSE && GetLastError() == ERROR_INVALID_WINDOW_HANDLE ? "refused"
                                                                                                         : "answered";
    return answers;
  });
  // Visible at first, then hidden; shown again by the other program, hidden again.
  EXPECT_EQ(report, "1 0 0 1 hidden 0 0 refused");
}

}  // namespace
}  // namespace devsim::server::window
