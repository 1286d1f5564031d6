/*
 * Prints the pathway evaluations summary inside a section run. Run sets up the page and the column
 * positions, fetches the summary data, then draws the page header and column headings, and each
 * section's title band and rows. When a row ends below the bottom limit, it starts a new page with
 * header, headings and a continued title. After the table come three footnote lines and the
 * corrective-action legend, each preceded by a page break when there is no room. The drawing
 * helpers share the running y and the Surface's CurrentY, and leave both at the rule under what
 * they drew.
 */
#include "report/summaries/pathwayevaluationspage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/messageboxes.h"
#include "report/common/printtext.h"
#include "report/common/runsection.h"
#include "report/summaries/correctiveactionlegend.h"
#include "report/summaries/pathwaysummary.h"

namespace strativa::PrtPathwayEvaluations {

namespace {

// The top of each page's header, for the first page and after every break.
constexpr float kStartY = 700;
constexpr float kBottomMargin = 1000;
// There are 567 twips per centimetre, so the legend needs 963.9 twips.
constexpr double kLegendRoom = 1.7 * 567;  // the legend's height, 1.7 cm
// Column edge 12 is the right edge of the last column; every X(k) comes from SetColumnsTwips.
constexpr int kRight = 12;                 // the table's right edge

class Section {
public:
    Section(ReportSection& s, Project& project) : s_(s), p_(s.P()), project_(project) {}

    void Run(const Processing::Reporter& report)
    {
        // The text inset from a column's left edge, and the gap left above and below each rule.
        PathSumTextInsetX = 50;
        PathSumTextOffsetY = 10;
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        // This is the page-break limit; page labels are drawn 500 twips below it.
        const float bottom = s_.BottomLimit();
        // The header uses pageNo before counting the page, so the first page gets index 0.
        std::int16_t pageNo = 0;
        // The columns must be set before any X() call, including the header's.
        SetColumnPositions();
        PathSumHeaderText = GetHeaderText();
        // Running the engines here can send messages to report.
        sum_ = GetPathwayEvaluationData(project_, report);
        PathSumTitle = QStringLiteral("STRATIVA, SUMMARY OF PATHWAY EVALUATIONS");
        PathSumCategoryLine = sum_.PathSumBedrockText + QStringLiteral(", ") + sum_.PathSumSourceWellText;

        float y = kStartY;
        PrtPageHeader(y, bottom, pageNo);
        PrtColumnHeadings(y);
        for (int k = 1; k <= sum_.PathSumSectionCount; ++k) {
            const PathSumSection& section = sum_.PathSumSections[k];
            PrtSectionTitle(y, section, 0);
            const int n = section.Rows.UBound();
            for (int i = 1; i <= n; ++i) {
                // The check comes after the row is drawn, so a row may end below the limit and the
                // next row goes on the new page. When the section's last row crosses, the new page
                // gets headings but no continued title; the next section's own title follows.
                PrtSectionRow(y, k, i);
                if (y > bottom) {
                    s_.Printer().NewPage();
                    y = kStartY;
                    PrtPageHeader(y, bottom, pageNo);
                    PrtColumnHeadings(y);
                    if (i < n) PrtSectionTitle(y, section, 1);
                }
            }
        }
        // A 50-twip gap between the table and the footnotes.
        p_.CurrentY += 50;
        const std::vector<QString> footnotes = GetFootnoteLines();
        // Footnotes 1 to 3 are printed, and each line is checked on its own, so the footnotes can
        // be split across pages.
        for (int line = 1; line <= 3; ++line) {
            if (p_.CurrentY > bottom) BreakWithoutHeadings(bottom, pageNo);
            p_.CurrentX = X(0) + PathSumTextInsetX;
            p_.Print(footnotes[static_cast<std::size_t>(line)], true);
        }
        // The legend must fit whole: with CurrentY less than 963.9 twips above the limit, it moves
        // to a new page.
        if (static_cast<double>(p_.CurrentY) + kLegendRoom > static_cast<double>(bottom))
            BreakWithoutHeadings(bottom, pageNo);
        CorrectiveActionLegend::PrintCorrectiveActionLegend(p_);
        s_.Printer().EndDoc();
    }

private:
    float X(int k) const { return s_.X(k); }

