// devsim logcat: the device's journal, once or while it grows.
#include <csignal>
#include <cstdio>
#include <string>

#include "client/journal_follower.h"
#include "devsim/command.h"
#include "protocol/paths.h"

namespace devsim::tool {
namespace {

int Logcat(Context& context) {
  bool follow = false;
  for (const std::string& a : context.args) {
    if (a != "--follow") {
      std::fprintf(stderr, "usage: devsim logcat [--follow]\n");
      return kUsage;
    }
    follow = true;
  }
  client::JournalFollower journal(context.root);
  auto print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    return true;
  };
  if (!follow) {
    std::FILE* probe = std::fopen(paths::Journal(context.root).c_str(), "r");
    if (!probe) {
      std::fprintf(stderr, "devsim: no journal at %s\n", paths::Journal(context.root).c_str());
      return kFailed;
    }
    std::fclose(probe);
    journal.ReadAvailable(print);
    return kOk;
  }
  // Until interrupted; each line goes out as it comes, for a pipe too.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  journal.Follow(print, -1);
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("logcat", "logcat [--follow]  print the device's journal (--follow: and what comes, until interrupted)",
               Logcat);

}  // namespace devsim::tool
