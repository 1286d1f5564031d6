/*
 * Checks the groundwater ingestion evaluation summarised by receptor type.
 * InitGWIngestionEvaluation fills, for each type row and chemical, a class text and code, a target
 * level and the row names. Each test builds a Project with the evalsites helpers, sets a
 * chemical's groundwater maximum and well series, runs the evaluation on a copy and reads back the
 * results. The cases cover bedrock category, questionnaire answers, excluded wells, screening of
 * public water supply wells by their water samples, surface water levels, and the annual series
 * used when there is no source well. MatchPWSWToWSSData pairs public water supply well receptors
 * with water sampling points.
 */
#include "evaluation/gwingestion.h"

#include "evalsites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::AddWell;
using test::AddWSSPoint;
using test::AppendTo;
using test::SetGWMax;
using test::SetSeries;
using test::WellReceptor;
namespace Row = GWIngestion::TypeRow;

// Chemical indices into the 1-based per-chemical arrays.
constexpr int kBenzene = 1, kToluene = 2, kXylenes = 4, kTEHWO = 6;

enum class SourceWell { Yes, No };

// Non-granular bedrock with the answer about a monitoring well at the soil source.
Project Site(SourceWell answer)
{
    Project p;
    // The option stores 0 for a yes answer and 1 for a no answer.
    p.site.GeneralOptions.OptSoilSourceWell = answer == SourceWell::Yes ? 0 : 1;
    return p;
}

std::string Text(const Project& p, int row, int chemical)
{
    return p.results.GWIClassText(row, chemical).toStdString();
}

// Takes the project by value and returns it evaluated, so tests write p = Evaluated(std::move(p)).
Project Evaluated(Project p)
{
    GWIngestion::InitGWIngestionEvaluation(p);
    return p;
}

// Granular bedrock sets BedrockGranular. Every row then gives NE with code 0 for Benzene, even
// though a well exceeds the level and a stale H is present; Toluene, with no maximum set, stays
// NSC.
TEST(GWIngestionByType, GranularBedrockOnlyResetsNamesLevelsAndClasses)
{
    Project p = Site(SourceWell::Yes);
    p.site.GeneralOptions.OptBedrockCategory = 1;
    p.site.PWSWNotWithin1000Ft = 0;
    AppendTo(p.site.NumPWLReceptors, p.site.PWLReceptorList, test::LineReceptor("pwl", 0, 0, 1, 1));
    SetGWMax(p, kBenzene, 900);
    SetSeries(p.derived.MWPoints[AddWell(p, 0, 0)], kBenzene, {900});
    p.results.GWIClassText(Row::DWWs, kBenzene) = QStringLiteral("H");  // from an earlier run
    p = Evaluated(std::move(p));
    EXPECT_EQ(p.site.BedrockGranular, 1);
    for (int row = Row::Overall; row <= Row::SWBs; ++row) {
        EXPECT_EQ(Text(p, row, kBenzene), "NE") << row;
        EXPECT_EQ(p.results.GWIClassCode(row, kBenzene), 0) << row;
        EXPECT_EQ(Text(p, row, kToluene), "NSC") << row;
    }
    // Row 0 has no name. PWSWs carries a star because PWSWNotWithin1000Ft is 0, as the public
    // water supply test also shows.
    const char* names[] = {"", "PGWS", "NDWWs", "DWWs", "PWSWs*", "PWLs", "SWBs"};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(p.results.GWIReceptorTypeNames[row].toStdString(), names[row]);
    EXPECT_EQ(p.results.GWIReceptorTypeTL(Row::PWLs, kBenzene), 290.0f);
    EXPECT_EQ(p.results.GWIReceptorTypeTL(Row::PWLs, kXylenes), 73000.0f);
    // No surface water receptor was entered, so that row's level is -1.
    EXPECT_EQ(p.results.GWIReceptorTypeTL(Row::SWBs, kBenzene), -1.0f);
}

