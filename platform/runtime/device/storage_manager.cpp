// The storage manager's partition calls. A partition handle is a driver handle of its own.
#include <ce/device.h>

#include <memory>
#include <string_view>

#include <ce/wstr.h>

#include "device/driver_handle.h"
#include "link/request.h"
#include "protocol/devices.h"

namespace {

namespace protocol = devsim::protocol;

// R: one of the partition calls; `request` says all but the partition.
template <class R>
BOOL PartitionCall(HANDLE partition, R request) {
  ce::device::DriverHandle* driver = ce::device::LookupDriver(partition);
  // LookupDriver has already set ERROR_INVALID_HANDLE.
  if (!driver) return FALSE;
  // Fills in the field the callers leave open, so each request type used with this template needs
  // a member called partition.
  request.partition = driver->id();
  return ce::link::Ask(request, nullptr, ERROR_INVALID_HANDLE) ? TRUE : FALSE;
}

}  // namespace

HANDLE OpenPartition(HANDLE store, LPCWSTR partition_name) {
  ce::device::DriverHandle* driver = ce::device::LookupDriver(store);
  if (!driver) return INVALID_HANDLE_VALUE;
  // Checked before the request is built, since wcslen must not be given null.
  if (!partition_name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  protocol::DeviceReply opened;
  const protocol::StoreOpenPartition request{driver->id(), std::u16string(partition_name, wcslen(partition_name))};
  if (!ce::link::Ask(request, &opened, ERROR_INVALID_HANDLE)) return INVALID_HANDLE_VALUE;
  // The id passes to AddDriver, which closes it on the server again if no handle can be made.
  // Unlike OpenDriver, success here does not reset the last error.
  return ce::device::AddDriver(opened.device);
}

BOOL DismountPartition(HANDLE partition) { return PartitionCall(partition, protocol::StoreDismountPartition{}); }

BOOL MountPartition(HANDLE partition) { return PartitionCall(partition, protocol::StoreMountPartition{}); }

BOOL FormatPartitionEx(HANDLE partition, BYTE partition_type, BOOL automatic) {
  // The 0 holds the partition's place until PartitionCall writes the id; any nonzero automatic is
  // sent as 1.
  return PartitionCall(partition, protocol::StoreFormatPartition{0, partition_type, automatic ? 1u : 0u});
}
