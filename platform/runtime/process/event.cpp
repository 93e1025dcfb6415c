/*
 * Gives a program events whose state lives in the device server. CreateEventW wraps the id from
 * the server's reply in a handle; modifying, waiting and closing send that id back.
 */
#include <ce/process.h>

#include "process/waitable.h"
#include "protocol/objects.h"

namespace {

namespace protocol = devsim::protocol;
using ce::process::kNoServer;

class EventObject : public ce::process::WaitableObject {
 public:
  explicit EventObject(std::uint32_t id) : WaitableObject(id) {}

  DWORD Wait(DWORD milliseconds) const override { return WaitWith<protocol::EventWait>(milliseconds); }
  BOOL Close() override {
    // Posted, so closing does not wait for the server.
    ce::link::Post(protocol::EventClose{id()});
    return TRUE;
  }
};

}  // namespace

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCWSTR name) {
  std::u16string_view text;
  if (name) {
    size_t n = 0;
    while (n <= protocol::kMaxEventNameChars && name[n]) ++n;
    // The count stops one past the limit, so a name that is too long is refused without being read
    // to its end.
    if (n > protocol::kMaxEventNameChars) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    text = std::u16string_view(name, n);
  }
  protocol::EventCreate::Reply created;
  if (!ce::link::Ask(protocol::EventCreate{manual_reset != FALSE, initial_state != FALSE, std::u16string(text)}, &created,
                     kNoServer)) {
    return nullptr;
  }
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<EventObject>(created.event));
  if (!handle) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // Set on success too: an event that already existed still gives a valid handle, and only the
  // last error tells the caller it is not new.
  SetLastError(created.existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL EventModify(HANDLE event, DWORD function) {
  auto* object = ce::kernel::LookupHandleAs<EventObject>(event);
  if (!object) return FALSE;
  return ce::link::Ask(protocol::EventModify{object->id(), function}, nullptr, kNoServer) ? TRUE : FALSE;
}

BOOL SetEvent(HANDLE event) { return EventModify(event, EVENT_SET); }
BOOL ResetEvent(HANDLE event) { return EventModify(event, EVENT_RESET); }
BOOL PulseEvent(HANDLE event) { return EventModify(event, EVENT_PULSE); }