    QString GetHeaderText() const { return SiteTag(project_.site); }

    void SetColumnPositions()
    {
        s_.SetColumnsTwips(950, {1000, 2400, 700, 700, 700, 700, 700, 700, 500, 950, 700, 550});
    }

    // The page's frame: the heading line ending at 11200, the title, the category line and
    // the rule under them, and the page's label; the page is counted.
    void PrtPageHeader(float& y, float bottom, std::int16_t& pageNo)
    {
        p_.SetFontName(QStringLiteral("Times New Roman"));
        p_.SetFontSize(10);
        p_.SetFontBold(true);
        p_.CurrentY = y;
        // The site line is right-aligned 50 twips inside the table's right edge and ends its line,
        // so the title prints on the next line at the left.
        p_.CurrentX = X(kRight) - p_.TextWidth(PathSumHeaderText) - 50;
        p_.Print(PathSumHeaderText, true);
        p_.CurrentX = X(0);
        p_.Print(PathSumTitle, true);
        p_.CurrentY += PathSumTextOffsetY;
        p_.CurrentX = X(0);
        p_.Print(PathSumCategoryLine, true);
        p_.CurrentY += PathSumTextOffsetY;
        y = p_.CurrentY;
        p_.Line(X(0), y, X(kRight), y);
        // The label is centred under the table, 500 twips below the limit; the page is counted
        // right after.
        s_.PrintLabelCentred(ReportSection::PageLabel(QStringLiteral("7"), pageNo), (X(0) + X(kRight)) / 2,
                             bottom + 500);
        ++pageNo;
        // The table text below is 9 point, not bold.
        p_.CurrentY = y;
        p_.SetFontBold(false);
        p_.SetFontSize(9);
    }

    void PrintAt(int column, const QString& text, bool endLine = false)
    {
        p_.CurrentX = X(column) + PathSumTextInsetX;
        p_.Print(text, endLine);
    }

    // A rule across the table at the current y, then the gap to the text below it.
    float RuleAndGap(int from = 0, int to = kRight)
    {
        p_.CurrentY += PathSumTextOffsetY;
        const float at = p_.CurrentY;
        p_.Line(X(from), at, X(to), at);
        p_.CurrentY += PathSumTextOffsetY;
        return at;
    }

    void PrtColumnHeadings(float& y)
    {
        p_.CurrentY = y;
        p_.Line(X(0), y, X(kRight), y);
        p_.CurrentY += PathSumTextOffsetY;
        p_.SetFontName(QStringLiteral("Times New Roman"));
        p_.SetFontSize(9);
        p_.SetFontBold(false);
        // "RISK" is centred on X(5) over the chemical columns 2 to 7. The next two rules span only
        // columns 2 to 8, splitting this group into Group1 and TEH, and then into single
        // chemicals.
        p_.CurrentX = X(5) - p_.TextWidth(QStringLiteral("RISK")) / 2;
        p_.Print(QStringLiteral("RISK"), false);
        PrintAt(9, QStringLiteral("Corrective"), true);
        const float y1 = RuleAndGap(2, 8);
        PrintAt(2, QStringLiteral("Group1"));
        PrintAt(6, QStringLiteral("TEH"));
        PrintAt(9, QStringLiteral("Action(s)"));
        PrintAt(10, QStringLiteral("Current"));
        PrintAt(11, QStringLiteral("To"), true);
        const float y2 = RuleAndGap(2, 8);
        // The third heading line, one word per column 0 to 11, with only the last ending the line.
        const char* third[] = {"Type", "Receptor", "B",     "T",         "E",    "X",
                               "D",    "W",        "Conf.", "Completed", "Risk", "Tier 3"};
        for (int k = 0; k <= 11; ++k)
            PrintAt(k, QString::fromLatin1(third[k]), k == 11);
        p_.CurrentY += PathSumTextOffsetY;
        const float y3 = p_.CurrentY;
        p_.Line(X(0), y3, X(kRight), y3);
        // Vertical lines: full height at the outer and non-chemical edges; X(6) from y1 separates
        // Group1 from TEH; edges 3, 4, 5 and 7 from y2 separate the single chemicals.
        for (int k : {0, 1, 2, 8, 9, 10, 11, 12})
            p_.Line(X(k), y, X(k), y3);
        p_.Line(X(6), y1, X(6), y3);
        for (int k : {3, 4, 5, 7})
            p_.Line(X(k), y2, X(k), y3);
        y = y3;
    }

