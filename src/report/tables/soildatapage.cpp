/*
 * Prints the soil data table of page 12. Unlike the water pages, it builds its own frame: thirteen
 * columns from 2 cm, and a two-line heading with Elevations and Group headings over a partial
 * rule. Rows strike their seven chemical cells by the boring ignore flags. PrintSoilData builds
 * those flags once and passes frame and row lambdas to PrintDataTable, which repeats the frame on
 * each new page.
 */
#include "report/tables/soildatapage.h"

#include "model/concentrationtext.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/deriveddata.h"
#include "report/common/runsection.h"
#include "report/tables/datatable.h"
#include "report/tables/ignoreflags.h"

namespace strativa::PrtSoilData {

namespace {

using namespace TablePage;

void SetUpSoilColumns(ReportSection& s)
{
    // Thirteen widths give edges X(0)..X(13), which matches the fourteen entries of edgeLevels in
    // the header.
    s.SetColumns(2, {2.2, 1.8, 1.7, 1.7, 1.7, 1.7, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8});
}

void PrintSoilTableHeader(ReportSection& s, const SiteData& site)
{
    DataTableFrame frame;
    frame.title = QStringLiteral("Strativa, Soil Analytical Data (mg/kg)");
    frame.pageNumber = QStringLiteral("12");
    // The Group headings are placed at edges X(7) and X(10), while the other headings use C.
    frame.line1 = {{s.C(1), QStringLiteral("Boring/")},
                   {s.C(2), QStringLiteral("Date")},
                   {s.C(4), QStringLiteral("Elevations(ASL)")},
                   {s.X(7), QStringLiteral("Group 1")},
                   {s.X(10), QStringLiteral("Group 2")}};
    const char* names[] = {"Well #", "Sampled", "Ground", "Sample", "SWL",   "B",  "T",
                           "E",      "X",       "TEH-D",  "TEH-WO", "Naph.", "TPH"};
    for (int i = 1; i <= 13; ++i)
        frame.line2.push_back({s.C(i), QString::fromLatin1(names[i - 1])});
    frame.groupRuleFrom = 2;
    frame.groupRuleTo = 11;
    // One level per edge: 0 from the top, 1 from the title rule, 2 from the group rule. For
    // example, edges 3 and 4 separate Ground, Sample and SWL and start at the group rule, while
    // edge 5, between SWL and B, starts at the title rule.
    frame.edgeLevels = {0, 1, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 0};
    PrintDataTableFrame(s, frame, SiteTag(site));
}

// Sample s's row, the values the boring's ignore list names struck through.
void PrintSoilRows(ReportSection& s, const SiteData& site, const VbArray2<std::int32_t>& lookup, int sample)
{
    using PrtGwData::FormatConcentration;
    const SoilSample& soil = site.SoilSamples[sample];
    std::vector<Cell> cells = {
        {1, soil.Label, Align::Left},
        {2, soil.DateText},
        {3, FormatConcentration(soil.GroundSurfaceElevation.Text)},
        {4, FormatConcentration(soil.SoilSampleElevation.Text)},
        {5, FormatConcentration(soil.StaticWaterElevation.Text)},
    };
    // Chemical c goes to column c + 5, so c = 1 (B) is column 6 and c = 7 (Naph.) is column 12;
    // its strike flag is lookup(sample, c).
    for (int c = 1; c <= 7; ++c)
        cells.push_back({c + 5, FormatConcentration(soil.ConcText[c]), Align::Centre, lookup(sample, c) == 1});
    // TPH is printed as stored, not through FormatConcentration, and is never struck.
    cells.push_back({13, soil.TPH.Text});
    PrintRow(s, cells, kDataTablePad);
}

}  // namespace

void PrintSoilData(PrintJob& printer, const Project& project)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) {
        const SiteData& site = project.site;
        SetUpSoilColumns(s);
        const VbArray2<std::int32_t> lookup = BuildBoringIndex(site);
        // Only groups 1..NumSoilLocations of SoilLocationIndex are printed.
        PrintDataTable(
            s, [&] { PrintSoilTableHeader(s, site); }, project.derived.SoilLocationIndex,
            project.derived.NumSoilLocations, [&](int sample) { PrintSoilRows(s, site, lookup, sample); });
    });
}

void PrintSoilData()
{
    PrintSoilData(PrinterDevice::Instance(), CurrentProject());
}

}  // namespace strativa::PrtSoilData
