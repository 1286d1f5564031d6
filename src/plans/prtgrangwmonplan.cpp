#include "plans/prtgrangwmonplan.h"

#include "model/sitetag.h"
#include "plans/granplan.h"
#include "plans/granplanrows.h"
#include "report/common/runsection.h"
#include "report/tables/tablepage.h"

#include <algorithm>

namespace strativa {

namespace {

using namespace TablePage;

const QString kTitle = QStringLiteral("Granular Bedrock, Groundwater Monitoring Plan");
const QString kPage = QStringLiteral("22");
constexpr float kTop = 800;            // where every page begins
constexpr float kBottomMargin = 1000;  // the bottom limit above the printable area's foot
constexpr float kPad = 30;             // between texts and rules
constexpr float kCellInset = 100;      // a cell's text from its left rule
constexpr float kCellCut = 150;        // a cell's text is narrower than its column less this

// The two heading lines of the seven columns.
const char* const kHeadings[GranPlanCol::Count][2] = {
    {"MW", "Label"},
    {"Most Recent", "Sample(ug/L)"},
    {"Receptor", "Type/Short/Description"},
    {"Chemical", "Risk"},
    {"Well", "Type"},
    {"Target", "Level(ug/L)"},
    {"Minimum", "Frequency"},
};

// One run of the section: the frame, the site and the page-bottom limit.
class GranPlanPage {
public:
    GranPlanPage(ReportSection& s, const SiteData& site) : s_(s), site_(site) {}

    // Column edges X0 = 1000 to X7 = 11500 twips.
    void SetColumnPositions()
    {
        // The frame takes centimetres; each edge comes out as the whole twip it is given in.
        constexpr double cm = 567.0;
        s_.SetColumns(1000 / cm, {2200 / cm, 1200 / cm, 3600 / cm, 800 / cm, 700 / cm, 1000 / cm, 1000 / cm});
    }

    static VbArray<GranPlanRow> BuildPrintTable(int c, const GranPlan& plan) { return GranPlanPrintTable(plan, c); }

    // Title line with the site tag, the rule under it and the page's label near the foot;
    // y ends under the rule.
    void PrintPageTitle(float& y)
    {
        Surface& p = s_.P();
        p.SetFontSize(12);
        p.CurrentY = y;
        p.CurrentX = s_.X(0);
        p.Print(kTitle + QStringLiteral("   ") + SiteTag(site_), true);
        p.CurrentY += kPad;
        const float r = p.CurrentY;
        s_.RuleAcross(r);
        p.SetFontSize(10);
        s_.PrintLabelCentred(s_.PageLabel(kPage), (s_.Left() + s_.Right()) / 2, s_.BottomLimit() + 250);
        p.CurrentY = r + kPad;
        y = p.CurrentY;
        p.SetFontSize(9);
    }

    // The column's name in capitals, then the boxed two-line headings; y ends at the box's
    // bottom rule.
    void PrintColumnHeadings(float& y, int c)
    {
        Surface& p = s_.P();
        p.CurrentY = y + kPad;
        p.CurrentX = s_.X(0);
        p.Print(GranPlanColumnName(c).toUpper(), true);
        p.CurrentY += kPad;
        std::vector<std::vector<Cell>> lines(2);
        for (int line = 0; line < 2; ++line)
            for (int i = 0; i < GranPlanCol::Count; ++i)
                lines[line].push_back(
                    {i + 1, QString::fromLatin1(kHeadings[i][line]), Align::At, false, 0, HeadingX(i)});
        y = PrintBox(s_, lines, {kPad, kPad, kPad}, Rules::AroundLines, LineEnd::LastCell, {kCellInset});
    }

    // Both heading lines of column i start where the cells' texts start, unless a line would
    // then come nearer the right rule than a cell's text may: they move left to keep that
    // gap, no further than the wider line centred in the column.
    float HeadingX(int i) const
    {
        const float left = s_.X(i), right = s_.X(i + 1);
        float x = left + kCellInset;
        for (const char* heading : kHeadings[i]) {
            const float width = s_.P().TextWidth(QString::fromLatin1(heading));
            const float keepRight = right - (kCellCut - kCellInset) - width;
            const float centred = left + (right - left - width) / 2;
            x = std::min(x, std::max(keepRight, centred));
        }
        return x;
    }

    // Row k boxed, each text cut at its end to stay 150 twips narrower than its column.
    void PrintTableRows(float& y, int k, const VbArray<GranPlanRow>& table)
    {
        std::vector<Cell> cells;
        for (int i = 0; i < GranPlanCol::Count; ++i)
            cells.push_back(
                {i + 1, table[k][static_cast<std::size_t>(i)], Align::Left, false, s_.X(i + 1) - s_.X(i) - 150});
        s_.P().CurrentY = y;
        y = PrintRow(s_, cells, kPad, LineEnd::LastCell, {kCellInset}, Rules::AroundLines);
    }

    // The next page from its top, with its title.
    void NewPage(float& y)
    {
        s_.BreakPage();
        StartPage(y);
    }
    void StartPage(float& y)
    {
        y = kTop;
        PrintPageTitle(y);
    }

    // The room a table's name and headings need, taken as single, passes the limit.
    bool HeadingsPastBottom(float y) const
    {
        const double needed = 5.0 * static_cast<double>(s_.P().TextHeight(QStringLiteral("by"))) + y + 100.0;
        return s_.PastBottom(static_cast<float>(needed));
    }

private:
    ReportSection& s_;
    const SiteData& site_;
};

}  // namespace

void PrtGranGWMonPlan::PrintGranGWMonPlan(PrintJob& printer, Project& project, const VbArray<std::int32_t>& selection)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false, [&](ReportSection& s) {
        s.SetUp(Orientation::Portrait, kBottomMargin);
        s.P().SetFontName(QStringLiteral("Times New Roman"));
        s.P().SetFontSize(9);
        s.n = 0;
        GranPlanPage page(s, project.site);
        page.SetColumnPositions();

        GranPlan plan;
        ModGranGWMonPlan::BuildGranGWMonPlan(project, plan);

        float y = kTop;
        page.PrintPageTitle(y);
        for (int c = 0; c <= kGranPlanLastColumn; ++c) {
            if (selection[c] != 1) continue;
            const VbArray<GranPlanRow> table = GranPlanPage::BuildPrintTable(c, plan);
            if (page.HeadingsPastBottom(y)) page.NewPage(y);
            page.PrintColumnHeadings(y, c);
            const int m = table.UBound();
            for (int k = 1; k <= m; ++k) {
                page.PrintTableRows(y, k, table);
                // No break after the last row: the next table's heading test takes over.
                s.BreakAfterRow(
                    k == m, [&] { return s.PastBottom(y); },
                    [&] {
                        page.StartPage(y);
                        page.PrintColumnHeadings(y, c);
                    });
            }
        }
        s.Printer().EndDoc();
    });
}

}  // namespace strativa
