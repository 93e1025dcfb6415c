/*
 * Posts a journal line to the server when the environment asks for verbosity.
 */
#include "link/verbose_journal.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "link/request.h"
#include "protocol/core.h"

namespace ce::link {

bool VerboseJournal() {
  // Read once, at the first call; later changes to the environment go unseen.
  static const bool verbose = [] {
    const char* journal = std::getenv("DEVSIM_JOURNAL");
    return journal && std::strcmp(journal, "verbose") == 0;
  }();
  return verbose;
}

void JournalVerbose(std::string_view text) {
  if (VerboseJournal()) Post(devsim::protocol::Log{std::string(text)});
}

}  // namespace ce::link
