// The server's answers about other programs' windows, kept while the device's window count
// (the screen header's window_generation) stands: the server moves it on before it answers
// anyone after a change that could make one of these answers differ.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ce::win {

// The count now; nothing without a device's screen, where nothing is remembered.
std::optional<std::uint32_t> WindowGeneration();

// What a find by `match` (1: class, 2: title) answered at `generation`, if it was asked then.
std::optional<std::uint32_t> RememberedFind(std::uint8_t match, std::u16string_view class_name,
                                            std::u16string_view title, std::uint32_t generation);
void RememberFind(std::uint8_t match, std::u16string_view class_name, std::u16string_view title,
                  std::uint32_t generation, std::uint32_t window);

// Whether a hide of the window found it hidden at `generation`.
bool KnownHidden(std::uint32_t window, std::uint32_t generation);
void RememberHidden(std::uint32_t window, std::uint32_t generation);

}  // namespace ce::win
