/*
 * Sends a wait to the handle's object, whose override asks the server.
 */
#include <ce/process.h>

#include "process/waitable.h"

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto* object = ce::kernel::LookupHandleAs<ce::process::WaitableObject>(handle);
  if (!object) return WAIT_FAILED;
  return object->Wait(milliseconds);
}
