/*
 * Orders the processing routines into the recompute sequences. Each step is announced by name to
 * the optional observer just before its routine runs. The groundwater and soil sequences share a
 * tail that runs after the location sort, so the adjustment paths can skip the sort. Failures are
 * reported by the routines themselves, so a sequence goes on to the next step after a failed one.
 */
#include "processing/pipeline.h"

#include "model/bedrockcategory.h"
#include "processing/groundwaterprep.h"
#include "processing/gwcontourdata.h"
#include "processing/soilchain.h"
#include "processing/soilgasdata.h"
#include "processing/wellseries.h"

namespace strativa::Processing {

namespace {

// The names of the steps, as the progress box shows them.
constexpr const char* kGWSumBTEX = "Groundwater sum of BTEX";
constexpr const char* kGWLocations = "Groundwater sampling locations";
constexpr const char* kGWWellSeries = "Monitoring well series";
constexpr const char* kGWContourData = "Groundwater contour data";
constexpr const char* kGWMaxima = "Groundwater maxima";
constexpr const char* kSoilSumBTEX = "Soil sum of BTEX";
constexpr const char* kSoilLocations = "Soil sampling locations";
constexpr const char* kSoilLocationSeries = "Soil location series";
constexpr const char* kSoilContourData = "Soil contour data";
constexpr const char* kSoilMaxima = "Soil maxima";
constexpr const char* kSoilGasLocations = "Soil gas sampling locations";
constexpr const char* kSoilGasLocationValues = "Soil gas location values";
constexpr const char* kSoilGasContourData = "Soil gas contour data";
constexpr const char* kWSSLocations = "Water supply well sampling locations";
constexpr const char* kWSSWellSeries = "Water supply well series";

// A missing observer is allowed, and the step then runs without an announcement.
void Begin(const StepObserver& steps, const char* step)
{
    if (steps) steps(QString::fromLatin1(step));
}

// The well series must come before the contour data and the contour data before the maxima, since
// each reads what the one before it built.
void GWSequenceAfterSort(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kGWWellSeries);
    GWTransSim::GWMWData(project, report);
    Begin(steps, kGWContourData);
    GWTransSim::SetGWConData(project, report);
    Begin(steps, kGWMaxima);
    GWTransSim::SetGWSourceArray(project, report);
}

// Run by both RecomputeSoilData and RecomputeAfterSoilAdjustment after the sum of BTEX.
void SoilSequenceAfterSort(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kSoilLocationSeries);
    GWTransSim::BuildSoilLocationSeries(project);
    Begin(steps, kSoilContourData);
    GWTransSim::SetSoilConData(project, report);
    Begin(steps, kSoilMaxima);
    GWTransSim::SetSoilSourceArray(project);
}

}  // namespace

void RecomputeAfterLoad(Project& project, const Reporter& report, const StepObserver& steps)
{
    // The bedrock category and the soil source well are set on the site data before any derived
    // sequence runs.
    BedrockCategorySoilSourceWell::SetBedrockCategory(project.site);
    BedrockCategorySoilSourceWell::SetSoilSourceWell(project.site);
    // The four sequences run one after another in this order, each with the same reporter and
    // observer.
    RecomputeGWData(project, report, steps);
    RecomputeSoilData(project, report, steps);
    RecomputeSoilGasData(project, report, steps);
    RecomputeWSSData(project, report, steps);
}

std::vector<QString> RecomputeAfterLoad(Project& project)
{
    std::vector<QString> messages;
    // No steps argument is passed, so the declaration's default applies; the messages come back in
    // the order they were reported.
    RecomputeAfterLoad(project, [&messages](const QString& text) { messages.push_back(text); });
    return messages;
}

void RecomputeSoilData(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kSoilSumBTEX);
    GWTransSim::SetSoilSumBTEX(project);
    Begin(steps, kSoilLocations);
    GWTransSim::SoilLocationDateSort(project, report);
    SoilSequenceAfterSort(project, report, steps);
}

void RecomputeGWData(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kGWSumBTEX);
    // The sum of BTEX is taken before the location sort and the series that read it.
    GWTransSim::SetGWFPSumBTEX(project, report);
    Begin(steps, kGWLocations);
    GWTransSim::GWLocationDateSort(project, report);
    GWSequenceAfterSort(project, report, steps);
}

void RecomputeSoilGasData(Project& project, const Reporter& report, const StepObserver& steps)
{
    // Soil gas values are taken per location, so the sort must come first, and the contour data
    // then reads those values.
    Begin(steps, kSoilGasLocations);
    SoilGasData::SoilGasLocationDateSort(project, report);
    Begin(steps, kSoilGasLocationValues);
    SoilGasData::GetSoilGasLocationValues(project);
    Begin(steps, kSoilGasContourData);
    SoilGasData::GetSoilGasContourData(project, report);
}

void RecomputeWSSData(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kWSSLocations);
    // The water supply well sequence has neither a sum-of-BTEX step nor contour or maxima steps.
    WSSGWData::WSSLocationDateSort(project, report);
    Begin(steps, kWSSWellSeries);
    WSSGWData::GWMWData(project, report);
}

// The location grouping reads only sample positions and dates, so this path keeps the existing
// grouping and reruns the sum and the tail.
void RecomputeAfterGWAdjustment(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kGWSumBTEX);
    // The sum is rerun because it leaves out ignored values, and the ignore lists may have
    // changed.
    GWTransSim::SetGWFPSumBTEX(project, report);
    GWSequenceAfterSort(project, report, steps);
}

void RecomputeAfterSoilAdjustment(Project& project, const Reporter& report, const StepObserver& steps)
{
    Begin(steps, kSoilSumBTEX);
    // As on the groundwater path, the soil location sort is not rerun.
    GWTransSim::SetSoilSumBTEX(project);
    SoilSequenceAfterSort(project, report, steps);
}

}  // namespace strativa::Processing
