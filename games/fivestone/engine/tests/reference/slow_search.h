// Positions searched for being slow for the computer player: starting from self-play
// positions, one cell at a time is changed and the change kept while the answer does not take
// fewer play-outs. A position holds no five, as a game in progress does not.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/five_chess_engine.h"

namespace reference {

// Play-out steps of the answer as far as the arrays tell: a candidate played out to the
// full depth counts its 20 steps, one decided early counts one.
int PlayOutWork(const FiveChessEngine& position);

// `count` positions, each after `changes` tried changes; the same for the same seed.
std::vector<FiveChessEngine> SlowPositions(std::uint32_t seed, int count, int changes);

}  // namespace reference
