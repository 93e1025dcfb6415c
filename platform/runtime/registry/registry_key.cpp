/*
 * Works out the root and path of a registry key from a handle and an optional subkey. Locate
 * starts from a predefined root or an open RegistryKey's stored KeyPath, then appends the subkey
 * through PathText, which moves to a string once its in-place buffer is too small.
 */
#include "registry/registry_key.h"

#include "protocol/registry.h"

namespace ce::registry {

void PathText::clear() {
  size_ = 0;
  spilled_ = false;
  long_.clear();
}

void PathText::append(std::u16string_view text) {
  // With 90 characters held, 6 more stay in place and 7 more spill. After that size_ is no longer
  // kept up, since view() reads long_.
  if (!spilled_ && size_ + text.size() <= kShort) {
    text.copy(short_ + size_, text.size());
    size_ += text.size();
    return;
  }
  if (!spilled_) {
    long_.assign(short_, size_);
    spilled_ = true;
  }
  long_ += text;
}

LONG Locate(HKEY key, LPCWSTR sub_key, KeyPath* out) {
  auto value = reinterpret_cast<ULONG_PTR>(key);
  if (value == devsim::kind::kRootCurrentUser || value == devsim::kind::kRootLocalMachine) {
    out->root = static_cast<std::uint32_t>(value);
    out->path.clear();
  } else {
    // Failure is reported by the return value, so the lookup must leave the caller's last error as
    // it was.
    DWORD saved = GetLastError();
    auto* open = ce::kernel::LookupHandleAs<RegistryKey>(reinterpret_cast<HANDLE>(key));
    SetLastError(saved);
    if (!open) return ERROR_INVALID_HANDLE;
    *out = open->key();
  }
  if (!sub_key) return ERROR_SUCCESS;
  // Bounded: a path beyond the limit is refused without reading further.
  size_t n = 0;
  while (n <= devsim::kind::kRegMaxPathChars && sub_key[n]) ++n;
  if (n > devsim::kind::kRegMaxPathChars) return ERROR_INVALID_PARAMETER;
  std::u16string_view sub(sub_key, n);
  if (!sub.empty() && sub.front() == u'\\') sub.remove_prefix(1);
  if (sub.empty()) return ERROR_SUCCESS;
  if (!out->path.empty()) out->path.append(u"\\");
  out->path.append(sub);
  // Each part may fit alone while the joined path does not. By now out has already been changed.
  if (out->path.size() > devsim::kind::kRegMaxPathChars) return ERROR_INVALID_PARAMETER;
  return ERROR_SUCCESS;
}

}  // namespace ce::registry
