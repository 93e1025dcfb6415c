// The suites of the registry, named events, processes and modules: a server with those areas;
// real programs are started from copies of the test probe, and the devsim tool runs against it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "registry/store.h"
#include "testing/server_fixture.h"

namespace devsim::server::testing {

class ServicesFixture : public ServerFixture {
 protected:
  ServicesFixture() : ServerFixture(kRegistry | kEvents | kProcesses | kModules) {}

  // A host folder with the built programs: $DEVSIM_BIN, else the test binary's own folder.
  static std::string BinDir() {
    if (const char* bin = std::getenv("DEVSIM_BIN")) return bin;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  }

  // Copies the probe to a path under the device root ("NandFlash/app/Probe.exe").
  void InstallProbe(const std::string& relative) const {
    const std::filesystem::path target = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(BinDir() + "/services_probe", target, std::filesystem::copy_options::overwrite_existing);
  }

  // The devsim command line against this device: "<exit status>: <its output>".
  std::string Devsim(const std::string& args) const {
    const std::string command = BinDir() + "/devsim --root " + root_ + " " + args + " 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    const int status = p ? pclose(p) : -1;
    return std::to_string(WEXITSTATUS(status)) + ": " + out;
  }

  registry::Store& Registry() { return device_->registry()->store(); }
};

}  // namespace devsim::server::testing
