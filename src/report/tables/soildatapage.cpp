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

class Section {
public:
    Section(ReportSection& s, const Project& project) : s_(s), project_(project), site_(project.site) {}

    void Run()
    {
        SetUpSoilColumns();
        s_.SetUp(Orientation::Landscape, kDataTableBottomMargin);
        s_.P().DrawWidth = 3;
        s_.n = 0;
        SoilLookup_ = BuildBoringIndex(site_);
        PrintSoilTableHeader();
        PrintGroupedRows(
            s_, project_.derived.SoilLocationIndex, project_.derived.NumSoilLocations, [&](int s) { PrintSoilRows(s); },
            [&] { PrintSoilTableHeader(); });
        s_.P().DrawWidth = 1;
        s_.Printer().EndDoc();
    }

private:
    void SetUpSoilColumns() { s_.SetColumns(2, {2.2, 1.8, 1.7, 1.7, 1.7, 1.7, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8}); }

    void PrintSoilTableHeader()
    {
        DataTableFrame frame;
        frame.title = QStringLiteral("Strativa, Soil Analytical Data (mg/kg)");
        frame.pageNumber = QStringLiteral("12");
        frame.line1 = {{s_.C(1), QStringLiteral("Boring/")},
                       {s_.C(2), QStringLiteral("Date")},
                       {s_.C(4), QStringLiteral("Elevations(ASL)")},
                       {s_.X(7), QStringLiteral("Group 1")},
                       {s_.X(10), QStringLiteral("Group 2")}};
        const char* names[] = {"Well #", "Sampled", "Ground", "Sample", "SWL",   "B",  "T",
                               "E",      "X",       "TEH-D",  "TEH-WO", "Naph.", "TPH"};
        for (int i = 1; i <= 13; ++i)
            frame.line2.push_back({s_.C(i), QString::fromLatin1(names[i - 1])});
        frame.groupRuleFrom = 2;
        frame.groupRuleTo = 11;
        frame.edgeLevels = {0, 1, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 0};
        PrintDataTableFrame(s_, frame, SiteTag(site_));
    }

    void PrintSoilRows(int s)
    {
        using PrtGwData::FormatConcentration;
        const SoilSample& soil = site_.SoilSamples[s];
        std::vector<Cell> cells = {
            {1, soil.Label, Align::Left},
            {2, soil.DateText},
            {3, FormatConcentration(soil.GroundSurfaceElevation.Text)},
            {4, FormatConcentration(soil.SoilSampleElevation.Text)},
            {5, FormatConcentration(soil.StaticWaterElevation.Text)},
        };
        for (int c = 1; c <= 7; ++c)
            cells.push_back({c + 5, FormatConcentration(soil.ConcText[c]), Align::Centre, SoilLookup_(s, c) == 1});
        cells.push_back({13, soil.TPH.Text});
        PrintRow(s_, cells, kDataTablePad);
    }

    ReportSection& s_;
    const Project& project_;
    const SiteData& site_;
    VbArray2<std::int32_t> SoilLookup_;
};

}  // namespace

void PrintSoilData(PrintJob& printer, const Project& project)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) { Section(s, project).Run(); });
}

void PrintSoilData()
{
    PrintSoilData(PrinterDevice::Instance(), CurrentProject());
}

}  // namespace strativa::PrtSoilData
