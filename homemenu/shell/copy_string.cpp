/*
 * Fills a fixed-size field with a string, cut where needed: "Video" with count 4 becomes "Vid".
 */
#include "shell/copy_string.h"

void CopyStringN(WCHAR* destination, int count, const WCHAR* source) {
  if (destination == nullptr || count <= 0) return;
  int n = 0;
  // A null source still leaves an empty, terminated string.
  if (source != nullptr) {
    while (n < count - 1 && source[n] != 0) {
      destination[n] = source[n];
      ++n;
    }
  }
  destination[n] = 0;
}
