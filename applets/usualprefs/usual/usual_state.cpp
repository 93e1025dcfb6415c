/*
 * Holds the page's shared state and maps language indices to states.
 */
#include "usual/usual_state.h"

#include <shared/languages.h>

UsualState usualState;

LONG LanguageStateOf(LONG languageIndex) {
  return languageIndex >= 0 && languageIndex < LANGUAGE_COUNT ? languageIndex + 1 : 0;
}
