// devsim wait: until a window comes or goes, or the journal shows a line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/utf.h"
#include "client/journal_follower.h"
#include "client/window_list.h"
#include "devsim/command.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

constexpr double kDefaultTimeoutSeconds = 10;

constexpr const char* kUsageText =
    "usage: devsim wait window CLASS | gone CLASS | log TEXT [--from BYTES]  [--timeout SECONDS]\n";

int Wait(Context& context) {
  const auto& a = context.args;
  if (a.size() < 2) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string& what = a[0];
  const std::string& subject = a[1];
  double seconds = kDefaultTimeoutSeconds;
  std::uint64_t from = 0;
  for (std::size_t i = 2; i < a.size(); i += 2) {
    char* end = nullptr;
    if (i + 1 >= a.size()) {
      std::fputs(kUsageText, stderr);
      return kUsage;
    }
    const char* value = a[i + 1].c_str();
    if (a[i] == "--timeout") {
      seconds = std::strtod(value, &end);
      if (*end != '\0' || !(seconds >= 0) || seconds > 86400) end = nullptr;
    } else if (a[i] == "--from" && what == "log") {
      from = std::strtoull(value, &end, 10);
      if (*end != '\0' || value[0] == '-') end = nullptr;
    }
    if (!end || end == value) {
      std::fputs(kUsageText, stderr);
      return kUsage;
    }
  }
  auto timeout_ms = static_cast<std::uint32_t>(seconds * 1000);

  if (what == "log") {
    client::JournalFollower journal(context.root, from);
    std::string found;
    bool came = journal.Follow(
        [&](const std::string& line) {
          if (line.find(subject) == std::string::npos) return true;
          found = line;
          return false;
        },
        static_cast<int>(timeout_ms));
    if (!came) {
      std::fprintf(stderr, "devsim: no journal line with \"%s\" in %g s\n", subject.c_str(), seconds);
      return kTimedOut;
    }
    std::printf("%s\n", found.c_str());
    return kOk;
  }
  if (what != "window" && what != "gone") {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  auto condition = what == "window" ? kind::WaitFor::kExists : kind::WaitFor::kGone;
  std::uint32_t window = 0;
  std::string error;
  if (!client::WaitForWindow(client, condition, ce::FromUtf8(subject), timeout_ms, &window, &error)) {
    if (!error.empty()) {
      std::fprintf(stderr, "devsim: wait: %s\n", error.c_str());
      return kFailed;
    }
    std::fprintf(stderr, "devsim: %s %s did not %s in %g s\n", "window", subject.c_str(),
                 condition == kind::WaitFor::kExists ? "come" : "go", seconds);
    return kTimedOut;
  }
  if (condition == kind::WaitFor::kExists)
    std::printf("window %s: 0x%x\n", subject.c_str(), window);
  else
    std::printf("no window %s\n", subject.c_str());
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("wait", "wait window CLASS | gone CLASS | log TEXT [--from BYTES] [--timeout SECONDS]  exit 0 when it came, 1 on time-out",
               Wait);

}  // namespace devsim::tool
