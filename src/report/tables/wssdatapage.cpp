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

class Section {
public:
    Section(ReportSection& s, Project& project) : s_(s), project_(project), site_(project.site) {}

    void Run(const Processing::Reporter& report)
    {
        WSSGWData::WSSLocationDateSort(project_, report);
        WSSGWData::GWMWData(project_, report);
        SetColumnPositions();
        s_.SetUp(Orientation::Landscape, kDataTableBottomMargin);
        s_.P().DrawWidth = 3;
        s_.n = 0;
        PrintPageTitle();
        PrintGroupedRows(
            s_, project_.derived.WSSLocationIndex, project_.derived.NumWSSPoints, [&](int s) { PrintSampleRow(s); },
            [&] { PrintPageTitle(); });
        s_.P().DrawWidth = 1;
        s_.Printer().EndDoc();
    }

private:
    void SetColumnPositions() { SetWaterSampleColumns(s_); }

    void PrintPageTitle()
    {
        PrintDataTableFrame(
            s_,
            WaterSampleFrame(s_, QStringLiteral("Strativa, Water Sample Data at Water Supply Wells (ug/L)"),
                             QStringLiteral("11")),
            SiteTag(site_));
    }

    void PrintSampleRow(int s)
    {
        PrintRow(s_, WaterSampleCells(site_.WSSSamples[s], [](int) { return false; }), kDataTablePad);
    }

    ReportSection& s_;
    Project& project_;
    const SiteData& site_;
};

}  // namespace

void PrintWSSGWData(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true,
               [&](ReportSection& s) { Section(s, project).Run(report); });
}

void PrintWSSGWData()
{
    PrintWSSGWData(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtWSSGWData
