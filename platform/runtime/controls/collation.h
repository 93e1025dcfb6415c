// The order the controls sort their texts in (a combo box with CBS_SORT, a list view with
// LVS_SORTASCENDING): character by character without regard to case, a shorter text before a
// longer one it begins. The controls' searches match texts the same way.
#pragma once

#include <ce/base.h>

#include <string_view>

namespace ce::controls {

int CompareTexts(std::u16string_view a, std::u16string_view b);
bool SameText(std::u16string_view a, std::u16string_view b);
bool StartsWithText(std::u16string_view text, std::u16string_view prefix);

}  // namespace ce::controls
