#pragma once
// The clipped-cell check of the window tests: every window's grids show their texts whole.

#include "platform/flexgrid.h"

#include <string>
#include <vector>

namespace strativa::test {

// The cells of a grid whose text does not fit: a line wider than the column, or more
// lines than the row is high, as "row,col:text".
std::vector<std::string> ClippedCells(const FlexGrid& grid);

}  // namespace strativa::test
