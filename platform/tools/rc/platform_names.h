// The platform's named constants a script may use: window, dialog and control styles and the
// dialog command ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

std::optional<std::uint32_t> PlatformConstant(std::string_view name);

}  // namespace rc
