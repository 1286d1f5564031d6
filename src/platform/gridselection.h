#pragma once
// Two moves over a grid's selection that the entry grids and the derived-data windows both
// make: flipping the selected Use/Ignore cells and stepping the selection on after a key.

#include "platform/gridtext.h"

namespace strativa {

// Flips the selected scrollable cells: "Use" becomes "Ignore", anything else "Use".
void ToggleUseIgnore(GridText& grid);
// To the next row (the last row stays) and the next column, from the last column to the
// first scrollable one; for grids that do not grow.
void NormalizeGridSelection(GridText& grid);

}  // namespace strativa
