/*
 * Folds both texts one UTF-16 unit at a time and lets the first pair that still differs decide;
 * the equality and prefix tests are built on that comparison.
 */
#include "controls/collation.h"

#include <ce/wstr.h>

#include <algorithm>

namespace ce::controls {

namespace {

// Most labels are ASCII: those fold here, the rest through towlower.
WCHAR Fold(WCHAR c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c + 32) : c;
  return towlower(c);
}

}  // namespace

int CompareTexts(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    WCHAR x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // One text begins the other, so length alone decides: "Ab" sorts before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Texts of unequal length never compare as 0, so the size test merely saves the walk.
bool SameText(std::u16string_view a, std::u16string_view b) { return a.size() == b.size() && CompareTexts(a, b) == 0; }

bool StartsWithText(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && CompareTexts(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace ce::controls
