// A text handed out into a caller's buffer, as WM_GETTEXT and the controls' text messages do.
#pragma once

#include <ce/base.h>

#include <cstddef>
#include <string_view>

namespace ce::win {

// At most size - 1 characters and a terminator; nothing without a buffer or room. The number
// of characters copied.
std::size_t CopyTextCut(std::u16string_view text, WCHAR* out, std::size_t size);

}  // namespace ce::win
