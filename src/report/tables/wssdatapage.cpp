/*
 * Prints the table of samples taken at water supply wells as one section run: inside it the
 * samples are regrouped and the groundwater data prepared, then the columns are set, and
 * PrintDataTable draws the page title on each page and one row per sample index of the location
 * index.
 */
#include "report/tables/wssdatapage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/deriveddata.h"
#include "processing/groundwaterprep.h"
#include "processing/messageboxes.h"
#include "processing/wellseries.h"
#include "report/common/runsection.h"
#include "report/tables/datatable.h"

namespace strativa::PrtWSSGWData {

namespace {

using namespace TablePage;

void SetColumnPositions(ReportSection& s)
{
    SetWaterSampleColumns(s);
}

void PrintPageTitle(ReportSection& s, const SiteData& site)
{
    PrintDataTableFrame(s,
                        WaterSampleFrame(s, QStringLiteral("Strativa, Water Sample Data at Water Supply Wells (ug/L)"),
                                         QStringLiteral("11")),
                        SiteTag(site));
}

void PrintSampleRow(ReportSection& s, const SiteData& site, int sample)
{
    // Each sample is one boxed row with kDataTablePad above and below its line; the predicate
    // given to WaterSampleCells answers false whatever index it gets.
    PrintRow(s, WaterSampleCells(site.WSSSamples[sample], [](int) { return false; }), kDataTablePad);
}

}  // namespace

void PrintWSSGWData(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) {
        // Both steps run inside the section, so an error they raise is handled the same way as one
        // raised while drawing.
        WSSGWData::WSSLocationDateSort(project, report);
        WSSGWData::GWMWData(project, report);
        const SiteData& site = project.site;
        SetColumnPositions(s);
        // Columns must be set before PrintDataTable, since titles and rows are placed on those
        // edges.
        PrintDataTable(
            s, [&] { PrintPageTitle(s, site); }, project.derived.WSSLocationIndex, project.derived.NumWSSPoints,
            [&](int sample) { PrintSampleRow(s, site, sample); });
    });
}

void PrintWSSGWData()
{
    PrintWSSGWData(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtWSSGWData
