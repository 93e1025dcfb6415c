/*
 * Keeps the items in one vector, where an item's index is simply its place, so adding or removing
 * one shifts those after it. A sorted Add relies on the items already being in CompareTexts order;
 * Insert puts a text where it is told.
 */
#include "controls/string_list.h"

#include <algorithm>

#include "controls/collation.h"

namespace ce::controls {

int StringList::CopyItem(int index, WCHAR* out) const {
  const std::u16string* item = At(index);
  if (!item || !out) return -1;
  std::copy(item->begin(), item->end(), out);
  out[item->size()] = 0;
  return static_cast<int>(item->size());
}

const std::u16string* StringList::At(int index) const {
  return Has(index) ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

int StringList::Add(std::u16string_view text, bool sorted) {
  auto at = items_.end();
  if (sorted) {
    at = std::upper_bound(items_.begin(), items_.end(), text,
                          [](std::u16string_view t, const std::u16string& item) { return CompareTexts(t, item) < 0; });
  }
  // The insertion may move the whole vector, so the index comes from the iterator emplace returns.
  at = items_.emplace(at, text);
  return static_cast<int>(at - items_.begin());
}

int StringList::Insert(int index, std::u16string_view text) {
  if (index == -1) index = count();
  if (index < 0 || index > count()) return -1;
  items_.emplace(items_.begin() + index, text);
  return index;
}

int StringList::Remove(int index) {
  if (!Has(index)) return -1;
  items_.erase(items_.begin() + index);
  return count();
}

int StringList::Find(int start, std::u16string_view text, bool whole) const {
  const int n = count();
  if (!Has(start)) start = -1;
  for (int step = 1; step <= n; ++step) {
    // With 4 items and start 1 this visits 2, 3, 0, 1; start -1 begins at 0.
    int i = (start + step) % n;
    const std::u16string& item = items_[static_cast<std::size_t>(i)];
    if (whole ? SameText(item, text) : StartsWithText(item, text)) return i;
  }
  return -1;
}

}  // namespace ce::controls
