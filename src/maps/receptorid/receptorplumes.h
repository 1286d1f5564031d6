#pragma once
// One Plot of a receptor-identification map: every chemical in order either traced at its
// target level (a plume: its label and lines) or listed with the reason it has none. The
// screen, the page, the preview and the DXF file all draw from this record.

#include "contour/contourtypes.h"
#include "maps/receptorid/outcomechains.h"
#include "runtime/random.h"
#include "runtime/vbarray.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace strativa {

struct ReceptorPlumes {
    std::int16_t NumPlumes = 0;
    VbArray<std::int16_t> PlumeChems;   // 1..NumPlumes, the chemical of each plume
    VbArray<QString> PlumeLabels;       // 1..NumPlumes
    VbArray<ContourLevel> PlumeLevels;  // 1..NumPlumes, the traced lines
    // The vertex of each line that carries its label on the page (plume k, line n), drawn
    // once per Plot so that every preview and print of the Plot shows the same page.
    VbArray<VbArray<std::int16_t>> PageLabelVertex;
    std::vector<std::int16_t> NotPlottedChems;  // in chemical order
    QStringList NotPlottedList;                 // the chemical's code and the reason: "X: N/A"
    ContourGrid PlumeGrid;                      // the chemical interpolated last

    std::int16_t NumNotPlotted() const { return static_cast<std::int16_t>(NotPlottedList.size()); }
};

namespace ReceptorPlumeTrace {

// One chemical as a Plot takes it: the facts its map's rules look at (the interpolated
// values are added by the trace), its code and the label its plume would carry.
struct ChemInput {
    ReceptorOutcomes::ChemFacts Facts;
    QString Code;
    QString PlumeLabel;
};

// Rebuilds the plot from nothing: chemicals 1..chems.size() in order (chemical c is
// chems[c - 1] with the data set data[c]) through the chain; a chemical the chain does not
// stop is interpolated on the grid and traced at its target level. The page's label
// vertices are drawn from `random`.
void TracePlumes(std::span<const ReceptorOutcomes::Rule> chain, const std::vector<ChemInput>& chems,
                 const VbArray<MapContourData>& data, const InterpolationGrid& grid, ReceptorPlumes& plot,
                 RandomGenerator& random = ProgramRandom());

}  // namespace ReceptorPlumeTrace

namespace LabelVertex {

// The vertex NumPoints / divisor, rounded half to even and kept within 1..NumPoints: the
// middle vertex with divisor 2 (2 points give 1, 5 give 2, 7 give 4), the last with 1.
std::int16_t Divided(int numPoints, int divisor);

// That vertex for every line of the level (element n for line n).
VbArray<std::int16_t> Divided(const ContourLevel& level, int divisor);

}  // namespace LabelVertex
}  // namespace strativa
