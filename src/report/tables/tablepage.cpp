/*
 * Draws the ruled tables of the report on a ReportSection's surface, with the surface's CurrentX
 * and CurrentY as the one cursor every function moves. PrintHeadingBox lays its bands out
 * downward, records the Y under each band, and only then draws the rules and verticals from those
 * recorded levels. PrintCells places one line of cells, PrintBox stacks such lines and rules the
 * box, and PrintRow is a box of one line. PrintGroupedRows walks the groups of a location index,
 * calls the caller's row printer for each sample and lets the section break the page after each
 * row, with PastBreak as the test.
 */
#include "report/tables/tablepage.h"

#include "processing/deriveddata.h"
#include "report/common/printtext.h"
#include "runtime/rounding.h"

namespace strativa::TablePage {

namespace {

// Left and At both start at x; Centre subtracts half the text width and Right the whole width, so
// x is the text's centre or its right end. endLine is passed to Print to end the line after this
// text.
void PrintHeadingText(Surface& p, const HeadingText& t, bool endLine)
{
    switch (t.align) {
        case Align::Left:
        case Align::At:
            p.CurrentX = t.x;
            break;
        case Align::Centre:
            p.CurrentX = t.x - p.TextWidth(t.text) / 2;
            break;
        case Align::Right:
            p.CurrentX = t.x - p.TextWidth(t.text);
            break;
    }
    p.Print(t.text, endLine);
}

}  // namespace

float PrintHeadingBox(ReportSection& s, float top, const std::vector<HeadingBand>& bands,
                      const std::vector<int>& edgeLevels)
{
    Surface& p = s.P();
    // levels[0] is the top; after band b its bottom Y is pushed, so levels holds one entry more
    // than there are bands, and edgeLevels indexes into it.
    std::vector<float> levels{top};
    p.CurrentY = top;
    for (const HeadingBand& band : bands) {
        if (band.font) band.font(p);
        p.CurrentY += band.padBefore;
        for (std::size_t l = 0; l < band.lines.size(); ++l) {
            if (l > 0) p.CurrentY += band.lineGap;
            const std::vector<HeadingText>& line = band.lines[l];
            for (std::size_t i = 0; i < line.size(); ++i)
                PrintHeadingText(p, line[i], i + 1 == line.size());
            // A line with no texts still moves down by one printed line.
            if (line.empty()) p.Print();
        }
        p.CurrentY += band.padAfter;
        levels.push_back(p.CurrentY);
    }
    const float bottom = levels.back();
    // The rules across, the top one first; the bottom rule closes the box after the verticals.
    s.RuleAcross(top);
    // The last band gets no rule here: its level is the bottom, which RuleAcross closes after the
    // verticals. ruleTo below 0 means the last edge, s.Columns().
    for (std::size_t b = 0; b + 1 < bands.size(); ++b) {
        const HeadingBand& band = bands[b];
        const int to = band.ruleTo < 0 ? s.Columns() : band.ruleTo;
        p.Line(s.X(band.ruleFrom), levels[b + 1], s.X(to), levels[b + 1]);
    }
    for (int i = 0; i <= s.Columns(); ++i) {
        // Edges past the end of edgeLevels start at level 0, the top rule; levels.at throws for a
        // level above the band count. Example: two bands and edgeLevels {0, 1, 0}: edge 1 starts
        // under the first band, so that band's texts may run across it.
        const int level = i < static_cast<int>(edgeLevels.size()) ? edgeLevels[static_cast<std::size_t>(i)] : 0;
        p.Line(s.X(i), levels.at(static_cast<std::size_t>(level)), s.X(i), bottom);
    }
    s.RuleAcross(bottom);
    p.CurrentY = bottom;
    return bottom;
}

void PrintCells(ReportSection& s, const std::vector<Cell>& cells, LineEnd end, const CellPlacement& place)
{
    Surface& p = s.P();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const QString text =
            cell.fitWidth > 0 ? PrtSLT2ReceptorSummary::FitTextToPrintWidth(p, cell.text, cell.fitWidth) : cell.text;
        // Strikethrough is reset before every cell so a struck cell never carries over to the next
        // one.
        p.SetFontStrikethru(false);
        if (cell.struck) p.SetFontStrikethru(true);
        switch (cell.align) {
            case Align::Left:
                // Example: column 2 whose left edge s.X(1) is 1000 with the default leftPad 25
                // starts its text at 1025; a Right cell ends rightMargin short of s.X(column).
                p.CurrentX = s.X(cell.column - 1) + place.leftPad;
                break;
            case Align::Centre:
                p.CurrentX = s.C(cell.column) - p.TextWidth(text) / 2;
                break;
            case Align::Right:
                p.CurrentX = s.X(cell.column) - p.TextWidth(text) - place.rightMargin;
                break;
            case Align::At:
                p.CurrentX = cell.x;
                break;
        }
        // Only the final cell of a LastCell line ends the line; with None the cursor stays on it
        // for further text, and Blank ends it with a printed space afterwards.
        p.Print(text, end == LineEnd::LastCell && i + 1 == cells.size());
    }
    p.SetFontStrikethru(false);
    if (end == LineEnd::Blank) p.Print(QStringLiteral(" "), true);
}

float PrintBox(ReportSection& s, std::span<const std::vector<Cell>> lines, const BoxPads& pads, Rules rules,
               LineEnd end, const CellPlacement& place)
{
    Surface& p = s.P();
    const float top = p.CurrentY;
    // Both orders draw the same rules across the top and bottom and the same column rules; only
    // the drawing order differs.
    if (rules == Rules::AroundLines) s.RuleAcross(top);
    p.CurrentY = top + pads.before;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) p.CurrentY += pads.between;
        PrintCells(s, lines[l], end, place);
    }
    p.CurrentY += pads.after;
    const float bottom = p.CurrentY;
    if (rules == Rules::AroundLines) {
        s.RuleAcross(bottom);
        s.ColumnRules(top, bottom);
    } else {
        s.RuleAcross(top);
        s.ColumnRules(top, bottom);
        s.RuleAcross(bottom);
    }
    p.CurrentY = bottom;
    return bottom;
}

float PrintRow(ReportSection& s, const std::vector<Cell>& cells, float pad, LineEnd end, const CellPlacement& place,
               Rules rules)
{
    // With a single line the between pad is never used, so pad sits above and below it.
    return PrintBox(s, {&cells, 1}, {pad, 0, pad}, rules, end, place);
}

bool PastBreak(ReportSection& s)
{
    // CInt rounds half to even: CurrentY 14500.5 becomes 14500 and 14501.5 becomes 14502; the test
    // then passes that value plus 100 to PastBottom.
    return s.PastBottom(static_cast<float>(CInt(s.P().CurrentY) + 100));
}

void PrintGroupedRows(ReportSection& s, const VbArray<LocationSampleList>& index, int groupCount,
                      const std::function<void(int sample)>& row, const std::function<void()>& heading)
{
    // The rows are totalled first so that the table's very last row can be told apart from a
    // group's last row; groups and samples are indexed from 1.
    int rows = 0;
    for (int g = 1; g <= groupCount; ++g)
        rows += index[g].Count;
    int printed = 0;
    for (int g = 1; g <= groupCount; ++g) {
        const LocationSampleList& group = index[g];
        for (int j = 1; j <= group.Count; ++j) {
            row(group.SampleIndex[j]);
            ++printed;
            s.BreakAfterRow(
                printed == rows, [&s] { return PastBreak(s); }, heading);
        }
        // The gap follows every group, the last one and any group with no samples included.
        s.P().CurrentY += kGroupGap;
    }
}

}  // namespace strativa::TablePage
