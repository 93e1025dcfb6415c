#include "protocol/key_path.h"

#include "protocol/registry.h"

namespace devsim::key_path {
namespace {

char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

}  // namespace

std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path) {
  if (path.size() > kind::kRegMaxPathChars) return std::nullopt;
  if (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  if (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  std::vector<std::u16string_view> parts;
  if (path.empty()) return parts;
  for (;;) {
    size_t cut = path.find(u'\\');
    std::u16string_view part = path.substr(0, cut);
    if (part.empty() || part.size() > kind::kRegMaxComponentChars) return std::nullopt;
    parts.push_back(part);
    if (cut == std::u16string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return parts;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

std::u16string FoldedName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = Fold(c);
  return folded;
}

std::optional<std::u16string> KeyIdentity(std::u16string_view path) {
  auto parts = SplitKeyPath(path);
  if (!parts) return std::nullopt;
  std::u16string identity;
  for (std::u16string_view part : *parts) {
    if (!identity.empty()) identity += u'\\';
    for (char16_t c : part) identity += Fold(c);
  }
  return identity;
}

}  // namespace devsim::key_path
