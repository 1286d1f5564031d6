#pragma once
// The rows of the receptor list (page 24): every receptor of the twenty kinds in their fixed
// order, each kind's list in the order entered, as texts by column.

#include "runtime/vbarray.h"

#include <QString>

namespace strativa {

struct SiteData;

namespace PrtReceptors {

// Columns 0..10: type, label, description, active, X1, Y1, X2, Y2, depth to groundwater,
// depth to foundation, volume to area.
inline constexpr int kLastColumn = 10;

// Rows 1..N by columns 0..10 (row 0 unused); a cell no rule fills is empty. Numbers are the
// general single-precision text.
VbArray2<QString> GetReceptorRows(const SiteData& site);

}  // namespace PrtReceptors

}  // namespace strativa
