// Journal lines a device writes only when booted with a verbose journal (DEVSIM_JOURNAL=verbose,
// which the programs inherit from the server): the many small things, file opens and timers.
#pragma once

#include <string_view>

namespace ce::link {

bool VerboseJournal();
// One line under the program's name; nothing unless the journal is verbose.
void JournalVerbose(std::string_view text);

}  // namespace ce::link
