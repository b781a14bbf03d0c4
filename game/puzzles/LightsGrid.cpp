/*
 * Works out neighbours from the cell number alone.
 */
#include "game/puzzles/LightsGrid.h"

std::vector<int> LightsGrid::neighbours(int k) {
  std::vector<int> cells;
  if (k < 1 || k > 9) return cells;
  int column = (k - 1) % 3;
  if (k >= 4) cells.push_back(k - 3);
  // The column tests stop a wrap into the next row: cell 3 gives 2 and 6, not 4.
  if (column > 0) cells.push_back(k - 1);
  if (column < 2) cells.push_back(k + 1);
  if (k <= 6) cells.push_back(k + 3);
  return cells;
}
