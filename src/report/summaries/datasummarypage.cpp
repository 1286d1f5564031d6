#include "report/summaries/datasummarypage.h"

#include "entry/common/gridtools.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/messageboxes.h"
#include "processing/wellflags.h"
#include "report/common/runsection.h"
#include "report/summaries/datasummarytexts.h"
#include "report/tables/tablepage.h"
#include "runtime/rounding.h"
#include "runtime/text.h"

#include <utility>

namespace strativa::PrtStrativaDataSummary {

namespace {

using namespace TablePage;

constexpr float kTitleTop = 500;
// Pages 4a, 4b, ... break their text lines below the printable height less this.
constexpr float kBottomMargin = 1440;

// The ruled tables: 30 twips above and below every line of a band.
constexpr float kBandPad = 30;
constexpr float kCellRoom = 25;  // a cell's text is cut below its column's width less this

// The answer boxes: the label column with its captions centred, the answer column to the
// printable width less 1000.
constexpr float kLabelLeft = 800, kLabelCentre = 1800, kLabelRight = 2800, kAnswerIndent = 100;
constexpr float kAnswerRightMargin = 1000;

// The visual inspection pages.
constexpr float kSummaryLeft = 1000;
const float kVisualTitleTop = static_cast<float>(1.1 * 567);  // 623.7 twips
constexpr float kBlockRoom = 1500;                            // what the second text needs below the first
const QString kJustificationHeadings[] = {
    QStringLiteral("  Justification: Sheen or Residue Not Associated with UST Site"),
    QStringLiteral("  Justification: Laboratory Testing Interpretation")};

class Section {
public:
    Section(ReportSection& s, Project& project, const Processing::Reporter& report)
        : s_(s), p_(s.P()), project_(project), site_(project.site), report_(report)
    {
    }

    void Run()
    {
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(10);
        // Each block starts where the one above it ended, the gap added; none tests the page.
        using Block = void (Section::*)(float&);
        const std::pair<float, Block> blocks[] = {
            {100, &Section::PrintGeneralAnswers},       {75, &Section::PrintMaximaTables},
            {75, &Section::PrintSoilGasAndAquifer},     {100, &Section::PrintWaterSupplyWellsBox},
            {100, &Section::PrintPublicWaterSupplyBox}, {100, &Section::PrintVaporsBox},
            {100, &Section::PrintPlasticWaterLinesBox}, {100, &Section::PrintSWDesignatedUseBox},
            {100, &Section::PrintSWGeneralUseBox},
        };
        float y = kTitleTop;
        PrintPageTitle(y);
        for (const auto& [gap, block] : blocks) {
            y += gap;
            (this->*block)(y);
        }
        PrintVisualInspJustification();
        s_.Printer().EndDoc();
    }

private:
    // The bold title, centred 1000 twips left of the page's centre, and the site line ending
    // 1000 twips from the right edge, on one line; the label 4 at the foot. y goes back as
    // the line below the title.
    void PrintPageTitle(float& y)
    {
        const float size = CInt(p_.Font().size);
        p_.CurrentY = y;
        p_.SetFontSize(11);
        p_.SetFontBold(true);
        const QString title = QStringLiteral("STRATIVA DATA SUMMARY");
        p_.CurrentX = p_.ScaleWidth() / 2 - p_.TextWidth(title) / 2 - 1000;
        p_.Print(title, false);
        p_.SetFontSize(10);
        p_.SetFontBold(false);
        s_.PrintRightAligned(p_.ScaleWidth(), SiteTag(site_), 1000, true);
        p_.SetFontSize(size);
        const float below = p_.CurrentY;
        s_.PrintLabelCentred(QStringLiteral("4"), p_.ScaleWidth() / 2, p_.ScaleHeight() - 1000);
        p_.CurrentY = below;
        y = below;
    }

    // Three equal columns from 800 twips to the printable width less 500, every row ruled;
    // y goes back as the last rule.
    void PrintGeneralAnswers(float& y)
    {
        const AnswerGrid cells = GeneralAnswerCells(site_);
        const float left = 800, right = p_.ScaleWidth() - 500;
        const float width = (right - left) / 3;
        const float x1 = left + width;
        s_.SetColumnEdges({left, x1, x1 + width, right});
        const float top = y;
        p_.CurrentY = top;
        s_.RuleAcross(top);
        for (const auto& row : cells) {
            p_.CurrentY += kBandPad;
            std::vector<Cell> line;
            for (int c = 0; c < 3; ++c)
                line.push_back({c + 1, row[static_cast<std::size_t>(c)], Align::Left});
            PrintCells(s_, line, LineEnd::None, {50, 0});
            p_.Print();
            p_.CurrentY += kBandPad;
            s_.RuleAcross(p_.CurrentY);
        }
        const float bottom = p_.CurrentY;
        s_.ColumnRules(top, bottom);
        y = bottom;
    }

