#include "update_package.h"

#include <ce/wstr.h>

#include <algorithm>
#include <cstring>

namespace {

// "NandFlash\" + name + terminator must fit the MAX_PATH buffer the target is built in.
constexpr std::size_t kMaxEntryName = MAX_PATH - 1 - (sizeof kTargetFolder / sizeof(WCHAR) - 1);

// Reads exactly `size` bytes and counts them off; FALSE when the package has fewer.
bool ReadAll(UpdatePackage& package, void* buffer, DWORD size) {
  DWORD got = 0;
  const BOOL ok = ReadFile(package.file, buffer, size, &got, nullptr);
  package.remaining -= got;
  return ok && got == size;
}

void ClosePackage(UpdatePackage& package) {
  if (package.file != INVALID_HANDLE_VALUE) CloseHandle(package.file);
  package.file = INVALID_HANDLE_VALUE;
}

// The entry's header: N, kind, the name and the length field. FALSE when the package ends
// inside it, wherever that is.
bool ReadEntryHeader(UpdatePackage& package, PackageEntry* entry) {
  if (!ReadAll(package, &entry->name_length, 1) || !ReadAll(package, &entry->kind, 1)) return false;
  if (!ReadAll(package, entry->name, entry->name_length * sizeof(WCHAR))) return false;
  entry->name[entry->name_length] = 0;
  WCHAR length[9] = {};
  if (!ReadAll(package, length, 8 * sizeof(WCHAR))) return false;
  entry->length = wcstoul(length, nullptr, 16);
  return true;
}

// Copies the entry's data into the target, chunk by chunk.
bool CopyData(UpdatePackage& package, HANDLE target, DWORD length, const std::function<void(int)>& progress) {
  BYTE chunk[UPDATE_CHUNK_SIZE];
  while (length > 0) {
    DWORD got = 0;
    if (!ReadFile(package.file, chunk, std::min(length, UPDATE_CHUNK_SIZE), &got, nullptr) || got == 0) return false;
    // A write that fails or comes up short (a full store) must not end in "completed".
    DWORD written = 0;
    if (!WriteFile(target, chunk, got, &written, nullptr) || written != got) return false;
    package.remaining -= got;
    length -= got;
    if (progress) progress(PackagePercent(package));
  }
  return true;
}

bool UnpackEntry(UpdatePackage& package, const PackageEntry& entry, const std::function<void(int)>& progress) {
  if (!IsSafeEntryName(entry.name, entry.name_length)) return false;
  WCHAR target[MAX_PATH];
  wcscpy(target, kTargetFolder);
  wcscat(target, entry.name);
  if (entry.kind != 0) {
    CreateDirectoryW(target, nullptr);  // one that exists already is fine
    return true;
  }
  HANDLE file = CreateFileW(target, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // OPEN_ALWAYS keeps what a file of that name held: the target is to hold the entry's data only.
  const bool copied = SetEndOfFile(file) && CopyData(package, file, entry.length, progress);
  CloseHandle(file);
  return copied;
}

}  // namespace

PackageOpening OpenUpdatePackage(UpdatePackage* package) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW(kPackagePath, &found);
  if (find == INVALID_HANDLE_VALUE) return PackageOpening::kMissing;
  FindClose(find);
  // The whole size, so that a package beyond 4 GiB is not taken to end early.
  package->size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  package->remaining = static_cast<LONGLONG>(package->size);
  package->file = CreateFileW(kPackagePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (package->file == INVALID_HANDLE_VALUE) return PackageOpening::kUnopenable;
  BYTE header[UPDATE_MAGIC_BYTES];
  if (!ReadAll(*package, header, UPDATE_MAGIC_BYTES) || std::memcmp(header, UPDATE_MAGIC, UPDATE_MAGIC_BYTES) != 0) {
    ClosePackage(*package);
    return PackageOpening::kWrongHeader;
  }
  return PackageOpening::kOpened;
}

bool IsSafeEntryName(const WCHAR* name, std::size_t name_length) {
  if (name_length > kMaxEntryName) return false;
  if (name_length > 0 && name[0] == u'\\') return false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name_length; ++i) {
    if (i < name_length && name[i] == u':') return false;
    if (i == name_length || name[i] == u'\\' || name[i] == u'/') {
      if (i - start == 2 && name[start] == u'.' && name[start + 1] == u'.') return false;
      start = i + 1;
    }
  }
  return true;
}

int PackagePercent(const UpdatePackage& package) {
  if (package.size == 0 || package.remaining <= 0) return 100;
  const ULONGLONG read = package.size - static_cast<ULONGLONG>(package.remaining);
  return static_cast<int>(std::min<ULONGLONG>(read * 100 / package.size, 100));
}

bool UnpackEntries(UpdatePackage& package, const std::function<void(int)>& progress) {
  bool whole = true;
  do {
    PackageEntry entry;
    if (!ReadEntryHeader(package, &entry) || !UnpackEntry(package, entry, progress)) {
      whole = false;
      break;
    }
  } while (package.remaining > 0);
  ClosePackage(package);
  return whole;
}
