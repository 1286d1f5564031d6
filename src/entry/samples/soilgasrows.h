#pragma once
// The soil gas sample grid without its window: its columns, the texts a stored sample
// shows, the row check and the store.

#include "entry/common/entrylayout.h"
#include "entry/common/rowcheck.h"
#include "model/sitedata.h"

#include <QString>
#include <vector>

namespace strativa::SoilGasRows {

// 13 columns. Logical fields: 1 vapour sample ID, 2 date, 3 X, 4 Y, 5 sample elevation,
// 6 Benzene, 7 Toluene, 8 static water, 9 ground surface, 10 top of screen, 11 top of casing
// elevation, 12 the receptor(s) evaluated (optional, left-aligned), in grid columns 1, 3, 4,
// 5, 11, 6, 7, 12, 8, 10, 9, 2. A double quote is typed only into columns 1 and 2.
const EntryLayout& Layout();

// The texts of a stored sample by logical field 1 to 12 (element 0 empty), as stored.
std::vector<QString> FieldTexts(const SoilGasSample& s);

// Every non-blank row parsed into a sample, or the first fault.
CheckedRows<SoilGasSample> Check(const GridText& grid);

// The site's soil gas list becomes the checked samples, built whole before it replaces the
// old list.
void Store(SiteData& site, const std::vector<SoilGasSample>& samples);

}  // namespace strativa::SoilGasRows