    // A ruled table from top between the edges: the title centred in a closed band, then
    // the rows of cells, each centred in its column and cut to its width less 25, a rule
    // under every row and the column rules from the title band down. Returns the last rule.
    float PrintBandTable(float top, const std::vector<float>& edges, const QString& title,
                         const VbArray2<QString>& cells)
    {
        s_.SetColumnEdges(edges);
        p_.CurrentY = top;
        const float heading = s_.PrintBand(s_.Left(), s_.Right(), kBandPad,
                                           [&] { s_.PrintCentredAt((s_.Left() + s_.Right()) / 2, title, true); });
        for (int r = 0; r <= cells.UBound(1); ++r) {
            p_.CurrentY += kBandPad;
            std::vector<Cell> line;
            for (int k = 0; k <= cells.UBound(2); ++k)
                line.push_back({k + 1, cells(r, k), Align::Centre, false, s_.X(k + 1) - s_.X(k) - kCellRoom});
            PrintCells(s_, line, LineEnd::LastCell);
            p_.CurrentY += kBandPad;
            s_.RuleAcross(p_.CurrentY);
        }
        const float bottom = p_.CurrentY;
        s_.ColumnRules(heading, bottom);
        return bottom;
    }

    // The chemicals' short names down column 0 and the heading row with the unit given.
    static void LabelMaximaCells(VbArray2<QString>& cells, const char* idHeading, const char* unit)
    {
        cells(0, 1) = QStringLiteral("Date");
        cells(0, 2) = QString::fromLatin1(idHeading);
        cells(0, 3) = QString::fromLatin1(unit);
        for (int c = 1; c <= cells.UBound(1); ++c)
            cells(c, 0) = Consts().ChemShortNames[c];
    }

    // Groundwater on the left, soil on the right, both from y; y goes back as their bottom.
    void PrintMaximaTables(float& y)
    {
        VbArray2<QString> gwCells, soilCells;
        FormatMaximumCells(project_.derived, gwCells, soilCells);
        LabelMaximaCells(gwCells, "BH/MW", "(ug/L)");
        LabelMaximaCells(soilCells, "BH/MW", "(mg/kg)");
        const float top = y;
        PrintBandTable(top, {800, 1800, 3000, 4300, 6000}, QStringLiteral("Groundwater Maximums"), gwCells);
        y = PrintBandTable(top, {6050, 7050, 8250, 9550, 11250}, QStringLiteral("Soil Maximums"), soilCells);
    }

    // The soil gas maxima with the aquifer box 100 twips under them on the left, the
    // soil-source soil gas table on the right; y goes back as the aquifer box's bottom.
    void PrintSoilGasAndAquifer(float& y)
    {
        VbArray2<QString> gasCells;
        FormatSoilGasMaximumCells(project_, report_, gasCells);
        LabelMaximaCells(gasCells, "Vapor ID", "(ug/m^3)");
        const float top = y;
        const float gasBottom =
            PrintBandTable(top, {800, 1800, 3000, 4500, 6500}, QStringLiteral("Soil Gas Maximums"), gasCells);

        const std::array<QString, 2> aquifer = AquiferLines(site_);
        const float boxTop = gasBottom + 100;
        p_.CurrentY = boxTop;
        s_.RuleAcross(boxTop);
        for (const QString& line : aquifer) {
            p_.CurrentY += kBandPad;
            s_.PrintInCell(s_.Left(), line, true, 50);
            p_.CurrentY += kBandPad;
            s_.RuleAcross(p_.CurrentY);
        }
        const float boxBottom = p_.CurrentY;
        p_.Line(s_.Left(), boxTop, s_.Left(), boxBottom);
        p_.Line(s_.Right(), boxTop, s_.Right(), boxBottom);

        PrintBandTable(top, {6550, 7550, 9050, 10550}, QStringLiteral("Soil Sources: Soil Gas"),
                       SoilSourceCells(site_));
        y = boxBottom;
    }

    // The answer box from top: a framed label column (800 to 2800) with the captions
    // centred, and the answer column to the printable width less 1000 with a rule under
    // every answer line. Each row is one line and 60 twips high; nothing is fitted. Returns
    // the bottom.
    float PrintAnswerBox(float top, const AnswerBox& box)
    {
        p_.CurrentY = top;
        s_.PrintBand(kLabelLeft, kLabelRight, 0, [&] {
            for (const QString& caption : box.captions) {
                p_.CurrentY += kBandPad;
                s_.PrintCentredAt(kLabelCentre, caption, true);
                p_.CurrentY += kBandPad;
            }
        });
        const float right = p_.ScaleWidth() - kAnswerRightMargin;
        p_.Line(kLabelRight, top, right, top);
        for (const QString& line : box.lines) {
            p_.CurrentY += kBandPad;
            s_.PrintInCell(kLabelRight, line, true, kAnswerIndent);
            p_.CurrentY += kBandPad;
            p_.Line(kLabelRight, p_.CurrentY, right, p_.CurrentY);
        }
        const float bottom = p_.CurrentY;
        p_.Line(kLabelRight, top, kLabelRight, bottom);
        p_.Line(right, top, right, bottom);
        return bottom;
    }

