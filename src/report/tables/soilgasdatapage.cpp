/*
 * Prints the soil gas table of page 13 in portrait, followed by two boxed text blocks. Run sorts
 * the samples, sets up the page and columns, and then walks the derived location index. It draws
 * each sample's row and closes each location with a double rule. After each row, BreakAfterRow
 * decides whether to label the page and start a new one with the header redrawn. A row can also
 * break partway when its wrapped receptor text runs past the bottom. Break callbacks label the
 * pages they leave, and Run labels the last page.
 */
#include "report/tables/soilgasdatapage.h"

#include "entry/common/gridtools.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/soilgasdata.h"
#include "report/common/runsection.h"
#include "report/tables/soilgascells.h"
#include "report/tables/tablepage.h"
#include "runtime/text.h"

namespace strativa::PrtSoilGasData {

namespace {

using namespace TablePage;

// 1.5 cm at 567 twips per centimetre.
constexpr float kTopMargin = static_cast<float>(1.5 * 567);  // 850.5 twips
constexpr float kBottomMargin = 1440;
constexpr float kPad = 20;  // between the rules and the text of heading and rows
// Room a text block's heading band and first lines need; less starts it on a new page.
constexpr float kBlockRoom = 1500;

const QString kMethodsHeading = QStringLiteral("  Soil Gas Sampling Methods");
const QString kMethodsPrompt = QStringLiteral(
    "Describe the soil gas sampling methods and explain why the methods provide representative samples.");
const QString kMethodsPrompt2 =
    QStringLiteral(" Attach construction diagrams for each soil vapor monitoring well (Appendix 27).");
const QString kJustificationHeading = QStringLiteral("  Soil Gas Sampling Location Justification");
const QString kJustificationPrompt =
    QStringLiteral("Explain why the location of the vapor samples are adequate for defining the soil gas plume.");

void TimesNewRoman10(Surface& p, bool bold)
{
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(10);
    p.SetFontBold(bold);
}

class Section {
public:
    Section(ReportSection& s, Project& project) : s_(s), p_(s.P()), project_(project), site_(project.site) {}

    void Run(const Processing::Reporter& report)
    {
        // Runs before any drawing, on the same project whose derived location index the loop below
        // walks.
        SoilGasData::SoilGasLocationDateSort(project_, report);
        SetUpSoilGasPage();
        s_.n = 0;
        // Counts rows across all locations so the last one can be passed to BreakAfterRow as the
        // final row.
        int printed = 0;
        // The upper bound of the sample array, so the final-row flag fires only when the location
        // index reaches a total equal to that bound.
        const int samples = site_.SoilGasSamples.UBound();

        PrintSoilGasTableHeader();
        // Closes the header box with a rule across the table.
        s_.RuleAcross(p_.CurrentY);
        const DerivedData& d = project_.derived;
        for (int l = 1; l <= d.NumSoilGasLocations; ++l) {
            ThickRule();
            const LocationSampleList& location = d.SoilGasLocationIndex[l];
            for (int j = 1; j <= location.Count; ++j) {
                ++printed;
                PrintSoilGasTableRows(location.SampleIndex[j]);
                // One callback starts the next page with the header and its closing rule; the
                // other prints the page label.
                s_.BreakAfterRow(
                    printed == samples, [this] { return s_.PastBottom(p_.CurrentY); },
                    [this] {
                        PrintSoilGasTableHeader();
                        s_.RuleAcross(p_.CurrentY);
                    },
                    [this] { PrintPageLabel(); });
            }
            // The closing double rule; the next location's opening rule falls on its second line.
            ThickRule();
            // The gap of 50 twips between the two thick rules of a location's closing double rule.
            p_.CurrentY += 50;
            ThickRule();
        }

        // Each block's text is the prompt, then "\r\n  \r\n", which gives a line holding two
        // spaces, then the user's text.
        PrintTextBlock([&] { PrintSamplingMethods(); },
                       kMethodsPrompt + kMethodsPrompt2 + QStringLiteral("\r\n  \r\n") + site_.SoilGasSamplingMethods);
        PrintTextBlock([&] { PrintLocationJustification(); },
                       kJustificationPrompt + QStringLiteral("\r\n  \r\n") + site_.SoilGasSampLocJustification);
        // The label of the final page; earlier pages get theirs from the break callbacks.
        PrintPageLabel();
        s_.Printer().EndDoc();
    }

private:
    void SetUpSoilGasPage()
    {
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        // A solid pen, 1 pixel wide; ThickRule raises the width to 3 and sets it back to 1.
        p_.DrawStyle = 0;
        p_.DrawWidth = 1;
        // Ten columns from 2 cm; the receptors column, column 2, is the widest at 2.5.
        s_.SetColumns(2, {2, 2.5, 2, 2, 2, 1.5, 1.5, 1.5, 1.5, 1.5});
    }

