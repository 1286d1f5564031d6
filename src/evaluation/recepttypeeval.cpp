/*
 * Fills the receptor-type requirement table. EvaluateReceptorTypeRequirements sets SoilGasFailed
 * and recreates the table with every cell required and marked "X". It then runs
 * SetTargetLevelStates, which ranks each chemical's soil maximum against its target level, before
 * the vapour step (columns 4 to 7) and the plastic water line step (column 8) read that state to
 * clear cells. Each of the last two steps rewrites its columns' summary cells in chemical row 0.
 */
#include "evaluation/recepttypeeval.h"

namespace strativa {

namespace {

// Index 0 is unused; answer pairs 1 to 4 belong to chemicals 1, 2, 3 and 5, so the other chemicals
// never get a soil gas result.
constexpr int kSoilGasAnswerChemical[] = {0, 1, 2, 3, 5};  // answer pair i -> chemical
constexpr int kPassed = 1;
constexpr int kFailed = 2;

constexpr std::int16_t kNotApplicable = 1;
constexpr std::int16_t kNoSoilData = 2;
constexpr std::int16_t kAtOrBelow = 3;
constexpr std::int16_t kAbove = 4;

ReceptTypeEvalRecord& Cell(Project& project, int chemical, int column)
{
    return project.results.ReceptTypeEval[chemical].Column[column];
}

void SetMark(ReceptTypeEvalRecord& cell, std::int16_t required, const QString& mark)
{
    cell.Required = required;
    cell.Mark = mark;
}

// Summary of a column: "X" when some chemical cell is required (or, counting FSG, marked
// "X (FSG)"), else "N".
void Summarise(Project& project, int column, bool countFSG)
{
    // For example, in a vapour column where only chemical 2 is marked "X (FSG)" with Required 0,
    // the summary still becomes "X" and required; the plastic water line column does not count
    // FSG.
    bool any = false;
    for (int c = 1; c <= NumChemicals; ++c) {
        const ReceptTypeEvalRecord& cell = Cell(project, c, column);
        if (cell.Required == 1 || (countFSG && cell.FSG == 1)) any = true;
    }
    SetMark(Cell(project, 0, column), any ? 1 : 0, any ? QStringLiteral("X") : QStringLiteral("N"));
}

}  // namespace

void SVReceptTypeEvalReqr::SetSoilGasFailed(Project& project)
{
    const VbArray<std::int32_t> soilGas = SoilSourceSoilGasResults(project.site);
    VbArray<std::int32_t> failed(NumChemicals);
    for (int c = 1; c <= NumChemicals; ++c)
        failed[c] = soilGas[c] == kFailed ? 1 : 0;
    project.results.SoilGasFailed = std::move(failed);
}

VbArray<std::int32_t> SVReceptTypeEvalReqr::SoilSourceSoilGasResults(const SiteData& s)
{
    VbArray<std::int32_t> result(NumChemicals);
    // A pair whose sampling is not completed, or whose answer is neither 1 nor 2, leaves its
    // chemical at 0.
    for (int i = 1; i <= 4; ++i) {
        if (s.SoilGasSamplingCompleted[i] != 1) continue;
        const int c = kSoilGasAnswerChemical[i];
        if (s.SoilGasTargetLevelsNotExceeded[i] == 1) result[c] = kPassed;
        if (s.SoilGasTargetLevelsNotExceeded[i] == 2) result[c] = kFailed;
    }
    return result;
}

void SVReceptTypeEvalReqr::EvaluateReceptorTypeRequirements(Project& project, const Processing::Reporter& report)
{
    try {
        SetSoilGasFailed(project);
        VbArray<ReceptTypeEvalRow>& table = project.results.ReceptTypeEval;
        table.Redim(NumChemicals);
        // Every cell, the summary row included, starts required, so a column the later steps leave
        // alone keeps "X".
        for (ReceptTypeEvalRow& row : table)
            for (ReceptTypeEvalRecord& cell : row.Column)
                SetMark(cell, 1, QStringLiteral("X"));
        SetTargetLevelStates(project);
        EvaluateVaporReceptorTypes(project);
        EvaluatePWLReceptorType(project);
    } catch (const std::exception& e) {
        // Without a reporter the failure is dropped; either way, the steps after the failing one
        // do not run.
        if (report) report(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberBlankText));
    }
}

