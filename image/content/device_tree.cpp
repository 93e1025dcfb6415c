/*
 * Installs the image's files into a host folder that stands for the device's root. InstallImage
 * optionally empties the root, creates the fixed folders and then passes each file to InstallFile,
 * which finds its folder, compares contents and replaces the target if needed. Every path step
 * goes through FindEntry, so names already on the host are reused whatever their case. Failures
 * come back as false with a message in error, and the work stops at the first one.
 */
#include "content/device_tree.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "content/device_paths.h"

namespace image {

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  });
  return text;
}

// Accepts both kinds of slash and drops empty parts, so leading, doubled and trailing separators
// vanish: "\SDMMC\navi\navigator.exe" gives three parts.
std::vector<std::string> Components(const std::string& devicePath) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : devicePath) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of folder whose name matches without regard to case; the exact spelling wins, then
// the first in name order, so the choice never depends on the order the host lists them.
fs::path FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as an
  // existing entry.
  if (fs::exists(fs::symlink_status(folder / name, ec))) return folder / name;
  std::vector<std::string> matches;
  const std::string wanted = Lower(name);
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (Lower(entry) == wanted) matches.push_back(entry);
  }
  // With no match, or a folder that cannot be listed, the name is returned as written, which lets
  // callers create it.
  if (matches.empty()) return folder / name;
  std::sort(matches.begin(), matches.end());
  return folder / matches.front();
}

// Guards the emptying of a folder: true for an empty one, or one with the simulator folder or a
// "NandFlash" entry in any case. A folder that cannot be opened gives false.
bool LooksLikeDeviceRoot(const fs::path& root) {
  std::error_code ec;
  fs::directory_iterator it(root, ec);
  if (ec) return false;
  bool empty = true;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    empty = false;
    const std::string name = it->path().filename().string();
    if (name == kSimulatorFolder || Lower(name) == "nandflash") return true;
  }
  return empty;
}

bool Wipe(const fs::path& root, std::string& error) {
  if (!LooksLikeDeviceRoot(root)) {
    error = root.string() + " holds files but no device root; not emptying it";
    return false;
  }
  std::error_code ec;
  // The entries are collected first, because removing them during the walk would change the folder
  // under the iterator. The root folder itself stays.
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(root, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    entries.push_back(it->path());
  }
  for (const fs::path& entry : entries) {
    fs::remove_all(entry, ec);
    if (ec) {
      error = "cannot remove " + entry.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// Walks the first count parts from root, creating what is missing, and leaves the last folder
// reached in folder. With a count of 0 that is root itself.
bool MakeFolders(const fs::path& root, const std::vector<std::string>& parts, std::size_t count,
                 fs::path& folder, std::string& error) {
  folder = root;
  for (std::size_t i = 0; i < count; ++i) {
    folder = FindEntry(folder, parts[i]);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) continue;
    fs::create_directory(folder, ec);
    if (ec) {
      error = "cannot create folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

bool ReadAll(const fs::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool Content(const ImageFile& file, Bytes& out, std::string& error) {
  // An empty source means the contents are already in memory; otherwise they are read from the
  // host file only now, at installation.
  if (file.source.empty()) {
    out = file.bytes;
    return true;
  }
  if (!ReadAll(file.source, out)) {
    error = "cannot read " + file.source.string();
    return false;
  }
  return true;
}

// Writes through a temporary file and a rename, so a program that is running keeps its file.
bool WriteFile(const fs::path& target, const Bytes& bytes, bool executable, std::string& error) {
  // The temporary file lies beside the target, so the rename stays within one folder and need not
  // copy between file systems.
  fs::path temporary = target;
  temporary += ".mkimage-new";
  {
    // The enclosing block ends the stream's life, which closes the file before its mode is set and
    // it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  const fs::perms mode = executable ? fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec
                                    : fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read;
  // The mode is set before the rename, so the file already has it when it appears under its final
  // name.
  fs::permissions(temporary, mode, ec);
  if (!ec) fs::rename(temporary, target, ec);
  if (ec) {
    error = "cannot install " + target.string() + ": " + ec.message();
    // This reuses ec, so the message has to be built before it.
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool InstallFile(const fs::path& root, const std::string& devicePath, const ImageFile& file,
                 std::string& error) {
  const std::vector<std::string> parts = Components(devicePath);
  if (parts.empty()) {
    error = "empty image path";
    return false;
  }
  fs::path folder;
  // The last part is the file name, so only the parts before it are made into folders.
  if (!MakeFolders(root, parts, parts.size() - 1, folder, error)) return false;
  const fs::path target = FindEntry(folder, parts.back());
  std::error_code ec;
  const bool exists = fs::exists(target, ec);
  if (exists && fs::is_directory(target, ec)) {
    error = target.string() + " is a folder, the image has a file there";
    return false;
  }
  // Checked before the contents are loaded, so a file that is to be kept does not need a readable
  // source.
  if (exists && file.onlyWhenMissing) return true;
  Bytes bytes;
  if (!Content(file, bytes, error)) return false;
  Bytes current;
  // Identical contents are not written again, so a repeated installation leaves such files
  // untouched.
  if (exists && ReadAll(target, current) && current == bytes) return true;
  return WriteFile(target, bytes, file.executable, error);
}

}  // namespace

// Only looks names up and creates nothing. Below a missing component the remaining parts are
// simply appended.
fs::path ResolveDevicePath(const fs::path& root, const std::string& devicePath) {
  fs::path path = root;
  for (const std::string& part : Components(devicePath)) path = FindEntry(path, part);
  return path;
}

bool InstallImage(const fs::path& root, const ImageFiles& files, const InstallOptions& options,
                  std::string& error) {
  std::error_code ec;
  // A root that does not exist yet has nothing to empty and goes straight on to creation.
  if (options.fresh && fs::exists(root, ec) && !Wipe(root, error)) return false;
  fs::create_directories(root, ec);
  if (ec || !fs::is_directory(root, ec)) {
    error = "cannot create " + root.string();
    return false;
  }
  // Runs before the files, so newly made folders take their spelling from this list rather than
  // from a file's path.
  for (const char* folder : kDeviceFolders) {
    const std::vector<std::string> parts = Components(folder);
    fs::path made;
    if (!MakeFolders(root, parts, parts.size(), made, error)) return false;
  }
  // Files installed before a failure stay in place; nothing is rolled back.
  for (const auto& [path, file] : files) {
    if (!InstallFile(root, path, file, error)) return false;
  }
  return true;
}

}  // namespace image
