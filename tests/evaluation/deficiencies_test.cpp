/*
 * Tests the deficiency report. It checks the full report of an empty project line by line, then
 * each check on its own: water well surveys, soil gas, monitoring well data, and T and G/Sentry
 * wells. It ends with a run on the processing sample site. Each check appends to a QStringList a
 * heading followed by indented lines. Soil gas and water well surveys instead write "heading: No
 * deficiencies found." when clean, while the monitoring well check writes nothing. Projects are
 * built directly with the evalsites helpers.
 */
#include "evaluation/deficiencies.h"

#include "evalsites.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::AddWell;
using test::AppendTo;
using test::SetGWMax;
using test::SetSeries;

// GetDeficiencies returns a 1-based VbArray whose element 0 must be empty; only elements 1 through
// UBound become the report lines.
QStringList Lines(Project& p)
{
    const VbArray<QString> lines = Deficiencies::GetDeficiencies(p, {});
    EXPECT_EQ(lines[0], QString());
    QStringList out;
    for (int i = 1; i <= lines.UBound(); ++i)
        out.append(lines[i]);
    return out;
}

// Joining with newlines lets a failed comparison show the whole report as one string.
std::string Joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(Deficiencies, AnEmptyProjectLineByLine)
{
    Project p;
    const QStringList expected = {
        "Soil Gas Data",
        "  No Soil Gas Data",
        "Groundwater Monitoring Well Data",
        "  There are no groundwater sample data for monitoring wells.",
        "Water Well Surveys",
        "  GW Ingestion questions indicate water well survey has not been done.",
        "  GW Ingestion questions indicate drinking water wells within 1,000 feet, but no DWW receptors within "
        "1000 feet are entered.",
        "  GW Ingestion questions indicate non-drinking water wells within 1,000 feet, but no NDWW receptors "
        "within 1000 feet are entered.",
        "  GW Ingestion questions indicate a public water supply well survey has not been done.",
        "  GW Ingestion questions indicate public water supply wells within 1 mile, but no PWSW receptors within "
        "1 mile are entered.",
    };
    // With no samples and default survey answers, every water well survey line appears.
    EXPECT_EQ(Joined(Lines(p)), Joined(expected));
    // Bedrock category 1 adds the monitoring well check heading at the end. The const expected
    // list is copied before that line is appended.
    p.site.GeneralOptions.OptBedrockCategory = 1;
    EXPECT_EQ(Joined(Lines(p)),
              Joined(QStringList(expected) << "Monitoring Well Checks for GW Ingestion, GW to PWL, GW to SWB"));
}

