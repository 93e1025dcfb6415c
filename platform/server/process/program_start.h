// Starting a device program: the host executable found at its device path in the device root,
// run with the device's environment.
#pragma once

#include <ce/base.h>

#include <sys/types.h>

#include <string>
#include <string_view>

namespace devsim::server::process {

struct StartRequest {
  std::string root;                // the device root (absolute)
  std::u16string device_path;      // "\NANDFLASH\homemenu.exe"
  std::u16string command_line;     // given to the program as its command line; may be empty
  int output_fd = -1;              // the program's standard output and error
};

// ERROR_SUCCESS with the new process's pid, or ERROR_FILE_NOT_FOUND (nothing at the path),
// ERROR_BAD_EXE_FORMAT (not a program), ERROR_ACCESS_DENIED / ERROR_NOT_ENOUGH_MEMORY (the
// host refused to start it).
DWORD StartProgram(const StartRequest& request, pid_t* pid);

}  // namespace devsim::server::process
