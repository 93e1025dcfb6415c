#include "base/device_path.h"

#include <ce/wstr.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "base/utf.h"

namespace ce::file {
namespace {

// The simulator keeps its runtime files (socket, registry, journal) here; the device never
// sees it.
constexpr std::u16string_view kSimulatorFolder = u".devsim";

bool ValidName(std::u16string_view name, bool wildcards) {
  for (WCHAR c : name) {
    if (c < 0x20 || c == u'"' || c == u'/' || c == u':' || c == u'<' || c == u'>' || c == u'|') {
      return false;
    }
    if ((c == u'*' || c == u'?') && !wildcards) return false;
  }
  return true;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (towlower(a[i]) != towlower(b[i])) return false;
  }
  return true;
}

struct Entry {
  bool exists = false;
  bool is_dir = false;
  bool is_link = false;  // a host symlink, which the device never follows
  std::string name;
};

Entry Stat(const std::string& folder, const std::string& name) {
  struct stat st {};
  Entry e;
  if (lstat((folder + "/" + name).c_str(), &st) == 0) {
    e.exists = true;
    e.is_dir = S_ISDIR(st.st_mode);
    e.is_link = S_ISLNK(st.st_mode);
    e.name = name;
  }
  return e;
}

// The entry of `folder` that `name` names: an exact match, else the first case-insensitive
// one in byte order, so that the choice does not depend on the directory's order.
Entry Lookup(const std::string& folder, std::u16string_view name) {
  std::string wanted = ToUtf8(name);
  Entry exact = Stat(folder, wanted);
  if (exact.exists) return exact;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return {};
  std::string best;
  while (dirent* d = readdir(dir)) {
    std::string_view n = d->d_name;
    if (n == "." || n == "..") continue;
    if (SameName(n, name) && (best.empty() || n < best)) best = n;
  }
  closedir(dir);
  if (best.empty()) return {};
  return Stat(folder, best);
}

// Splits `device_path` into its components and checks them, with no host call.
DWORD Split(const char* root, const WCHAR* device_path, bool wildcard_leaf, std::vector<std::u16string_view>* parts) {
  if (!device_path) return ERROR_INVALID_PARAMETER;
  if (!*device_path) return ERROR_PATH_NOT_FOUND;
  if (!root || !*root) return ERROR_PATH_NOT_FOUND;
  std::u16string_view rest(device_path);
  while (!rest.empty()) {
    size_t cut = rest.find(u'\\');
    std::u16string_view part = rest.substr(0, cut);
    rest = cut == std::u16string_view::npos ? std::u16string_view{} : rest.substr(cut + 1);
    if (part.empty() || part == u".") continue;
    if (part == u"..") return ERROR_INVALID_NAME;
    parts->push_back(part);
  }
  for (size_t i = 0; i < parts->size(); ++i) {
    if (!ValidName((*parts)[i], wildcard_leaf && i + 1 == parts->size())) return ERROR_INVALID_NAME;
  }
  if (!parts->empty() && EqualNoCase((*parts)[0], kSimulatorFolder)) return ERROR_ACCESS_DENIED;
  return ERROR_SUCCESS;
}

std::string_view RootFolder(const char* root) {
  std::string_view folder = root;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return folder;
}

}  // namespace

bool SameName(std::string_view host_name, std::u16string_view device_name) {
  return EqualNoCase(FromUtf8(host_name), device_name);
}

DWORD Resolve(const WCHAR* device_path, HostPath* out, bool wildcard_leaf) {
  return ResolveIn(std::getenv("DEVSIM_ROOT"), device_path, out, wildcard_leaf);
}

bool SpelledPath(const char* root, const WCHAR* device_path, HostPath* out) {
  // Filled in place, and split into a list kept between calls: every open takes this way
  // first, and then spends no allocation on it once the strings have grown.
  thread_local std::vector<std::u16string_view> parts;
  parts.clear();
  out->exists = out->is_dir = out->is_root = out->in_root = false;
  if (Split(root, device_path, false, &parts) != ERROR_SUCCESS || parts.empty()) {
    out->root.clear();
    out->path.clear();
    out->folder.clear();
    out->leaf.clear();
    return false;
  }
  out->root.assign(RootFolder(root));
  out->folder.assign(out->root);
  for (size_t i = 0; i + 1 < parts.size(); ++i) AppendUtf8(out->folder.append("/"), parts[i]);
  out->in_root = parts.size() == 1;
  out->leaf.assign(parts.back());
  out->path.assign(out->folder);
  AppendUtf8(out->path.append("/"), out->leaf);
  return true;
}

DWORD ResolveIn(const char* root, const WCHAR* device_path, HostPath* out, bool wildcard_leaf) {
  *out = HostPath{};
  std::vector<std::u16string_view> parts;
  if (DWORD error = Split(root, device_path, wildcard_leaf, &parts)) return error;

  std::string folder(RootFolder(root));
  out->root = folder;
  if (parts.empty()) {
    out->path = out->folder = folder;
    out->exists = out->is_dir = out->is_root = true;
    return ERROR_SUCCESS;
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    Entry e = Lookup(folder, parts[i]);
    if (e.is_link) return ERROR_ACCESS_DENIED;
    if (!e.exists || !e.is_dir) return ERROR_PATH_NOT_FOUND;
    folder += "/" + e.name;
  }
  // A folder on the way was found a directory already; only the root is yet to be seen.
  struct stat st {};
  if (parts.size() == 1 && (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) return ERROR_PATH_NOT_FOUND;

  out->folder = folder;
  out->in_root = parts.size() == 1;
  out->leaf = std::u16string(parts.back());
  if (wildcard_leaf) {
    out->path = folder + "/" + ToUtf8(out->leaf);
    return ERROR_SUCCESS;
  }
  Entry leaf = Lookup(folder, parts.back());
  if (leaf.is_link) return ERROR_ACCESS_DENIED;
  out->exists = leaf.exists;
  out->is_dir = leaf.is_dir;
  out->path = folder + "/" + (leaf.exists ? leaf.name : ToUtf8(out->leaf));
  return ERROR_SUCCESS;
}

}  // namespace ce::file
