/*
 * Shared helpers for the landscape sample data tables. PrintDataTableFrame draws a three-band
 * heading box (the title with the site tag, the group line, the column names) and the page label,
 * then leaves CurrentY under the box. PrintDataTable sets up the page, prints the first frame and
 * passes the rows to PrintGroupedRows, with the frame as the routine for each new page. The water
 * sample helpers give the column widths, the frame and one sample's cells. SetWaterSampleColumns
 * must run before WaterSampleFrame, because the frame reads the column positions.
 */
#include "report/tables/datatable.h"

#include "model/concentrationtext.h"
#include "model/samples.h"

namespace strativa::TablePage {

void PrintDataTableFrame(ReportSection& s, const DataTableFrame& frame, const QString& siteTag)
{
    Surface& p = s.P();
    HeadingBand title;
    title.font = [](Surface& f) {
        f.SetFontName(QStringLiteral("Times New Roman"));
        f.SetFontSize(11);
        f.SetFontBold(true);
    };
    title.padBefore = title.padAfter = kDataTablePad;
    // The title is one line that starts 250 twips inside the left edge.
    title.lines = {{{s.Left() + 250, frame.title + QStringLiteral(", ") + siteTag, Align::Left}}};

    HeadingBand groups;
    groups.font = [](Surface& f) {
        f.SetFontSize(8);
        f.SetFontBold(false);
    };
    groups.padBefore = groups.padAfter = kDataTablePad;
    groups.lines = {frame.line1};
    // The group band's rule spans only the columns the frame names, which are 2 to 12 for water
    // samples.
    groups.ruleFrom = frame.groupRuleFrom;
    groups.ruleTo = frame.groupRuleTo;

    HeadingBand names;
    names.padBefore = names.padAfter = kDataTablePad;
    names.lines = {frame.line2};

    // The box starts at kDataTableTop; the edge levels come from the frame, with one entry for
    // each column edge.
    const float bottom = PrintHeadingBox(s, kDataTableTop, {title, groups, names}, frame.edgeLevels);
    // The page label is centred between the margins, 250 twips below the bottom limit.
    s.PrintLabel(s.PageLabel(frame.pageNumber), (s.Left() + s.Right()) / 2, s.BottomLimit() + 250);
    p.CurrentY = bottom;
}

void PrintDataTable(ReportSection& s, const std::function<void()>& frame, const VbArray<LocationSampleList>& index,
                    int groupCount, const std::function<void(int sample)>& row)
{
    s.SetUp(Orientation::Landscape, kDataTableBottomMargin);
    // Rules and frames are drawn 3 wide for the whole table, and the width goes back to 1
    // afterwards so later drawing starts thin.
    s.P().DrawWidth = 3;
    s.n = 0;
    frame();
    PrintGroupedRows(s, index, groupCount, row, frame);
    s.P().DrawWidth = 1;
    s.Printer().EndDoc();
}

void SetWaterSampleColumns(ReportSection& s)
{
    // There are fifteen relative widths, one for each column from 1 to 15.
    s.SetColumns(1, {2, 1.7, 1.6, 1.6, 1.6, 1.6, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.1, 1.3});
}

DataTableFrame WaterSampleFrame(const ReportSection& s, const QString& title, const QString& pageNumber)
{
    DataTableFrame frame;
    frame.title = title;
    frame.pageNumber = pageNumber;
    frame.line1 = {{s.C(1), QStringLiteral("Boring/")},
                   {s.C(2), QStringLiteral("Date")},
                   {s.X(4), QStringLiteral("Elevations(ASL)")},
                   {s.X(8), QStringLiteral("Group 1")},
                   {s.X(11), QStringLiteral("Group 2")},
                   {s.C(14), QStringLiteral("FP")},
                   {s.C(15), QStringLiteral("FP")}};
    const char* names[] = {"Well #", "Sampled", "Ground", "TOC",    "TOS",   "SWL",  "B",       "T",
                           "E",      "X",       "TEH-D",  "TEH-WO", "Naph.", "Type", "Default?"};
    for (int i = 1; i <= 15; ++i)
        frame.line2.push_back({s.C(i), QString::fromLatin1(names[i - 1])});
    frame.groupRuleFrom = 2;
    frame.groupRuleTo = 12;
    // Sixteen levels give one for each edge of the fifteen columns, from the left edge of column 1
    // to the right edge of column 15.
    frame.edgeLevels = {0, 1, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 1, 0};
    return frame;
}

std::vector<Cell> WaterSampleCells(const GWSample& g, const std::function<bool(int k)>& struck)
{
    std::vector<Cell> cells = {
        {1, g.Label, Align::Left},          {2, g.DateText},
        {3, g.GroundSurfaceElevation.Text}, {4, g.TopOfCasingElevation.Text},
        {5, g.TopOfScreenElevation.Text},   {6, g.StaticWaterElevation.Text},
    };
    // Concentrations 1 to 7 fill columns 7 to 13 and are struck by their own index; free product
    // in column 14 uses index 8, and column 15 is never struck.
    for (int k = 1; k <= 7; ++k)
        cells.push_back({k + 6, PrtGwData::FormatConcentration(g.ConcText[k]), Align::Centre, struck(k)});
    cells.push_back({14, g.FreeProductText, Align::Centre, struck(8)});
    cells.push_back({15, g.UseFPDefaultsText});
    return cells;
}

}  // namespace strativa::TablePage
