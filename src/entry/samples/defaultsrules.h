#pragma once
// What Y typed into a use-defaults cell does: the soil grid offers TPH/TEH defaults for
// the BTEX cells of the row, the groundwater grids free-product defaults for its chemical
// cells. Each asks first and sets the use-defaults cell to "Y" only when the defaults were
// written; otherwise the cell reads "N".

#include "entry/common/gridentry.h"

namespace strativa::DefaultsRules {

void SoilTPHTEH(GridEntry& entry, int row);
void FreeProduct(GridEntry& entry, int row);

}  // namespace strativa::DefaultsRules
