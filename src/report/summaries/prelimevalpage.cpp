#include "report/summaries/prelimevalpage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/messageboxes.h"
#include "report/common/runsection.h"
#include "report/summaries/prelimevaltables.h"
#include "report/tables/tablepage.h"
#include "runtime/rounding.h"

namespace strativa::PrtPrelimEval {

namespace {

using namespace TablePage;

constexpr float kTitleTop = 1000;
constexpr float kPad = 35;  // between the rules and the lines of headings and rows
const CellPlacement kPlacement{50, 0};

const char* const kLegend[] = {
    "Pass: Soil maximum concentration <= target level. Fail: Soil maximum > target level. NSC: No soil data for "
    "the chemical. N/A: Chemical not applicable.",
    "PSG: Passed soil gas at soil source. FSG: Failed soil gas at soil source. ",
    "*: distance from the soil sources, or suspected source of petroleum release.",
};

class Section {
public:
    Section(ReportSection& s, Project& project) : s_(s), p_(s.P()), project_(project) {}

    void Run(const Processing::Reporter& report)
    {
        PrelimEval::PreliminaryEvaluation(project_, rows_, report);
        s_.SetUp(Orientation::Landscape, 0);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(9);
        // Measured in Arial 9 before the title's larger bold font is set.
        const EvalTable pathways = BuildPathwaysTable(rows_, p_);
        const EvalTable vapour = BuildSoilVaporTable(rows_, p_);

        float y = kTitleTop;
        PrintPageTitle(y);
        y += 100;
        PrintTable(y, pathways);
        y += 200;
        p_.CurrentY = y;
        p_.CurrentX = 800;
        p_.Print(QStringLiteral("Soil Vapor Pathway"), true);
        p_.CurrentY += kPad;
        y = p_.CurrentY;
        PrintTable(y, vapour);

        p_.CurrentY += 100;
        for (const char* line : kLegend) {
            p_.CurrentX = 800;
            p_.Print(QString::fromLatin1(line), true);
        }
        s_.PrintLabelCentred(QStringLiteral("6"), p_.ScaleWidth() / 2, p_.ScaleHeight() - 1200);
        s_.Printer().EndDoc();
    }

private:
    // The bold title at 1000 twips and the site line ending 1000 twips from the right edge,
    // in Arial 10 on one line; y goes back as the line below.
    void PrintPageTitle(float& y)
    {
        const float size = CInt(p_.Font().size);
        p_.SetFontSize(10);
        p_.SetFontBold(true);
        p_.CurrentY = y;
        s_.PrintInCell(1000, QStringLiteral("PRELIMINARY PATHWAY EVALUATION REQUIREMENTS"), false, 0);
        p_.SetFontBold(false);
        s_.PrintRightAligned(p_.ScaleWidth(), SiteTag(project_.site), 1000, true);
        y = p_.CurrentY;
        p_.SetFontSize(size);
    }

    // The heading block, 50 twips of air, then the body rows, each starting on the rule
    // under the one before; y goes back as the last rule.
    void PrintTable(float& y, const EvalTable& table)
    {
        s_.SetColumnEdges(table.ColumnX);
        PrintTableHeading(y, table.Heading);
        y += 50;
        for (int row = 0; row <= table.Cells.UBound(1); ++row)
            PrintTableRow(y, row, table.Cells);
    }

    static std::vector<Cell> Line(const VbArray2<QString>& texts, int line)
    {
        std::vector<Cell> cells;
        for (int j = 0; j <= texts.UBound(2); ++j)
            cells.push_back({j + 1, texts(line, j), Align::Left});
        return cells;
    }

    // The three heading lines of every column in one ruled box.
    void PrintTableHeading(float& y, const VbArray2<QString>& heading)
    {
        std::vector<std::vector<Cell>> lines;
        for (int k = 0; k <= heading.UBound(1); ++k)
            lines.push_back(Line(heading, k));
        p_.CurrentY = y;
        y = PrintBox(s_, lines, {kPad, kPad, kPad}, Rules::AroundLines, LineEnd::LastCell, kPlacement);
    }

    // One body row, every cell ruled on four sides.
    void PrintTableRow(float& y, int row, const VbArray2<QString>& cells)
    {
        p_.CurrentY = y;
        y = PrintRow(s_, Line(cells, row), kPad, LineEnd::LastCell, kPlacement, Rules::AroundLines);
    }

    ReportSection& s_;
    Surface& p_;
    Project& project_;
    VbArray<PathwayEvalRow> rows_;
};

}  // namespace

void PrintPrelimEval(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false,
               [&](ReportSection& s) { Section(s, project).Run(report); });
}

void PrintPrelimEval()
{
    PrintPrelimEval(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtPrelimEval
