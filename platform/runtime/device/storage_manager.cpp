// The storage manager's partition calls. A partition handle is a driver handle of its own.
#include <ce/device.h>

#include <memory>
#include <string_view>

#include <ce/wstr.h>

#include "device/driver_handle.h"
#include "device/service_call.h"
#include "protocol/device_kinds.h"

namespace {

using devsim::wire::Writer;

BOOL PartitionCall(std::uint32_t kind, HANDLE partition, Writer extra) {
  ce::device::DriverHandle* driver = ce::device::LookupDriver(partition);
  if (!driver) return FALSE;
  Writer request;
  request.U32(driver->id());
  request.Raw(extra.bytes().data(), extra.bytes().size());
  if (DWORD error = ce::device::CallService(kind, request, nullptr, ERROR_INVALID_HANDLE)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HANDLE OpenPartition(HANDLE store, LPCWSTR partition_name) {
  ce::device::DriverHandle* driver = ce::device::LookupDriver(store);
  if (!driver) return INVALID_HANDLE_VALUE;
  if (!partition_name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  Writer request;
  request.U32(driver->id()).Str16(std::u16string_view(partition_name, wcslen(partition_name)));
  devsim::wire::Packet reply;
  DWORD error = ce::device::CallService(devsim::kind::kStoreOpenPartition, request, &reply, ERROR_INVALID_HANDLE);
  devsim::wire::Reader r(reply);
  std::uint32_t id = r.U32();
  if (!error && r.failed()) error = ERROR_GEN_FAILURE;
  if (error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<ce::device::DriverHandle>(id));
  if (!handle) {
    ce::device::CallService(devsim::kind::kDeviceClose, Writer().U32(id), nullptr, 0);
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

BOOL DismountPartition(HANDLE partition) {
  return PartitionCall(devsim::kind::kStoreDismountPartition, partition, Writer{});
}

BOOL MountPartition(HANDLE partition) {
  return PartitionCall(devsim::kind::kStoreMountPartition, partition, Writer{});
}

BOOL FormatPartitionEx(HANDLE partition, BYTE partition_type, BOOL automatic) {
  return PartitionCall(devsim::kind::kStoreFormatPartition, partition,
                       Writer().U8(partition_type).U32(automatic ? 1 : 0));
}
