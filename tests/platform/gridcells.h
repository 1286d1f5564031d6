/*
 * Lets tests compare grid contents: a gtest printer shows a shape-change notice as its kind, first
 * index and count, and two readers copy one row or one column of cell text into standard strings.
 */
#pragma once
// Reading a grid text model's cells back in tests.

#include "platform/gridtext.h"

#include <ostream>
#include <string>
#include <vector>

namespace strativa {

inline void PrintTo(const GridShapeChange& c, std::ostream* os)
{
    // Names are picked by the kind's integer value, so their order must follow the kind
    // enumeration.
    static const char* const kinds[] = {"Other", "RowsInserted", "RowsRemoved", "ColsInserted", "ColsRemoved"};
    *os << kinds[static_cast<int>(c.kind)] << " " << c.first << "+" << c.count;
}

}  // namespace strativa

namespace strativa::test {

inline std::vector<std::string> RowCells(const GridText& g, int row)
{
    std::vector<std::string> out;
    for (int c = 0; c < g.Cols(); ++c)
        out.push_back(g.TextMatrix(row, c).toStdString());
    return out;
}

// firstRow lets a caller skip heading rows; the default 0 reads every row.
inline std::vector<std::string> ColumnCells(const GridText& g, int col, int firstRow = 0)
{
    std::vector<std::string> out;
    for (int r = firstRow; r < g.Rows(); ++r)
        out.push_back(g.TextMatrix(r, col).toStdString());
    return out;
}

}  // namespace strativa::test
