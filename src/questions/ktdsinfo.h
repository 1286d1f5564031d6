#pragma once
// The hydraulic conductivity (K) and total dissolved solids (TDS) measured at the wells:
// the table the bedrock justification window shows and the report prints, and the largest
// K and smallest TDS of the report's data summary. Everything is computed afresh from the
// monitoring-well samples (GWSamples) and then the water-supply-well samples (WSSSamples),
// each list walked from element 1 to its upper bound; the texts are those the sample grids
// stored.

#include "model/sitedata.h"
#include "runtime/vbarray.h"

#include <QString>

namespace strativa::KTDSInfo {

// The table's columns.
enum Column { LabelCol = 0, DateCol, XCol, YCol, KCol, TDSCol, ElevationCol };
inline constexpr int kLastColumn = ElevationCol;

// Rows 0 to n and columns 0 to 6: row 0 empty, row k the k-th sample whose K text reads as
// a number or, failing that, whose TDS text does (monitoring wells first, each list in its
// order), every cell its field's text with the blanks around it removed. Sign and size
// play no part: a K of 0 gives a row. With no such sample the table is the empty row 0.
VbArray2<QString> BuildKTDSTable(const SiteData& site);

// The K text, as stored, of the sample with the largest K greater than 0; the first such
// sample wins a tie. Empty when no K greater than 0 reads as a number.
QString GetMaxK(const SiteData& site);

// The TDS text, as stored, of the sample with the smallest TDS greater than 0 and below
// 1E12; the first such sample wins a tie. Empty when there is none.
QString GetMinTDS(const SiteData& site);

}  // namespace strativa::KTDSInfo