    void PrintWaterSupplyWellsBox(float& y) { y = PrintAnswerBox(y, WaterSupplyWellsBox(site_)); }
    void PrintPublicWaterSupplyBox(float& y) { y = PrintAnswerBox(y, PublicWaterSupplyBox(site_)); }
    void PrintVaporsBox(float& y) { y = PrintAnswerBox(y, VaporsBox(site_)); }
    void PrintPlasticWaterLinesBox(float& y)
    {
        y = PrintAnswerBox(y, PlasticWaterLinesBox(site_, GWTransSim::MinimumDepthToGroundwater(project_)));
    }
    void PrintSWDesignatedUseBox(float& y) { y = PrintAnswerBox(y, SWDesignatedUseBox(site_)); }
    void PrintSWGeneralUseBox(float& y) { y = PrintAnswerBox(y, SWGeneralUseBox(site_)); }

    // Pages 4a, 4b, ...: the two justifications of the surface water visual inspection, each
    // framed under its heading band, the second on a new page when less than 1500 twips are
    // left. Nothing at all when both are blank; a text without a paragraph prints nothing.
    void PrintVisualInspJustification()
    {
        if (Trim(site_.SWBSheenJustification).isEmpty() && Trim(site_.SWBLabTestJustification).isEmpty()) return;
        s_.BreakPage();
        summaryRight_ = p_.ScaleWidth() - 1000;
        PrintVisualInspTitle();
        p_.CurrentY += 100;

        // A page that a block breaks onto begins with the page heading.
        bool newPage = false;
        const std::function<void()> pageEnd = [&] {
            PrintItemNumber(s_.n);
            newPage = true;
        };
        auto heading = [&](int kind) -> std::function<void()> {
            return [&, kind] {
                if (newPage) {
                    PrintVisualInspTitle();
                    p_.CurrentY += 100;
                    newPage = false;
                }
                PrintJustificationHeadings(kind);
            };
        };
        auto block = [&](const QString& text, const std::function<void()>& blockHeading) {
            s_.PrintBoxedText(text, kSummaryLeft, summaryRight_, blockHeading, pageEnd);
            p_.CurrentY += 100;
        };
        const QString sheen = RTrim(site_.SWBSheenJustification);
        if (GridTools::SplitParagraphs(sheen).UBound() >= 1) block(sheen, heading(1));
        const QString labTest = RTrim(site_.SWBLabTestJustification);
        if (GridTools::SplitParagraphs(labTest).UBound() >= 1)
            block(labTest, s_.StartBlock(0, kBlockRoom, kVisualTitleTop, heading(2), pageEnd));
        PrintItemNumber(s_.n);
    }

    // The title and, ending at the frames' right edge on the same line, the site line.
    void PrintVisualInspTitle()
    {
        p_.CurrentY = kVisualTitleTop;
        p_.SetFontSize(12);
        p_.SetFontBold(false);
        p_.SetFontUnderline(false);
        s_.PrintInCell(kSummaryLeft, QStringLiteral("Surface Water Visual Inspection"), false, 0);
        p_.SetFontSize(10);
        p_.SetFontBold(false);
        p_.SetFontUnderline(false);
        s_.PrintRightAligned(summaryRight_, SiteTag(site_), 0, true);
    }

    // The heading of a text in a closed band one bold line and 100 twips high.
    void PrintJustificationHeadings(int kind)
    {
        s_.PrintBand(kSummaryLeft, summaryRight_, 50, [&] {
            p_.SetFontBold(true);
            p_.SetFontUnderline(false);
            s_.PrintInCell(kSummaryLeft, kJustificationHeadings[kind - 1], true, 0);
        });
        p_.SetFontBold(false);
    }

    // 4a for 1, 4b for 2, ..., starting at the middle of the page, 720 twips above its foot.
    void PrintItemNumber(int n)
    {
        s_.PrintLabel(ReportSection::PageLabel(QStringLiteral("4"), n), p_.ScaleWidth() / 2, p_.ScaleHeight() - 720);
    }

    ReportSection& s_;
    Surface& p_;
    Project& project_;
    const SiteData& site_;
    const Processing::Reporter& report_;
    float summaryRight_ = 0;
};

}  // namespace

void PrintDataSummary(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false,
               [&](ReportSection& s) { Section(s, project, report).Run(); });
}

void PrintDataSummary()
{
    PrintDataSummary(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtStrativaDataSummary
