#include "plans/wssplanpage.h"

#include "model/sitetag.h"
#include "plans/wssplanrows.h"
#include "platform/printerdevice.h"
#include "processing/messageboxes.h"
#include "report/common/runsection.h"
#include "report/tables/tablepage.h"

#include <array>

namespace strativa {

namespace {

using namespace TablePage;

constexpr float kPageTop = 800;        // twips: where every page's title begins
constexpr float kBottomMargin = 1000;  // twips above the foot of the printable area
const QString kPageNumber = QStringLiteral("23");

// The two heading lines of columns 1 to 7.
const std::array<std::array<const char*, WSSPlan::Columns>, 2> kHeadings = {{
    {"Receptor", "Receptor", "Receptor", "Active", "X", "Y", ""},
    {"Type", "Label", "Description", "Receptor", "(ft)", "(ft)", "Monitor"},
}};

class Section {
public:
    Section(ReportSection& s, Project& project, const Processing::Reporter& report)
        : s_(s), project_(project), report_(report)
    {
    }

    void Run()
    {
        rows_ = WSSPlan::CurrentRows(project_, report_);
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        P().SetFontName(QStringLiteral("Arial"));
        P().SetFontSize(10);
        P().SetFontBold(false);
        SetColumnPositions();

        float y = kPageTop;
        const int m = rows_.UBound();
        if (m == 0) {
            PrintPageTitle(y, false);
            y += 100;
            P().CurrentY = y;
            P().CurrentX = s_.X(0) + 100;
            P().Print(QStringLiteral("NO WATER SUPPLY WELL RECEPTORS"), true);
            s_.Printer().EndDoc();
            return;
        }
        // A new page after any row whose bottom rule lies below the limit, except the last.
        s_.RowLoop(
            m, [](int) { return 0.0f; },
            [&] {
                y = kPageTop;
                PrintPageTitle(y, s_.n > 0);
                y += 100;
            },
            [&](int r) { PrintTableRows(y, r); });
        P().CurrentX = s_.X(0) + 100;
        P().Print(QStringLiteral("YES*: PWSW within 1,000 feet."), true);
        s_.Printer().EndDoc();
    }

private:
    Surface& P() { return s_.P(); }

    void SetColumnPositions() { s_.SetColumnsTwips(800, {1000, 2000, 2500, 1000, 1200, 1200, 1000}); }

    // The title, the boxed heading and the page's label; y comes in as the title's top and
    // back as the heading's bottom rule.
    void PrintPageTitle(float& y, bool continued)
    {
        P().CurrentY = y;
        QString title = QStringLiteral("Water Supply Wells, Water Monitoring Plan ");
        if (continued) title += QStringLiteral("(continued) ");
        title += QStringLiteral("   ") + SiteTag(project_.site);
        P().SetFontBold(true);
        P().SetFontSize(11);
        P().CurrentX = s_.X(0) + 100;
        P().Print(title, true);
        P().SetFontBold(false);
        P().SetFontSize(10);

        P().CurrentY += 50;
        std::vector<std::vector<Cell>> lines;
        for (const auto& line : kHeadings) {
            std::vector<Cell> cells;
            for (int c = 1; c <= WSSPlan::Columns; ++c)
                cells.push_back({c, QString::fromLatin1(line[static_cast<std::size_t>(c - 1)]), Placed(c)});
            lines.push_back(cells);
        }
        const float bottom = PrintBox(s_, lines, {20, 0, 30}, Rules::AroundLines, LineEnd::LastCell, {50});

        s_.PrintLabelCentred(s_.PageLabel(kPageNumber), (s_.Left() + s_.Right()) / 2, s_.BottomLimit() + 250);
        P().CurrentY = bottom;
        y = bottom;
    }

    // Receptor r's row; y comes in as its top rule and back as its bottom rule.
    void PrintTableRows(float& y, int r)
    {
        std::vector<Cell> cells;
        for (int c = 1; c <= WSSPlan::Columns; ++c) {
            // Label and description are cut to their column less 150 twips.
            const float fit = c == 2 || c == 3 ? s_.X(c) - s_.X(c - 1) - 150 : 0;
            cells.push_back({c, rows_[r].Cell(c), Placed(c), false, fit});
        }
        P().CurrentY = y;
        y = PrintRow(s_, cells, 30, LineEnd::LastCell, {100}, Rules::AroundLines);
    }

    // Type, label and description start at their left edge; the other columns are centred.
    static Align Placed(int column) { return column <= 3 ? Align::Left : Align::Centre; }

    ReportSection& s_;
    Project& project_;
    const Processing::Reporter& report_;
    VbArray<WSSPlan::WSSPlanRow> rows_;
};

}  // namespace

void PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(PrintJob& printer, Project& project,
                                                    const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::ErrorDuringPrinting, false,
               [&](ReportSection& s) { Section(s, project, report).Run(); });
}

void PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan()
{
    PrintWSSMonitoringPlan(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa
