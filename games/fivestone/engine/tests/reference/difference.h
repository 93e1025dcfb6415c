// The engine's answer against the literal steps' on the same position.
#pragma once

#include <cstdint>
#include <string>

#include "engine/five_chess_engine.h"
#include "literal_player.h"

namespace reference {

// ChooseMove on `engine` and the literal steps on a copy of it; the answer is the engine's.
// Returns what differs (answer, gridB, gridA, verdicts, scratch, depth), empty when nothing.
std::string DifferenceFromLiteral(FiveChessEngine& engine, std::uint8_t side, BoardCell& answer,
                                  LineMemo* memo = nullptr);

// What differs between two engines' arrays that an answer leaves, empty when nothing.
std::string DifferentArrays(const FiveChessEngine& a, const FiveChessEngine& b);

}  // namespace reference
