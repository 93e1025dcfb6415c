// devsim input: the pen and the hardware keys.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/input_requests.h"
#include "devsim/command.h"
#include "devsim/options.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

// A program that blocks answers at once; this is for one that is busy for long.
constexpr double kInputTimeoutSeconds = 10;

constexpr const char* kUsageText =
    "usage: devsim input tap X Y | press X Y | move X Y | release X Y | key NAME [down|up]  [--timeout SECONDS]\n"
    "  NAME: D, M, ENTER, ESC, UP, DOWN, LEFT, RIGHT or a virtual-key code\n";

// Accepts a whole decimal number from -100000 to 100000, so negative positions pass. "12x" fails
// at the end check, and a number too large for long is clamped by strtol and then fails the range
// check. *out changes on success only.
bool ParseCoordinate(const std::string& text, int* out) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < -100000 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

// Checks the entire command before connecting, so a usage error sends nothing to the device. Pen
// actions leave key at 0 and key actions leave x and y at 0, which lets one SendInput call serve
// both.
int Input(Context& context) {
  auto a = context.args;
  auto timeout_ms = TakeTimeout(&a, kInputTimeoutSeconds);
  if (a.empty() || !timeout_ms) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  using kind::InputAction;
  InputAction action;
  int x = 0, y = 0;
  std::uint32_t key = 0;
  // Refers into a, so a must not be changed from here on; the time-out option was already taken
  // out above.
  const std::string& verb = a[0];
  if (verb == "tap" || verb == "press" || verb == "move" || verb == "release") {
    if (a.size() != 3 || !ParseCoordinate(a[1], &x) || !ParseCoordinate(a[2], &y)) {
      std::fputs(kUsageText, stderr);
      return kUsage;
    }
    action = verb == "tap" ? InputAction::kTap : verb == "press" ? InputAction::kPress
           : verb == "move" ? InputAction::kMove : InputAction::kRelease;
  } else if (verb == "key") {
    // The size test comes first, so "input key" without a name becomes an empty result and not a
    // read past the end.
    auto code = a.size() >= 2 ? client::ParseKeyName(a[1]) : std::nullopt;
    if (!code || a.size() > 3 || (a.size() == 3 && a[2] != "down" && a[2] != "up")) {
      std::fputs(kUsageText, stderr);
      return kUsage;
    }
    key = *code;
    // Two words, as in "key ENTER", send kKey; a third word picks kKeyDown or kKeyUp. The check
    // above has already limited it to "down" or "up", so the last case can only be "up".
    action = a.size() == 2 ? InputAction::kKey : a[2] == "down" ? InputAction::kKeyDown : InputAction::kKeyUp;
  } else {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }

  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  std::string error;
  auto result = client::SendInput(client, action, x, y, key, *timeout_ms, &error);
  if (!result) {
    std::fprintf(stderr, "devsim: input %s: %s\n", verb.c_str(), error.c_str());
    return kFailed;
  }
  // A request that got its result can still end in a non-zero exit status, since ReportDelivery
  // turns the result into the command's status.
  return ReportDelivery(*result);
}

}  // namespace

DEVSIM_COMMAND("input",
               "input tap X Y | press X Y | move X Y | release X Y | key NAME [down|up] [--timeout SECONDS]  pen and "
               "hardware keys; returns once handled and the device settled, or the program blocked",
               Input);

}  // namespace devsim::tool
