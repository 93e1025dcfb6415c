// devsim wait: until a window comes or goes, the journal shows a line, or the programs have
// nothing left to do.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/utf.h"
#include "client/journal_follower.h"
#include "client/window_list.h"
#include "devsim/command.h"
#include "devsim/options.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

constexpr double kDefaultTimeoutSeconds = 10;

constexpr const char* kUsageText =
    "usage: devsim wait window CLASS | gone CLASS | log TEXT [--from BYTES] | idle [PROGRAM]  [--timeout SECONDS]\n"
    "  PROGRAM: a pid or a program's name (homemenu.exe, homemenu); without it, every program\n";

// Takes "--from BYTES" out of the arguments (0 without one); nothing when malformed.
std::optional<std::uint64_t> TakeFrom(std::vector<std::string>* args) {
  // The first --from counts. It is erased together with its value, so "log TEXT --from 500" leaves
  // "log TEXT" for the positional checks in Wait. A value that ParseNumber rejects comes back as
  // nothing too, because its empty result is returned as it is.
  for (std::size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != "--from") continue;
    if (i + 1 >= args->size()) return std::nullopt;
    auto from = ParseNumber((*args)[i + 1], UINT64_MAX);
    args->erase(args->begin() + static_cast<std::ptrdiff_t>(i), args->begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return from;
  }
  return 0;
}

int WaitLog(Context& context, const std::string& text, std::uint64_t from, std::uint32_t timeout_ms) {
  client::JournalFollower journal(context.root, from);
  std::string found;
  bool came = journal.Follow(
      [&](const std::string& line) {
        // True asks for the next line, false ends the search; the matching line is copied out
        // first because it is printed after Follow has returned.
        if (line.find(text) == std::string::npos) return true;
        found = line;
        return false;
      },
      static_cast<int>(timeout_ms));
  if (!came) {
    std::fprintf(stderr, "devsim: no journal line with \"%s\" in %g s\n", text.c_str(), timeout_ms / 1000.0);
    return kTimedOut;
  }
  std::printf("%s\n", found.c_str());
  return kOk;
}

int WaitIdle(Context& context, const std::string& program, std::uint32_t timeout_ms) {
  std::uint32_t pid = 0;
  std::string name = program;
  // A number up to 0x7FFFFFFF selects by pid and clears the name; any other text goes on as a name
  // with pid 0.
  if (auto number = ParseNumber(program, 0x7FFFFFFF)) {
    pid = static_cast<std::uint32_t>(*number);
    name.clear();
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  std::string error;
  if (!client::WaitForIdle(client, pid, name, timeout_ms, &error)) {
    // An error text tells a real failure from a plain time-out, and the two return different
    // codes.
    if (!error.empty()) {
      std::fprintf(stderr, "devsim: wait idle %s: %s\n", program.c_str(), error.c_str());
      return kFailed;
    }
    // The joined string is a temporary that lives until the whole fprintf call ends, so its
    // c_str() stays valid while printing.
    std::fprintf(stderr, "devsim: %s not idle in %g s\n", program.empty() ? "the device was" : (program + " was").c_str(),
                 timeout_ms / 1000.0);
    return kTimedOut;
  }
  std::printf("%s idle\n", program.empty() ? "every program" : program.c_str());
  return kOk;
}

int Wait(Context& context) {
  // Works on a copy, because options are erased from the list as they are taken.
  auto a = context.args;
  auto timeout_ms = TakeTimeout(&a, kDefaultTimeoutSeconds);
  // Only log accepts --from. Elsewhere it stays among the words, so "window CLASS --from 5" has
  // four of them and ends in the usage text.
  auto from = !a.empty() && a[0] == "log" ? TakeFrom(&a) : std::optional<std::uint64_t>(0);
  if (!timeout_ms || !from || a.empty()) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string& what = a[0];
  // Idle goes ahead of the two-word check below because its program is optional.
  if (what == "idle" && a.size() <= 2) return WaitIdle(context, a.size() == 2 ? a[1] : "", *timeout_ms);
  if (a.size() != 2 || a[1].empty()) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  // Both `subject` and `what` refer into `a`, so the list must not change from here on.
  const std::string& subject = a[1];
  if (what == "log") return WaitLog(context, subject, *from, *timeout_ms);
  if (what != "window" && what != "gone") {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  auto condition = what == "window" ? kind::WaitFor::kExists : kind::WaitFor::kGone;
  std::uint32_t window = 0;
  std::string error;
  if (!client::WaitForWindow(client, condition, ce::FromUtf8(subject), *timeout_ms, &window, &error)) {
    if (!error.empty()) {
      std::fprintf(stderr, "devsim: wait: %s\n", error.c_str());
      return kFailed;
    }
    std::fprintf(stderr, "devsim: %s %s did not %s in %g s\n", "window", subject.c_str(),
                 condition == kind::WaitFor::kExists ? "come" : "go", *timeout_ms / 1000.0);
    return kTimedOut;
  }
  // The window id is printed only when waiting for a window to exist; for a window that is gone
  // there is none to show.
  if (condition == kind::WaitFor::kExists)
    std::printf("window %s: 0x%x\n", subject.c_str(), window);
  else
    std::printf("no window %s\n", subject.c_str());
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("wait",
               "wait window CLASS | gone CLASS | log TEXT [--from BYTES] | idle [PROGRAM] [--timeout SECONDS]  exit 0 "
               "when it came, 1 on time-out",
               Wait);

}  // namespace devsim::tool
