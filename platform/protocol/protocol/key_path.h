// Key paths and names as the registry compares them: the server's keys and a program's memory
// of the keys it opened follow the same rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devsim::key_path {

// The components of a key path; one leading and one trailing '\' are dropped, so "" and "\"
// name the root key. Nothing for an empty component or one beyond the length limits.
std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path);

// Case-insensitive equality for key and value names (ASCII, Latin-1, Greek and Cyrillic
// letters fold; other characters compare as they are).
bool SameName(std::u16string_view a, std::u16string_view b);

// The name with those letters folded: two names are the same exactly when these are equal.
std::u16string FoldedName(std::u16string_view name);

// The folded components joined by '\': two paths below one root name the same key exactly when
// these are equal. Nothing for a path SplitKeyPath refuses.
std::optional<std::u16string> KeyIdentity(std::u16string_view path);

// Whether KeyIdentity(path) is `identity`, found without building it.
bool HasIdentity(std::u16string_view path, std::u16string_view identity);

}  // namespace devsim::key_path
