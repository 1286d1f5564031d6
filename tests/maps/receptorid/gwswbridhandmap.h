#pragma once
// A small hand-made map of the groundwater receptor-identification map for the drawing and
// file tests.

#include "maps/receptorid/gwswbridplot.h"
#include "processing/deriveddata.h"

#include <utility>
#include <vector>

namespace strativa::test {

inline ContourLine Line(const std::vector<std::pair<float, float>>& points)
{
    ContourLine line;
    const int n = static_cast<int>(points.size());
    line.NumPoints = static_cast<std::int16_t>(n);
    line.X.Redim(n);
    line.Y.Redim(n);
    for (int i = 1; i <= n; ++i) {
        line.X[i] = points[static_cast<std::size_t>(i) - 1].first;
        line.Y[i] = points[static_cast<std::size_t>(i) - 1].second;
    }
    return line;
}

// Three monitoring wells (inside, on the left edge, outside); benzene above its level at the
// first well and at a point far off the picture; the soil source of toluene with a zone; a
// receptor half off the picture, one wholly off it and one entered as a point. The benzene
// contour has three lines: segments of 10, 20 and 20 ft (a circle after 30 ft); one that
// starts off the picture (its 90 ft outside count, so the first visible segment carries a
// circle); one exactly 25 ft long (a circle on the page only).
struct HandMap {
    DerivedData derived;
    GWSWBPlot plot;
    ReceptorTypeEntry type;

    explicit HandMap(bool granular)
    {
        derived.NumMWPoints = 3;
        derived.MWPoints.Redim(3);
        const struct {
            float x, y;
            const char* label;
        } wells[] = {{500, 500, "MW-1"}, {0, 900, "MW-2"}, {-300, 900, "MW-3"}};
        for (int i = 1; i <= 3; ++i) {
            derived.MWPoints[i].X = wells[i - 1].x;
            derived.MWPoints[i].Y = wells[i - 1].y;
            derived.MWPoints[i].Label = QString::fromLatin1(wells[i - 1].label);
        }
        ContourDataSet& benzene = derived.GWContourData[1];
        benzene.Count = 2;
        benzene.X.Redim(2);
        benzene.Y.Redim(2);
        benzene.X[1] = 500;
        benzene.Y[1] = 500;
        benzene.X[2] = -5000;
        benzene.Y[2] = -5000;
        derived.SoilMaxima[2].HasData = 1;
        derived.SoilMaxima[2].PointIndex = 4;
        derived.SoilMaxima[2].X = 600;
        derived.SoilMaxima[2].Y = 300;

        plot.Type = 1;
        plot.Granular = granular;
        plot.ExceedingWells[1].PointIndex.Redim(2);
        plot.ExceedingWells[1].PointIndex[1] = 1;
        plot.ExceedingWells[1].PointIndex[2] = 2;
        plot.SoilSourceZones[2] = granular ? 0 : 1;
        ReceptorPlumes& plumes = plot.Plumes;
        plumes.NumPlumes = 1;
        plumes.PlumeChems.Redim(1);
        plumes.PlumeChems[1] = 1;
        plumes.PlumeLabels.Redim(1);
        plumes.PlumeLabels[1] = QStringLiteral("B,290");
        plumes.PlumeLevels.Redim(1);
        ContourLevel& level = plumes.PlumeLevels[1];
        level.NumLines = 3;
        level.Lines.Redim(3);
        level.Lines[1] = Line({{1000, 1000}, {1010, 1000}, {1030, 1000}, {1030, 1020}});
        level.Lines[2] = Line({{-100, 2000}, {-10, 2000}, {10, 2000}});
        level.Lines[3] = Line({{3000, 3000}, {3025, 3000}});
        plumes.PageLabelVertex.Redim(1);
        plumes.PageLabelVertex[1].Redim(3);
        plumes.PageLabelVertex[1][1] = 2;
        plumes.PageLabelVertex[1][2] = 3;
        plumes.PageLabelVertex[1][3] = 1;
        plumes.NotPlottedChems = {2, 4};
        plumes.NotPlottedList = {QStringLiteral("T: TL>= Maximum"), QStringLiteral("X: <3 data")};

        type.Receptors.Redim(3);
        type.Receptors[1] = {QStringLiteral("PWL-1"), -100, 800, 100, 800, 0, 800};
        type.Receptors[2] = {QStringLiteral("PWL-2"), -900, -900, -800, -900, -850, -900};
        type.Receptors[3] = {QStringLiteral("PWL-3"), 700, 700, 700, 700, 700, 700};
    }
};

}  // namespace strativa::test
