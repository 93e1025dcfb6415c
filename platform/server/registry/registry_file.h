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

// registry.log holds the changes made since registry.dat was written, so that a change costs
// one appended line. Its first line "devsim-registry-log 1<TAB>ID" names the registry.dat it
// follows (ID: the checksum of that file's end line); each change is a line ending in
// <TAB>CRC32 of what comes before that tab, escaped as in registry.dat:
//   ROOT\key\path                              a key made with its parents
//   ROOT\key\path<TAB>Name<TAB>TYPE<TAB>HEX     a value set
//   -<TAB>ROOT\key\path<TAB>Name                a value deleted
//   -<TAB>ROOT\key\path                          a key deleted with all below it

// The ID of registry.dat text, "" when it has no end line.
std::string SnapshotId(std::string_view data_text);
std::string LogHeader(std::string_view snapshot_id);
// The line of one change, with its newline; "" for a Clear, which no log records.
std::string LogRecord(const Change& change);

struct LogReplay {
  bool follows = false;  // the log belongs to the snapshot; otherwise nothing is applied
  std::size_t applied = 0;
  bool torn = false;     // it ends in a line cut short or damaged, left out with all after it
};
// Applies to the store the changes of a log that follows the snapshot with this ID.
LogReplay ReplayLog(std::string_view text, std::string_view snapshot_id, Store* store);

}  // namespace devsim::server::registry
