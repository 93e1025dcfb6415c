/*
 * Starts a program through the device server and lets the caller follow it. ShellExecuteExW checks
 * the structure, sends the start request and, when asked, wraps the new pid in a handle. Waiting
 * on that handle and GetExitCodeProcess then send the pid back to the server.
 */
#include <ce/process.h>

#include "process/waitable.h"
#include "protocol/process.h"

namespace {

namespace protocol = devsim::protocol;
using ce::process::kNoServer;

constexpr DWORD kDeviceInfoSize = 60;  // sizeof(SHELLEXECUTEINFO) on the device
// hInstApp values: above 32 for success, else the reason.
constexpr ULONG_PTR kStartedInstance = 33;

class ProcessObject : public ce::process::WaitableObject {
 public:
  explicit ProcessObject(std::uint32_t pid) : WaitableObject(pid) {}
  DWORD Wait(DWORD milliseconds) const override { return WaitWith<protocol::ProcessWait>(milliseconds); }
};

bool IsOpenVerb(LPCWSTR verb) {
  // A missing or empty verb counts as "open".
  if (!verb || !*verb) return true;
  const char16_t* open = u"open";
  for (int i = 0; i < 4; ++i) {
    char16_t c = verb[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    // A shorter verb fails here at its terminator, so verb[4] is read only after four matches:
    // "OPEN" passes, "opens" does not.
    if (c != open[i]) return false;
  }
  return verb[4] == 0;
}

// A terminated string no longer than `limit`; nothing when longer.
bool Bounded(LPCWSTR text, size_t limit, std::u16string_view* out) {
  size_t n = 0;
  if (text)
    while (n <= limit && text[n]) ++n;
  if (n > limit) return false;
  *out = text ? std::u16string_view(text, n) : std::u16string_view{};
  return true;
}

BOOL Fail(SHELLEXECUTEINFOW* info, DWORD error) {
  // Only codes below 32 fit in hInstApp, since values above 32 mean success. ERROR_FILE_NOT_FOUND
  // (2) is stored as 2; ERROR_INVALID_PARAMETER (87) leaves 0 there and is found in the last
  // error.
  info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(error < 32 ? error : 0));
  SetLastError(error);
  return FALSE;
}

}  // namespace

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Cleared before the other checks, so a failed start leaves no stale handle in the field.
  if (info->fMask & SEE_MASK_NOCLOSEPROCESS) info->hProcess = nullptr;
  if ((info->cbSize != kDeviceInfoSize && info->cbSize != sizeof(SHELLEXECUTEINFOW)) || !IsOpenVerb(info->lpVerb)) {
    return Fail(info, ERROR_INVALID_PARAMETER);
  }
  std::u16string_view file, parameters;
  if (!Bounded(info->lpFile, MAX_PATH, &file) || file.empty()) return Fail(info, ERROR_FILE_NOT_FOUND);
  if (!Bounded(info->lpParameters, 32 * 1024, &parameters)) return Fail(info, ERROR_INVALID_PARAMETER);

  protocol::ProcessStart::Reply started;
  if (DWORD error = ce::link::Call(protocol::ProcessStart{std::u16string(file), std::u16string(parameters)}, &started,
                                   kNoServer)) {
    return Fail(info, error);
  }
  const DWORD pid = started.pid;
  info->hInstApp = reinterpret_cast<HINSTANCE>(kStartedInstance);
  if (info->fMask & SEE_MASK_NOCLOSEPROCESS) {
    info->hProcess = ce::kernel::AddHandle(std::make_unique<ProcessObject>(pid));
  }
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exit_code) {
  auto* object = ce::kernel::LookupHandleAs<ProcessObject>(process);
  if (!object) return FALSE;
  if (!exit_code) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  protocol::ProcessExitCode::Reply reply;
  if (!ce::link::Ask(protocol::ProcessExitCode{object->id()}, &reply, kNoServer)) return FALSE;
  *exit_code = reply.exit_code;
  return TRUE;
}
