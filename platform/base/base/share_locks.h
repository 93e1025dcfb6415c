// Share modes across processes, kept as open file description locks on the file itself.
//
// Every open holds shared locks on a few bytes far past any real file end: one that says
// "open", one for each access it holds and one for each access it does not share. Another
// open conflicts when it finds a lock it must not meet, held through any other open file
// description (another process, or another open in this one). The locks vanish with the
// descriptor, so a program that dies frees its files.
#pragma once

#include <ce/base.h>

namespace ce::file {

// Takes the locks of an open with `access` (GENERIC_READ / GENERIC_WRITE) and `share_mode`
// on `fd` (which must be open for reading), then checks them against the other opens.
// Returns FALSE on a conflict; the caller closes fd, which drops what was taken.
// Two opens racing each other may both fail; they never both succeed.
bool ClaimShare(int fd, DWORD access, DWORD share_mode);

// Whether the file behind `fd` is open through any other open file description.
bool OpenElsewhere(int fd);

}  // namespace ce::file
