#include "report/summaries/sitehydropage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "questions/ktdsinfo.h"
#include "report/common/runsection.h"
#include "report/summaries/sitehydrotable.h"
#include "report/tables/tablepage.h"

#include <algorithm>

namespace strativa::PrtSiteHydroBedrockType {

namespace {

using namespace TablePage;

constexpr float kPageTop = 800;
constexpr float kBottomMargin = 1000;
constexpr float kPad = 30;         // between the table's rules and its texts
constexpr float kHeadingPad = 50;  // between a section heading's rules and its text
constexpr int kRoomLines = 7;      // a section starts where seven lines fit above the limit
const QString kPageNumber = QStringLiteral("5");

// One run: the margins and the table it builds first, and the routines that print from
// them. Each routine takes the running y as the top of what it prints and hands back the y
// below it.
class Section {
public:
    Section(ReportSection& s, const SiteData& site) : s_(s), p_(s.P()), site_(site) {}

    void Run()
    {
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(10);
        HydroLeft_ = 800;
        HydroRight_ = p_.ScaleWidth() - 800;
        s_.n = 0;
        table_ = BuildWellTable(p_, KTDSInfo::BuildKTDSTable(site_));
        s_.SetColumnEdges({table_.columnX.begin(), table_.columnX.end()});

        // A new page after any row that ends below the limit, except the last.
        float y = kPageTop;
        const int n = table_.cells.UBound(1) - table_.rowOffset;
        s_.RowLoop(
            std::max(n, 0), [](int) { return 0.0f; },
            [&] {
                y = kPageTop;
                PrintPageTitle(y);
                PrintTableHeading(y, s_.n > 0 ? 1 : 0);
            },
            [&](int i) { PrintTableRow(y, i + table_.rowOffset); });
        if (n < 1) {
            // The sections follow the note: the user's texts belong in the report all the same.
            p_.CurrentX = 800;
            p_.CurrentY += 50;
            p_.Print(QStringLiteral("NO K or TDS DATA IN GROUNDWATER DATA"), true);
            y = p_.CurrentY;
        }

        PrintJustification(y, DataJustification(), site_.BedrockDataJustificationText,
                           &Section::PrintDataJustificationHeading);
        PrintJustification(y, HydroJustification(), site_.BedrockJustificationText,
                           &Section::PrintHydroJustificationHeading);
        s_.Printer().EndDoc();
    }

private:
    using HeadingRoutine = void (Section::*)(float&, std::int32_t);

    // The bold title and the site line ending 1,000 twips from the right edge, an empty
    // line, and the page's label near the foot, centred between 800 and the right margin.
    void PrintPageTitle(float& y)
    {
        p_.CurrentY = y;
        const float size = p_.Font().size;
        p_.SetFontSize(12);
        p_.SetFontBold(true);
        p_.CurrentX = 900;
        p_.Print(QStringLiteral("Site Hydrogeology / Bedrock Type Justification"), false);
        p_.SetFontBold(false);
        s_.PrintRightAligned(p_.ScaleWidth(), SiteTag(site_), 1000, true);
        p_.SetFontSize(size);
        p_.Print();
        y = p_.CurrentY;
        const QString label = s_.PageLabel(kPageNumber);
        s_.PrintLabelCentred(label, (p_.ScaleWidth() - 1000 + 800) / 2, p_.ScaleHeight() - 2 * p_.TextHeight(label));
        p_.CurrentY = y;
    }

    // The caption, the boxed heading lines and the double rule under them.
    void PrintTableHeading(float& y, std::int32_t continued)
    {
        p_.CurrentY = y;
        p_.CurrentX = 900;
        p_.Print(QStringLiteral("Site Hydrogeology") + (continued > 0 ? QStringLiteral(" (Continued)") : QString()),
                 true);
        HeadingBand band;
        band.padBefore = band.padAfter = kPad;
        for (int r = 0; r <= table_.rowOffset; ++r) {
            std::vector<HeadingText> line;
            for (int c = 1; c <= s_.Columns(); ++c)
                line.push_back({s_.C(c), table_.cells(r, c - 1), Align::Centre});
            band.lines.push_back(line);
        }
        p_.CurrentY = PrintHeadingBox(s_, p_.CurrentY + kPad, {band}, {}) + 50;
        s_.RuleAcross(p_.CurrentY);
        y = p_.CurrentY;
    }

    // One row under the rule above it: its texts centred, the rule under it and the columns'.
    void PrintTableRow(float& y, int row)
    {
        p_.CurrentY = y;
        const float top = y;
        p_.CurrentY += kPad;
        std::vector<Cell> cells;
        for (int c = 1; c <= s_.Columns(); ++c)
            cells.push_back({c, table_.cells(row, c - 1), Align::Centre});
        PrintCells(s_, cells, LineEnd::LastCell);
        p_.CurrentY += kPad;
        const float bottom = p_.CurrentY;
        s_.RuleAcross(bottom);
        s_.ColumnRules(top, bottom);
        y = bottom;
    }

    // After an empty line, on a new page under the title alone when seven lines no longer
    // fit; the text in a frame under the heading, continued under the title and the
    // continued heading.
    void PrintJustification(float& y, const JustificationSection& section, const QString& stored,
                            HeadingRoutine heading)
    {
        p_.CurrentY = y;
        p_.Print();
        y = p_.CurrentY;
        if (y + kRoomLines * p_.TextHeight(QStringLiteral("Yy")) > s_.BottomLimit()) {
            s_.BreakPage();
            y = kPageTop;
            PrintPageTitle(y);
        }
        bool continued = false;
        s_.PrintBoxedText(JustificationText(section, stored), HydroLeft_, HydroRight_, [&] {
            if (continued) {
                y = kPageTop;
                PrintPageTitle(y);
            }
            (this->*heading)(y, continued ? 1 : 0);
            continued = true;
        });
        y = p_.CurrentY;
    }

    void PrintDataJustificationHeading(float& y, std::int32_t continued)
    {
        PrintSectionHeading(y, DataJustification(), continued);
    }

    void PrintHydroJustificationHeading(float& y, std::int32_t continued)
    {
        PrintSectionHeading(y, HydroJustification(), continued);
    }

    // The heading in bold between two rules across the frame, closed at both sides.
    void PrintSectionHeading(float& y, const JustificationSection& section, std::int32_t continued)
    {
        p_.CurrentY = y;
        const float top = y;
        p_.Line(HydroLeft_, top, HydroRight_, top);
        p_.CurrentY += kHeadingPad;
        p_.SetFontBold(true);
        p_.CurrentX = HydroLeft_;
        p_.Print(continued == 0 ? section.heading : section.continuedHeading, true);
        p_.CurrentY += kHeadingPad;
        const float bottom = p_.CurrentY;
        p_.Line(HydroLeft_, bottom, HydroRight_, bottom);
        p_.Line(HydroLeft_, top, HydroLeft_, bottom);
        p_.Line(HydroRight_, top, HydroRight_, bottom);
        p_.SetFontBold(false);
        y = p_.CurrentY;
    }

    ReportSection& s_;
    Surface& p_;
    const SiteData& site_;
    WellTable table_;
    float HydroLeft_ = 0;
    float HydroRight_ = 0;
};

}  // namespace

void PrintSiteHydroBedrockType(PrintJob& printer, const SiteData& site)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false, [&](ReportSection& s) { Section(s, site).Run(); });
}

void PrintSiteHydroBedrockType()
{
    PrintSiteHydroBedrockType(PrinterDevice::Instance(), CurrentProject().site);
}

}  // namespace strativa::PrtSiteHydroBedrockType