TEST(Deficiencies, WaterWellSurveyAnswersAgainstTheReceptorsEntered)
{
    Project p;
    SiteData& s = p.site;
    // The answers say both surveys were done and all wells are absent, and no receptors are
    // entered, so nothing contradicts.
    s.WWSurveyNotDone = 0;
    s.PWSWSurveyNotDone = 0;
    s.DWWNotPresent1000Ft = 1;
    s.NDWWNotPresent1000Ft = 1;
    s.PWSWNotPresent1Mile = 1;
    s.PWSWNotWithin1000Ft = 1;
    QStringList lines;
    Deficiencies::CheckWaterWellSurveys(p, lines);
    EXPECT_EQ(Joined(lines), "Water Well Surveys: No deficiencies found.");

    ReceptorRecord dww = test::WellReceptor("DW", 0, 0);
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, dww);
    ReceptorRecord farNdww = test::WellReceptor("ND", 0, 0);
    farNdww.NotWithin = 1;  // not within: does not count
    AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, farNdww);
    ReceptorRecord pwsw = test::WellReceptor("PW", 0, 0);
    pwsw.NotWithin = 1;
    pwsw.Within1000Ft = 1;  // still counts as within 1,000 ft
    AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, pwsw);
    lines.clear();
    Deficiencies::CheckWaterWellSurveys(p, lines);
    // The entered DWW contradicts DWWNotPresent1000Ft. The PWSW counts against PWSWNotWithin1000Ft
    // through its Within1000Ft flag, but with NotWithin set it does not count against
    // PWSWNotPresent1Mile, so no 1-mile line appears.
    EXPECT_EQ(Joined(lines),
              "Water Well Surveys\n"
              "  GW Ingestion questions indicate no drinking water wells within 1,000 feet, but DWW receptors "
              "within 1000 feet are entered.\n"
              "  GW Ingestion questions indicate no public water supply wells within 1,000 feet, but PWSW receptors "
              "within 1,000 feet are entered.");
    // The answers now say public supply wells are present, but the only PWSW is not within either
    // distance. Both PWSW lines therefore appear, after the heading and the unchanged DWW line,
    // making four lines.
    s.PWSWNotWithin1000Ft = 0;
    s.PWSWNotPresent1Mile = 0;
    s.PWSWReceptors[1].Within1000Ft = 0;
    lines.clear();
    Deficiencies::CheckWaterWellSurveys(p, lines);
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].toStdString(),
              "  GW Ingestion questions indicate public water supply wells within 1 mile, but no PWSW receptors "
              "within 1 mile are entered.");
    EXPECT_EQ(lines[3].toStdString(),
              "  GW Ingestion questions indicate public water supply wells within 1,000 feet, but no PWSW "
              "receptors within 1,000 feet are entered.");
}

TEST(Deficiencies, SoilGasLocationsWithFewerThanTwoValidSamples)
{
    Project p;
    const double d = test::Day(2020, 6, 1);
    // Of the two values per sample, the first is read as Benzene and the second as Toluene, and
    // "N" is not a valid sample. SG-1 has two valid Benzene values but only one valid Toluene
    // value. SG-2 has none, so fewer than two valid samples is flagged.
    test::SetSoilGasSamples(p.site,
                            {test::GasAt("SG-1", d, 0, 0, "100", "5"), test::GasAt("SG-1", d + 30, 1, 0, "200", "N"),
                             test::GasAt("SG-2", d, 100, 0, "N", "N")});
    QStringList lines;
    Deficiencies::CheckSoilGasData(p, lines, {});
    EXPECT_EQ(Joined(lines),
              "Soil Gas Data\n"
              "  Only 1 valid sample for Toluene at SG-1\n"
              "  No valid samples for Benzene at SG-2\n"
              "  No valid samples for Toluene at SG-2");
    // Both chemicals now have two valid samples at SG-1 and SG-2 is gone, so only the clean line
    // remains.
    test::SetSoilGasSamples(p.site,
                            {test::GasAt("SG-1", d, 0, 0, "100", "5"), test::GasAt("SG-1", d + 30, 1, 0, "200", "7")});
    lines.clear();
    Deficiencies::CheckSoilGasData(p, lines, {});
    EXPECT_EQ(Joined(lines), "Soil Gas Data: No deficiencies found.");
}

TEST(Deficiencies, MonitoringWellsWithoutSamplesOfAChemicalWithData)
{
    Project p;
    // A nonzero sample count keeps the site-wide "no groundwater sample data" line out. Chemical 2
    // alone gets no maximum, giving the per-chemical line for Toluene.
    p.site.NumGWSamples = 1;
    for (int c = 1; c <= NumChemicals; ++c)
        if (c != 2) SetGWMax(p, c, 1);
    const int w1 = AddWell(p, 0, 0), w2 = AddWell(p, 50, 0);
    for (int c = 3; c <= NumChemicals - 1; ++c) {
        SetSeries(p.derived.MWPoints[w1], c, {1});
        SetSeries(p.derived.MWPoints[w2], c, {1});
    }
    // Benzene is given to MW-2 only, so MW-1 is reported. The last chemical has a maximum but no
    // series at either well and still produces no line.
    SetSeries(p.derived.MWPoints[w2], 1, {1});
    QStringList lines;
    Deficiencies::CheckGroundwaterMWData(p, lines);
    EXPECT_EQ(Joined(lines),
              "Groundwater Monitoring Well Data\n"
              "  No samples for Benzene at MW-1\n"
              "  There are no groundwater sample data for Toluene");
    // Benzene at MW-1 and Toluene everywhere now leave nothing to report.
    SetSeries(p.derived.MWPoints[w1], 1, {1});
    SetGWMax(p, 2, 1);
    SetSeries(p.derived.MWPoints[w1], 2, {1});
    SetSeries(p.derived.MWPoints[w2], 2, {1});
    // Seeding a line shows the clean check appends nothing, not even its heading.
    lines = QStringList{"before"};
    Deficiencies::CheckGroundwaterMWData(p, lines);
    EXPECT_EQ(Joined(lines), "before");  // a clean section writes nothing; naphthalene never counts
}

