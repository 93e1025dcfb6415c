#include <ce/base.h>

namespace {
// Each program is single-threaded; thread_local keeps test binaries that use threads honest.
thread_local DWORD g_last_error = 0;
}  // namespace

DWORD GetLastError() { return g_last_error; }
void SetLastError(DWORD code) { g_last_error = code; }