void SVReceptTypeEvalReqr::SetTargetLevelStates(Project& project)
{
    const DerivedData& d = project.derived;
    for (int col = kCSRColumn; col <= kPWLColumn; ++col)
        for (int c = 1; c <= NumChemicals; ++c) {
            ReceptTypeEvalRecord& cell = Cell(project, c, col);
            cell.TL = Consts().SoilTargetLevels(c, col);
            const SoilMaxSampleRecord& max = d.SoilMaxima[c];
            // The missing-level test comes first, so a chemical with a negative level is N/A even
            // without soil data. A maximum of 2.0 against a level of 2.0 is at or below; 2.1 is
            // above.
            if (cell.TL < 0)
                cell.TLState = kNotApplicable;
            else if (max.HasData == 0)
                cell.TLState = kNoSoilData;
            else if (max.MaxValue <= cell.TL)
                cell.TLState = kAtOrBelow;
            else
                cell.TLState = kAbove;
        }
}

void SVReceptTypeEvalReqr::EvaluateVaporReceptorTypes(Project& project)
{
    const VbArray<std::int32_t> soilGas = SoilSourceSoilGasResults(project.site);
    SetSoilGasFailed(project);

    // When this answer is 1, every vapour column is not required and the function returns before
    // the soil marks, leaving the plastic water line column to its own step.
    if (project.site.VESQAnswers[4] == 1) {
        for (int col = kCSRColumn; col <= kSSNRColumn; ++col) {
            for (int c = 1; c <= NumChemicals; ++c)
                SetMark(Cell(project, c, col), 0, QStringLiteral("NAR(IC)"));
            SetMark(Cell(project, 0, col), 0, QStringLiteral("NAR"));
        }
        return;
    }
    for (int col = kCSRColumn; col <= kSSNRColumn; ++col) {
        for (int c = 1; c <= NumChemicals; ++c) {
            ReceptTypeEvalRecord& cell = Cell(project, c, col);
            SetMark(cell, 1, QStringLiteral("X"));
            switch (cell.TLState) {
                case kNotApplicable:
                    SetMark(cell, 0, QStringLiteral("N/A"));
                    break;
                case kNoSoilData:
                case kAtOrBelow:
                    // Without soil data, or at or below the level, the cell is not required, but a
                    // failed soil gas sampling marks it "X (FSG)", which the summary counts.
                    SetMark(cell, 0, cell.TLState == kNoSoilData ? QStringLiteral("NSC") : QStringLiteral("SS<STL"));
                    if (soilGas[c] == kFailed) {
                        cell.FSG = 1;
                        cell.Mark = QStringLiteral("X (FSG)");
                    }
                    break;
                default:
                    // Above the level the cell stays required unless the soil gas sampling passed;
                    // chemicals with no soil gas answer stay "X".
                    if (soilGas[c] == kPassed) SetMark(cell, 0, QStringLiteral("N(SG)"));
                    break;
            }
        }
        Summarise(project, col, true);
    }
}

void SVReceptTypeEvalReqr::EvaluatePWLReceptorType(Project& project)
{
    for (int c = 1; c <= NumChemicals; ++c) {
        ReceptTypeEvalRecord& cell = Cell(project, c, kPWLColumn);
        SetMark(cell, 1, QStringLiteral("X"));
        // Soil gas plays no part here: only a maximum above the level keeps the cell required.
        if (cell.TLState == kNotApplicable) SetMark(cell, 0, QStringLiteral("N/A"));
        if (cell.TLState == kNoSoilData) SetMark(cell, 0, QStringLiteral("NSC"));
        if (cell.TLState == kAtOrBelow) SetMark(cell, 0, QStringLiteral("SS<STL"));
    }
    Summarise(project, kPWLColumn, false);
}

}  // namespace strativa
