// From a device path to the host file it names under the device root (DEVSIM_ROOT).
#pragma once

#include <ce/base.h>

#include <string>
#include <string_view>

namespace ce::file {

struct HostPath {
  std::string root;    // the device root it lies below, without a trailing "/"
  std::string path;    // the host path: the existing entry, or the new name in its folder
  std::string folder;  // the host folder that holds it (the root for the root itself)
  std::u16string leaf; // the last component as given (empty for the root)
  bool exists = false;
  bool is_dir = false;
  bool is_root = false;
  bool in_root = false;  // the last component lies directly in the root
};

// Resolves `device_path`. Each component is matched case-insensitively against the folder's
// entries (an exact match first); a last component that does not exist keeps its case.
// With `wildcard_leaf`, the last component may hold * and ?, and is not looked up.
// Returns 0, or the error: ERROR_PATH_NOT_FOUND (no root, a missing folder on the way),
// ERROR_INVALID_NAME (a ".." component, a character no name may hold), ERROR_ACCESS_DENIED
// (the simulator's own folder, or a host symlink anywhere on the way, the last component
// included: links are never followed, so no device path reaches outside the root).
DWORD Resolve(const WCHAR* device_path, HostPath* out, bool wildcard_leaf = false);
// The same below a given device root (the server resolves for the device it serves).
DWORD ResolveIn(const char* root, const WCHAR* device_path, HostPath* out, bool wildcard_leaf = false);

// The host path `device_path` names when every component is spelled as on the host: the entry
// Resolve would pick first. Fills *out as Resolve does, but looks nothing up (exists stays
// false), for a caller that opens the path refusing every link on the way and falls back to
// Resolve when that fails. FALSE for a path Resolve refuses, and for the root itself.
bool SpelledPath(const char* root, const WCHAR* device_path, HostPath* out);

// Case-insensitive equality of a host (UTF-8) name and a device name.
bool SameName(std::string_view host_name, std::u16string_view device_name);

}  // namespace ce::file
