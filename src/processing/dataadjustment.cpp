/*
 * Carries the ignore lists of groundwater or soil samples to and from the adjustment grid. Rows
 * follow the mode's sort index, so row r shows sample SortIndex[r], and the lists name a sample by
 * its SampleKey. MarkIgnoredCells turns the lists into a Use/Ignore table, and LoadGrid writes
 * that table together with the headers and identification columns. StoreIgnoreLists reads the
 * edited cells back into the lists, and Recompute then refreshes the mode's derived data.
 */
#include "processing/dataadjustment.h"

#include "processing/pipeline.h"
#include "runtime/errors.h"
#include "runtime/numbertext.h"

#include <QHash>

namespace strativa::DataAdjustment {

namespace {

// Mode 1 picks the groundwater index and any other mode falls to soil, so the public functions
// validate the mode through Layout before they reach this.
const VbArray<std::int16_t>& SortIndex(const Project& project, std::int16_t mode)
{
    return mode == kGroundwater ? project.derived.GWSortIndex : project.derived.SoilSortIndex;
}

// The sample shown in grid row r.
const QString& KeyOfRow(const Project& project, std::int16_t mode, int row)
{
    const int sample = SortIndex(project, mode)[row];
    return mode == kGroundwater ? project.site.GWSamples[sample].SampleKey : project.site.SoilSamples[sample].SampleKey;
}

VbArray<IgnoreList>& Lists(Project& project, std::int16_t mode)
{
    return mode == kGroundwater ? project.site.GWIgnoreLists : project.site.SoilIgnoreLists;
}

constexpr int kIdentificationWidth = 1000;  // twips, columns 0 and 1
constexpr int kChemicalWidth = 800;         // twips, columns 2 to 11

}  // namespace

const ModeLayout& Layout(std::int16_t mode)
{
    // The lists and the fixed columns always add up to kColumns: groundwater 8 + 4 and soil 7 + 5,
    // both 12. This puts list j in grid column j + fixedCols - 1.
    static const ModeLayout groundwater{
        QStringLiteral("Strativa, Groundwater Sample Data, Data Adjustment"),
        QStringLiteral("No Groundwater Sample Data has been entered."),
        8,
        4,
        {"Well/BH", "Date", "X(ft)", "Y(ft)", "B", "T", "E", "X", "TEH-D", "TEH-WO", "Naph.", "FP"}};
    static const ModeLayout soil{
        QStringLiteral("Strativa, Soil Sample Data, Data Adjustment"),
        QStringLiteral("No Soil Sample Data has been entered."),
        7,
        5,
        {"Well/BH", "Date", "Elev.(ft)", "X(ft)", "Y(ft)", "B", "T", "E", "X", "TEH-D", "TEH-WO", "Naph."}};
    if (mode == kGroundwater) return groundwater;
    if (mode == kSoil) return soil;
    Raise(5);
}

int SampleCount(const SiteData& site, std::int16_t mode)
{
    // Called only for its check, so a mode other than 1 or 2 raises before a count is read.
    Layout(mode);
    return mode == kGroundwater ? site.NumGWSamples : site.NumSoilSamples;
}

VbArray2<QString> MarkIgnoredCells(const Project& project, std::int16_t mode)
{
    const ModeLayout& layout = Layout(mode);
    const int n = SampleCount(project.site, mode);
    VbArray2<QString> status(layout.lists, n);
    // The first row of each key, in grid order.
    QHash<QString, int> firstRow;
    // Walking the rows backwards lets each earlier row overwrite the entry, so a key keeps its
    // lowest row. A key in rows 5 and 2, for example, ends mapped to 2.
    for (int r = n; r >= 1; --r)
        firstRow.insert(KeyOfRow(project, mode, r), r);
    const VbArray<IgnoreList>& lists = mode == kGroundwater ? project.site.GWIgnoreLists : project.site.SoilIgnoreLists;
    for (int j = 1; j <= layout.lists; ++j) {
        for (int r = 1; r <= n; ++r)
            status(j, r) = QStringLiteral("Use");
        for (int k = 1; k <= lists[j].Count; ++k) {
            const auto found = firstRow.constFind(lists[j].SampleKeys[k]);
            // Keys that match no sample are skipped. A key listed twice in one list marks the same
            // cell again.
            if (found != firstRow.constEnd()) status(j, *found) = QStringLiteral("Ignore");
        }
    }
    return status;
}

void LoadGrid(GridText& grid, const Project& project, std::int16_t mode, const VbArray2<QString>& cellStatus)
{
    const ModeLayout& layout = Layout(mode);
    const int n = SampleCount(project.site, mode);
    grid.SetCols(kColumns);
    grid.SetRows(n + 1);
    grid.SetFixedCols(layout.fixedCols);
    for (int c = 0; c < kColumns; ++c) {
        // Columns 0 and 1 (label and date) get the wider width in both modes. Soil's extra
        // identification columns 2 to 4 take the chemical width.
        grid.SetColWidth(c, c < 2 ? kIdentificationWidth : kChemicalWidth);
        grid.SetTextMatrix(0, c, layout.headers[c]);
    }
    for (int r = 1; r <= n; ++r) {
        const int s = SortIndex(project, mode)[r];
        QStringList id;
        if (mode == kGroundwater) {
            const GWSample& g = project.site.GWSamples[s];
            id = {g.Label, g.DateText, SingleText(g.X.Value), SingleText(g.Y.Value)};
        } else {
            const SoilSample& g = project.site.SoilSamples[s];
            id = {g.Label, g.DateText, g.SoilSampleElevation.Text, SingleText(g.X.Value), SingleText(g.Y.Value)};
        }
        for (int c = 0; c < layout.fixedCols; ++c)
            grid.SetTextMatrix(r, c, id[c]);
        // Grid column c shows list c - fixedCols + 1. With soil's five fixed columns, column 5
        // shows list 1 and column 11 shows list 7.
        for (int c = layout.fixedCols; c < kColumns; ++c)
            grid.SetTextMatrix(r, c, cellStatus(c - layout.fixedCols + 1, r));
    }
    // With no samples only the header row exists, and no current cell is set.
    if (n >= 1) grid.Select(1, layout.fixedCols);
}

void StoreIgnoreLists(const GridText& grid, Project& project, std::int16_t mode)
{
    const ModeLayout& layout = Layout(mode);
    const int n = SampleCount(project.site, mode);
    VbArray<IgnoreList>& lists = Lists(project, mode);
    // Every list is emptied before the cells are read, so a cell set back to Use drops its key.
    for (int j = 1; j <= layout.lists; ++j) {
        lists[j].Count = 0;
        lists[j].SampleKeys.Redim(0);
    }
    for (int j = 1; j <= layout.lists; ++j)
        for (int r = 1; r <= n; ++r)
            if (grid.TextMatrix(r, j + layout.fixedCols - 1) == QLatin1String("Ignore")) {
                IgnoreList& list = lists[j];
                list.SampleKeys.RedimPreserve(++list.Count);
                list.SampleKeys[list.Count] = KeyOfRow(project, mode, r);
            }
}

void Recompute(Project& project, std::int16_t mode, const Processing::Reporter& report,
               const Processing::StepObserver& steps)
{
    if (mode == kGroundwater)
        Processing::RecomputeAfterGWAdjustment(project, report, steps);
    else
        Processing::RecomputeAfterSoilAdjustment(project, report, steps);
}

}  // namespace strativa::DataAdjustment
