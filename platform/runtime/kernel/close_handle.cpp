/*
 * Closes a kernel handle by taking it out of the process's table.
 */
#include <ce/base.h>

#include "kernel/handles.h"

BOOL CloseHandle(HANDLE handle) { return ce::kernel::RemoveHandle(handle); }
