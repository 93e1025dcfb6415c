/*
 * Bounded copies that end in a terminator; CopyTextCut also avoids splitting a surrogate pair,
 * which CopyStringN does not check.
 */
#include "shell/text_copy.h"

namespace {
bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

void CopyTextCut(WCHAR* field, int units, const WCHAR* text) {
  if (field == nullptr || units <= 0) return;
  int n = 0;
  // With units 4 and a surrogate pair at text[2] and text[3], n stops at 3 and drops to 2.
  if (text != nullptr) {
    while (n < units - 1 && text[n] != 0) ++n;
    // A cut right behind a high surrogate would leave half a character.
    if (n > 0 && text[n] != 0 && IsHighSurrogate(text[n - 1])) --n;
    for (int i = 0; i < n; ++i) field[i] = text[i];
  }
  field[n] = 0;
}

void CopyStringN(WCHAR* destination, int count, const WCHAR* source) {
  if (destination == nullptr || count <= 0) return;
  int n = 0;
  if (source != nullptr) {
    while (n < count - 1 && source[n] != 0) {
      destination[n] = source[n];
      ++n;
    }
  }
  destination[n] = 0;
}
