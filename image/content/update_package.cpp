/*
 * Packs a folder tree into a single update file: a magic text, then one record per entry with its
 * name, folder flag, size and, for files, the data. CollectPackageEntries walks the tree and lists
 * a folder before its contents; WritePackage takes such a list, checks each entry and the total
 * size before touching the disk, and then copies the files. Sizes are taken during collection, so
 * a file that has since changed length stops the packing. Failures come back as false with a
 * message in error.
 */
#include "content/update_package.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "content/image_files.h"
#include "content/utf16_text.h"

namespace image {

namespace fs = std::filesystem;

namespace {

// For messages only: an entry without a source path is shown by its device name, with non-ASCII
// characters replaced by question marks.
std::string Describe(const PackageEntry& entry) {
  if (!entry.source.empty()) return entry.source.string();
  std::string name;
  for (char16_t c : entry.name) name += c < 0x80 ? static_cast<char>(c) : '?';
  return name;
}

// Recurses depth first. On failure the entries gathered so far remain in the list, so the caller
// must not use it after a false return.
bool Collect(const fs::path& folder, const std::u16string& prefix,
             std::vector<PackageEntry>& entries, std::string& error) {
  std::error_code ec;
  std::vector<fs::path> children;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    children.push_back(it->path());
  }
  if (ec) {
    error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified, so sorting makes the order of entries repeatable.
  std::sort(children.begin(), children.end());
  for (const fs::path& child : children) {
    std::u16string leaf;
    const std::string host = child.filename().string();
    if (!Utf8ToUtf16(host, leaf)) {
      error = child.string() + ": name is not UTF-8";
      return false;
    }
    // The backslash joins folder and leaf in entry.name, so one inside a leaf would read as an
    // extra folder level.
    if (leaf.find(u'\\') != std::u16string::npos) {
      error = child.string() + ": a backslash cannot stand in a device name";
      return false;
    }
    PackageEntry entry;
    entry.name = prefix.empty() ? leaf : prefix + u"\\" + leaf;
    // Both states are needed to treat links by target: a link to a file is packed as that file's
    // content, while a link to a folder fails both tests and is refused, which also keeps the
    // recursion out of link cycles.
    const fs::file_status link = fs::symlink_status(child, ec);
    const fs::file_status status = fs::status(child, ec);
    if (fs::is_directory(status) && !fs::is_symlink(link)) {
      entry.folder = true;
    } else if (fs::is_regular_file(status)) {
      entry.size = fs::file_size(child, ec);
      entry.source = child;
    } else {
      error = child.string() + ": only files and folders go into a package";
      return false;
    }
    if (ec) {
      error = child.string() + ": " + ec.message();
      return false;
    }
    if (std::string why = CheckPackageEntry(entry); !why.empty()) {
      error = why;
      return false;
    }
    entries.push_back(entry);
    if (entry.folder && !Collect(child, entry.name, entries, error)) return false;
  }
  return true;
}

// The length byte counts UTF-16 units and the size is written as eight hex digits, 4660 becoming
// "00001234". Larger values would be cut off silently, so kMaxEntryName must stay within 255 and
// kMaxEntryData within 32 bits.
void PutName(std::ofstream& out, const PackageEntry& entry) {
  Bytes head{static_cast<std::uint8_t>(entry.name.size()),
             static_cast<std::uint8_t>(entry.folder ? 1 : 0)};
  AppendUtf16le(head, entry.name);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::u16string length;
  for (int shift = 28; shift >= 0; shift -= 4) length += kHex[(entry.size >> shift) & 0xF];
  AppendUtf16le(head, length);
  out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
}

// The size already stands in the record, so exactly that many bytes must follow; a shorter file
// fails in the loop and a longer one at the final peek.
bool PutData(std::ofstream& out, const PackageEntry& entry, std::string& error) {
  std::ifstream in(entry.source, std::ios::binary);
  if (!in) {
    error = "cannot read " + entry.source.string();
    return false;
  }
  char buffer[65536];
  std::uint64_t left = entry.size;
  while (left > 0) {
    const auto chunk = static_cast<std::streamsize>(std::min<std::uint64_t>(left, sizeof buffer));
    in.read(buffer, chunk);
    if (in.gcount() != chunk) {
      error = entry.source.string() + " changed while it was packed";
      return false;
    }
    out.write(buffer, chunk);
    left -= static_cast<std::uint64_t>(chunk);
  }
  if (in.peek() != std::ifstream::traits_type::eof()) {
    error = entry.source.string() + " changed while it was packed";
    return false;
  }
  return true;
}

}  // namespace

// Returns an empty string when the entry fits, otherwise the message.
std::string CheckPackageEntry(const PackageEntry& entry) {
  if (entry.name.empty()) return "an entry without a name";
  if (entry.name.size() > kMaxEntryName) {
    return Describe(entry) + ": name of " + std::to_string(entry.name.size()) +
           " characters, a package holds at most " + std::to_string(kMaxEntryName);
  }
  if (entry.size > kMaxEntryData) {
    return Describe(entry) + ": " + std::to_string(entry.size) +
           " bytes, a package entry holds at most " + std::to_string(kMaxEntryData);
  }
  return {};
}

// Appends to entries without clearing them; the top folder itself gets no entry.
bool CollectPackageEntries(const fs::path& folder, std::vector<PackageEntry>& entries,
                           std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = folder.string() + " is not a folder";
    return false;
  }
  return Collect(folder, u"", entries, error);
}

bool WritePackage(const std::vector<PackageEntry>& entries, const fs::path& out,
                  std::string& error) {
  std::uint64_t total = 2 * (sizeof(kUpdateMagic) / sizeof(char16_t) - 1);
  for (const PackageEntry& entry : entries) {
    if (std::string why = CheckPackageEntry(entry); !why.empty()) {
      error = why;
      return false;
    }
    // Must match what PutName and PutData write: a 7-character name with 100 bytes of data takes 2
    // + 14 + 16 + 100 = 132.
    total += 2 + 2 * entry.name.size() + 16 + (entry.folder ? 0 : entry.size);
  }
  if (total > kMaxPackageSize) {
    error = "the package would be " + std::to_string(total) + " bytes, the updater reads at most " +
            std::to_string(kMaxPackageSize);
    return false;
  }

  fs::path temporary = out;
  temporary += ".part";
  bool ok = true;
  {
    // The enclosing block closes the file before it is renamed or removed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) {
      error = "cannot write " + temporary.string();
      return false;
    }
    Bytes magic;
    AppendUtf16le(magic, kUpdateMagic);
    file.write(reinterpret_cast<const char*>(magic.data()),
               static_cast<std::streamsize>(magic.size()));
    for (const PackageEntry& entry : entries) {
      PutName(file, entry);
      if (!entry.folder && !PutData(file, entry, error)) {
        ok = false;
        break;
      }
    }
    // Stream errors persist, so this one test also catches writes that failed in PutName or
    // PutData.
    if (ok && !file.flush()) {
      error = "cannot write " + temporary.string();
      ok = false;
    }
  }
  std::error_code ec;
  if (ok) {
    // The target is replaced only by a completely written file; until then an earlier package
    // stays as it was.
    fs::rename(temporary, out, ec);
    if (ec) {
      error = "cannot write " + out.string() + ": " + ec.message();
      ok = false;
    }
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

}  // namespace image
