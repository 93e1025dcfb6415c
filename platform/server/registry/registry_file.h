// The registry on disk.
//
// Both files hold one line per key or value:
//   ROOT\key\path                               a key (ROOT is HKCU or HKLM)
//   ROOT\key\path<TAB>Name<TAB>TYPE<TAB>HEX      a value: decimal type, its raw bytes in hex
// The seed (<root>/.devsim/registry.seed, written by the device image) is just these lines.
// registry.dat adds a first line "devsim-registry 2", writes '%', TAB, CR and LF inside names
// as %25, %09, %0D, %0A and a lone surrogate as %uXXXX (so names come back as the exact UTF-16
// they were), and ends with "end<TAB>LINES<TAB>CRC32" over everything before it, so that a cut
// or altered file is told from a good one. Files of version 1, which had no %u, still read.
#pragma once

#include <string>
#include <string_view>

#include "registry/store.h"

namespace devsim::server::registry {

std::string SerializeData(const Store& store);

// Fills an empty store from registry.dat text; FALSE with the reason when the text is damaged
// (the store is then left empty).
bool ParseData(std::string_view text, Store* store, std::string* why);

// Fills a store from seed text; lines it cannot read are skipped and counted.
int ParseSeed(std::string_view text, Store* store);

}  // namespace devsim::server::registry
