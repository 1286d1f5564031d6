#include "plans/tgwellspage.h"

#include "evaluation/classcodes.h"
#include "evaluation/receptorwells.h"
#include "model/constants.h"
#include "model/sitetag.h"
#include "plans/wellroletables.h"
#include "report/common/runsection.h"
#include "report/tables/tablepage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace strativa::TGWellsPage {

namespace {

using namespace TablePage;
using WellRoleTables::PositiveLevelText;

const QString kTitle = QStringLiteral("GRANULAR BEDROCK, GW INGESTION, GW TO PWL, GW TO SWB, MONITORING WELLS");
const QString kYes = QStringLiteral("YES");
const QString kMarker = QStringLiteral(">>");
constexpr float kHeaderTop = 700;      // the page header's first line
constexpr float kBottomMargin = 700;   // the page's limit above the foot of the printable area
constexpr float kVersionRight = 1000;  // the version line ends this far before the printable width
constexpr float kBlockGap = 50;        // below the receptor heading and below every table
constexpr float kMarkerGap = 50;       // between the marker and the heading's box
constexpr float kFitMargin = 150;      // the receptor text stays this much narrower than its cell
constexpr float kTableFontSize = 10;   // every table head sets it, and it stays

// The two lines of a table's column head.
using HeadLines = std::array<std::vector<QString>, 2>;

template <std::size_t N>
std::vector<Cell> Centred(const std::array<QString, N>& texts)
{
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < N; ++i)
        cells.push_back({static_cast<int>(i) + 1, texts[i]});
    return cells;
}

std::vector<Cell> Centred(const std::vector<QString>& texts)
{
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < texts.size(); ++i)
        cells.push_back({static_cast<int>(i) + 1, texts[i]});
    return cells;
}

// One print run: the layout of the tables, the page and the data the blocks read. y is the
// position a routine starts at and, on return, the bottom of what it printed; it moves with
// CurrentY.
class PrintRun {
public:
    PrintRun(ReportSection& s, const Project& project, const VbArray<std::int32_t>& receptorWellFlags)
        : s_(s),
          p_(s.P()),
          project_(project),
          table_(project.results.GWIReceptorTable),
          derived_(project.derived),
          receptorWellFlags_(receptorWellFlags)
    {
        SetPrtColumnSpacing();
    }

    void Run(const GridText& marks)
    {
        const int rows = marks.Rows() - 1, columns = marks.Cols() - 1;
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        p_.SetFontName(QStringLiteral("Times New Roman"));
        p_.SetFontSize(11);
        const float rowHeight = GetOneRowHeight();
        float y = 0;
        PrtPageHeader(y);
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= rows; ++r)
                if (marks.TextMatrix(r, c) == kYes) PrintBlock(y, r, c, rowHeight);
        s_.Printer().EndDoc();
    }

