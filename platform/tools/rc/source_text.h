// A script and the files it includes, as the lines the parser reads: comments gone,
// preprocessor lines (#include, #define, #undef, #if, #ifdef, #ifndef, #elif, #else, #endif,
// #pragma) carried out, each line with the file and line it came from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "script_error.h"

namespace rc {

struct SourceLine {
  Place place;
  std::string text;
};

struct Define {
  Place place;
  std::string value;  // the text after the name, trimmed
};

struct Source {
  std::vector<SourceLine> lines;
  std::map<std::string, Define> defines;
  std::vector<std::string> files;  // every file read, the script first
};

// Reads the script (UTF-8, with or without a byte-order mark). A quoted #include is looked
// for beside the including file, then in each folder of `include_dirs`; one in angle
// brackets names the platform's own headers, whose names the compiler knows already, and is
// passed over. Throws ScriptError.
Source ReadSource(const std::string& script, const std::vector<std::string>& include_dirs);

// A file found as #include and the picture statements find theirs; empty when none is.
std::string FindFile(const std::string& name, const std::string& beside, const std::vector<std::string>& dirs);

}  // namespace rc
