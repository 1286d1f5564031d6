/*
 * Prints the groundwater table of page 10. PrintGwData sets the water sample columns and builds
 * the well ignore flags once. It then hands PrintDataTable a frame callback and a per-sample row
 * callback, and both read those shared locals. This file supplies only the title, the page number,
 * the sample groups and which cells are struck.
 */
#include "report/tables/gwdatapage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/deriveddata.h"
#include "report/common/runsection.h"
#include "report/tables/datatable.h"
#include "report/tables/ignoreflags.h"

namespace strativa::PrtGwData {

namespace {

using namespace TablePage;

void SetUpGwColumns(ReportSection& s)
{
    SetWaterSampleColumns(s);
}

void PrintGwTableHeader(ReportSection& s, const SiteData& site)
{
    PrintDataTableFrame(
        s,
        WaterSampleFrame(s, QStringLiteral("Strativa, Groundwater Analytical Data at Monitoring Wells (ug/L)"),
                         QStringLiteral("10")),
        SiteTag(site));
}

// Sample s's row, the values the well's ignore list names struck through.
void PrintGwWellRows(ReportSection& s, const SiteData& site, const VbArray2<std::int32_t>& lookup, int sample)
{
    // k runs 1..8, with 8 the free product, the same eight columns BuildWellChemicalIndex fills; a
    // flag of exactly 1 strikes the cell.
    PrintRow(s, WaterSampleCells(site.GWSamples[sample], [&](int k) { return lookup(sample, k) == 1; }), kDataTablePad);
}

}  // namespace

void PrintGwData(PrintJob& printer, const Project& project)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) {
        const SiteData& site = project.site;
        SetUpGwColumns(s);
        // Built once, before any page is drawn, so each row reads the flags from this array rather
        // than rescanning the ignore lists.
        const VbArray2<std::int32_t> lookup = BuildWellChemicalIndex(site);
        // Only groups 1..NumMWPoints of GWLocationIndex are printed.
        PrintDataTable(
            s, [&] { PrintGwTableHeader(s, site); }, project.derived.GWLocationIndex, project.derived.NumMWPoints,
            [&](int sample) { PrintGwWellRows(s, site, lookup, sample); });
    });
}

void PrintGwData()
{
    PrintGwData(PrinterDevice::Instance(), CurrentProject());
}

}  // namespace strativa::PrtGwData
