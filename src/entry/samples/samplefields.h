#pragma once
// The columns the soil and groundwater sample grids share: Count, label, date, X, Y and
// the seven chemicals with their unit.

#include "entry/common/entrylayout.h"

#include <vector>

namespace strativa {

std::vector<EntryField> SampleLeadingFields(const QString& unit);

}  // namespace strativa
