#include <ce/process.h>

#include "link/connection.h"
#include "process/waitable.h"
#include "protocol/object_kinds.h"

namespace {

using devsim::wire::Writer;

class EventObject : public ce::process::WaitableObject {
 public:
  explicit EventObject(std::uint32_t id) : WaitableObject(devsim::kind::kEventWait, id) {}

  BOOL Close() override {
    if (ce::link::Connection* c = ce::link::Connection::Get()) c->Post(devsim::kind::kEventClose, Writer().U32(id()));
    return TRUE;
  }
};

}  // namespace

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCWSTR name) {
  std::u16string_view text;
  if (name) {
    size_t n = 0;
    while (n <= MAX_PATH && name[n]) ++n;
    if (n > MAX_PATH) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    text = std::u16string_view(name, n);
  }
  Writer w;
  w.U8(manual_reset ? 1 : 0).U8(initial_state ? 1 : 0).Str16(text);
  devsim::wire::Packet reply;
  if (DWORD error = ce::process::Request(devsim::kind::kEventCreate, w, &reply)) {
    SetLastError(error);
    return nullptr;
  }
  devsim::wire::Reader r(reply);
  std::uint32_t id = r.U32();
  bool existed = r.U8() != 0;
  if (r.failed()) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<EventObject>(id));
  if (!handle) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL EventModify(HANDLE event, DWORD function) {
  auto* object = ce::kernel::LookupHandleAs<EventObject>(event);
  if (!object) return FALSE;
  if (DWORD error = ce::process::Request(devsim::kind::kEventModify, Writer().U32(object->id()).U32(function), nullptr)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}

BOOL SetEvent(HANDLE event) { return EventModify(event, EVENT_SET); }
BOOL ResetEvent(HANDLE event) { return EventModify(event, EVENT_RESET); }
BOOL PulseEvent(HANDLE event) { return EventModify(event, EVENT_PULSE); }
