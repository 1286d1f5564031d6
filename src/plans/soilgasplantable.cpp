/*
 * Holds the summary table's grid layout and the steps that move rows between the grid and the
 * site. InitializeTheGrid and LoadTheGrid put the stored rows in, GetDataInGrid reads them back
 * into a 1-based array, and UpdateGlobalData writes that array over the site's table.
 */
#include "plans/soilgasplantable.h"

#include "entry/common/gridtools.h"
#include "model/sitedata.h"
#include "model/storedtext.h"
#include "runtime/text.h"

#include <climits>

namespace strativa::SoilGasPlanTable {

namespace {

// An empty cell and a cell of blanks both become a single blank, which GetDataInGrid uses to
// recognise a row with no text.
QString StoredCell(const GridText& grid, int row, int col)
{
    const QString text = RTrim(grid.TextMatrix(row, col));
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

}  // namespace

const EntryLayout& Layout()
{
    // Built once on the first call; every later caller shares this one layout.
    static const EntryLayout layout = [] {
        EntryLayout l;
        l.fields = {
            {{}, 600, GridAlign::Center},
            {{QStringLiteral("Location")}, 2500, GridAlign::Left},
            {{QStringLiteral("Receptor")}, 2500, GridAlign::Left},
            {{QStringLiteral("Frequency")}, 2500, GridAlign::Left},
        };
        l.columnMap = {0, kLocation, kReceptor, kFrequency};
        // Every character typed reaches the cell, double quotes included: they become two
        // apostrophes when the rows are stored.
        l.firstQuoteFreeCol = INT_MAX;
        l.editBoxTakesQuotes = true;
        l.optionalFields = {kLocation, kReceptor, kFrequency};
        // 26 grid rows include the fixed heading row, leaving 25 data rows.
        l.minRows = 26;
        l.openingExtraRows = 11;
        l.openingMinRows = 26;
        return l;
    }();
    return layout;
}

void InitializeTheGrid(GridText& grid)
{
    grid.SetRows(1);  // no text of an earlier table stays behind
    InitializeEntryGrid(grid, Layout(), 0, grid.RowHeight(0));
}

void LoadTheGrid(GridText& grid, const VbArray<SoilGasMPRow>& rows)
{
    const int n = rows.UBound();
    const int needed = OpeningRows(Layout(), n);
    // The grid only grows here, and the loop also stops at the grid's last row.
    if (needed > grid.Rows()) grid.SetRows(needed);
    for (int r = 1; r <= n && r < grid.Rows(); ++r) {
        grid.SetTextMatrix(r, kLocation, rows[r].Location);
        grid.SetTextMatrix(r, kReceptor, rows[r].Receptor);
        grid.SetTextMatrix(r, kFrequency, rows[r].Frequency);
    }
    GridTools::RenumberRows(grid);
    grid.Select(1, kLocation);
}

VbArray<SoilGasMPRow> GetDataInGrid(const GridText& grid)
{
    std::vector<SoilGasMPRow> kept;
    // Row 0 is the heading row, so reading starts at 1.
    for (int r = 1; r < grid.Rows(); ++r) {
        SoilGasMPRow row;
        row.Location = StoredCell(grid, r, kLocation);
        row.Receptor = StoredCell(grid, r, kReceptor);
        row.Frequency = StoredCell(grid, r, kFrequency);
        // A right-trimmed text is a single blank only when the cell held nothing but blanks.
        const QString blank = QStringLiteral(" ");
        // A row is dropped only when all three cells are blank: a row with only Receptor "x" is
        // kept, with Location and Frequency stored as " ".
        if (row.Location != blank || row.Receptor != blank || row.Frequency != blank) kept.push_back(row);
    }
    // Element i + 1 receives kept[i], so the rows sit at 1 to n.
    VbArray<SoilGasMPRow> work(static_cast<int>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
        work[static_cast<long long>(i) + 1] = kept[i];
    return work;
}

void UpdateGlobalData(SiteData& site, const VbArray<SoilGasMPRow>& rows)
{
    // A fresh array assigned whole, so the site's table is replaced, not merged; an empty rows
    // array empties it.
    VbArray<SoilGasMPRow> stored(rows.UBound());
    for (int i = 1; i <= rows.UBound(); ++i) {
        stored[i].Location = GridTools::ReplaceDoubleQuotes(rows[i].Location);
        stored[i].Receptor = GridTools::ReplaceDoubleQuotes(rows[i].Receptor);
        stored[i].Frequency = GridTools::ReplaceDoubleQuotes(rows[i].Frequency);
    }
    site.SoilGasMPSumRows = stored;
}

}  // namespace strativa::SoilGasPlanTable
