/*
 * Walks a key path in place and derives its components, its folded identity or a comparison from
 * that one walk. EachComponent alone decides which paths are valid, and EachIdentityChar adds
 * folding and separators on top of it. KeyIdentity and HasIdentity consume the same character
 * stream, so building an identity and testing one follow the same rules.
 */
#include "protocol/key_path.h"

#include "protocol/registry.h"

namespace devsim::key_path {
namespace {

// Maps one unit to one unit, so a name keeps its length. The skipped 0xD7 is the multiplication
// sign and 0x3A2 is unassigned; 0x400 goes to 0x450, but 0x410 to 0x430.
char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

// Calls `each(component)` for every component of the path, as SplitKeyPath finds them; false
// for a path it refuses (some components may have been seen by then).
template <class Each>
bool EachComponent(std::u16string_view path, Each each) {
  // Measured before stripping, so the outer backslashes count towards the limit.
  if (path.size() > kind::kRegMaxPathChars) return false;
  if (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  // Tested for empty again, since a lone backslash is already used up by the strip before.
  if (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  if (path.empty()) return true;
  for (;;) {
    size_t cut = path.find(u'\\');
    std::u16string_view part = path.substr(0, cut);
    if (part.empty() || part.size() > kind::kRegMaxComponentChars) return false;
    each(part);
    if (cut == std::u16string_view::npos) return true;
    path.remove_prefix(cut + 1);
  }
}

// Calls `each(c)` for every character of the path's identity.
template <class Each>
bool EachIdentityChar(std::u16string_view path, Each each) {
  bool first = true;
  return EachComponent(path, [&](std::u16string_view part) {
    if (!first) each(u'\\');
    first = false;
    for (char16_t c : part) each(Fold(c));
  });
}

}  // namespace

// The views point into the caller's text, which must outlive them.
std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  if (!EachComponent(path, [&](std::u16string_view part) { parts.push_back(part); })) return std::nullopt;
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
  std::u16string identity;
  if (!EachIdentityChar(path, [&](char16_t c) { identity += c; })) return std::nullopt;
  return identity;
}

bool HasIdentity(std::u16string_view path, std::u16string_view identity) {
  size_t at = 0;
  bool same = true;
  const bool valid = EachIdentityChar(path, [&](char16_t c) {
    same = same && at < identity.size() && identity[at] == c;
    ++at;
  });
  // The count catches a path that is only a prefix of the identity: "a" against "ab" matches
  // throughout but ends at 1, not 2.
  return valid && same && at == identity.size();
}

}  // namespace devsim::key_path
