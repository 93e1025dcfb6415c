// Games of a seeded random user against the device, the stones put on the board as PlayMove
// puts them, each game ending on a five or a full board.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/five_chess_engine.h"

namespace reference {

// Plays one game. Before each device answer the engine holds the position (and the arrays
// the previous answers left); `answer` gives the device's move there.
void PlaySelfPlayGame(std::uint32_t seed, const std::function<BoardCell(FiveChessEngine&)>& answer);

}  // namespace reference
