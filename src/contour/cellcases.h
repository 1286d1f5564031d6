#pragma once
// The per-level working arrays of the contour tracer and the classification of the cells.
//
// CellCases(i, j, k) and CellSegments(i, j, p, c) read as the dense arrays the tracer is
// described by (cells 0..nx by 0..ny, slots 0..6, points 0..6, coordinates 0..2, zero
// where nothing is stored, an index outside the bounds raising error 9), but only the cells
// that a level crosses hold storage, so a level costs in proportion to its length and
// the arrays are reused from level to level without clearing the whole grid.

#include "runtime/vbarray.h"

#include <array>
#include <cstdint>
#include <vector>

namespace strativa {

class CellCases {
public:
    // Bounds 0..nx by 0..ny, every slot 0.
    void Reset(int nx, int ny);
    int Nx() const { return nx_; }
    int Ny() const { return ny_; }

    std::int16_t operator()(int i, int j, int k) const;
    // The slots of a cell, created on first use.
    std::array<std::int16_t, 7>& Slots(int i, int j);

    // The storage of a cell, -1 when it holds nothing.
    int Record(int i, int j) const { return index_[Cell(i, j)]; }
    std::array<std::int16_t, 7>& RecordSlots(int record) { return slots_[static_cast<std::size_t>(record)]; }
    int RecordCount() const { return static_cast<int>(slots_.size()); }
    // Cell (i, j) of a record; records are created in the order i, then j.
    int RecordI(int record) const { return cellOf_[static_cast<std::size_t>(record)] / (ny_ + 1); }
    int RecordJ(int record) const { return cellOf_[static_cast<std::size_t>(record)] % (ny_ + 1); }

private:
    friend class CellScan;
    std::size_t Cell(int i, int j) const;

    int nx_ = 0, ny_ = 0;
    std::vector<std::int32_t> index_{-1};
    std::vector<std::int32_t> cellOf_;
    std::vector<std::array<std::int16_t, 7>> slots_;
};

class CellSegments {
public:
    struct Point {
        float x = 0, y = 0;
    };
    using Points = std::array<Point, 7>;  // points 1..6 of a cell

    // Empties the points; they follow the records of cases.
    void Reset(const CellCases& cases);
    float operator()(int i, int j, int p, int c) const;
    Points& OfRecord(int record);

private:
    const CellCases* cases_ = nullptr;
    std::vector<Points> points_;
};

namespace ScreenPlot {

// Records, cell by cell, the pieces of the level's line: none, one piece (3 or 4 points),
// two (a saddle) or a closed figure around the centre. nx and ny are the cells across and
// up; X, Y, Z and Zc those of a ContourGrid. The arrays are reset before they are filled.
void ContourGridCells(std::int16_t nx, std::int16_t ny, float level, const VbArray<float>& X, const VbArray<float>& Y,
                      const VbArray2<float>& Z, const VbArray2<float>& Zc, CellCases& cases, CellSegments& segments);

}  // namespace ScreenPlot
}  // namespace strativa
