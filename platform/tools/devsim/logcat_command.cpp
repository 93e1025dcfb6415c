// devsim logcat: the device's journal, once or while it grows.
#include <csignal>
#include <cstdio>
#include <string>

#include "client/journal_follower.h"
#include "devsim/command.h"
#include "devsim/options.h"

namespace devsim::tool {
namespace {

int Logcat(Context& context) {
  bool follow = false;
  std::uint64_t from = 0;
  const auto& a = context.args;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::optional<std::uint64_t> bytes;
    if (a[i] == "--follow") {
      follow = true;
    } else if (a[i] == "--from" && i + 1 < a.size() && (bytes = ParseNumber(a[i + 1], UINT64_MAX))) {
      from = *bytes;
      ++i;
    } else {
      std::fprintf(stderr, "usage: devsim logcat [--from BYTES] [--follow]\n");
      return kUsage;
    }
  }
  // A journal not made yet (no boot so far) has no lines: nothing to print, nothing failed.
  client::JournalFollower journal(context.root, from);
  auto print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    return true;
  };
  if (!follow) {
    journal.ReadAvailable(print);
    return kOk;
  }
  // Until interrupted; each line goes out as it comes, for a pipe too.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  journal.Follow(print, -1);
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("logcat",
               "logcat [--from BYTES] [--follow]  print the device's journal from byte BYTES on (--follow: and what "
               "comes, until interrupted)",
               Logcat);

}  // namespace devsim::tool
