#pragma once
// The monitoring-well tables printed from the receptor details window's print menu. For
// every receptor and chemical marked "YES" in the menu's grid, chemical by chemical, one
// block: a receptor heading, the T-well and the G/Sentry-well table and, for the protected
// groundwater source, the E-well table, on portrait pages that each begin with the page
// header. A block starts a new page when its estimated height finds no room; a block taller
// than the room left breaks between its rows, and the next page begins with the page header
// and the interrupted table's title and head. One job; a failure shows the error's
// description, ", " and its number, and the job ends with the blocks printed so far.

#include "model/project.h"
#include "platform/gridtext.h"
#include "platform/printjob.h"
#include "runtime/vbarray.h"

#include <cstdint>

namespace strativa::TGWellsPage {

// marks: receptors down (row r, element r of the receptor table) and chemicals across
// (column c, chemical c) under a heading row and column; a cell whose text is "YES" is
// printed. receptorWellFlags(w) = 1 leaves well w, at a water-well receptor, out of the
// E wells.
void SendToPrinter(PrintJob& printer, const Project& project, const GridText& marks,
                   const VbArray<std::int32_t>& receptorWellFlags);

}  // namespace strativa::TGWellsPage
