// The few keys this program was last told exist. Keys only go when the server says so through
// the shared screen's registry count, so while the count a key was seen at stands, opening it
// again needs no request: the server would answer it from a pure lookup, with no trace.
#pragma once

#include <cstdint>
#include <optional>

#include "registry/registry_key.h"

namespace ce::registry {

// The registry count now, read before a request whose answer is to be remembered; nothing
// without a device (then nothing is remembered).
std::optional<std::uint32_t> KeysGeneration();

// Whether the key was seen to exist and no key has gone since.
bool KnownToExist(const KeyPath& key);

// The server said the key exists (opened or made) at a count read before asking.
void RememberExisting(const KeyPath& key, std::uint32_t generation);

}  // namespace ce::registry
