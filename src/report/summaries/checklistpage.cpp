#include "report/summaries/checklistpage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "report/common/printtext.h"
#include "report/common/runsection.h"
#include "report/summaries/checklistlines.h"
#include "report/tables/tablepage.h"
#include "runtime/rounding.h"

namespace strativa::PrtBedRockCheckList {

namespace {

constexpr float kMargin = 800;   // twips, left and right
constexpr float kPageTop = 800;  // where each page's title block begins
const QString kTitle = QStringLiteral("TIER 2 REPORT: BEDROCK CHECKLIST");

// One run: the margins and lines it sets first, and the routines that print from them. Each
// routine takes the running y as the top of what it prints and hands back the y below it.
class Section {
public:
    Section(ReportSection& s, const SiteData& site) : s_(s), p_(s.P()), site_(site) {}

    void Run()
    {
        s_.SetUp(Orientation::Portrait, 0);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(10);
        ChecklistLeft_ = kMargin;
        ChecklistRight_ = p_.ScaleWidth() - kMargin;
        ChecklistLines_ = BuildChecklistLines();
        const int n = ChecklistLines_.UBound();

        float y = kPageTop;
        PrintChecklistTitle(y, 0);
        for (int i = 1; i <= kLastLineBeforeMaps; ++i)
            PrintChecklistLine(y, i);
        PrintMapsChecklist(y);
        for (int i = kLastLineBeforeMaps + 1; i <= kLastLineOfFirstPage; ++i)
            PrintChecklistLine(y, i);
        s_.BreakPage();

        y = kPageTop;
        PrintChecklistTitle(y, 1);
        for (int i = kLastLineOfFirstPage + 1; i <= n; ++i)
            PrintChecklistLine(y, i);
        s_.Printer().EndDoc();
    }

private:
    // The site line at the right margin, the title centred between the margins (on the
    // second page followed by "(Continued)", which the centring ignores) and the legend.
    void PrintChecklistTitle(float& y, std::int32_t continued)
    {
        p_.CurrentY = y;
        const std::int16_t size = CInt(p_.Font().size);
        p_.SetFontSize(10);
        s_.PrintRightAligned(ChecklistRight_, SiteTag(site_), 0, true);
        p_.CurrentY += 50;
        p_.SetFontSize(14);
        p_.SetFontBold(true);
        s_.PrintCentredAt((ChecklistLeft_ + ChecklistRight_) / 2, kTitle);
        p_.SetFontBold(false);
        if (continued == 1) {
            p_.CurrentX += 50;
            p_.Print(QStringLiteral("(Continued)"), false);
        }
        p_.Print();
        p_.SetFontSize(size);

        const QString software = QStringLiteral("Printed from the software, ");
        const QString form = QStringLiteral("(*) Printed from VEWB, Varn Tier 2 Report Form-MS Word Files");
        const QString mark = QStringLiteral("(SW) ");
        p_.CurrentX = (ChecklistLeft_ + ChecklistRight_) / 2 - p_.TextWidth(mark + software + form) / 2;
        p_.SetFontItalic(true);
        p_.Print(mark, false);
        p_.SetFontItalic(false);
        p_.Print(software, false);
        p_.Print(form, true);
        p_.Print();
        p_.CurrentY += 100;
        y = p_.CurrentY;
    }

    void PrintChecklistLine(float& y, int index)
    {
        const ChecklistLine& line = ChecklistLines_[index];
        p_.CurrentY = y + line.SpaceBefore;
        y = p_.CurrentY;
        p_.CurrentX = ChecklistLeft_;
        if (line.Indented == 1) p_.CurrentX += 300;
        if (line.HasBox == 1) {
            float x = p_.CurrentX;
            PrintCheckBox(y, x);
        }
        p_.SetFontBold(false);
        if (line.Bold == 1) p_.SetFontBold(true);
        if (line.RefNumber > 0) p_.Print(QStringLiteral(" %1.").arg(line.RefNumber), false);
        if (line.SoftwareMark == 1) {
            p_.SetFontItalic(true);
            p_.Print(QStringLiteral(" (SW)"), false);
            p_.SetFontItalic(false);
        }
        p_.Print(line.Text, false);
        if (!line.PageRef.isEmpty()) {
            const float limit = ChecklistRight_ - p_.TextWidth(line.PageRef) - 50;
            const float start = p_.CurrentX + 50;
            const QString leader = MakeDotLeader(p_, limit - start);
            p_.CurrentX += 50;
            p_.Print(leader, false);
            p_.CurrentX = ChecklistRight_ - p_.TextWidth(line.PageRef);
            p_.Print(line.PageRef, false);
        }
        p_.Print();
        p_.CurrentY += line.SpaceAfter;
        y = p_.CurrentY;
        p_.SetFontBold(false);
    }

    // The empty box at (x, y), never bold; y and x come back where the box ends.
    void PrintCheckBox(float& y, float& x)
    {
        p_.CurrentX = x;
        p_.CurrentY = y;
        p_.SetFontBold(false);
        p_.Print(QStringLiteral("[   ]"), false);
        p_.SetFontBold(false);
        y = p_.CurrentY;
        x = p_.CurrentX;
    }

    // The ruled table of the pathway maps in Arial 9 from y; y comes back as its bottom rule.
    // Its width follows from two measured texts alone.
    void PrintMapsChecklist(float& y)
    {
        using namespace TablePage;
        const std::int16_t size = CInt(p_.Font().size);
        p_.SetFontSize(9);
        p_.CurrentY = y;
        const float mapWidth = p_.TextWidth(WidestMapText()) + 300;
        const float chemicalWidth = p_.TextWidth(WidestChemicalText()) + 300;
        s_.SetColumnsTwips(ChecklistLeft_, {mapWidth, chemicalWidth, chemicalWidth, chemicalWidth, chemicalWidth,
                                            chemicalWidth, chemicalWidth});
        const VbArray2<QString> cells =
            MapsChecklistCells(PrtSLT2ReceptorSummary::FitTextToPrintWidth(p_, DashRun(), chemicalWidth - 50));

        const float top = p_.CurrentY;
        s_.RuleAcross(top);
        for (int r = 0; r <= kMapRows; ++r) {
            p_.CurrentY += 40;
            std::vector<Cell> row{{1, cells(r, 0), Align::Left}};
            for (int c = 1; c <= kMapColumns; ++c)
                row.push_back({c + 1, cells(r, c), Align::Centre});
            PrintCells(s_, row, LineEnd::LastCell, CellPlacement{50, 0});
            p_.CurrentY += 40;
            s_.RuleAcross(p_.CurrentY);
        }
        s_.ColumnRules(top, p_.CurrentY);
        y = p_.CurrentY;
        p_.SetFontSize(size);
    }

    ReportSection& s_;
    Surface& p_;
    const SiteData& site_;
    VbArray<ChecklistLine> ChecklistLines_;
    float ChecklistLeft_ = 0;
    float ChecklistRight_ = 0;
};

}  // namespace

void PrintBedrockChecklist(PrintJob& printer, const SiteData& site)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false, [&](ReportSection& s) { Section(s, site).Run(); });
}

void PrintBedrockChecklist()
{
    PrintBedrockChecklist(PrinterDevice::Instance(), CurrentProject().site);
}

}  // namespace strativa::PrtBedRockCheckList
