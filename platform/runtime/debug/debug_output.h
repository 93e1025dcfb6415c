// Where debug output goes besides standard error: the device journal, once a program is
// connected to its server (the connection installs the sink).
#pragma once

#include <string_view>

namespace ce::debug {

using Sink = void (*)(std::string_view utf8_line);
void SetJournalSink(Sink sink);
// Writes UTF-8 text to standard error and the journal sink.
void Write(std::string_view utf8);

}  // namespace ce::debug
