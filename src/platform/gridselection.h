#pragma once
// Moves over a grid's selection: flipping the selected Use/Ignore cells (the entry grids and
// the derived-data windows), flipping the selected NO/YES cells (a print menu), and stepping
// the selection on after a key.

#include "platform/gridtext.h"

namespace strativa {

// Flips the selected scrollable cells: "Use" becomes "Ignore", anything else "Use".
void ToggleUseIgnore(GridText& grid);
// Flips every cell of the selected block, its bounds kept within the scrollable cells: the
// text, blanks trimmed, "NO" becomes "YES", "YES" becomes "NO", anything else "NO".
void ToggleYesNo(GridText& grid);
// To the next row (the last row stays) and the next column, from the last column to the
// first scrollable one; for grids that do not grow.
void NormalizeGridSelection(GridText& grid);

}  // namespace strativa
