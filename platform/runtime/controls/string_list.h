// The items of a combo box's list: texts in order, kept sorted when the control sorts, with
// the list-box rules for indexes (an index out of range is an error, -1 an end).
#pragma once

#include <ce/base.h>

#include <string>
#include <string_view>
#include <vector>

namespace ce::controls {

class StringList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool Has(int index) const { return index >= 0 && index < count(); }
  // nullptr for an index out of range.
  const std::u16string* At(int index) const;
  // The item's text and a terminator into a buffer the caller made big enough, as the
  // platform copies it: its length, or -1 (CB_ERR, LB_ERR) for no item or no buffer.
  int CopyItem(int index, WCHAR* out) const;

  // Sorted: after the items that do not sort after it. The index it went to.
  int Add(std::u16string_view text, bool sorted);
  // At `index` (-1: the end); -1 for an index past the end.
  int Insert(int index, std::u16string_view text);
  // The count left, or -1 for an index out of range.
  int Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after `start` (-1: from the top) that matches, going round to `start`
  // itself; -1 when none does. A start out of range searches the whole list.
  int Find(int start, std::u16string_view text, bool whole) const;

 private:
  std::vector<std::u16string> items_;
};

}  // namespace ce::controls