TEST(GWIngestionByType, WellRowsJudgeTheLatestValueAgainstTheLevelPlusMargin)
{
    // Each series lists the latest value first. The older value of 1000 is never judged. Drinking
    // water wells have level 5 and the other well rows level 290, each with a margin of 0.01.
    struct Case {
        float latest;
        const char *pgws, *ndww, *dww, *overall;
    } cases[] = {
        {5.01f, "N", "N", "N", "N"},
        {5.02f, "N", "N", "H", "H"},
        {290.01f, "N", "N", "H", "H"},
        {290.02f, "L", "H", "H", "H"},  // the protected groundwater source is never "H"
    };
    for (const Case& c : cases) {
        Project p = Site(SourceWell::Yes);
        SetGWMax(p, kBenzene, c.latest);
        SetSeries(p.derived.MWPoints[AddWell(p, 0, 0)], kBenzene, {c.latest, 1000});
        p = Evaluated(std::move(p));
        EXPECT_EQ(Text(p, Row::PGWS, kBenzene), c.pgws) << c.latest;
        EXPECT_EQ(Text(p, Row::NDWWs, kBenzene), c.ndww) << c.latest;
        EXPECT_EQ(Text(p, Row::DWWs, kBenzene), c.dww) << c.latest;
        EXPECT_EQ(Text(p, Row::Overall, kBenzene), c.overall) << c.latest;
        // No receptors of these types were entered, so both rows show N/A whatever the value.
        EXPECT_EQ(Text(p, Row::PWLs, kBenzene), "N/A") << c.latest;  // no plastic water line
        EXPECT_EQ(Text(p, Row::SWBs, kBenzene), "N/A") << c.latest;
        EXPECT_EQ(Text(p, Row::DWWs, kToluene), "NSC") << c.latest;
    }
}

// With every "not present" answer set, the three well rows show N/A for both chemicals. The
// protected source row still judges 900 against 290 and shows L, and the overall row follows it.
TEST(GWIngestionByType, AnswersOfNoWellsMakeTheRowsNotApplicable)
{
    Project p = Site(SourceWell::Yes);
    p.site.DWWNotPresent1000Ft = 1;
    p.site.NDWWNotPresent1000Ft = 1;
    p.site.PWSWNotPresent1Mile = 1;
    SetGWMax(p, kBenzene, 900);
    SetSeries(p.derived.MWPoints[AddWell(p, 0, 0)], kBenzene, {900});
    p = Evaluated(std::move(p));
    for (int c : {kBenzene, kToluene})
        for (int row : {Row::NDWWs, Row::DWWs, Row::PWSWs})
            EXPECT_EQ(Text(p, row, c), "N/A") << row << "," << c;
    EXPECT_EQ(Text(p, Row::PGWS, kBenzene), "L");
    EXPECT_EQ(Text(p, Row::Overall, kBenzene), "L");
    EXPECT_EQ(Text(p, Row::Overall, kToluene), "NSC");
}

// One well reads 1 and the other, at (100, 0), reads 50. An exclusion point near the second well
// removes it only when the two lie at most about 5.18 ft apart. With the well removed, only the
// clean well counts and the row is N; at 5.19 ft the well stays in and 50 makes the row H.
TEST(GWIngestionByType, WellsLeftOutOfRiskClassificationAreIgnored)
{
    struct Case {
        float excludedAt;  // distance of the exclusion point from the exceeding well
        const char* dww;
    } cases[] = {{5.18f, "N"}, {5.19f, "H"}};
    for (const Case& c : cases) {
        Project p = Site(SourceWell::Yes);
        SetGWMax(p, kBenzene, 50);
        SetSeries(p.derived.MWPoints[AddWell(p, 0, 0)], kBenzene, {1});
        SetSeries(p.derived.MWPoints[AddWell(p, 100, 0)], kBenzene, {50});
        p.site.NonGranNotRiskClassXY.Redim(1);
        p.site.NonGranNotRiskClassXY[1] = XYPoint{100 + c.excludedAt, 0};
        p = Evaluated(std::move(p));
        EXPECT_EQ(Text(p, Row::DWWs, kBenzene), c.dww) << c.excludedAt;
    }
}

