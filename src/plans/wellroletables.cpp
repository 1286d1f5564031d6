/*
 * Builds the cell texts of one well's row in the T, G/Sentry and E tables from the derived
 * monitoring-point record of one chemical, plus the receptor heading, the level texts and the
 * block height estimate that the print run tests against the page limit. When the well number is
 * 0, each row builder returns a row whose first cell is "NONE" and whose other cells are empty;
 * otherwise it reads derived.MWPoints[well].Chem[chem].
 */
#include "plans/wellroletables.h"

#include "evaluation/classcodes.h"
#include "evaluation/receptorwells.h"
#include "runtime/numbertext.h"

namespace strativa::WellRoleTables {

namespace {

const QString kNone = QStringLiteral("NONE");

// A record with HasData of 0 or less shows "NONE" whatever text it holds.
QString LatestText(const MWPointChemRecord& m)
{
    return m.HasData > 0 ? m.LatestText : kNone;
}

}  // namespace

TWellRow TWellCells(const DerivedData& derived, int chem, int well)
{
    if (well == 0) return {kNone};
    const MWPointChemRecord& m = derived.MWPoints[well].Chem[chem];
    return {m.Label, LatestText(m), YesNoText(m.ThreeSamples6Months), YesNoText(m.SteadyDeclining),
            YesNoText(m.EverAboveND)};
}

GWellRow GWellCells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                    int well)
{
    if (well == 0) return {kNone};
    const MWPointChemRecord& m = derived.MWPoints[well].Chem[chem];
    QString test;
    // The span test runs only for receptor types that UsesSpanTest accepts, and only after three
    // samples at six months; without them the cell is "NO" and DWWGWellPass is never called.
    if (!ReceptorWells::UsesSpanTest(table[receptor].TypeCode))
        test = YesNoText(m.SteadyDeclining);
    else if (m.ThreeSamples6Months == 0)
        test = YesNoText(0);
    else
        test = ReceptorWells::DWWGWellPass(table, derived, receptor, chem, well);
    return {m.Label, LatestText(m), YesNoText(m.ThreeSamples6Months), test};
}

EWellRow EWellCells(const DerivedData& derived, int chem, int well)
{
    if (well == 0) return {kNone};
    const MWPointChemRecord& m = derived.MWPoints[well].Chem[chem];
    // Unlike the T and G rows, the stored text is shown even when HasData is 0.
    return {m.Label, m.LatestText};
}

QString ReceptorText(const GWIReceptorRecord& receptor, const QString& separator)
{
    return receptor.TypeName + separator + receptor.ShortLabel + separator + receptor.Description;
}

QString LevelText(float level)
{
    return SingleText(level);
}

QString TWellLevelText(const GWIReceptorRecord& receptor, int chem)
{
    return receptor.TypeCode == ReceptorType::PGWS ? LevelText(receptor.TargetLevels[chem]) : QStringLiteral("N/A");
}

QString PositiveLevelText(float level)
{
    return level > 0 ? QStringLiteral(" ") + LevelText(level) : QStringLiteral(" N/A");
}

int BlockEstimate(int nT, int nG, bool pgws, int nE)
{
    // For example, nT 3, nG 1, a protected groundwater source and nE 2 give 9 + 2 + 0 + 4 + 1 = 16
    // rows.
    int estimate = 9;
    if (nT > 1) estimate += nT - 1;
    if (nG > 1) estimate += nG - 1;
    if (pgws) {
        estimate += 4;
        if (nE > 1) estimate += nE - 1;
    }
    return estimate;
}

bool BlockStartsNewPage(float y, float rowHeight, int estimate, float limit)
{
    const float height = rowHeight * static_cast<float>(estimate);
    const float bottom = y + height;
    // With y 1000, rowHeight 250 and estimate 16 the bottom is 5000, so 5150 is tested: a limit of
    // 5150 fits, while a limit of 5100 starts a new page.
    return bottom + 150.0f > limit;
}

}  // namespace strativa::WellRoleTables
