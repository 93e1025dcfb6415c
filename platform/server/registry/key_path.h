// Key paths and names as the registry compares them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devsim::server::registry {

// The components of a key path; one leading and one trailing '\' are dropped, so "" and "\"
// name the root key. Nothing for an empty component or one beyond the length limits.
std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path);

// Case-insensitive equality for key and value names (ASCII, Latin-1, Greek and Cyrillic
// letters fold; other characters compare as they are).
bool SameName(std::u16string_view a, std::u16string_view b);

// The name with those letters folded: two names are the same exactly when these are equal.
std::u16string FoldedName(std::u16string_view name);

}  // namespace devsim::server::registry