TEST(GWIngestionByType, PublicWaterSupplyWellsAreScreenedByTheirWaterSamples)
{
    // Benzene, drinking water level 5: screening above 0.4 × 5 + 0.01 = 2.01.
    struct Case {
        const char* name;
        // Distance east of the receptor at (0, 0) at which the water sampling point is placed.
        float pointDistance;  // < 0: no sampling point at all
        std::initializer_list<float> samples;
        bool wellData;  // a monitoring well has Benzene data
        float wellValue;
        // The value for PWSWNotWithin1000Ft; 0 means public water supply wells lie within 1,000
        // ft.
        int notWithin1000;
        // The receptor's own NotWithin flag.
        int receptorNotWithin;
        const char* expected;
    } cases[] = {
        {"screened, wells clean", 0, {2.02f}, true, 1, 1, 0, "N"},
        {"screened, no well data", 0, {2.02f}, false, 0, 1, 0, "L"},
        {"screened, a well exceeds", 0, {1, 2.02f}, true, 9, 1, 0, "H"},
        {"not screened although a well exceeds", 0, {2.01f, 1}, true, 9, 1, 0, "N"},
        {"only the two most recent samples", 0, {1, 1, 9}, true, 9, 1, 0, "N"},
        {"point exactly 5.1 ft away", 5.1f, {2.02f}, true, 1, 1, 0, "N"},
        {"no point within 5.1 ft", 5.11f, {2.02f}, true, 1, 1, 0, "CNE"},
        {"no point, receptor beyond 1 mile", -1, {}, true, 1, 1, 1, "N"},
        {"point without Benzene", 0, {}, true, 1, 1, 0, "CNE"},
        {"within 1,000 ft, a well exceeds", 0, {1}, true, 9, 0, 0, "H"},
        {"within 1,000 ft, wells clean", -1, {}, true, 1, 0, 0, "CNE"},
        {"within 1,000 ft, no well data", -1, {}, false, 0, 0, 0, "L"},
    };
    for (const Case& c : cases) {
        Project p = Site(SourceWell::Yes);
        p.site.PWSWNotWithin1000Ft = c.notWithin1000;
        ReceptorRecord well = WellReceptor("PW-1", 0, 0);
        well.NotWithin = static_cast<std::int16_t>(c.receptorNotWithin);
        AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, well);
        if (c.pointDistance >= 0) {
            const int pt = AddWSSPoint(p, c.pointDistance, 0);
            // The Toluene series keeps the point present even in cases with no Benzene samples.
            SetSeries(p.derived.WSSPoints[pt], kToluene, {1});
            SetSeries(p.derived.WSSPoints[pt], kBenzene, c.samples);
        }
        SetGWMax(p, kBenzene, 9);
        // The monitoring well stands well away from the receptor, so it is judged only through the
        // screening rules.
        const int w = AddWell(p, 500, 500);
        if (c.wellData) SetSeries(p.derived.MWPoints[w], kBenzene, {c.wellValue});
        p = Evaluated(std::move(p));
        EXPECT_EQ(Text(p, Row::PWSWs, kBenzene), c.expected) << c.name;
        EXPECT_EQ(p.results.GWIReceptorTypeNames[Row::PWSWs], c.notWithin1000 ? "PWSWs" : "PWSWs*") << c.name;
    }
}

// The receptor has no sampling point, so its row is CNE with code 5. The overall row still shows
// N, taken from the wells.
TEST(GWIngestionByType, CannotEvaluateDoesNotCountInTheOverallRow)
{
    Project p = Site(SourceWell::Yes);
    AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("PW-1", 0, 0));
    SetGWMax(p, kBenzene, 1);
    SetSeries(p.derived.MWPoints[AddWell(p, 500, 500)], kBenzene, {1});
    p = Evaluated(std::move(p));
    EXPECT_EQ(Text(p, Row::PWSWs, kBenzene), "CNE");
    EXPECT_EQ(p.results.GWIClassCode(Row::PWSWs, kBenzene), 5);
    EXPECT_EQ(Text(p, Row::Overall, kBenzene), "N");
}

// Levels on the surface water row come from the surface water receptors entered; the pond is left
// out by its NotReceptor flag. The only plastic water line is likewise not a receptor, so every
// chemical on that row has level -1 and shows N/A.
TEST(GWIngestionByType, PlasticWaterLinesAndSurfaceWaterTakeTheLevelsOfTheReceptorsEntered)
{
    Project p = Site(SourceWell::Yes);
    SiteData& s = p.site;
    ReceptorRecord notAReceptor = test::LineReceptor("pwl-2", 0, 0, 5, 5);
    notAReceptor.NotReceptor = 1;
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, notAReceptor);
    AppendTo(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors, test::SurfaceWater("creek", 0, 0, 9, 9));
    AppendTo(s.NumSWBGUASWReceptors, s.SWBGUASWReceptors, test::SurfaceWater("ditch", 0, 0, 9, 9));
    SWBReceptorRecord pond = test::SurfaceWater("pond", 0, 0, 9, 9);
    pond.NotReceptor = 1;  // class C would give Benzene 5
    AppendTo(s.NumSWBDUCReceptors, s.SWBDUCReceptors, pond);
    SetGWMax(p, kBenzene, 713.02f);
    SetGWMax(p, kXylenes, 1e6f);
    SetGWMax(p, kTEHWO, 1);
    const int w = AddWell(p, 0, 0);
    SetSeries(p.derived.MWPoints[w], kBenzene, {713.02f});
    SetSeries(p.derived.MWPoints[w], kXylenes, {1e6f});
    SetSeries(p.derived.MWPoints[w], kTEHWO, {1});
    p = Evaluated(std::move(p));
    // Index 0 is unused; indices 1 to NumChemicals follow the chemical order.
    const float levels[] = {0, 713, 1000, 16000, -1, 1650000, 5000000, 3300};
    for (int c = 1; c <= NumChemicals; ++c) {
        EXPECT_EQ(p.results.GWIReceptorTypeTL(Row::SWBs, c), levels[c]) << c;
        EXPECT_EQ(p.results.GWIReceptorTypeTL(Row::PWLs, c), -1.0f) << c;
        EXPECT_EQ(Text(p, Row::PWLs, c), "N/A") << c;
    }
    // 713.02 is above 713 + 0.01, so the row is H.
    EXPECT_EQ(Text(p, Row::SWBs, kBenzene), "H");
    EXPECT_EQ(Text(p, Row::SWBs, kToluene), "NSC");
    // A negative level gives N/A even for a value of 1e6.
    EXPECT_EQ(Text(p, Row::SWBs, kXylenes), "N/A");
    EXPECT_EQ(Text(p, Row::SWBs, kTEHWO), "N");
}

