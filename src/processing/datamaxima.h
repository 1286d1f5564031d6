#pragma once
// The logic of the data maxima window: the three grids of the largest concentration per
// chemical (groundwater, soil, soil gas) over their grid text, and the stacking of the
// labels and grids in the window. Sizes in twips.

#include "platform/gridtext.h"
#include "processing/deriveddata.h"

namespace strativa::DataMaxima {

enum class Table { Groundwater, Soil, SoilGas };

// Six centred columns, no fixed column, the two-line headings in row 0 and one row per
// chemical shown (groundwater and soil: Benzene to TEH-Waste Oil; soil gas: Benzene and
// Toluene) from the maxima as they stand.
void FillGrid(GridText& grid, Table table, const DerivedData& derived);

struct Placement {
    int top = 0, height = 0;
};
struct Stack {
    Placement lblGroundwater, grdGW, lblSoil, grdSoil, lblSoilGas, grdSoilGas;
    int gridWidth[3] = {0, 0, 0};  // GrdGW, GrdSoil, GrdSoilGas
};

// What the window's font needs where it passes the design: the labels' height, and each
// grid's height with its headings and every row whole (GrdGW, GrdSoil, GrdSoilGas).
struct Needs {
    int label = 0;
    int grid[3] = {0, 0, 0};
};

// The labels and grids stacked from the top at their design sizes, or at what the font
// needs where that is more. Grids wider than the inner width less 100 are all narrowed to
// it; a stack that would end more than 100 below the inner height has the groundwater and
// soil grids shortened by half the overflow each (never below zero), the soil labels and
// grids following them up.
Stack StackControls(int innerWidth, int innerHeight, const Needs& needs = Needs{});
// Where the stack ends: the bottom of the soil gas grid.
int Bottom(const Stack& s);
int WidestGrid(const Stack& s);

}  // namespace strativa::DataMaxima
