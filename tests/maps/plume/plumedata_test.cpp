#include "maps/plume/plumedata.h"

#include "maps/common/datasetpoints.h"
#include "maps/common/mapranges.h"
#include "model/overrides.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace strativa {
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{Present " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

namespace {

using PlumeLevels::PlumeMap;
using test::SetPoints;

TEST(PlumeDataTest, NoFeasibleChemicalRefusesOpeningAndPlot)
{
    DerivedData d;
    SetPoints(d, 2, {{0, 0, 1}, {10, 0, 2}});
    d.NumMWPoints = 1;
    d.MWPoints.Redim(1);
    d.MWPoints[1].X = 3;
    d.MWPoints[1].Y = 4;
    const struct {
        PlumeMap map;
        const char* message;
    } cases[] = {
        {PlumeMap::Soil,
         "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first select "
         "data to use for Soil Plume Contouring."},
        {PlumeMap::Groundwater,
         "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first select "
         "data to use for GW Plume Contouring."},
    };
    for (const auto& c : cases) {
        const auto sets = PlumeMaps::GetPlumeContourData(d, c.map);
        EXPECT_EQ(sets.AnyFeasible, 0);
        EXPECT_EQ(sets.ChemStatus[0].Status, 0);
        EXPECT_EQ(PlumeMaps::NoFeasibleChemicalMessage(c.map), QString::fromLatin1(c.message));
        EXPECT_EQ(sets.Locations.Present, c.map == PlumeMap::Groundwater ? 1 : 0);
    }
}

TEST(PlumeDataTest, PlotRefusedForAChemicalWithTooFewPoints)
{
    DerivedData d;
    SetPoints(d, 1, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    SetPoints(d, 2, {{0, 0, 1}, {10, 0, 2}});
    const auto sets = PlumeMaps::GetPlumeContourData(d, PlumeMap::Groundwater);
    const QString refusal = QStringLiteral("There are less than 3 data points. Chemical cannot be contoured.");
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 1), std::nullopt);
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 2), refusal);
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 3), refusal);  // no point at all
}

TEST(PlumeDataFromSamplesTest, IgnoredValuesLeaveTheDataSet)
{
    Project p;
    test::SetSoilSamples(p.site, {test::SoilAt("SB-1", test::Day(2020, 5, 1), 0, 0, {"5", "1"}),
                                  test::SoilAt("SB-2", test::Day(2020, 5, 1), 40, 0, {"<2"}),
                                  test::SoilAt("SB-3", test::Day(2020, 5, 1), 0, 30, {"8", "2"}),
                                  test::SoilAt("SB-4", test::Day(2020, 5, 1), 500, 600, {"3"})});
    test::SetGWSamples(p.site, {test::WaterAt("MW-1", test::Day(2020, 5, 1), 0, 0, {"50"}),
                                test::WaterAt("MW-2", test::Day(2020, 5, 1), 100, 0, {"60"}),
                                test::WaterAt("MW-3", test::Day(2020, 5, 1), 0, 100, {"70"}),
                                test::WaterAt("MW-4", test::Day(2020, 5, 1), -900, -800, {"N", "4"})});
    test::Ignore(p.site.SoilIgnoreLists, 1, p.site.SoilSamples[4].SampleKey);  // SB-4's benzene
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());

    const auto soil = PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Soil);
    EXPECT_EQ(soil.AnyFeasible, 1);
    const auto& benzene = soil.ChemStatus[1];
    EXPECT_EQ(benzene.NumPoints, 3);
    EXPECT_EQ((std::array{benzene.MinX, benzene.MaxX, benzene.MinY, benzene.MaxY}), (std::array{0.f, 40.f, 0.f, 30.f}));
    EXPECT_EQ(benzene.MinDistance, 30);
    EXPECT_EQ(benzene.MaxValue, 8);
    const auto& copy = soil.ContourData[1];
    const auto at = [&](const QString& label) {
        for (int j = 1; j <= copy.Count; ++j) {
            if (copy.Label[j] == label) return j;
        }
        return 0;
    };
    ASSERT_NE(at("SB-2"), 0);
    EXPECT_EQ(copy.ConcValue[at("SB-2")], 1.0f);  // below detection at half
    EXPECT_EQ(copy.ConcText[at("SB-2")], "<2");
    EXPECT_EQ(soil.ChemStatus[2].Status, 1);
    EXPECT_EQ(soil.Locations, (ExtentsRecord{1, 0, 500, 0, 600}));

    const auto gw = PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Groundwater);
    EXPECT_EQ(gw.ChemStatus[1].Status, 2);
    EXPECT_EQ(gw.ChemStatus[1].MaxValue, 70);
    EXPECT_EQ(gw.ChemStatus[2].Status, 1);
    EXPECT_EQ(gw.ChemStatus[0].MinX, 0);  // MW-4 holds toluene only: not in the data box
    EXPECT_EQ(gw.Locations, (ExtentsRecord{1, -900, 100, -800, 100}));

    test::Ignore(p.site.SoilIgnoreLists, 1, p.site.SoilSamples[2].SampleKey);
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());
    EXPECT_EQ(PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Soil).AnyFeasible, 0);
}

}  // namespace
}  // namespace strativa
