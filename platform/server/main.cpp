// devsim-server: the server of one simulated device. Normally started by `devsim boot`.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/server.h"
#include "core/terminate_signal.h"
#include "device.h"
#include "protocol/paths.h"

namespace {

void WritePid(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fprintf(f, "%d\n", static_cast<int>(getpid()));
    std::fclose(f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string root;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--root" && i + 1 < argc) root = argv[++i];
  }
  if (root.empty()) {
    const char* env = std::getenv("DEVSIM_ROOT");
    if (env) root = env;
  }
  if (root.empty()) {
    std::fprintf(stderr, "devsim-server: no device root (--root DIR or DEVSIM_ROOT)\n");
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  devsim::server::Server server(root);
  // A boot waits as long as this says the registry and the rest are still being loaded.
  const std::string loading = devsim::paths::ServerLoading(root);
  mkdir(devsim::paths::StateDir(root).c_str(), 0755);
  WritePid(loading);
  devsim::server::Device device(server);
  devsim::server::TerminateSignal terminate(server);
  std::string error;
  const bool started = server.Start(&error);
  std::remove(loading.c_str());
  if (!started) {
    std::fprintf(stderr, "devsim-server: %s\n", error.c_str());
    return 1;
  }
  WritePid(devsim::paths::ServerPid(root));
  server.Run();
  std::remove(devsim::paths::ServerPid(root).c_str());
  return 0;
}
