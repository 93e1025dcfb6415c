// A second reading of the check and the evaluator, for the property tests: growable
// containers instead of fixed tables (whose limits are checked once at the end), a list of
// finished tokens instead of a token index, and 64-bit arithmetic reduced to 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

std::optional<std::int32_t> Evaluate(std::u16string_view text);

enum class Verdict { kAccepted, kExtraSymbols, kWrongFigures };
Verdict Check(std::u16string_view expression, const std::int32_t (&cards)[4]);

}  // namespace reference
