// devsim clock: the device time, and moving it on.
#include <cstdio>
#include <string>

#include "client/clock_requests.h"
#include "devsim/command.h"
#include "devsim/options.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

constexpr double kAdvanceTimeoutSeconds = 10;

constexpr const char* kUsageText =
    "usage: devsim clock | clock advance MS [--timeout SECONDS]\n"
    "  prints the device time in ms and the clock's mode; advance moves the virtual clock MS on\n"
    "  (on the scaled clock: waits until MS device ms have passed)\n";

// Works on a copy of the arguments, from which the time-out is taken before the rest are counted.
// Exits with kTimedOut only when an advance did not settle in time; other failures after parsing
// give kFailed.
int Clock(Context& context) {
  auto a = context.args;
  auto timeout_ms = TakeTimeout(&a, kAdvanceTimeoutSeconds);
  const bool advance = a.size() == 2 && a[0] == "advance";
  auto ms = advance ? ParseNumber(a[1], 0xFFFFFFFE) : std::nullopt;
  // ms is set only for "advance" with a valid number, so this one test refuses both "clock advance
  // x" and an unknown word such as "clock foo", while a bare "clock" passes.
  if (!timeout_ms || (!a.empty() && !ms)) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  std::string error;
  if (advance) {
    auto now = client::AdvanceClock(client, static_cast<std::uint32_t>(*ms), *timeout_ms, &error);
    if (!now) {
      // AdvanceClock returns no value for an error and for a time-out alike; an empty message
      // marks the time-out. A limit of 2500 ms is reported as 2.5 s.
      if (!error.empty()) {
        std::fprintf(stderr, "devsim clock advance: %s\n", error.c_str());
        return kFailed;
      }
      std::fprintf(stderr, "devsim clock advance: the device did not settle in %g s\n", *timeout_ms / 1000.0);
      return kTimedOut;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(*now));
    return kOk;
  }
  auto clock = client::ReadClock(client, &error);
  if (!clock) {
    std::fprintf(stderr, "devsim clock: %s\n", error.c_str());
    return kFailed;
  }
  if (clock->mode == kind::ClockMode::kVirtual) {
    std::printf("%llu virtual\n", static_cast<unsigned long long>(clock->now_ms));
  } else {
    std::printf("%llu scaled x%g\n", static_cast<unsigned long long>(clock->now_ms), clock->scale);
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("clock",
               "clock | clock advance MS [--timeout SECONDS]  print the device time (ms) and the clock's mode, or move "
               "the clock MS on and print where it is once the device settled",
               Clock);

}  // namespace devsim::tool
