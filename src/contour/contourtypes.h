#pragma once
// The records of the contouring engine: a data set as a map window hands it over, the grid
// set-up, the interpolated grid, the traced lines of one level, the screen or printer
// transform, and the receptor classes of a map's plot table.

#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

// A map window's copy of one chemical's data set with its fitted weights; the point lists
// run 0..Count and are used from 1. The interpolation reads Count, X, Y, Weight and Range.
struct MapContourData {
    std::int16_t Count = 0;
    std::int16_t Status = 0;  // the chemical's feasibility, as its MapChemStatus has it
    VbArray<QString> Label;
    VbArray<float> X, Y;  // feet
    VbArray<QString> ConcText;
    VbArray<float> ConcValue;  // the value the window copied from the data set
    VbArray<float> Weight;
    float Range = 0;  // correlation range, feet
};

// The grid set-up of a map window.
struct InterpolationGrid {
    float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    float DX = 0;
    std::int16_t NumIntervalsX = 0, NumNodesX = 0;
    float DY = 0;
    std::int16_t NumIntervalsY = 0, NumNodesY = 0;
};

// Interpolated values: Z at the nodes (X(i), Y(j)), Zc at the cell centres, i and j from 1;
// row 0 and column 0 are a border of zeros, X(0) and Y(0) lie one spacing below the minimum.
struct ContourGrid {
    VbArray<float> X, Y;
    VbArray2<float> Z, Zc;
};

struct ContourLine {
    std::int16_t NumPoints = 0;
    VbArray<float> X, Y;  // 1..NumPoints
};

struct ContourLevel {
    std::int16_t NumLines = 0;
    VbArray<ContourLine> Lines;  // 1..NumLines
};

// Feet to device twips: device X = PageCentreX + (x - MapCentreX) * Scale, and upwards from
// the bottom edge Y = PageCentreY + (y - MapCentreY) * Scale; the surface's Y is PageHeight
// less that.
struct PlotTransform {
    float MapCentreX = 0, MapCentreY = 0;
    float PageCentreX = 0, PageCentreY = 0;
    float Scale = 0;
    float PageHeight = 0;

    float DeviceX(float x) const { return PageCentreX + (x - MapCentreX) * Scale; }
    float UpwardY(float y) const { return PageCentreY + (y - MapCentreY) * Scale; }
};

// The part of the map a window shows.
struct MapViewExtents {
    std::int16_t Tag = 0;  // the window's own use
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// A print request: the view window, the scale in feet per inch, and, when a map point is
// placed by hand, that point, where it goes on the page (inches) and the printer shifts.
struct PrintPlacement {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float PrintScale = 0;
    float MapX = 0, MapY = 0;
    float PageLeft = 0, PageBottom = 0;
    float PrinterShiftX = 0, PrinterShiftY = 0;
};

// One receptor class of a map's plot table.
struct ReceptorPlotClass {
    std::int16_t Count = 0;
    VbArray<QString> ID;
    VbArray<float> X1, Y1, X2, Y2;
    VbArray<std::int16_t> IsPoint;  // 1 drawn as a point, 0 as a line
};

}  // namespace strativa
