#pragma once
// Soil vapour (to confined spaces and sanitary sewers, residential and non-residential)
// and soil to plastic water line: one row per thing classified (the five receptor types
// at the soil source, every actual vapour receptor, every plastic water line, every
// potential vapour receptor), a class per chemical from the soil maxima and the fitted
// soil contour sets, then the "N(PE)" downgrade of the exceedances that the receptor-type
// requirements release.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QString>
#include <cstdint>

namespace strativa::SVPWL {

// Row kinds, in the order the rows are built.
namespace RowKind {
inline constexpr int SourceCSR = 1, SourceCSNR = 2, SourceSSR = 3, SourceSSNR = 4, SourcePWL = 5;
inline constexpr int ACSR = 6, ACSNR = 7, ASSR = 8, ASSNR = 9, PWL = 10;
inline constexpr int PCSR = 11, PCSNR = 12, PSSR = 13, PSSNR = 14;
}  // namespace RowKind

// The whole pathway in its fixed order: the receptor-type requirements, the rows and
// their classes, the downgrade.
void ClassifySoilVapourAndPWL(Project& project, const Processing::Reporter& report);

// BuildRiskRows, then ClassifyRows.
void BuildAndClassifyRows(Project& project);
// Rebuilds SVPWLRows and restores the user columns from SVPWLUserInputs: an entry goes to
// the first row of its row kind and key (exact); a later entry for the same row wins.
void BuildRiskRows(Project& project);
// Exceed and Class of chemicals 1..7 in every row.
void ClassifyRows(Project& project);
// The plume test of one row and chemical: true at the first test point that fails.
bool ReceptorInPlume(const Project& project, int row, int chemical);
// The interpolated soil concentration of a chemical at (x, y), mg/kg; 0 for a set
// without a fitted surface.
float InterpolateSoilConc(const Project& project, int chemical, float x, float y);
// FinalExceed and FinalClass: an exceedance whose receptor type ReceptTypeEval does not
// require becomes "N(PE)". ReceptTypeEval must be current.
void ApplyPathwayEvaluation(Project& project);

// The final class as shown: on a soil vapour row of a chemical whose soil gas failed at
// the soil source, every class but "N/A" carries "/FSG" ("N(PE)" reads "N /FSG").
QString DisplayClass(const SVPWLRiskRow& row, int chemical, const VbArray<std::int32_t>& soilGasFailed);

}  // namespace strativa::SVPWL
