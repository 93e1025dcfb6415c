// Games worked out beforehand with the game's own engine, so that a scenario can tap the user's
// moves and know every answer of the device.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/five_chess_engine.h"

namespace fivestone_scenario {

struct Exchange {
  BoardCell user;
  BoardCell device;  // {-1, -1} when the user's move ended the game
};

struct PlannedGame {
  std::vector<Exchange> moves;
  std::int32_t winner = 0;  // 1 the device, 2 the user
  BoardCell lineStart{0, 0};
  BoardCell lineStep{0, 0};
};

// The first game, over seeds, that the given side wins: the user's moves picked at random at
// first, then by the engine's own player for the dark side.
PlannedGame PlanGameWonBy(std::int32_t winner);

}  // namespace fivestone_scenario
