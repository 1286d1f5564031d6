#pragma once
// The soil gas monitoring plan's summary table as a grid: three free-text columns
// (Location, Receptor, Frequency) beside the row numbers, at least 25 data rows and, once
// the stored rows pass 15, ten empty rows after them. Loading fills the grid from the
// stored rows; storing keeps every row that holds any text, each cell right-trimmed and a
// blank cell as a single blank, with double quotes as two apostrophes.

#include "entry/common/entrylayout.h"
#include "model/receptors.h"
#include "platform/gridtext.h"
#include "runtime/vbarray.h"

namespace strativa {

struct SiteData;

namespace SoilGasPlanTable {

// Grid columns of the three texts.
enum Column { kLocation = 1, kReceptor = 2, kFrequency = 3 };

// The grid as data: widths 600, 2500, 2500, 2500; no column refuses a key.
const EntryLayout& Layout();

// Cols 4, Rows 26, one fixed row and column, the widths, column 0 centred, the headings.
void InitializeTheGrid(GridText& grid);
// The stored rows into an initialised grid (grown to rows + 11 past 15 rows), numbered,
// cell (1, 1) current and the whole selection.
void LoadTheGrid(GridText& grid, const VbArray<SoilGasMPRow>& rows);

// The rows that hold any text, in grid order (element 0 unused): each cell right-trimmed,
// an empty cell as a single blank.
VbArray<SoilGasMPRow> GetDataInGrid(const GridText& grid);
// The stored table replaced by the rows, every text with its double quotes as two
// apostrophes.
void UpdateGlobalData(SiteData& site, const VbArray<SoilGasMPRow>& rows);

}  // namespace SoilGasPlanTable

}  // namespace strativa
