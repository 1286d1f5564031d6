#pragma once
// The groundwater sample grid without its window (also the grid of the water samples at
// water supply wells): its columns, the texts a stored sample shows, the row check, the
// free-product defaults and the store.

#include "entry/common/entrylayout.h"
#include "entry/common/rowcheck.h"
#include "model/sitedata.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace strativa::GWRows {

// 20 columns; logical fields 14, 15, 16, 17 (static water, ground surface, top of screen,
// top of casing) stand in grid columns 17, 14, 16, 15; field 12 is the free-product type,
// field 13 the use-defaults column.
const EntryLayout& Layout();
// The same for the water samples at water supply wells: the label column reads "Water",
// "Well", "Label".
const EntryLayout& WaterLayout();

// The texts of a stored sample by logical field 1 to 19 (element 0 empty), as stored.
std::vector<QString> FieldTexts(const GWSample& s);

// Every non-blank row parsed into a sample, or the first fault.
CheckedRows<GWSample> Check(const GridText& grid);

// A list of samples becomes the checked samples (blank rows gone, grid order): the new list
// is built whole before it replaces the old one.
void Store(VbArray<GWSample>& list, std::int16_t& count, const std::vector<GWSample>& samples);

// The default texts of the seven chemicals for a free-product type letter (G, U, D or W);
// an empty text leaves that chemical's cell as it is. Nothing for any other letter.
std::optional<std::array<QString, 7>> FreeProductDefaults(QChar type);

}  // namespace strativa::GWRows