    void ThickRule()
    {
        p_.DrawWidth = 3;
        s_.RuleAcross(p_.CurrentY);
        p_.DrawWidth = 1;
    }

    void PrintPageLabel()
    {
        // Centred across the page, 720 twips above its foot.
        s_.PrintLabel(s_.PageLabel(QStringLiteral("13")), p_.ScaleWidth() / 2, p_.ScaleHeight() - 720);
    }

    // The title line with the site tag at its right end and the boxed three-line column
    // heading; CurrentY is left 50 twips below the box, in Times New Roman 10 regular.
    void PrintSoilGasTableHeader()
    {
        // The header always starts at the top margin, so the new-page callbacks can call it
        // without positioning first.
        p_.CurrentY = kTopMargin;
        TimesNewRoman10(p_, true);
        s_.PrintInCell(s_.X(0), QStringLiteral("Strativa, Soil Gas Analytical Data"), false, 0);
        // The site tag is right-aligned against X(10), the table's right edge.
        s_.PrintRightAligned(s_.X(10), SiteTag(site_), 0, true);
        // The heading box starts one pad below the title line.
        const float top = p_.CurrentY + kPad;

        HeadingBand first;
        first.font = [](Surface& p) { TimesNewRoman10(p, false); };
        first.padBefore = first.padAfter = kPad;
        first.lines = {{{s_.C(1), QStringLiteral("Vapor")},
                        {s_.C(2), QStringLiteral("Receptor(s)")},
                        {s_.C(3), QStringLiteral("Sample")},
                        {s_.C(4), QStringLiteral("Benzene")},
                        {s_.C(5), QStringLiteral("Toluene")},
                        {s_.C(8), QStringLiteral("Elevations (ASL)")}}};
        // The rule under the first band runs from 5 to 10, under the "Elevations (ASL)" heading.
        first.ruleFrom = 5;
        first.ruleTo = 10;
        HeadingBand second;
        second.padBefore = second.padAfter = kPad;
        // The second band has two lines, with "Casing" and "Screen" under the two "Top of"
        // headings, two pads apart.
        second.lineGap = 2 * kPad;
        second.lines = {{{s_.C(1), QStringLiteral("Sample ID")},
                         {s_.C(2), QStringLiteral("Evaluated")},
                         {s_.C(3), QStringLiteral("Date")},
                         {s_.C(4), QStringLiteral("(ug/m3)")},
                         {s_.C(5), QStringLiteral("(ug/m3)")},
                         {s_.C(6), QStringLiteral("Ground")},
                         {s_.C(7), QStringLiteral("Top of")},
                         {s_.C(8), QStringLiteral("Top of")},
                         {s_.C(9), QStringLiteral("Sample")},
                         {s_.C(10), QStringLiteral("SWL")}},
                        {{s_.C(7), QStringLiteral("Casing")}, {s_.C(8), QStringLiteral("Screen")}}};
        // One flag per edge X(0)..X(10); edges 6 to 9 separate the five elevation columns, so they
        // start at the rule under the first band rather than at the box's top.
        const float bottom = PrintHeadingBox(s_, top, {first, second}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0});
        // Leaves 50 twips between the box and the rule that callers draw at CurrentY.
        p_.CurrentY = bottom + 50;
    }

