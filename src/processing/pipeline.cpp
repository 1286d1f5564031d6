#include "processing/pipeline.h"

#include "model/bedrockcategory.h"
#include "processing/groundwaterprep.h"
#include "processing/gwcontourdata.h"
#include "processing/soilchain.h"
#include "processing/soilgasdata.h"
#include "processing/wellseries.h"

namespace strativa::Processing {

namespace {

void GWSequenceAfterSort(Project& project, const Reporter& report)
{
    GWTransSim::GWMWData(project, report);
    GWTransSim::SetGWConData(project, report);
    GWTransSim::SetGWSourceArray(project, report);
}

void SoilSequenceAfterSort(Project& project, const Reporter& report)
{
    GWTransSim::BuildSoilLocationSeries(project);
    GWTransSim::SetSoilConData(project, report);
    GWTransSim::SetSoilSourceArray(project);
}

}  // namespace

void RecomputeAfterLoad(Project& project, const Reporter& report)
{
    BedrockCategorySoilSourceWell::SetBedrockCategory(project.site);
    BedrockCategorySoilSourceWell::SetSoilSourceWell(project.site);
    RecomputeGWData(project, report);
    RecomputeSoilData(project, report);
    RecomputeSoilGasData(project, report);
    RecomputeWSSData(project, report);
}

std::vector<QString> RecomputeAfterLoad(Project& project)
{
    std::vector<QString> messages;
    RecomputeAfterLoad(project, [&messages](const QString& text) { messages.push_back(text); });
    return messages;
}

void RecomputeSoilData(Project& project, const Reporter& report)
{
    GWTransSim::SetSoilSumBTEX(project);
    GWTransSim::SoilLocationDateSort(project, report);
    SoilSequenceAfterSort(project, report);
}

void RecomputeGWData(Project& project, const Reporter& report)
{
    GWTransSim::SetGWFPSumBTEX(project, report);
    GWTransSim::GWLocationDateSort(project, report);
    GWSequenceAfterSort(project, report);
}

void RecomputeSoilGasData(Project& project, const Reporter& report)
{
    SoilGasData::SoilGasLocationDateSort(project, report);
    SoilGasData::GetSoilGasLocationValues(project);
    SoilGasData::GetSoilGasContourData(project, report);
}

void RecomputeWSSData(Project& project, const Reporter& report)
{
    WSSGWData::WSSLocationDateSort(project, report);
    WSSGWData::GWMWData(project, report);
}

void RecomputeAfterGWAdjustment(Project& project, const Reporter& report)
{
    GWTransSim::SetGWFPSumBTEX(project, report);
    GWSequenceAfterSort(project, report);
}

void RecomputeAfterSoilAdjustment(Project& project, const Reporter& report)
{
    GWTransSim::SetSoilSumBTEX(project);
    SoilSequenceAfterSort(project, report);
}

}  // namespace strativa::Processing