TEST(Deficiencies, GranularTAndGSentryWellChecks)
{
    Project p;
    p.site.GeneralOptions.OptBedrockCategory = 1;
    AppendTo(p.site.NumSWBGUASWReceptors, p.site.SWBGUASWReceptors, test::SurfaceWater("River", 0, 0, 9, 9));
    SetGWMax(p, 1, 20000);  // above the river's Benzene level, 16,500
    SetGWMax(p, 4, 300);    // Xylenes: negative level for the river
    SetGWMax(p, 7, 300);    // naphthalene takes no part
    const int w = AddWell(p, 0, 0);
    SetSeries(p.derived.MWPoints[w], 1, {20000});
    // The value 20000 stays above the river's level for the G/Sentry line, while EverAboveND 0
    // produces the "always non-detect" T-well line.
    p.derived.MWPoints[w].Chem[1].EverAboveND = 0;
    const QString river = p.site.SWBGUASWReceptors[1].Key;
    // Both pairs name the river's key and the one well, differing only in their third value. The
    // report reads them as a T and a G/Sentry assignment, hence the "same well" line.
    p.site.GWIReceptorWellPairs.Redim(2);
    p.site.GWIReceptorWellPairs[1] = ReceptorWellPair{river, 11, 1, 1, 0, 0};
    p.site.GWIReceptorWellPairs[2] = ReceptorWellPair{river, 11, 2, 1, 0, 0};
    QStringList lines;
    Deficiencies::CheckTAndGWells(p, lines);
    // Benzene and Xylenes each get both PGWS lines. Chemical 7 has a maximum too but gets none.
    EXPECT_EQ(Joined(lines),
              "  No T well has been assigned to PGWS for Benzene.\n"
              "  No G/Sentry well has been assigned to PGWS for Benzene.\n"
              "  No T well has been assigned to PGWS for Xylenes.\n"
              "  No G/Sentry well has been assigned to PGWS for Xylenes.\n"
              "  A T well assigned to River for Benzene has always been non-detect.\n"
              "  Most recent sample for a G/Sentry well assigned to River for Benzene is greater than the target "
              "level.\n"
              "  The same well has been assigned as a T and G/Sentry well for River for Benzene.");
    // The checks ran the granular evaluation.
    EXPECT_EQ(p.results.GWIRecClassText(2, 1), "H");
}

TEST(Deficiencies, RunOnALoadedSite)
{
    Project p;
    p.site = test::ProcessingSite();
    // An empty return means recomputing after load reported no problems.
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());
    // The monitoring well heading must appear under the granular category only, while the report
    // still opens with soil gas.
    for (int granular : {0, 1}) {
        p.site.GeneralOptions.OptBedrockCategory = static_cast<std::int16_t>(granular);
        const QStringList lines = Lines(p);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines[0].startsWith("Soil Gas Data")) << Joined(lines);
        EXPECT_EQ(lines.contains("Monitoring Well Checks for GW Ingestion, GW to PWL, GW to SWB"), granular == 1);
    }
}

}  // namespace
}  // namespace strativa
