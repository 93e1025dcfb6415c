// The platform's error code for a failed host call.
#pragma once

#include <ce/base.h>

namespace ce::file {

DWORD ErrorFromErrno(int host_errno);

}  // namespace ce::file
