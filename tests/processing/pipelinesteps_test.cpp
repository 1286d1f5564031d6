/*
 * Tests the order in which each Processing entry point runs its routines, where reported messages
 * fall among those routines, and what an uncaught failure does to the rest. StepLog records step
 * names and messages into one vector, so their relative order can be compared in a single check.
 * Every case starts from a fresh Project holding ProcessingSite, which has samples in all four
 * chains, so every routine of an entry point has data to work on.
 */
#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <functional>

namespace strativa::test {
namespace {

// Steps and messages of one recompute, in the order they came.
struct StepLog {
    // Holds step names as they are and messages prefixed with "message: ", so an expected list
    // shows which step each message follows.
    std::vector<QString> entries;
    // The lambda captures this, so the StepLog must outlive every call that uses the returned
    // reporter.
    Processing::Reporter Reporter()
    {
        return [this](const QString& text) { entries.push_back(QStringLiteral("message: ") + text); };
    }
    Processing::StepObserver Steps()
    {
        return [this](const QString& step) { entries.push_back(step); };
    }
};

using Entry = std::function<void(Project&, const Processing::Reporter&, const Processing::StepObserver&)>;

TEST(PipelineSteps, EachEntryPointNamesItsRoutinesInOrder)
{
    // The order here is the order in which RecomputeGWData is expected to announce its steps; the
    // soil, soil gas and water supply lists below work the same way.
    const std::vector<QString> gw = {"Groundwater sum of BTEX", "Groundwater sampling locations",
                                     "Monitoring well series", "Groundwater contour data", "Groundwater maxima"};
    const std::vector<QString> soil = {"Soil sum of BTEX", "Soil sampling locations", "Soil location series",
                                       "Soil contour data", "Soil maxima"};
    const std::vector<QString> soilGas = {"Soil gas sampling locations", "Soil gas location values",
                                          "Soil gas contour data"};
    const std::vector<QString> wss = {"Water supply well sampling locations", "Water supply well series"};
    // The load entry point runs all four chains in this order: 5 + 5 + 3 + 2 = 15 steps.
    std::vector<QString> load;
    for (const auto* part : {&gw, &soil, &soilGas, &wss})
        load.insert(load.end(), part->begin(), part->end());
    // The adjustments leave the location sort out.
    const std::vector<QString> gwAdjustment = {gw[0], gw[2], gw[3], gw[4]};
    const std::vector<QString> soilAdjustment = {soil[0], soil[2], soil[3], soil[4]};

    struct Case {
        const char* name;
        Entry run;
        std::vector<QString> steps;
    };
    // The lambdas take auto parameters and pass them on unchanged, so each Processing function
    // fits the one Entry signature.
    const Case cases[] = {
        {"load", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeAfterLoad(p, r, s); }), load},
        {"groundwater", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeGWData(p, r, s); }), gw},
        {"soil", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeSoilData(p, r, s); }), soil},
        {"soil gas", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeSoilGasData(p, r, s); }), soilGas},
        {"water supply", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeWSSData(p, r, s); }), wss},
        {"groundwater adjustment",
         Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeAfterGWAdjustment(p, r, s); }), gwAdjustment},
        {"soil adjustment", Entry([](auto& p, auto& r, auto& s) { Processing::RecomputeAfterSoilAdjustment(p, r, s); }),
         soilAdjustment},
    };
    for (const Case& c : cases) {
        // A new Project per case keeps derived data from one entry point out of the next case.
        Project p;
        p.site = ProcessingSite();
        StepLog log;
        c.run(p, log.Reporter(), log.Steps());
        EXPECT_EQ(log.entries, c.steps) << c.name;
    }
}

TEST(PipelineSteps, MessagesComeWithinTheStepThatShowsThem)
{
    // A count beyond the list (only a damaged state holds one) fails every routine that
    // reads the groundwater samples.
    Project p;
    SetGWSamples(p.site, {WaterAt("MW-1", 44000, 0, 0, {"1"})});
    // SetGWSamples sets the count to 1; raising it to 3 afterwards points the routines past the
    // one stored sample.
    p.site.NumGWSamples = 3;
    StepLog log;
    Processing::RecomputeGWData(p, log.Reporter(), log.Steps());
    // Three routines report the failure and the run goes on to the next step; the contour and
    // maxima steps add no message.
    const std::vector<QString> expected = {
        "Groundwater sum of BTEX",        "message: GWTransSim.SetGWFPSumBTEX: 9 Subscript out of range",
        "Groundwater sampling locations", "message: 9 Subscript out of range",
        "Monitoring well series",         "message: Error in GWTransSim.GWMWData: 9 Subscript out of range",
        "Groundwater contour data",       "Groundwater maxima"};
    EXPECT_EQ(log.entries, expected);
}

TEST(PipelineSteps, AnUnhandledFailureEndsTheStepsWithIt)
{
    Project p;
    SetSoilSamples(p.site, {SoilAt("B-1", 44000, 0, 0, {"1"})});
    // Two counted against one stored sample, as in the groundwater test above.
    p.site.NumSoilSamples = 2;
    StepLog log;
    EXPECT_THROW(Processing::RecomputeSoilData(p, log.Reporter(), log.Steps()), RuntimeError);
    // The throw leaves the first soil step without any message and stops the later soil steps from
    // being announced.
    EXPECT_EQ(log.entries, std::vector<QString>{"Soil sum of BTEX"});
}

}  // namespace
}  // namespace strativa::test
