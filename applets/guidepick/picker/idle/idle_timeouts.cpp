/*
 * Reads a stored idle choice and looks up its dim or suspend seconds.
 */
#include "idle/idle_timeouts.h"

#include <shared/param_store.h>

#include <iterator>

namespace {

constexpr IdleChoice kNever{IDLE_NEVER, IDLE_NEVER};

// DWORD is unsigned, so one comparison covers the range.
const IdleChoice& ChoiceOf(DWORD choice) {
  return choice < std::size(IdleChoices) ? IdleChoices[choice] : kNever;
}

}  // namespace

DWORD ReadIdleChoice(DWORD slot) {
  DWORD choice = 0;
  DWORD length = 0;
  // A failed read yields choice 0, hence 350 seconds, not IDLE_NEVER.
  if (!ReadParam(slot, &choice, sizeof choice, &length)) return 0;
  return choice;
}

int DimTimeoutOf(DWORD choice) { return ChoiceOf(choice).dimSeconds; }
int SuspendTimeoutOf(DWORD choice) { return ChoiceOf(choice).suspendSeconds; }
