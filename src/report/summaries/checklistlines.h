#pragma once
// What the report checklist lists: its 57 lines (section headings and document lines with
// their box, software mark, reference number and page), the ruled table of the pathway
// maps with the chemicals a map does not cover dashed out, and the dot leader that runs
// from a line's text to its page. The content is fixed: no site data reaches it.

#include "platform/textmetrics.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa::PrtBedRockCheckList {

// One printed line outside the maps table.
struct ChecklistLine {
    std::int32_t HasBox = 0;        // 1: the line begins with the box "[   ]"
    std::int32_t SoftwareMark = 0;  // 1: " (SW)" in italics before the text
    QString Text;                   // a line with a box carries one blank in front
    QString PageRef;                // right-aligned after a dot leader; empty: neither
    std::int32_t Bold = 0;          // 1: everything after the box is bold
    std::int32_t Indented = 0;      // 1: the line starts 300 twips further right
    float SpaceAfter = 0;           // twips below the line
    float SpaceBefore = 0;          // twips above the line
    std::int32_t RefNumber = 0;     // > 0: " 13." before the mark and the text
    bool operator==(const ChecklistLine&) const = default;
};

// The lines 1 to 57 (element 0 unused). Page 1 holds lines 1 to 24, the maps table and
// lines 25 to 34; page 2 the rest.
VbArray<ChecklistLine> BuildChecklistLines();
inline constexpr int kLastLineOfFirstPage = 34;
inline constexpr int kLastLineBeforeMaps = 24;

// The run of full stops that fills width on the printer: empty for a width of 0 or less,
// otherwise one full stop and as many more as keep the run within the width.
QString MakeDotLeader(const TextMetrics& printer, float width);

// The maps table: rows 0 (the headings) to 8 (the maps) by columns 0 (the map) to 6
// (Benzene to TEH-Waste Oil); the dashed cells hold dash, the others their text or nothing.
inline constexpr int kMapRows = 8;
inline constexpr int kMapColumns = 6;
VbArray2<QString> MapsChecklistCells(const QString& dash);
// The texts the table's columns are measured by, and the run of hyphens the dash is cut from.
QString WidestMapText();
QString WidestChemicalText();
QString DashRun();

}  // namespace strativa::PrtBedRockCheckList
