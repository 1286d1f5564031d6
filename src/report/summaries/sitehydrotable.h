#pragma once
// What page 5 prints: the ruled table of hydraulic conductivity (K) and total dissolved
// solids (TDS) at the wells, with its three heading lines and its columns measured to
// their widest text, and the two justification sections, each a fixed instruction followed
// by the text the user typed.

#include "platform/textmetrics.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>
#include <cstdint>

namespace strativa::PrtSiteHydroBedrockType {

struct WellTable {
    // Rows 0 to 2 the heading lines, then one row per sample of the K and TDS table;
    // columns 0 (the label) to 6 (the static water elevation).
    VbArray2<QString> cells;
    // The x of every column's left rule; element 7 is the right rule of the last column.
    std::array<float, 8> columnX{};
    std::int32_t rowOffset = 2;
};

inline constexpr float kTableLeft = 800;
inline constexpr float kLabelLimit = 2000;  // a wider label is cut to below it

// The table from the K and TDS table (rows 1 to n, columns 0 to 6), measured in the
// printer's current font: each column as wide as its widest cell plus 300 twips; labels
// wider than 2,000 twips are cut from their end and their column is 2,050 plus 300 wide.
// Nothing keeps the table within the page.
WellTable BuildWellTable(const TextMetrics& printer, const VbArray2<QString>& ktdsTable);

// A justification section's headings, first page and continuation pages, and its fixed
// instruction.
struct JustificationSection {
    QString heading;
    QString continuedHeading;
    QString instruction;
};

const JustificationSection& DataJustification();
const JustificationSection& HydroJustification();

// The instruction, an empty paragraph and the user's text, which the empty paragraph
// separates from it as one empty line; with no text of the user's the empty paragraph is
// the last and is dropped.
QString JustificationText(const JustificationSection& section, const QString& stored);

}  // namespace strativa::PrtSiteHydroBedrockType
