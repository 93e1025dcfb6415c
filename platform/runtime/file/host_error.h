// A failed host call as the program's last error.
#pragma once

#include <ce/base.h>

#include <cerrno>

#include "base/host_error.h"

namespace ce::file {

inline void SetLastErrorFromErrno() { SetLastError(ErrorFromErrno(errno)); }

}  // namespace ce::file
