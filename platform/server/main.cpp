// devsim-server: the server of one simulated device. Normally started by `devsim boot`.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/server.h"
#include "core/terminate_signal.h"
#include "device.h"
#include "protocol/paths.h"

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
  devsim::server::Device device(server);
  devsim::server::TerminateSignal terminate(server);
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "devsim-server: %s\n", error.c_str());
    return 1;
  }
  if (FILE* f = std::fopen(devsim::paths::ServerPid(root).c_str(), "w")) {
    std::fprintf(f, "%d\n", static_cast<int>(getpid()));
    std::fclose(f);
  }
  server.Run();
  std::remove(devsim::paths::ServerPid(root).c_str());
  return 0;
}
