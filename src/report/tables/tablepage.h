#pragma once
// The pieces every ruled data table of the report is built from, on the section frame: a
// boxed column heading of bands with spanning texts and rules, one line of cells placed
// left, centred or right in their columns (each cell may be cut to a width or struck
// through), the box of such lines with its rules in the order a page draws them, the boxed
// row, the break test of the data tables and the rows of a table grouped by well or
// location.

#include "report/common/reportsection.h"
#include "runtime/vbarray.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace strativa {

struct LocationSampleList;

namespace TablePage {

enum class Align {
    Left,    // starts at the column's left edge plus the padding
    Centre,  // centred on the column's centre
    Right,   // ends the margin left of the column's right edge
    At,      // starts at the cell's own x (a line's texts that keep a gap of their own)
};

// One text of a heading line. Centre: centred on x; Left: starts at x; Right: ends at x.
struct HeadingText {
    float x = 0;
    QString text;
    Align align = Align::Centre;
};

// A band of the heading box: padBefore below the rule above it, its lines (lineGap apart),
// padAfter, then the rule under it from edge ruleFrom to edge ruleTo (-1: the last edge).
// font, when given, sets the font of the band's lines.
struct HeadingBand {
    std::function<void(Surface&)> font;
    float padBefore = 0, lineGap = 0, padAfter = 0;
    std::vector<std::vector<HeadingText>> lines;
    int ruleFrom = 0, ruleTo = -1;
};

// A heading box from top: the rule across at top, the bands one under the other, and a
// vertical at every edge i from level edgeLevels[i] (0 the top rule, b the rule under band
// b) down to the box's bottom. Returns the bottom, where CurrentY is left.
float PrintHeadingBox(ReportSection& s, float top, const std::vector<HeadingBand>& bands,
                      const std::vector<int>& edgeLevels);

// One cell of a printed line: the text goes into column `column` (between edges column - 1
// and column). fitWidth > 0 cuts the text at its end until it is narrower than that.
struct Cell {
    int column = 1;
    QString text;
    Align align = Align::Centre;
    bool struck = false;
    float fitWidth = 0;
    float x = 0;  // where an At cell starts
};

// How a line of cells ends: with its last cell, with one blank printed after the cells,
// or not at all (more text follows on the line).
enum class LineEnd { LastCell, Blank, None };

struct CellPlacement {
    float leftPad = 25;      // Left cells start this far right of their left edge
    float rightMargin = 50;  // Right cells end this far left of their right edge
};

// The cells of one line at CurrentY, in order, each staying on the line. Strikethrough is
// off before every cell and on for a struck one; it is off again after the line.
void PrintCells(ReportSection& s, const std::vector<Cell>& cells, LineEnd end, const CellPlacement& place = {});

// The order a box draws its rules in. AfterLines (the data tables): the lines, then the
// rule across at the top, the verticals at every edge and the rule across at the bottom.
// AroundLines (the plan pages): the rule across at the top, the lines, then the rule across
// at the bottom and the verticals.
enum class Rules { AfterLines, AroundLines };

// The room in a box: below its top rule, between two lines, above its bottom rule.
struct BoxPads {
    float before = 0, between = 0, after = 0;
};

// A box of lines of cells from CurrentY, its top; each line ends as `end` says. Returns the
// bottom, where CurrentY is left.
float PrintBox(ReportSection& s, std::span<const std::vector<Cell>> lines, const BoxPads& pads, Rules rules,
               LineEnd end = LineEnd::LastCell, const CellPlacement& place = {});

// A boxed row of one line of cells, pad above and below the line.
float PrintRow(ReportSection& s, const std::vector<Cell>& cells, float pad, LineEnd end = LineEnd::LastCell,
               const CellPlacement& place = {}, Rules rules = Rules::AfterLines);

// The break test of the data tables: CurrentY rounded half to even as a 16-bit integer,
// plus 100, strictly greater than the bottom limit.
bool PastBreak(ReportSection& s);

// The gap between two groups' blocks of rows.
inline constexpr float kGroupGap = 60;

// The rows of a table grouped by well or location: groups 1 to groupCount of index, each
// group's samples in the order the list holds, then the gap. After every row but the
// table's last, the break test: a new page (n one more) with its heading. The table's
// last row makes no test, so no page holds the heading alone.
void PrintGroupedRows(ReportSection& s, const VbArray<LocationSampleList>& index, int groupCount,
                      const std::function<void(int sample)>& row, const std::function<void()>& heading);

}  // namespace TablePage

}  // namespace strativa
