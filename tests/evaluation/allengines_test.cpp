/*
 * Runs every evaluation engine in turn on an empty project and on a loaded processing site with
 * receptors of each kind, for both bedrock categories and both soil source well options. The
 * engines and recompute steps in RunEveryEngine share one Project, so each step reads what the
 * earlier ones stored in p.site and p.results. Each of the eight combinations must not throw and
 * must report no messages. Afterwards the result tables must have the sizes the test checks.
 */
#include "evalsites.h"
#include "evaluation/deficiencies.h"
#include "evaluation/gwingestion.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/gwvapour.h"
#include "evaluation/prelimeval.h"
#include "evaluation/soilleaching.h"
#include "evaluation/svpwl.h"
#include "evaluation/swbvisual.h"
#include "evaluation/wssriskclass.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Every engine in the order its callers run it, with the processing steps each caller
// runs first. Returns the messages reported.
std::vector<QString> RunEveryEngine(Project& p)
{
    // Every reporter call is recorded here and returned at the end, so the test can require that
    // none were made.
    test::RecordedMessages messages;
    const Processing::Reporter report = messages.Reporter();
    VbArray<PathwayEvalRow> rows;
    PrelimEval::PreliminaryEvaluation(p, rows, report);
    // The preliminary evaluation fills rows up to index 13 whether the project is empty or loaded,
    // since the loop checks both.
    EXPECT_EQ(rows.UBound(), 13);
    SoilLeachToGWIngest::EvaluateSoilLeaching(p);
    // The water supply well data is recomputed here and again after the vapour steps, so both
    // places in the sequence are run.
    Processing::RecomputeWSSData(p, report);
    GWIngestion::InitGWIngestionEvaluation(p);
    GWIngestion::EvaluateGWIReceptors(p);
    GWIngestion::StoreReceptorWellPairs(p);
    GWIngestion::StoreGranReclassUserInfo(p);
    SVPWL::ClassifySoilVapourAndPWL(p, report);
    Processing::RecomputeSoilGasData(p, report);
    GWVaporRiskClass::ClassifyVaporReceptors(p);
    GWVaporRiskClass::SaveVaporRiskUserEntries(p);
    Processing::RecomputeWSSData(p, report);
    const VbArray2<QString> wss = WSSGWData::GetWSSRiskClass(p);
    // The WSS risk table has one first-dimension entry per receptor of the three well kinds; for
    // the empty project that is 0 + 0 + 0 = 0.
    const int receptors = p.site.NumDWWReceptors + p.site.NumNDWWReceptors + p.site.NumPWSWReceptors;
    EXPECT_EQ(wss.UBound(1), receptors);
    // Even the empty project must give at least one deficiency entry, so an upper bound of 0
    // fails.
    EXPECT_FALSE(Deficiencies::GetDeficiencies(p, report).UBound() == 0);
    // The status returned is not checked; the call only has to run without throwing.
    GWtoSWB::GetSWBVisualInspectionStatus(p.site);
    return messages.texts;
}

// A receptor of every kind across the processing site.
void AddReceptors(SiteData& s)
{
    using test::AppendTo;
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor("DW-1", 100, 100));
    AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, test::WellReceptor("ND-1", 300, 300));
    ReceptorRecord pwsw = test::WellReceptor("PW-1", 0, 0);
    // The flag makes this public supply well count as within 1000 ft.
    pwsw.Within1000Ft = 1;
    AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, pwsw);
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, test::LineReceptor("PWL-1", 0, 100, 300, 100));
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, test::VapourReceptor("House", 50, 50, 120, 60));
    AppendTo(s.NumASSNRReceptors, s.ASSNRReceptors, test::VapourReceptor("Sewer", 0, 300, 400, 300));
    AppendTo(s.NumPCSRReceptors, s.PCSRReceptors, test::VapourReceptor("Lot", 200, 200, 200, 200));
    AppendTo(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors, test::SurfaceWater("Creek", -50, 0, -50, 400));
    AppendTo(s.NumSWBGUASWReceptors, s.SWBGUASWReceptors, test::SurfaceWater("Ditch", 500, 0, 500, 400));
}

TEST(AllEngines, RunOnAnEmptyAndOnALoadedProjectInBothBedrockCategories)
{
    // Eight combinations: empty or loaded, bedrock category 0 or 1, and soil source well 0 or 1.
    // Each one gets a fresh Project.
    for (bool loaded : {false, true})
        for (int granular : {0, 1})
            for (int sourceWell : {0, 1}) {
                Project p;
                if (loaded) {
                    p.site = test::ProcessingSite();
                    AddReceptors(p.site);
                    // Loading has to finish without messages before the engines run on the site.
                    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());
                }
                // The options are set after loading, so they override whatever ProcessingSite
                // held.
                p.site.GeneralOptions.OptBedrockCategory = static_cast<std::int16_t>(granular);
                p.site.GeneralOptions.OptSoilSourceWell = static_cast<std::int16_t>(sourceWell);
                std::vector<QString> messages;
                // The streamed values identify which combination threw.
                ASSERT_NO_THROW(messages = RunEveryEngine(p)) << loaded << granular << sourceWell;
                EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
                EXPECT_EQ(p.results.SVPWLRows.UBound(), p.results.NumSVPWLRows);
                EXPECT_GE(p.results.NumSVPWLRows, 5);
                EXPECT_GE(p.results.VaporRiskRows.UBound(), 2);
                // The first groundwater ingestion receptor row has the same key in every
                // combination, the empty project included.
                EXPECT_EQ(p.results.GWIReceptorTable[1].Key, "ZZZZ4656PGWS4738");
            }
}

}  // namespace
}  // namespace strativa
