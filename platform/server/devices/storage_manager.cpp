/*
 * Simulates a store with one partition: opening the store gives a handle from which the partition
 * is opened, and that handle is then used to dismount, format and mount. The handles carry no
 * state of their own; the mounted flag and format count live in StorageManager, so a dismount
 * through one handle holds for the others. Each operation looks at the failure settings first,
 * before its other checks and before any change.
 */
#include "devices/storage_manager.h"

#include <ce/base.h>

#include <filesystem>
#include <system_error>

#include "base/attribute_store.h"
#include "base/device_path.h"
#include "base/services_settings.h"
#include "devices/journal_text.h"

namespace devsim::server::devices {
namespace {

constexpr char16_t kPartition[] = u"part00";
// The folder the partition stands for.
constexpr char kStoreFolder[] = "NandFlash";
// The same folder name, wide for building the path where the other goes into the journal; the two
// must stay equal.
constexpr char16_t kStoreFolderW[] = u"NandFlash";

// Neither handle class adds members: the separate types exist so that the dynamic_cast checks
// below can tell a store from a partition.
class StoreHandle : public DeviceHandle {
 public:
  explicit StoreHandle(Journal& journal) : DeviceHandle(journal, "StoreMgr\\DSK1") {}
};

class PartitionHandle : public DeviceHandle {
 public:
  explicit PartitionHandle(Journal& journal) : DeviceHandle(journal, "StoreMgr\\DSK1\\part00") {}
};

// Folds only A to Z, so "PART00" matches "part00" whatever the locale.
bool SameAscii(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

bool StorageManager::IsStoreHandle(const DeviceHandle& handle) {
  return dynamic_cast<const StoreHandle*>(&handle) != nullptr;
}

bool StorageManager::IsPartitionHandle(const DeviceHandle& handle) {
  return dynamic_cast<const PartitionHandle*>(&handle) != nullptr;
}

bool StorageManager::FailsBySetting(const char* call) const {
  // "fail = dismount, format" names the calls that fail.
  const std::string list = ServicesSettings::Load(root_).Get("storage", "fail", "");
  std::string word;
  // Runs one step past the end, where a made-up comma closes the last word. "Dismount, format"
  // yields "dismount", an empty word at the space, then "format". Only the list is lowered, so
  // callers must pass their name in lower case.
  for (std::size_t i = 0; i <= list.size(); ++i) {
    const char c = i < list.size() ? list[i] : ',';
    if (c == ',' || c == ' ' || c == '\t') {
      if (word == call) return true;
      word.clear();
    } else {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return false;
}

std::uint32_t StorageManager::OpenStore(Journal& journal, std::unique_ptr<DeviceHandle>* store, std::string* why) {
  if (FailsBySetting("open")) {
    *why = "failed by setting";
    return ERROR_GEN_FAILURE;
  }
  *store = std::make_unique<StoreHandle>(journal);
  return ERROR_SUCCESS;
}

std::uint32_t StorageManager::OpenPartition(DeviceHandle& store, const std::u16string& name,
                                            std::unique_ptr<DeviceHandle>* partition) {
  const std::string shown = Printable(name);
  if (FailsBySetting("partition")) {
    store.Log("open partition " + shown + " failed by setting");
    return ERROR_GEN_FAILURE;
  }
  if (!SameAscii(name, kPartition)) {
    store.Log("open partition " + shown + " failed: no such partition");
    return ERROR_FILE_NOT_FOUND;
  }
  store.Log("open partition " + shown);
  *partition = std::make_unique<PartitionHandle>(store.journal());
  return ERROR_SUCCESS;
}

std::uint32_t StorageManager::ChangeMount(DeviceHandle& partition, bool mount) {
  const std::string call = mount ? "mount" : "dismount";
  if (FailsBySetting(call.c_str())) {
    partition.Log(call + " failed by setting");
    return ERROR_GEN_FAILURE;
  }
  if (mounted_ == mount) {
    partition.Log(call + (mount ? ": was mounted" : ": was not mounted"));
  } else {
    partition.Log(call);
  }
  // Reached only when no failure was set, so a failed call leaves the state as it was.
  mounted_ = mount;
  return ERROR_SUCCESS;
}

std::uint32_t StorageManager::Format(DeviceHandle& partition, std::uint8_t type, bool automatic) {
  const std::string what = "format (type " + std::to_string(type) + ", auto " + (automatic ? "1" : "0") + ")";
  if (FailsBySetting("format")) {
    partition.Log(what + " failed by setting");
    return ERROR_GEN_FAILURE;
  }
  // The partition starts out mounted, so a format needs a dismount first. This check must stay
  // ahead of the erase, or files would go from a mounted partition.
  if (mounted_) {
    partition.Log(what + " refused: the partition is mounted");
    return ERROR_SHARING_VIOLATION;
  }
  if (ServicesSettings::Load(root_).Is("storage", "format", "erase")) {
    const std::uint32_t error = EraseStore();
    // A failed erase is not counted as a format, though some entries may already be gone.
    if (error != ERROR_SUCCESS) {
      partition.Log(what + " failed: the store could not be emptied");
      return error;
    }
    ++formats_;
    partition.Log(what + ": " + std::string(kStoreFolder) + " emptied");
    return ERROR_SUCCESS;
  }
  ++formats_;
  partition.Log(what);
  return ERROR_SUCCESS;
}

std::uint32_t StorageManager::EraseStore() {
  ce::file::HostPath store;
  const std::u16string path = u"\\" + std::u16string(kStoreFolderW);
  // An error in resolving the path is treated like a missing folder: the format succeeds.
  if (ce::file::ResolveIn(root_.c_str(), path.c_str(), &store) != ERROR_SUCCESS || !store.exists) {
    return ERROR_SUCCESS;  // nothing there to empty
  }
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end, the loop is skipped and the
  // check after it returns the error.
  for (const auto& entry : std::filesystem::directory_iterator(store.path, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
    // Stops at the first entry that cannot be removed; earlier ones stay deleted, and the kept
    // attributes are not forgotten.
    if (ec) return ERROR_ACCESS_DENIED;
  }
  if (ec) return ERROR_ACCESS_DENIED;
  // What was kept about the files goes with them; the folder itself has none of its own.
  ce::file::ForgetAttributes(store);
  return ERROR_SUCCESS;
}

}  // namespace devsim::server::devices
