#pragma once
// The texts of the report's data summary (item 4): the general answers grid, the cells of
// the maxima tables and of the soil-source soil gas table, the aquifer lines and the
// captions and answer lines of the six answer boxes. Each box turns its answer codes into
// words by a table of its own: the same question prints different words in different boxes.

#include "model/project.h"
#include "processing/reporter.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>
#include <vector>

namespace strativa::PrtStrativaDataSummary {

// Rows 0 to 2 by columns 0 to 2; every cell is its label, one blank and its value (an
// answer 1 "YES", 2 "NO", else "?"), but row 1, column 2, which is empty.
using AnswerGrid = std::array<std::array<QString, 3>, 3>;
AnswerGrid GeneralAnswerCells(const SiteData& site);

// Both tables re-dimensioned to rows 0 to 6 by columns 0 to 3; for the chemicals 1 to 6,
// row c gets the date "MM/dd/yyyy", the label as stored and the printed concentration of
// its maximum, or "NSC" three times when the chemical has none. Row 0 and column 0 stay
// empty.
void FormatMaximumCells(const DerivedData& derived, VbArray2<QString>& gwCells, VbArray2<QString>& soilCells);

// Rebuilds the soil gas locations, their representative values and the soil gas maxima
// (their own failures go to report), then re-dimensions cells to rows 0 to 2 by columns 0
// to 3 and fills rows 1 (Benzene) and 2 (Toluene) as above. Row 0 and column 0 stay empty.
void FormatSoilGasMaximumCells(Project& project, const Processing::Reporter& report, VbArray2<QString>& cells);

// The largest hydraulic conductivity and the smallest dissolved solids, each as the
// sample stored it, or "(NO DATA)", with its unit.
std::array<QString, 2> AquiferLines(const SiteData& site);

// Rows 0 to 4 by columns 0 to 2: the heading row, then B, T, E and TEH-D with whether soil
// gas sampling was completed at the soil source ("YES", "NO") and its result ("PASS",
// "FAIL"); any other answer leaves its cell empty.
VbArray2<QString> SoilSourceCells(const SiteData& site);

// One framed box of questionnaire answers: a caption (maybe empty) and an answer line per
// row.
struct AnswerBox {
    std::vector<QString> captions;
    std::vector<QString> lines;
};

AnswerBox WaterSupplyWellsBox(const SiteData& site);
AnswerBox PublicWaterSupplyBox(const SiteData& site);
AnswerBox VaporsBox(const SiteData& site);
// minimumDepth: the shallowest depth to groundwater of the samples, below -500 for none.
AnswerBox PlasticWaterLinesBox(const SiteData& site, float minimumDepth);
AnswerBox SWDesignatedUseBox(const SiteData& site);
// The visual inspection status sentence is worked out afresh from the answers.
AnswerBox SWGeneralUseBox(const SiteData& site);

}  // namespace strativa::PrtStrativaDataSummary
