// FindFirstFileW / FindNextFileW / FindClose over one folder, taken as a snapshot.
#include <ce/file.h>
#include <ce/wstr.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/utf.h"
#include "base/attribute_store.h"
#include "base/device_path.h"
#include "kernel/handles.h"

namespace {

// The state behind a find handle: the matches are complete when the handle is made, so later
// changes to the folder do not alter the walk.
class FindObject : public ce::kernel::KernelObject {
 public:
  std::vector<WIN32_FIND_DATAW> entries;
  // Index of the entry FindNextFileW hands out next; it equals the number of entries when the walk
  // is over.
  size_t next = 0;
};

// * matches any run, ? one character; case is ignored.
bool Matches(std::u16string_view pattern, std::u16string_view name) {
  // star remembers the last * met and resume the place in the name where its run currently ends,
  // so a mismatch needs only one step back and no recursion.
  size_t p = 0, n = 0, star = std::u16string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || towlower(pattern[p]) == towlower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      // The last * swallows one more character and matching restarts behind it. For "*ab" on
      // "aab", b fails against the second a, so the run grows to "a" and "ab" then matches the
      // rest.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // The name is used up here, so whatever is left of the pattern after trailing stars makes it
  // fail.
  return p == pattern.size();
}

bool MatchesPattern(std::u16string_view pattern, std::u16string_view name) {
  // The plain match comes first; failing that, "*.*" is tried again as "*", which takes a name
  // such as "README".
  if (Matches(pattern, name)) return true;
  // As on the platform, "name.*" also takes a name without extension ("*.*" takes all).
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*" &&
         Matches(pattern.substr(0, pattern.size() - 2), name);
}

FILETIME ToFileTime(const timespec& t) {
  // 100 ns units since 1601-01-01.
  constexpr ULONGLONG kEpochDelta = 116444736000000000ULL;
  // Seconds count as 10,000,000 units and nanoseconds are divided by 100, so one second after the
  // Unix epoch gives 116444736010000000.
  ULONGLONG v = kEpochDelta + static_cast<ULONGLONG>(t.tv_sec) * 10000000ULL +
                static_cast<ULONGLONG>(t.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)};
}

bool MakeEntry(const ce::file::HostPath& folder, const ce::file::AttributeTable& attributes, const char* host_name,
               const std::u16string& name, WIN32_FIND_DATAW* out) {
  struct stat st {};
  const std::string path = folder.folder + "/" + host_name;
  // A host symlink is no entry of the device: no path to it resolves.
  if (name.size() >= MAX_PATH || lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  *out = WIN32_FIND_DATAW{};
  out->dwFileAttributes =
      ce::file::AttributesOf(attributes, ce::file::AttributeKey(folder.root, path), S_ISDIR(st.st_mode));
  out->ftCreationTime = ToFileTime(st.st_ctim);
  out->ftLastAccessTime = ToFileTime(st.st_atim);
  out->ftLastWriteTime = ToFileTime(st.st_mtim);
  // Folders keep the zero size left by the clearing above.
  if (!S_ISDIR(st.st_mode)) {
    out->nFileSizeHigh = static_cast<DWORD>(static_cast<ULONGLONG>(st.st_size) >> 32);
    out->nFileSizeLow = static_cast<DWORD>(st.st_size);
  }
  std::copy(name.begin(), name.end(), out->cFileName);
  // The length check at the top left room for this terminator.
  out->cFileName[name.size()] = 0;
  return true;
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  if (!data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  ce::file::HostPath host;
  DWORD error = ce::file::Resolve(pattern, &host, true);
  // A folder is not a pattern: "\\dir\\" finds nothing.
  bool folder_only = pattern && *pattern && pattern[wcslen(pattern) - 1] == u'\\';
  if (!error && (host.leaf.empty() || folder_only)) error = ERROR_FILE_NOT_FOUND;
  DIR* dir = error ? nullptr : opendir(host.folder.c_str());
  if (!error && !dir) error = ERROR_PATH_NOT_FOUND;
  if (error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  auto find = std::make_unique<FindObject>();
  // Loaded once for the whole folder and then looked up for each entry.
  const ce::file::AttributeTable attributes = ce::file::LoadAttributes(host.root);
  while (dirent* d = readdir(dir)) {
    std::string_view n = d->d_name;
    if (n == "." || n == "..") continue;
    // The simulator's folder is not part of the device.
    if (host.in_root && ce::file::SameName(n, u".devsim")) continue;
    std::u16string name = ce::FromUtf8(n);
    if (!MatchesPattern(host.leaf, name)) continue;
    WIN32_FIND_DATAW entry;
    if (MakeEntry(host, attributes, d->d_name, name, &entry)) find->entries.push_back(entry);
  }
  closedir(dir);
  // No match means no handle at all, so a FindObject behind a handle has at least one entry.
  if (find->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // readdir promises no order, so the entries are sorted by UTF-16 code unit: "B.txt" comes before
  // "a.txt".
  std::sort(find->entries.begin(), find->entries.end(), [](const auto& a, const auto& b) {
    return std::u16string_view(a.cFileName) < std::u16string_view(b.cFileName);
  });
  *data = find->entries[0];
  // The first entry has just gone to the caller, so the walk goes on from the second.
  find->next = 1;
  HANDLE handle = ce::kernel::AddHandle(std::move(find));
  if (!handle) SetLastError(ERROR_TOO_MANY_OPEN_FILES);
  return handle ? handle : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  auto* object = ce::kernel::LookupHandleAs<FindObject>(find);
  if (!object) return FALSE;
  // The index stays put at the end, so further calls keep reporting ERROR_NO_MORE_FILES.
  if (object->next >= object->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = object->entries[object->next++];
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  // The type is checked first, so a handle of another kind, such as a file's, is not removed here.
  if (!ce::kernel::LookupHandleAs<FindObject>(find)) return FALSE;
  return ce::kernel::RemoveHandle(find);
}
