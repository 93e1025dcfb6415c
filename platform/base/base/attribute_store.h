// The attributes of the device's files and folders that differ from their defaults (a file is
// archived, a folder has none), kept in <root>/.devsim/attributes so that they hold on any host
// file system and for every program of the device.
//
// One line per entry: the attributes in hexadecimal, a space, then the path from the root with
// "\" separators in lower case, e.g. "00000000 sdmmc\navi\navigator.exe". Lines that do not
// read so are ignored.
#pragma once

#include <ce/base.h>

#include <functional>
#include <map>
#include <string>

#include "base/device_path.h"

namespace ce::file {

// READONLY, HIDDEN, SYSTEM and ARCHIVE: the attributes a file or folder may be given.
constexpr DWORD kStoredAttributes = 0x27;

// The store's key for a host path below the root (see the format above).
std::string AttributeKey(const std::string& root, const std::string& host_path);

using AttributeTable = std::map<std::string, DWORD>;

// The entries as they stand; empty when there is no store.
AttributeTable LoadAttributes(const std::string& root);

// What GetFileAttributesW reports for a resolved, existing entry with `table` as the store.
DWORD AttributesOf(const AttributeTable& table, const std::string& key, bool is_dir);

// Changes the store under its lock: `change` edits the entries and returns whether it changed
// any; only then is the store rewritten (whole, by a rename). Returns 0 or the error.
DWORD UpdateAttributes(const std::string& root, const std::function<bool(AttributeTable&)>& change);

// The store's part in the file operations; each returns 0 or the error.
DWORD SetStoredAttributes(const HostPath& entry, DWORD attributes);
// The entry is gone: its line and, for a folder, those below it go too.
DWORD ForgetAttributes(const HostPath& entry);
// The entry now lives at `new_host_path`; its lines follow it.
DWORD MoveAttributes(const HostPath& entry, const std::string& new_host_path);

// GetFileAttributesW and SetFileAttributesW below a given root (the devsim tool works on the
// device it is told). Return 0 or the error.
DWORD GetAttributesIn(const char* root, const WCHAR* device_path, DWORD* attributes);
DWORD SetAttributesIn(const char* root, const WCHAR* device_path, DWORD attributes);

}  // namespace ce::file
