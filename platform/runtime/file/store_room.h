// The room the device's flash store (the folder \NandFlash) has for this program's writes:
// without limit, unless services.ini says `[storage] free = BYTES`. The setting is read for each
// device root when a program first opens a file of the store for writing; the bytes its
// writes add to the store's files count against it, and what it cuts off them gives room back.
#pragma once

#include <ce/base.h>

#include "base/device_path.h"

namespace ce::file {

// Whether the resolved path lies in the store.
bool InStore(const HostPath& path);

// Reads the store's setting for the root, unless it was read for that root already.
void PrepareStoreRoom(const std::string& root);

// Whether the setting gives the store a limit: only then do writes need to be counted.
bool StoreRoomLimited();

// Takes the room for `bytes` more; FALSE, with ERROR_DISK_FULL and nothing taken, when they
// do not fit.
bool TakeStoreRoom(ULONGLONG bytes);
void GiveStoreRoom(ULONGLONG bytes);

}  // namespace ce::file
