/*
 * Runs the engine and the literal steps on the same position and names each array, and the answer,
 * in which they differ.
 */
#include "difference.h"

namespace reference {

std::string DifferentArrays(const FiveChessEngine& a, const FiveChessEngine& b) {
  std::string differences;
  if (a.gridB != b.gridB) differences += " gridB";
  if (a.gridA != b.gridA) differences += " gridA";
  if (a.verdicts != b.verdicts) differences += " verdicts";
  if (a.scratch != b.scratch) differences += " scratch";
  if (a.depth != b.depth) differences += " depth";
  if (a.board != b.board) differences += " board";
  return differences;
}

std::string DifferenceFromLiteral(FiveChessEngine& engine, std::uint8_t side, BoardCell& answer, LineMemo* memo) {
  // Copied before the engine answers, because ChooseMove overwrites the grids, verdicts and
  // scratch board that are compared afterwards.
  FiveChessEngine literal = engine;
  answer = engine.ChooseMove(side);
  const BoardCell expected = ChooseMove(literal, side, nullptr, memo);
  std::string differences = DifferentArrays(engine, literal);
  // The answer is compared separately, since equal arrays do not prove that the same cell was
  // picked.
  if (!(answer == expected)) {
    differences += " answer " + std::to_string(answer.x) + "," + std::to_string(answer.y) + " instead of " +
                   std::to_string(expected.x) + "," + std::to_string(expected.y);
  }
  return differences;
}

}  // namespace reference
