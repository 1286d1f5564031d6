/*
 * Lists each grid cell whose text is cut, as "row,col:text", scanning every row and column in
 * order.
 */
#include "support/clippedcells.h"

namespace strativa::test {

std::vector<std::string> ClippedCells(const FlexGrid& grid)
{
    std::vector<std::string> clipped;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.TextClipped(r, c))
                clipped.push_back(std::to_string(r) + "," + std::to_string(c) + ":" +
                                  grid.TextMatrix(r, c).toStdString());
    return clipped;
}

}  // namespace strativa::test
