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

class Section {
public:
    Section(ReportSection& s, const Project& project) : s_(s), project_(project), site_(project.site) {}

    void Run()
    {
        SetUpGwColumns();
        s_.SetUp(Orientation::Landscape, kDataTableBottomMargin);
        s_.P().DrawWidth = 3;
        s_.n = 0;
        GwLookup_ = BuildWellChemicalIndex(site_);
        PrintGwTableHeader();
        PrintGroupedRows(
            s_, project_.derived.GWLocationIndex, project_.derived.NumMWPoints, [&](int s) { PrintGwWellRows(s); },
            [&] { PrintGwTableHeader(); });
        s_.P().DrawWidth = 1;
        s_.Printer().EndDoc();
    }

private:
    void SetUpGwColumns() { SetWaterSampleColumns(s_); }

    void PrintGwTableHeader()
    {
        PrintDataTableFrame(
            s_,
            WaterSampleFrame(s_, QStringLiteral("Strativa, Groundwater Analytical Data at Monitoring Wells (ug/L)"),
                             QStringLiteral("10")),
            SiteTag(site_));
    }

    void PrintGwWellRows(int s)
    {
        PrintRow(s_, WaterSampleCells(site_.GWSamples[s], [&](int k) { return GwLookup_(s, k) == 1; }), kDataTablePad);
    }

    ReportSection& s_;
    const Project& project_;
    const SiteData& site_;
    VbArray2<std::int32_t> GwLookup_;
};

}  // namespace

void PrintGwData(PrintJob& printer, const Project& project)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) { Section(s, project).Run(); });
}

void PrintGwData()
{
    PrintGwData(PrinterDevice::Instance(), CurrentProject());
}

}  // namespace strativa::PrtGwData