    // The row of one sample from its top rule at CurrentY to its bottom rule, where CurrentY
    // is left. A receptor text that runs past the bottom limit is continued on a new page.
    void PrintSoilGasTableRows(int sampleIndex)
    {
        const SoilGasSample& g = site_.SoilGasSamples[sampleIndex];
        // The receptor text wraps to column 2's width less 25 twips, the same 25 twips used when
        // each line is printed.
        const float width = s_.X(2) - s_.X(1) - 25;
        // The top edge of the column rules that borders draws; after a break partway through a row
        // it is moved to the new page's opening rule.
        float top = p_.CurrentY;
        p_.CurrentY += kPad;
        std::vector<Cell> cells = {
            {1, Trim(g.SampleID)},
            {3, Trim(g.DateText)},
            {4, ConcentrationText(g, 1), Align::Right},
            {5, ConcentrationText(g, 2), Align::Right},
            {6, Trim(g.GroundSurfaceElevation.Text), Align::Right},
            {7, Trim(g.TopOfCasingElevation.Text), Align::Right},
            {8, Trim(g.TopOfScreenElevation.Text), Align::Right},
            {9, Trim(g.SampleElevation.Text), Align::Right},
            {10, Trim(g.StaticWaterElevation.Text), Align::Right},
        };
        // LineEnd::None leaves the position on the row's first line, where the receptor lines then
        // begin.
        PrintCells(s_, cells, LineEnd::None);
        const VbArray<QString> lines = GridTools::WrapTextToWidth(p_, width, Trim(g.ReceptorsEvaluated));
        const int n = lines.UBound();
        // Closes the row: a pad under the last text, column rules from top to that point, and a
        // bottom rule. It runs at the row's end and before a break partway through the row, so
        // each page's part is boxed.
        auto borders = [&] {
            p_.CurrentY += kPad;
            const float bottom = p_.CurrentY;
            s_.ColumnRules(top, bottom);
            s_.RuleAcross(bottom);
            p_.CurrentY = bottom;
        };
        for (int j = 1; j <= n; ++j) {
            s_.PrintInCell(s_.X(1), lines[j], true, 25);
            s_.BreakAfterRow(
                j == n, [this] { return s_.PastBottom(p_.CurrentY); },
                [&] {
                    PrintSoilGasTableHeader();
                    top = p_.CurrentY;
                    s_.RuleAcross(top);
                    p_.CurrentY += kPad;
                },
                [&] {
                    borders();
                    PrintPageLabel();
                });
        }
        // Closes the row, or the part of it left after a break.
        borders();
    }

    // A boxed text under its heading band: on a new page when the band and the first lines
    // find no room, the band repeated at the top margin of every page the text continues on.
    void PrintTextBlock(const std::function<void()>& heading, const QString& text)
    {
        // The same label callback goes to both StartBlock and PrintBoxedText.
        const std::function<void()> label = [this] { PrintPageLabel(); };
        // StartBlock is given 100 twips, the room kBlockRoom, the top margin, the heading and the
        // label; what it returns is passed to PrintBoxedText along with the text.
        s_.PrintBoxedText(text, s_.StartBlock(100, kBlockRoom, kTopMargin, heading, label), label);
    }

    void PrintSamplingMethods() { PrintHeadingBand(kMethodsHeading); }
    void PrintLocationJustification() { PrintHeadingBand(kJustificationHeading); }

    // A closed box of table width, one bold line and 100 twips high, from CurrentY; CurrentY
    // is left on its bottom rule.
    void PrintHeadingBand(const QString& heading)
    {
        s_.PrintBand(s_.Left(), s_.Right(), 50, [&] {
            TimesNewRoman10(p_, true);
            // Underline is turned off before the heading is printed.
            p_.SetFontUnderline(false);
            s_.PrintInCell(s_.Left(), heading, true, 0);
        });
        // Restores regular weight after the bold heading, for the text that follows the band.
        p_.SetFontBold(false);
    }

    ReportSection& s_;
    Surface& p_;
    Project& project_;
    const SiteData& site_;
};

}  // namespace

void PrintSoilGasData(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true,
               [&](ReportSection& s) { Section(s, project).Run(report); });
}

void PrintSoilGasData()
{
    PrintSoilGasData(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtSoilGasData
