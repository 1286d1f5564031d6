#include "plans/nongranplanpage.h"

#include "model/sitetag.h"
#include "plans/nongranplanrows.h"
#include "platform/printerdevice.h"
#include "report/common/printtext.h"
#include "report/common/runsection.h"
#include "report/tables/tablepage.h"

#include <array>

namespace strativa {

namespace {

using namespace TablePage;

constexpr float kPageTop = 600;        // twips: where every page's heading begins
constexpr float kBlockPageTop = 800;   // a text block that has no room under the table starts here
constexpr float kBottomMargin = 1000;  // twips above the foot of the printable area
const QString kPageNumber = QStringLiteral("22");

const QString kTitle =
    QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan and Risk Classification Plan   ");
const QString kBlockHeading =
    QStringLiteral("Justification for Wells Not Monitored, or Not Used for Risk Classification");

QString BlockText(const QString& justification)
{
    return QStringLiteral("All groundwater monitoring wells must be sampled annually.") +
           QStringLiteral(" Any proposal for reduced monitoring must have a thorough justification provided.") +
           QStringLiteral(
               " All groundwater monitoring wells must be used for risk classification. A through justification "
               "must be provided for a monitoring well not used for risk classification.") +
           QStringLiteral("\r\n") + QStringLiteral("  ") + QStringLiteral("\r\n") + justification;
}

// One run of the section: the headings, column edges, margins and rows it builds first,
// and the routines that draw from them.
class Section {
public:
    Section(ReportSection& s, const Project& project) : s_(s), project_(project) {}

    void Run()
    {
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        P().SetFontName(QStringLiteral("Times New Roman"));
        P().SetFontSize(11);
        P().SetFontBold(false);
        SetColumns();
        GetWellPlanRows();
        SetPageLayout();

        // The table: a new page after any row that ends below the limit, except the last.
        float y = kPageTop;
        s_.RowLoop(
            t_.UBound(), [](int) { return 0.0f; },
            [&] {
                y = kPageTop;
                PrtPageHeader(y);
                PrtTableHeader(y);
            },
            [&](int i) { PrtTableRow(y, i); });

        // The text block starts under the table when its heading and a line fit there.
        if ((y + 100) + 3 * P().TextHeight(QStringLiteral("B")) > s_.BottomLimit()) {
            s_.BreakPage();
            y = kBlockPageTop;
            PrtPageHeader(y);
        }
        bool firstPage = true;
        s_.PrintBoxedText(BlockText(project_.site.NonGranMonPlanJustification), m_[0], m_[1], [&] {
            if (!firstPage) {
                y = kPageTop;
                PrtPageHeader(y);
            }
            firstPage = false;
            y += 100;
            PrtJustificationHeading(y);
        });
        s_.Printer().EndDoc();
    }

private:
    Surface& P() { return s_.P(); }

    void SetColumns()
    {
        h_ = {{{QStringLiteral("Well"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Annual"),
                QStringLiteral("Risk Classification")},
               {QStringLiteral("Label"), QStringLiteral("(ft)"), QStringLiteral("(ft)"), QStringLiteral("Monitoring"),
                QStringLiteral("Plan")}}};
        s_.SetColumnsTwips(1000, {3000, 1500, 1500, 2000, 2000});
    }

    void GetWellPlanRows()
    {
        t_ = NonGranPlan::WellPlanRows(project_);
        const float labelWidth = s_.X(1) - s_.X(0) - 100;
        for (int i = 1; i <= t_.UBound(); ++i)
            t_[i].Label = PrtSLT2ReceptorSummary::FitTextToPrintWidth(P(), t_[i].Label, labelWidth);
    }

    void SetPageLayout()
    {
        m_[0] = 1000;
        m_[1] = P().ScaleWidth() - 1000;
    }

    // The site tag ending 1000 twips from the right edge, the title, and the page's label;
    // y comes back under the title.
    void PrtPageHeader(float& y)
    {
        P().CurrentY = y;
        P().SetFontBold(true);
        s_.PrintRightAligned(P().ScaleWidth(), SiteTag(project_.site), 1000, true);
        P().CurrentX = 1000;
        P().Print(kTitle, true);
        P().CurrentY += 30;
        P().SetFontBold(false);
        y = P().CurrentY;
        s_.PrintLabelCentred(s_.PageLabel(kPageNumber), (m_[0] + m_[1]) / 2, s_.BottomLimit() + 250);
        P().CurrentY = y;
    }

    // A line of the table: the label from its left edge, the other texts centred.
    static std::vector<Cell> Cells(const std::array<QString, NonGranPlan::Columns>& texts)
    {
        std::vector<Cell> cells;
        for (int c = 0; c < NonGranPlan::Columns; ++c)
            cells.push_back({c + 1, texts[static_cast<std::size_t>(c)], c == 0 ? Align::Left : Align::Centre});
        return cells;
    }

    // The boxed column headings, two lines; y comes back as their bottom rule.
    void PrtTableHeader(float& y)
    {
        P().CurrentY = y + 50;
        const std::vector<std::vector<Cell>> lines = {Cells(h_[0]), Cells(h_[1])};
        y = PrintBox(s_, lines, {30, 30, 30}, Rules::AroundLines, LineEnd::LastCell, {100});
    }

    // Well i's row; y comes in as its top rule and back as its bottom rule.
    void PrtTableRow(float& y, int i)
    {
        const NonGranPlan::WellPlanRow& row = t_[i];
        P().CurrentY = y;
        y = PrintRow(s_, Cells({row.Label, row.X, row.Y, row.Monitor, row.RiskClass}), 30, LineEnd::LastCell, {50},
                     Rules::AroundLines);
    }

    // The boxed heading of the text block across the margins; y comes back as its bottom rule.
    void PrtJustificationHeading(float& y)
    {
        P().CurrentY = y;
        y = s_.PrintBand(m_[0], m_[1], 30, [&] {
            P().SetFontBold(true);
            P().CurrentX = m_[0] + 100;
            P().Print(kBlockHeading, true);
            P().SetFontBold(false);
        });
    }

    ReportSection& s_;
    const Project& project_;
    std::array<std::array<QString, NonGranPlan::Columns>, 2> h_;
    VbArray<NonGranPlan::WellPlanRow> t_;
    std::array<float, 2> m_{};
};

}  // namespace

void PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(PrintJob& printer, const Project& project)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false,
               [&project](ReportSection& s) { Section(s, project).Run(); });
}

void PrtNonGranGWMonPlan::PrtNonGranGWMonPlan()
{
    PrtNonGranGWMonPlan(PrinterDevice::Instance(), CurrentProject());
}

}  // namespace strativa