private:
    // Column edges 1000 + 1500 i, i = 0 to 9; the frame centres cells between them.
    void SetPrtColumnSpacing()
    {
        for (int i = 0; i <= 9; ++i)
            WellColumnX[i] = 1000.0f + 1500.0f * static_cast<float>(i);
    }

    // The table columns between the edges given, in order.
    void UseEdges(const std::vector<int>& edges)
    {
        std::vector<float> widths;
        for (std::size_t i = 1; i < edges.size(); ++i)
            widths.push_back(WellColumnX[edges[i]] - WellColumnX[edges[i - 1]]);
        s_.SetColumnsTwips(WellColumnX[edges.front()], widths);
    }
    void UseEdges(int last)
    {
        std::vector<int> edges;
        for (int i = 0; i <= last; ++i)
            edges.push_back(i);
        UseEdges(edges);
    }

    // A blank and the line's end.
    void LineEnd() { p_.Print(QStringLiteral(" "), true); }

    // One text line of the font at 11 points (the run's size until the first table head),
    // with the gaps above and below it.
    float GetOneRowHeight()
    {
        constexpr float start = 1000;
        p_.CurrentY = start;
        p_.CurrentY += WellRowGap;
        LineEnd();
        p_.CurrentY += WellRowGap;
        return p_.CurrentY - start;
    }

    void PrtPageHeader(float& y)
    {
        p_.CurrentY = kHeaderTop;
        s_.PrintRightAligned(p_.ScaleWidth() - kVersionRight, SiteTag(project_.site));
        LineEnd();
        p_.CurrentY += WellRowGap;
        p_.CurrentX = WellColumnX[0];
        p_.Print(kTitle, false);
        LineEnd();
        p_.CurrentY += 2 * WellRowGap;
        y = p_.CurrentY;
    }

    // The receptor, the chemical and the class in one box, the marker left of it; in the
    // font the run is at.
    void PrtReceptorHeader(float& y, int receptor, int chem)
    {
        UseEdges({0, 3, 4, 5});
        p_.CurrentY = y + WellRowGap;
        p_.CurrentX = WellColumnX[0] - p_.TextWidth(kMarker) - kMarkerGap;
        p_.Print(kMarker, false);
        const std::vector<Cell> cells = {
            {1, WellRoleTables::ReceptorText(table_[receptor], QStringLiteral(" / ")), Align::Left, false,
             WellColumnX[3] - WellColumnX[0] - kFitMargin},
            {2, Consts().ChemNames[chem], Align::Left},
            {3, QStringLiteral("Risk: ") + project_.results.GWIRecClassText(receptor, chem), Align::Left},
        };
        p_.CurrentY = y;
        y = PrintRow(s_, cells, WellRowGap, LineEnd::Blank, {WellTextIndent}, Rules::AroundLines);
    }

    void PrtTWellHeader(float& y, int receptor, int chem)
    {
        PrintHead(
            y, 5, QStringLiteral("T Wells"),
            QStringLiteral("T Well Target Level (ug/L): ") + WellRoleTables::TWellLevelText(table_[receptor], chem),
            {{{QStringLiteral("Well"), QStringLiteral("Most Recent"), QStringLiteral("3 Samples"),
               QStringLiteral("Steady &"), QStringLiteral("Ever Above")},
              {QStringLiteral("Label"), QStringLiteral("Sample (ug/L)"), QStringLiteral("@ 6 months"),
               QStringLiteral("Declining"), QStringLiteral("Non-Detect")}}},
            5, WellRowGap);
    }

    void PrtTWellInfo(float& y, int chem, int well)
    {
        UseEdges(5);
        p_.CurrentY = y;
        y = PrintRow(s_, Centred(WellRoleTables::TWellCells(derived_, chem, well)), WellRowGap, LineEnd::Blank, {},
                     Rules::AroundLines);
    }

    void PrtGWellHeader(float& y, int receptor, int chem)
    {
        const bool span = ReceptorWells::UsesSpanTest(table_[receptor].TypeCode);
        PrintHead(y, 4, QStringLiteral("G/Sentry Wells"),
                  QStringLiteral("G/Sentry Well Target Level (ug/L): ") +
                      PositiveLevelText(table_[receptor].TargetLevels[chem]),
                  {{{QStringLiteral("Well"), QStringLiteral("Most Recent"), QStringLiteral("3 Samples"),
                     span ? QStringLiteral("3 Samples @") : QStringLiteral("Steady &")},
                    {QStringLiteral("Label"), QStringLiteral("Sample (ug/L)"), QStringLiteral("@ 6 months"),
                     span ? QStringLiteral("6 months <=TL") : QStringLiteral("Declining")}}},
                  4, 0);
    }

    void PrtGWellInfo(float& y, int receptor, int chem, int well)
    {
        UseEdges(4);
        p_.CurrentY = y;
        y = PrintRow(s_, Centred(WellRoleTables::GWellCells(table_, derived_, receptor, chem, well)), WellRowGap,
                     LineEnd::Blank, {}, Rules::AroundLines);
    }

    void PrtEWellHeader(float& y, int receptor, int chem)
    {
        PrintHead(
            y, 4, QStringLiteral("E Wells"),
            QStringLiteral("E Well Target Level (ug/L): ") + PositiveLevelText(table_[receptor].TargetLevels[chem]),
            {{{QStringLiteral("Well"), QStringLiteral("Most Recent")},
              {QStringLiteral("Label"), QStringLiteral("Sample (ug/L)")}}},
            2, 0);
    }

    void PrtEWellInfo(float& y, int chem, int well)
    {
        UseEdges(2);
        p_.CurrentY = y;
        y = PrintRow(s_, Centred(WellRoleTables::EWellCells(derived_, chem, well)), WellRowGap, LineEnd::Blank, {},
                     Rules::AroundLines);
    }

    // A table's head at the table font: the title box from edge 0 to titleEdge, then the two
    // head lines (headGap apart) in a box from edge 0 to headEdge, ruled at every edge.
    void PrintHead(float& y, int titleEdge, const QString& role, const QString& title, const HeadLines& lines,
                   int headEdge, float headGap)
    {
        p_.SetFontSize(kTableFontSize);
        p_.SetFontBold(false);
        p_.CurrentY = y;
        const float y1 = s_.PrintBand(WellColumnX[0], WellColumnX[titleEdge], WellRowGap, [&] {
            p_.CurrentX = WellColumnX[0] + WellTextIndent;
            p_.Print(role, false);
            p_.CurrentX = WellColumnX[1] + WellTextIndent;
            p_.Print(title, false);
            LineEnd();
        });
        UseEdges(headEdge);
        p_.CurrentY = y1 + WellRowGap;
        PrintCells(s_, Centred(lines[0]), LineEnd::Blank);
        p_.CurrentY += headGap;
        PrintCells(s_, Centred(lines[1]), LineEnd::Blank);
        p_.CurrentY += WellRowGap;
        y = p_.CurrentY;
        s_.RuleAcross(y);
        s_.ColumnRules(y1, y);
        p_.CurrentY = y;
    }

    // The line height of the table font, whatever the font is now.
    float TableLineHeight()
    {
        const FontSpec font = p_.Font();
        p_.SetFontSize(kTableFontSize);
        p_.SetFontBold(false);
        const float h = p_.TextHeight();
        p_.SetFont(font);
        return h;
    }

    // The height of a head: three lines, four gaps and the gap between its two head lines.
    float HeadRoom(float headGap) { return 3 * TableLineHeight() + 4 * WellRowGap + headGap; }

    void NewPage(float& y)
    {
        s_.BreakPage();
        PrtPageHeader(y);
    }

    // The head and the rows of one table, a row per well of the list or one "NONE" row. A
    // table whose head and first row find no room begins on a new page; a row that finds no
    // room moves to a new page under the page header and the table's head.
    void PrintTable(float& y, const VbArray<std::int32_t>& wells, int count, float headRoom,
                    const std::function<void(float&)>& head, const std::function<void(float&, int)>& row)
    {
        if (s_.PastBottom(y + headRoom + TableLineHeight() + 2 * WellRowGap)) NewPage(y);
        bool continued = false;
        s_.RowLoop(
            std::max(count, 1), [this](int) { return p_.TextHeight() + 2 * WellRowGap; },
            [&] {
                if (continued) PrtPageHeader(y);
                continued = true;
                head(y);
            },
            [&](int i) { row(y, count == 0 ? 0 : wells[i]); });
    }

    void PrintBlock(float& y, int r, int c, float rowHeight)
    {
        VbArray<std::int32_t> tWells, gWells, eWells;
        const int nT = ReceptorWells::GetNumTWells(table_, derived_, r, c, tWells);
        const int nG = ReceptorWells::GetNumGWells(table_, derived_, r, c, gWells);
        const bool pgws = table_[r].TypeCode == ReceptorType::PGWS;
        const int nE = pgws ? ReceptorWells::GetNumEWells(table_, derived_, r, c, receptorWellFlags_, eWells) : 0;
        const int estimate = WellRoleTables::BlockEstimate(nT, nG, pgws, nE);
        if (WellRoleTables::BlockStartsNewPage(y, rowHeight, estimate, s_.BottomLimit())) NewPage(y);

        PrtReceptorHeader(y, r, c);
        y += kBlockGap;
        PrintTable(
            y, tWells, nT, HeadRoom(WellRowGap), [&](float& top) { PrtTWellHeader(top, r, c); },
            [&](float& top, int w) { PrtTWellInfo(top, c, w); });
        y += kBlockGap;
        PrintTable(
            y, gWells, nG, HeadRoom(0), [&](float& top) { PrtGWellHeader(top, r, c); },
            [&](float& top, int w) { PrtGWellInfo(top, r, c, w); });
        y += kBlockGap;
        if (!pgws) return;
        PrintTable(
            y, eWells, nE, HeadRoom(0), [&](float& top) { PrtEWellHeader(top, r, c); },
            [&](float& top, int w) { PrtEWellInfo(top, c, w); });
        y += kBlockGap;
    }

    ReportSection& s_;
    Surface& p_;
    const Project& project_;
    const VbArray<GWIReceptorRecord>& table_;
    const DerivedData& derived_;
    const VbArray<std::int32_t>& receptorWellFlags_;
    VbArray<float> WellColumnX{12};
    const float WellRowGap = 10;
    const float WellTextIndent = 50;
};

}  // namespace

void SendToPrinter(PrintJob& printer, const Project& project, const GridText& marks,
                   const VbArray<std::int32_t>& receptorWellFlags)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, true,
               [&](ReportSection& s) { PrintRun(s, project, receptorWellFlags).Run(marks); });
}

}  // namespace strativa::TGWellsPage
