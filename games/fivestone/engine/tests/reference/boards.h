// Engines for tests: a fresh game, and boards written as 15 rows of text, row y = 0 first,
// column x = 0 leftmost: "." empty, "O" light (the device), "X" dark (the user).
#pragma once

#include <initializer_list>
#include <string>

#include "engine/five_chess_engine.h"

namespace reference {

// The engine as NewGame leaves it, with every other array cleared too so that two copies
// compare equal: level and mode set, empty board, no history, no winner.
void StartGame(FiveChessEngine& engine);
FiveChessEngine NewEngine();

void Put(FiveChessEngine& engine, std::initializer_list<BoardCell> cells, int value);
void LoadBoard(FiveChessEngine& engine, const char* const (&rows)[15]);
std::string BoardText(const FiveChessEngine& engine);

}  // namespace reference