// With the source well answer set to no, the project records GWSourceWellAnswer as 1. Each case's
// series, latest value first, then decides the classes of the protected source, drinking water
// well and surface water rows as listed in the table.
TEST(GWIngestionByType, WithoutASourceWellTheAnnualSeriesJudges)
{
    // Drinking water level 5 for Benzene. One sample is an annual gap; three a year apart
    // make an annual series.
    struct Case {
        const char* name;
        std::initializer_list<float> values;
        const char *pgws, *dww, *swb;
    } cases[] = {
        {"gap above the level", {6}, "L", "H", "H"},
        {"gap below the level", {1}, "L", "L", "L"},
        {"annual series below", {1, 1, 1}, "N", "N", "N"},
        {"annual series, an older value above", {1, 1, 6}, "N", "H", "H"},
        {"older value beyond the annual window", {1, 1, 1, 6}, "N", "N", "N"},
    };
    for (const Case& c : cases) {
        Project p = Site(SourceWell::No);
        AppendTo(p.site.NumSWBDUCReceptors, p.site.SWBDUCReceptors, test::SurfaceWater("lake", 0, 0, 9, 9));
        SetGWMax(p, kBenzene, 6);
        SetSeries(p.derived.MWPoints[AddWell(p, 0, 0)], kBenzene, c.values);
        p = Evaluated(std::move(p));
        EXPECT_EQ(p.site.GWSourceWellAnswer, 1);
        EXPECT_EQ(Text(p, Row::PGWS, kBenzene), c.pgws) << c.name;
        EXPECT_EQ(Text(p, Row::DWWs, kBenzene), c.dww) << c.name;
        EXPECT_EQ(Text(p, Row::SWBs, kBenzene), c.swb) << c.name;
    }
}

TEST(GWIngestionByType, MatchesPublicWaterSupplyWellsToTheFirstPointInReach)
{
    // Receptors are at x = 0, 100, 200 and 0. Points 1 to 4 are at (300,0), (3,4), (1,0) and
    // (104,0). Element 3, at x = 200, has no point in reach.
    Project p;
    for (float x : {0.0f, 100.0f, 200.0f, 0.0f})
        AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("PW", x, 0));
    p.site.PWSWReceptors[3].NotWithin = 1;  // skipped, counts neither way
    AddWSSPoint(p, 300, 0);
    AddWSSPoint(p, 3, 4);
    AddWSSPoint(p, 1, 0);
    AddWSSPoint(p, 104, 0);
    // Receptor 1 gets point 2, which is 5 ft away, rather than the nearer point 3: the first point
    // in order that is within reach wins. Receptor 2 gets point 4, 4 ft away. Receptor 4 again
    // gets point 2, and the skipped receptor adds no entry.
    const GWIngestion::PWSWMatch m = GWIngestion::MatchPWSWToWSSData(p);
    EXPECT_EQ(m.points, (std::vector<int>{2, 4, 2}));
    EXPECT_EQ(m.missing, 0);
    p.site.PWSWReceptors[3].NotWithin = 0;
    // Once counted, the receptor at x = 200 has no point within reach and is reported as missing.
    EXPECT_EQ(GWIngestion::MatchPWSWToWSSData(p).missing, 1);
}

}  // namespace
}  // namespace strativa
