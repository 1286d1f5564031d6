#include "plans/soilgasplanpage.h"

#include "model/project.h"
#include "model/sitedata.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "report/common/printtext.h"
#include "report/common/runsection.h"
#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace strativa::PrtSoilGasMonPlanSum {

namespace {

constexpr float kTopMargin = static_cast<float>(1.5 * 567);  // 850.5 twips
constexpr float kSiteTagMargin = static_cast<float>(0.5 * 567);
constexpr float kBottomMargin = 1440;
// Room the table's heading band and a few rows need below the comments; less starts the
// table on a new page.
constexpr float kTableRoom = 2500;

const QString& PageNumber()
{
    static const QString number = QStringLiteral("21");
    return number;
}

// One run of the section: the printer's state and the site it prints.
class SoilGasPlanPage {
public:
    SoilGasPlanPage(ReportSection& s, const SiteData& site) : s_(s), p_(s.P()), site_(site) {}

    void Print()
    {
        SetColumnPositions();
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        p_.DrawStyle = 0;
        p_.DrawWidth = 1;
        s_.n = 0;

        PrintComments();

        // The first band follows the comments; a continuation page starts at the top margin.
        const std::function<void()> heading = s_.StartBlock(
            150, kTableRoom, kTopMargin,
            [&] {
                PrintSummaryTableTitle();
                s_.RuleAcross(p_.CurrentY);  // the top rule of the page's first row
            },
            [&] { PrintPageNumber(); });
        // A row starts where its last line still starts above the limit.
        s_.RowLoop(
            site_.SoilGasMPSumRows.UBound(),
            [&](int r) { return static_cast<float>(RowLines(r).size() - 1) * p_.TextHeight(); }, heading,
            [&](int r) { PrintTableRows(r); }, [&] { PrintPageNumber(); });

        PrintPageNumber();
        s_.Printer().EndDoc();
    }

private:
    // Edges at 2, 8, 14 and 20 cm; centres at 5, 11 and 17 cm.
    void SetColumnPositions() { s_.SetColumns(2, {6, 6, 6}); }

    void SetBodyFont()
    {
        p_.SetFontName(QStringLiteral("Times New Roman"));
        p_.SetFontSize(10);
        p_.SetFontBold(false);
    }

    // The comments in a frame hanging from their band, continued under the same band on
    // every following page; an empty text leaves the band alone, without a frame.
    void PrintComments()
    {
        auto heading = [this] {
            p_.CurrentY = kTopMargin;
            PrintCommentsTitle();
        };
        const QString& text = site_.SoilGasMPJustificationText;
        if (text.isEmpty()) {
            heading();
            return;
        }
        SetBodyFont();  // the lines are wrapped in the font they are printed in
        s_.PrintBoxedText(text, heading, [this] { PrintPageNumber(); });
    }

    // A closed box across the table, one bold line high and 100 twips more: the title at
    // the left, the site tag ending 0.5 cm short of the right edge. Leaves Y on its bottom
    // rule, in the regular font.
    void PrintBand(const QString& title)
    {
        s_.PrintBand(s_.Left(), s_.Right(), 50, [&] {
            SetBodyFont();
            p_.SetFontBold(true);
            p_.CurrentX = s_.Left();
            p_.Print(title, false);
            s_.PrintRightAligned(s_.Right(), SiteTag(site_), kSiteTagMargin, true);
        });
        p_.SetFontBold(false);
    }

    void PrintCommentsTitle() { PrintBand(QStringLiteral("  Soil Gas Monitoring Plan Comments/Justification")); }

    // The band and the boxed column headings; leaves Y 20 twips below their bottom rule.
    void PrintSummaryTableTitle()
    {
        PrintBand(QStringLiteral("  Soil Gas Monitoring Plan Summary Table"));
        const float y2 = p_.CurrentY;
        p_.CurrentY += 20;
        s_.PrintCentred(1, QStringLiteral("Location"));
        s_.PrintCentred(2, QStringLiteral("Receptor"));
        s_.PrintCentred(3, QStringLiteral("Frequency"), true);
        p_.CurrentY += 20;
        const float y3 = p_.CurrentY;
        s_.RuleAcross(y3);
        s_.ColumnRules(y2, y3);
        p_.CurrentY = y3 + 20;
    }

    // The lines of a row. Each cell's text, trimmed, is one line however wide, across the
    // column rules if need be, unless centred on its column it would pass an edge of the
    // printable area: then it is wrapped within its column, 50 twips from either rule. A row
    // has as many lines as its longest cell, the shorter cells' ends empty.
    std::vector<std::array<QString, 3>> RowLines(int row)
    {
        const SoilGasMPRow& r = site_.SoilGasMPSumRows[row];
        const QString texts[] = {r.Location, r.Receptor, r.Frequency};
        std::vector<std::array<QString, 3>> lines(1);
        for (int c = 1; c <= 3; ++c) {
            QStringList cell(Trim(texts[c - 1]));
            if (p_.TextWidth(cell[0]) / 2 > std::min(s_.C(c), p_.ScaleWidth() - s_.C(c)))
                cell = WrapToPrintWidth(p_, cell[0], s_.X(c) - s_.X(c - 1) - 100);
            if (lines.size() < static_cast<std::size_t>(cell.size()))
                lines.resize(static_cast<std::size_t>(cell.size()));
            for (qsizetype i = 0; i < cell.size(); ++i)
                lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(c - 1)] = cell[i];
        }
        return lines;
    }

    // Each line's texts centred on their columns, never cut; the row draws its column rules
    // and its bottom rule and leaves Y on the latter.
    void PrintTableRows(int row)
    {
        const float y0 = p_.CurrentY;
        p_.CurrentY += 20;
        for (const std::array<QString, 3>& line : RowLines(row)) {
            s_.PrintCentred(1, line[0]);
            s_.PrintCentred(2, line[1]);
            s_.PrintCentred(3, line[2], true);
        }
        p_.CurrentY += 20;
        const float y1 = p_.CurrentY;
        s_.ColumnRules(y0, y1);
        s_.RuleAcross(y1);
        p_.CurrentY = y1;
    }

    // The label starts at the middle of the printable width, 720 twips above its foot.
    void PrintPageNumber() { s_.PrintLabel(s_.PageLabel(PageNumber()), p_.ScaleWidth() / 2, p_.ScaleHeight() - 720); }

    ReportSection& s_;
    Surface& p_;
    const SiteData& site_;
};

}  // namespace

void PrintSoilGasMonPlan(PrintJob& printer, const SiteData& site)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true,
               [&site](ReportSection& s) { SoilGasPlanPage(s, site).Print(); });
}

void PrintSoilGasMonPlan()
{
    PrintSoilGasMonPlan(PrinterDevice::Instance(), CurrentProject().site);
}

}  // namespace strativa::PrtSoilGasMonPlanSum
