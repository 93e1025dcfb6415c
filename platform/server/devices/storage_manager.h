// The storage manager: the store "DSK1:" (opened as "\StoreMgr\DSK1:") with its one partition
// "part00", which stands for the folder \NandFlash. Dismounting and mounting change only its
// state here; formatting leaves the files as they are, unless services.ini says
// `[storage] format = erase`, when it empties that folder as the device's format would.
// A mounted partition cannot be formatted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/device_handle.h"

namespace devsim::server::devices {

class StorageManager {
 public:
  // "DSK1:" (the name after "\StoreMgr\", upper case) is the only store.
  static bool IsStore(const std::string& upper_name) { return upper_name == "DSK1:"; }

  explicit StorageManager(std::string root) : root_(std::move(root)) {}

  // Each returns 0 or an error code, writing its journal line (the store's open leaves that to
  // its caller, giving the reason of a failure in *why); the [storage] settings make a call fail.
  std::uint32_t OpenStore(Journal& journal, std::unique_ptr<DeviceHandle>* store, std::string* why);
  std::uint32_t OpenPartition(DeviceHandle& store, const std::u16string& name, std::unique_ptr<DeviceHandle>* partition);
  std::uint32_t Dismount(DeviceHandle& partition) { return ChangeMount(partition, false); }
  std::uint32_t Mount(DeviceHandle& partition) { return ChangeMount(partition, true); }
  std::uint32_t Format(DeviceHandle& partition, std::uint8_t type, bool automatic);

  static bool IsStoreHandle(const DeviceHandle& handle);
  static bool IsPartitionHandle(const DeviceHandle& handle);

  bool mounted() const { return mounted_; }
  int formats() const { return formats_; }

 private:
  bool FailsBySetting(const char* call) const;
  // Removes everything below the store's folder; 0 or the error.
  std::uint32_t EraseStore();
  // Asked for the state it is in already, it says so and succeeds.
  std::uint32_t ChangeMount(DeviceHandle& partition, bool mount);

  std::string root_;
  bool mounted_ = true;
  int formats_ = 0;
};

}  // namespace devsim::server::devices
