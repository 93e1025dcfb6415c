// devsim: drives a simulated device from the command line, in the manner of a device bridge.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "devsim/command.h"

namespace devsim::tool {
namespace {
// The table is built on first call, so RegisterCommand can fill it from a static initializer of
// another file, whatever order those run in. The map is sorted, which gives Usage an alphabetical
// list.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

int Usage() {
  std::fprintf(stderr, "usage: devsim [--root DIR] COMMAND ARGS...\n  (the device is DIR, else $DEVSIM_ROOT)\n");
  for (auto& [name, c] : Commands()) std::fprintf(stderr, "  devsim %s\n", c.usage);
  return kUsage;
}

// A path that realpath cannot resolve, such as a directory not made yet, comes back as it was
// given.
std::string Absolute(const std::string& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf)) return buf;
  return path;
}
}  // namespace

// With two commands of one name the first registered stays, since emplace does not overwrite.
bool RegisterCommand(const Command& command) {
  Commands().emplace(command.name, command);
  return true;
}

}  // namespace devsim::tool

int main(int argc, char** argv) {
  using namespace devsim::tool;
  Context context;
  int i = 1;
  // --root counts just before the command's name; after it, the word goes to the command as an
  // argument.
  if (i + 1 < argc && std::strcmp(argv[i], "--root") == 0) {
    context.root = argv[i + 1];
    i += 2;
  }
  if (context.root.empty()) {
    const char* env = std::getenv("DEVSIM_ROOT");
    if (env) context.root = env;
  }
  if (i >= argc) return Usage();
  auto it = Commands().find(argv[i]);
  if (it == Commands().end()) return Usage();
  if (context.root.empty()) {
    std::fprintf(stderr, "devsim: no device root: give --root DIR or set DEVSIM_ROOT\n");
    return kUsage;
  }
  context.root = Absolute(context.root);
  for (++i; i < argc; ++i) context.args.push_back(argv[i]);
  return it->second.run(context);
}
