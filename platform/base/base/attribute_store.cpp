/*
 * Keeps device attributes in a text file under each root: the file is read whole into a map, the
 * map is edited, and a new file is renamed over the old one. Queries load the file afresh without
 * a lock. Writers hand UpdateAttributes a callback, and it holds a lock on the store across
 * reading, editing and replacing, so that one process does not undo another's change. Setting,
 * forgetting and moving are such callbacks, and they agree with the queries because all of them
 * build their keys through AttributeKey.
 */
#include "base/attribute_store.h"

#include <ce/file.h>
#include <ce/wstr.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "base/host_error.h"
#include "base/utf.h"
#include "protocol/paths.h"

namespace ce::file {
namespace {

// Lower case, "\" separators, no leading separator: how a path, written either way, is looked up.
std::string Canonical(std::string_view path) {
  // "/SDMMC/Navi" becomes "sdmmc\navi"; a path of separators alone becomes empty, which callers
  // take as no key.
  std::u16string text = FromUtf8(path);
  for (WCHAR& c : text) c = c == u'/' ? u'\\' : towlower(c);
  size_t start = text.find_first_not_of(u'\\');
  return start == std::u16string::npos ? std::string() : ToUtf8(std::u16string_view(text).substr(start));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "HEX KEY"; false for anything else.
bool ParseLine(std::string_view line, std::string* key, DWORD* attributes) {
  size_t space = line.find(' ');
  // Eight digits are the most a 32-bit DWORD holds. Only the first space splits the line, so a
  // path may contain spaces.
  if (space == 0 || space > 8 || space == std::string_view::npos) return false;
  DWORD value = 0;
  for (char c : line.substr(0, space)) {
    int digit = HexDigit(c);
    if (digit < 0) return false;
    // Each digit moves the earlier ones up four bits: "27" gives 2, then 2 << 4 | 7 = 0x27.
    value = value << 4 | static_cast<DWORD>(digit);
  }
  *key = Canonical(line.substr(space + 1));
  *attributes = value;
  return !key->empty();
}

AttributeTable Parse(const std::string& text) {
  AttributeTable table;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // A last line without a newline still counts.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string key;
    DWORD attributes = 0;
    // Bits outside the mask are dropped, so 37 is read as 0x27; of two lines for one key the later
    // wins.
    if (ParseLine(line, &key, &attributes)) table[key] = attributes & kStoredAttributes;
    at = end + 1;
  }
  return table;
}

bool ReadAll(int fd, std::string* text) {
  char block[4096];
  for (;;) {
    ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text->append(block, static_cast<size_t>(n));
  }
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text, so the next round goes on from what is done.
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Readers take the file without a lock: it is only ever replaced whole.
DWORD Replace(const std::string& store, const AttributeTable& table) {
  std::string text;
  for (const auto& [key, attributes] : table) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X ", static_cast<unsigned>(attributes));
    text += hex + key + "\n";
  }
  // The temporary file lies beside the store, so the rename stays within one file system. One
  // fixed name is enough because UpdateAttributes calls this with the lock held.
  std::string temp = store + ".new";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return ErrorFromErrno(errno);
  bool ok = WriteAll(fd, text);
  // Kept now, since close and unlink may overwrite errno.
  int saved = errno;
  // A write error may show only at close; the rename is then skipped and the old store stays.
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && rename(temp.c_str(), store.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    // A write that took nothing may leave errno at 0, which would read as success; EIO stands in
    // for it.
    return ErrorFromErrno(saved ? saved : EIO);
  }
  return ERROR_SUCCESS;
}

// Compares device and inode: after a rename the path names a new file while the descriptor still
// holds the old one.
bool SameFile(int fd, const std::string& path) {
  struct stat held {}, named {};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// Removes `key` and everything below it; true when there was any.
bool EraseTree(AttributeTable& table, const std::string& key) {
  bool erased = table.erase(key) > 0;
  const std::string below = key + "\\";
  // The map is sorted, so all keys below "app\" stand together from lower_bound on; the separator
  // keeps "app2" out.
  for (auto it = table.lower_bound(below); it != table.end() && it->first.starts_with(below);) {
    it = table.erase(it);
    erased = true;
  }
  return erased;
}

}  // namespace

std::string AttributeKey(const std::string& root, const std::string& host_path) {
  // The root itself has no key. With root "/r", "/r/App/A.txt" gives "app\a.txt".
  if (host_path.size() <= root.size() || host_path.compare(0, root.size(), root) != 0) return {};
  return Canonical(std::string_view(host_path).substr(root.size()));
}

AttributeTable LoadAttributes(const std::string& root) {
  int fd = open(devsim::paths::Attributes(root).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  bool read = ReadAll(fd, &text);
  close(fd);
  // After a failed read the table is empty rather than partial, and every entry shows its default.
  return read ? Parse(text) : AttributeTable{};
}

DWORD AttributesOf(const AttributeTable& table, const std::string& key, bool is_dir) {
  auto it = table.find(key);
  // A line with 0 differs from no line: a file with such a line has lost its archive bit and
  // reports NORMAL, one without a line reports ARCHIVE.
  DWORD bits = it != table.end() ? it->second & kStoredAttributes : is_dir ? 0 : FILE_ATTRIBUTE_ARCHIVE;
  if (is_dir) return FILE_ATTRIBUTE_DIRECTORY | bits;
  // A file with none of them reports the attribute that says so.
  return bits ? bits : FILE_ATTRIBUTE_NORMAL;
}

DWORD UpdateAttributes(const std::string& root, const std::function<bool(AttributeTable&)>& change) {
  const std::string store = devsim::paths::Attributes(root);
  if (access(store.c_str(), F_OK) != 0) {
    // No store yet: make one only when there is something to keep.
    AttributeTable empty;
    // This is a trial on a table that is thrown away; `change` runs again on the real one below,
    // so it must bear being called twice.
    if (!change(empty) || empty.empty()) return ERROR_SUCCESS;
    if (mkdir(devsim::paths::StateDir(root).c_str(), 0755) != 0 && errno != EEXIST) return ErrorFromErrno(errno);
  }
  for (;;) {
    int fd = open(store.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return ErrorFromErrno(errno);
    int locked;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      int saved = errno;
      close(fd);
      return ErrorFromErrno(saved);
    }
    // Another writer may have replaced the file while this one waited for its lock.
    if (!SameFile(fd, store)) {
      // Closing gives up the lock on the replaced file; the next round opens and locks the one now
      // in its place.
      close(fd);
      continue;
    }
    std::string text;
    if (!ReadAll(fd, &text)) {
      int saved = errno;
      close(fd);
      return ErrorFromErrno(saved);
    }
    AttributeTable table = Parse(text);
    // The lock stays on the old file until the close, after the rename, so a writer waiting for it
    // wakes to find the store replaced and tries again.
    DWORD error = change(table) ? Replace(store, table) : ERROR_SUCCESS;
    close(fd);
    return error;
  }
}

DWORD SetStoredAttributes(const HostPath& entry, DWORD attributes) {
  const std::string key = AttributeKey(entry.root, entry.path);
  if (key.empty()) return ERROR_ACCESS_DENIED;
  const DWORD bits = attributes & kStoredAttributes;
  const DWORD standard = entry.is_dir ? 0 : FILE_ATTRIBUTE_ARCHIVE;
  return UpdateAttributes(entry.root, [&](AttributeTable& table) {
    // A default is kept as no line at all: setting 0x20 on a file removes its line, while 0x21 is
    // stored.
    if (bits == standard) return table.erase(key) > 0;
    auto [it, added] = table.try_emplace(key, bits);
    // The same bits again return false, which spares a rewrite of the store.
    if (!added && it->second == bits) return false;
    it->second = bits;
    return true;
  });
}

DWORD ForgetAttributes(const HostPath& entry) {
  const std::string key = AttributeKey(entry.root, entry.path);
  if (key.empty()) return ERROR_SUCCESS;
  return UpdateAttributes(entry.root, [&](AttributeTable& table) { return EraseTree(table, key); });
}

DWORD MoveAttributes(const HostPath& entry, const std::string& new_host_path) {
  const std::string from = AttributeKey(entry.root, entry.path);
  const std::string to = AttributeKey(entry.root, new_host_path);
  // Keys ignore case, so a rename from "Navi" to "NAVI" leaves the lines as they are.
  if (from.empty() || to.empty() || from == to) return ERROR_SUCCESS;
  return UpdateAttributes(entry.root, [&](AttributeTable& table) {
    // The new lines are gathered before anything is erased: moving "a" to "b" turns "a\x" into
    // "b\x".
    AttributeTable moved;
    const std::string below = from + "\\";
    for (const auto& [key, attributes] : table) {
      if (key == from) moved[to] = attributes;
      if (key.starts_with(below)) moved[to + key.substr(from.size())] = attributes;
    }
    // Lines left at the new place by files removed behind the device's back do not apply.
    bool changed = EraseTree(table, to);
    if (EraseTree(table, from)) changed = true;
    // merge skips keys already present, so it must follow the clearing of the new place; before
    // it, stale lines would win.
    table.merge(moved);
    return changed;
  });
}

DWORD GetAttributesIn(const char* root, const WCHAR* device_path, DWORD* attributes) {
  HostPath host;
  if (DWORD error = ResolveIn(root, device_path, &host)) return error;
  if (!host.exists) return ERROR_FILE_NOT_FOUND;
  *attributes = AttributesOf(LoadAttributes(host.root), AttributeKey(host.root, host.path), host.is_dir);
  return ERROR_SUCCESS;
}

DWORD SetAttributesIn(const char* root, const WCHAR* device_path, DWORD attributes) {
  HostPath host;
  if (DWORD error = ResolveIn(root, device_path, &host)) return error;
  if (!host.exists) return ERROR_FILE_NOT_FOUND;
  // The root has no key in the store, so it cannot be given attributes.
  if (host.is_root) return ERROR_ACCESS_DENIED;
  return SetStoredAttributes(host, attributes);
}

}  // namespace ce::file