    // A boxed band with vertical lines only at the two outer edges; a non-zero continued appends "
    // (continued)".
    void PrtSectionTitle(float& y, const PathSumSection& section, std::int16_t continued)
    {
        const float y0 = y;
        p_.Line(X(0), y, X(kRight), y);
        p_.CurrentY += PathSumTextOffsetY;
        PrintAt(0, continued == 0 ? section.Title : section.Title + QStringLiteral(" (continued)"), true);
        p_.CurrentY += PathSumTextOffsetY;
        y = p_.CurrentY;
        p_.Line(X(0), y, X(kRight), y);
        p_.Line(X(0), y0, X(0), y);
        p_.Line(X(kRight), y0, X(kRight), y);
    }

    void PrtSectionRow(float& y, int sectionIndex, int rowIndex)
    {
        // The row is taken by reference because its Name in sum_ is changed below.
        PathSumRow& row = sum_.PathSumSections[sectionIndex].Rows[rowIndex];
        const float y0 = y;
        // The name is left shortened to what is printed.
        row.Name = PrtSLT2ReceptorSummary::FitTextToPrintWidth(p_, row.Name, X(2) - X(1) - 75);
        p_.CurrentY = y;
        p_.Line(X(0), y, X(kRight), y);
        p_.CurrentY += PathSumTextOffsetY;
        PrintAt(0, row.Code);
        PrintAt(1, row.Name);
        // Chemical c goes in column c + 1, so the class columns start at column 2.
        for (int c = 1; c <= NumChemicals - 1; ++c)
            PrintAt(c + 1, row.Classes[c]);
        PrintAt(8, row.ConfirmSampling);
        PrintAt(9, row.CorrectiveActions);
        PrintAt(10, row.CurrentRisk);
        PrintAt(11, row.ToTier3);
        // A blank printed at the right edge ends the line, so CurrentY moves one line below the
        // row's text.
        p_.CurrentX = X(kRight);
        p_.Print(QStringLiteral(" "), true);
        p_.CurrentY += PathSumTextOffsetY;
        const float y1 = p_.CurrentY;
        p_.Line(X(0), y1, X(kRight), y1);
        // Vertical lines at every column edge, 0 to 12, for this row's height.
        for (int k = 0; k <= kRight; ++k)
            p_.Line(X(k), y0, X(k), y1);
        y = p_.CurrentY;
    }

    static std::vector<QString> GetFootnoteLines()
    {
        return {QString(),
                QStringLiteral("For Water Supply Wells, (YES) in the Receptor column means you have identified a DWW "
                               "or NDWW as being within 1,000 feet,"),
                QStringLiteral("   ") + QStringLiteral("or a PWSW as being within 1 mile. (YES*): PWSW within 1,000 "
                                                       "feet. PWSWs*: PWSW within 1,000 feet."),
                QStringLiteral("Conf.: Confirmation Sampling")};
    }

    // A page for what follows the table: the frame, a second rule 50 below its rule, and the
    // position 100 below that.
    void BreakWithoutHeadings(float bottom, std::int16_t& pageNo)
    {
        s_.Printer().NewPage();
        float y = kStartY;
        PrtPageHeader(y, bottom, pageNo);
        y += 50;
        p_.Line(X(0), y, X(kRight), y);
        p_.CurrentY = y + 100;
    }

    ReportSection& s_;
    Surface& p_;
    Project& project_;
    PathSummary sum_;
    QString PathSumTitle, PathSumHeaderText, PathSumCategoryLine;
    float PathSumTextInsetX = 50, PathSumTextOffsetY = 10;
};

}  // namespace

void PrtPathwayEvaluations(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    // Errors are shown description first.
    RunSection(printer, SectionErrorForm::DescriptionFirst, false,
               [&](ReportSection& s) { Section(s, project).Run(report); });
}

void PrtPathwayEvaluations()
{
    PrtPathwayEvaluations(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtPathwayEvaluations
