/*
 * Checks MapData::GetGlobalContourData, which builds one contour data set and one status record
 * per chemical from DerivedData, for soil, groundwater or soil-gas samples. The tests cover the
 * status given by each chemical's point count, the field copied and the combinations refused, and
 * each feasible chemical's box, closest spacing and largest value. They also cover that spacing in
 * single or double arithmetic and the summary at index 0, which joins only feasible chemicals. The
 * triples passed to SetPoints act as x, y and value, as the measure cases show.
 */
#include "maps/common/mapdatasets.h"

#include "maps/common/datasetpoints.h"
#include "processing/deriveddata.h"
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace strativa {
namespace {

using MapData::CopiedValue;
using MapData::MapSamples;
using test::SetPoints;

// Fewer than three points gives status 1, three or more gives 2, and a chemical with no points
// gives 0. The data set and the status record carry the same status, and AnyFeasible is 1 because
// chemical 3 has three points.
TEST(MapDataSetsTest, EachChemicalClassifiedByItsCountAndCopiedInOrder)
{
    DerivedData d;
    SetPoints(d, 1, {{0, 0, 1}});
    SetPoints(d, 2, {{0, 0, 1}, {10, 0, 2}});
    SetPoints(d, 3, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    const struct {
        int chem;
        std::int16_t status;
        const char* text;
    } cases[] = {
        {1, 1, "Less than 3 data points, cannot contour."},
        {2, 1, "Less than 3 data points, cannot contour."},
        {3, 2, "3 data points, contouring feasible."},
        {4, 0, "No data selected for contouring."},
    };
    // Soil copies ContourValue and groundwater copies ConcValue. Both pairs must give the same
    // classification and the same copy of chemical 3.
    for (const auto& [samples, value] : {std::pair{MapSamples::Soil, CopiedValue::ContourValue},
                                         std::pair{MapSamples::Groundwater, CopiedValue::ConcValue}}) {
        const auto sets = MapData::GetGlobalContourData(d, samples, value);
        EXPECT_EQ(sets.AnyFeasible, 1);
        for (const auto& c : cases) {
            EXPECT_EQ(sets.ChemStatus[c.chem].Status, c.status) << c.chem;
            EXPECT_EQ(sets.ContourData[c.chem].Status, c.status) << c.chem;
            EXPECT_EQ(sets.ChemStatus[c.chem].StatusText, QString::fromLatin1(c.text)) << c.chem;
        }
        // The copy's arrays are used from index 1: point 3 has value 3 and point 2 lies at x = 10.
        const auto& copy = sets.ContourData[3];
        EXPECT_EQ(copy.Count, 3);
        EXPECT_EQ(copy.Range, 123.0f);
        EXPECT_EQ(copy.Label[3], "P3");
        EXPECT_EQ(copy.ConcText[2], "<4");
        EXPECT_EQ(copy.ConcValue[3], 3.0f);
        EXPECT_EQ(copy.Weight[2], 1.0f);
        EXPECT_EQ(copy.X[2], 10.0f);
        EXPECT_EQ(sets.ChemStatus[3].NumPoints, 3);
    }
}

// The value copied is the field asked for, and the box is that of the samples' own
// locations; a field the samples' data sets do not keep is refused.
TEST(MapDataSetsTest, CopiesTheValueAskedForAndTheSamplesLocations)
{
    DerivedData d;
    SetPoints(d, 1, {{0, 0, 1}, {10, 0, 4}, {0, 10, 3}});
    // Each sample kind gets one location at its own x (soil 1, groundwater 3, soil gas 5), so the
    // location box shows which list was read.
    d.NumSoilLocations = 1;
    d.SoilLocations.Redim(1);
    d.SoilLocations[1].X = 1;
    d.SoilLocations[1].Y = 2;
    d.NumMWPoints = 1;
    d.MWPoints.Redim(1);
    d.MWPoints[1].X = 3;
    d.MWPoints[1].Y = 4;
    d.NumSoilGasLocations = 1;
    d.SoilGasLocationValues.Redim(1);
    d.SoilGasLocationValues[1].Values[1].X = 5;
    d.SoilGasLocationValues[1].Values[1].Y = 6;
    d.SoilGasLocationValues[1].Values[2].X = 99;  // a location's place is its first chemical's
    // Soil refuses ConcValue, while groundwater and soil gas refuse ContourValue; every refused
    // case expects error number 5. FitValue gives 104 where the other copied fields give 4. Soil
    // gas yields two chemicals where soil and groundwater yield seven.
    const struct {
        MapSamples samples;
        CopiedValue value;
        int error;        // 0: copied
        float copied;     // point 2's value in the copy
        float locationX;  // the box of the locations, one point wide
        int chemicals;
    } cases[] = {
        {MapSamples::Soil, CopiedValue::ContourValue, 0, 4, 1, 7},
        {MapSamples::Soil, CopiedValue::FitValue, 0, 104, 1, 7},
        {MapSamples::Soil, CopiedValue::ConcValue, 5, 0, 0, 0},
        {MapSamples::Groundwater, CopiedValue::ConcValue, 0, 4, 3, 7},
        {MapSamples::Groundwater, CopiedValue::FitValue, 0, 104, 3, 7},
        {MapSamples::Groundwater, CopiedValue::ContourValue, 5, 0, 0, 0},
        {MapSamples::SoilGas, CopiedValue::ConcValue, 0, 4, 5, 2},
        {MapSamples::SoilGas, CopiedValue::ContourValue, 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.samples) << " " << static_cast<int>(c.value));
        // A refused combination must throw; reaching ADD_FAILURE means a data set was built.
        if (c.error != 0) {
            try {
                MapData::GetGlobalContourData(d, c.samples, c.value);
                ADD_FAILURE() << "copied a field the data sets do not keep";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), c.error);
            }
            continue;
        }
        // MaxValue is measured on the field copied, so it follows c.copied. MaxValueX stays 10
        // because point 2 holds the largest value in every copy.
        const MapDataSets sets = MapData::GetGlobalContourData(d, c.samples, c.value);
        EXPECT_EQ(sets.ContourData.UBound(), c.chemicals);
        EXPECT_EQ(sets.ChemStatus.UBound(), c.chemicals);
        EXPECT_EQ(sets.ContourData[1].ConcValue[2], c.copied);
        EXPECT_EQ(sets.ChemStatus[1].MaxValue, c.copied) << "measured on the value copied";
        EXPECT_EQ(sets.ChemStatus[1].MaxValueX, 10);
        EXPECT_EQ(sets.Locations.Present, 1);
        // One location means MinX equals MaxX, both at that location's x.
        EXPECT_EQ(sets.Locations.MinX, c.locationX);
        EXPECT_EQ(sets.Locations.MaxX, c.locationX);
    }
}

// MinDistance is the shortest distance between any two points, capped at 1000 ft: (0, 0) to (3, 4)
// gives 5, and points 2000 and 3000 ft apart give 1000. The largest value starts at -1 with its
// place at (0, 0), so values all below -1 leave both unchanged. On a tie the first point keeps its
// place, as (9, 1) does.
TEST(MapDataSetsTest, FeasibleChemicalMeasures)
{
    const struct {
        const char* what;
        std::vector<test::DataPoint> points;
        float minX, maxX, minY, maxY, minDistance, maxValue, maxValueX, maxValueY;
    } cases[] = {
        {"closest pair 5 ft apart, largest value last",
         {{0, 0, 1}, {300, 40, 2}, {3, 4, 9}},
         0,
         300,
         0,
         40,
         5,
         9,
         3,
         4},
        {"all more than 1,000 ft apart: 1,000 ft",
         {{0, 0, 1}, {2000, 0, 1}, {0, 3000, 1}},
         0,
         2000,
         0,
         3000,
         1000,
         1,
         0,
         0},
        {"two points at one place: 0 ft; equal largest: the first",
         {{5, 5, 4}, {9, 1, 7}, {5, 5, 7}},
         5,
         9,
         1,
         5,
         0,
         7,
         9,
         1},
        {"negative coordinates and values below the start of -1",
         {{-50, -60, -3}, {-40, -70, -2}, {-45, -65, -5}},
         -50,
         -40,
         -70,
         -60,
         7.071068f,
         -1,
         0,
         0},
    };
    for (const auto& c : cases) {
        DerivedData d;
        SetPoints(d, 5, c.points);
        const MapDataSets sets = MapData::GetGlobalContourData(d, MapSamples::Groundwater, CopiedValue::ConcValue);
        const MapChemStatus& s = sets.ChemStatus[5];
        EXPECT_EQ(s.MinX, c.minX) << c.what;
        EXPECT_EQ(s.MaxX, c.maxX) << c.what;
        EXPECT_EQ(s.MinY, c.minY) << c.what;
        EXPECT_EQ(s.MaxY, c.maxY) << c.what;
        // The distance comes from a square root, so it is compared within float tolerance; the
        // other fields are compared exactly.
        EXPECT_FLOAT_EQ(s.MinDistance, c.minDistance) << c.what;
        EXPECT_EQ(s.MaxValue, c.maxValue) << c.what;
        EXPECT_EQ(s.MaxValueX, c.maxValueX) << c.what;
        EXPECT_EQ(s.MaxValueY, c.maxValueY) << c.what;
    }
}

// Two points 0.28 ft apart whose squared distance rounds differently in single precision
// than in double rounded to single: each map gets the spacing of its own arithmetic.
TEST(MapDataSetsTest, TheSpacingIsMeasuredInTheMapsArithmetic)
{
    DerivedData d;
    // The third point lies far away, so the closest pair is always the first two, 0.04 ft apart in
    // x and 0.28 in y.
    SetPoints(d, 2, {{1000.25f, 500.5f, 1}, {1000.29f, 500.78f, 1}, {0, 0, 1}});
    const struct {
        MapData::SpacingArithmetic arithmetic;
        float spacing;
    } cases[] = {{MapData::SpacingArithmetic::Single, 0.282838374f},
                 {MapData::SpacingArithmetic::Double, 0.282838404f}};
    for (const auto& c : cases) {
        const MapDataSets sets =
            MapData::GetGlobalContourData(d, MapSamples::Soil, CopiedValue::FitValue, c.arithmetic);
        EXPECT_EQ(sets.ChemStatus[2].MinDistance, c.spacing) << static_cast<int>(c.arithmetic);
    }
}

// Index 0 joins the boxes of chemicals 1 and 4 and takes the smaller of their closest spacings, 30
// ft. Chemical 6 has only two points, so its far-off box and its 1 ft spacing are left out.
TEST(MapDataSetsTest, SummaryJoinsOnlyFeasibleChemicals)
{
    DerivedData d;
    SetPoints(d, 1, {{0, 0, 1}, {100, 0, 1}, {0, 50, 1}});           // closest 50 ft
    SetPoints(d, 4, {{200, 300, 1}, {230, 300, 1}, {200, 340, 1}});  // closest 30 ft
    SetPoints(d, 6, {{-5000, -5000, 1}, {-5000, -4999, 1}});         // too few: adds nothing
    d.NumSoilLocations = 2;
    d.SoilLocations.Redim(2);
    d.SoilLocations[1].X = -10;
    d.SoilLocations[1].Y = 7;
    d.SoilLocations[2].X = 900;
    d.SoilLocations[2].Y = 8;
    const auto sets = MapData::GetGlobalContourData(d, MapSamples::Soil, CopiedValue::ContourValue);
    const auto& all = sets.ChemStatus[0];
    EXPECT_EQ(all.Status, 2);
    EXPECT_EQ(all.MinX, 0);
    EXPECT_EQ(all.MaxX, 230);
    EXPECT_EQ(all.MinY, 0);
    EXPECT_EQ(all.MaxY, 340);
    EXPECT_EQ(all.MinDistance, 30);
    // The locations box comes from the soil locations, not from any chemical's points: x -10 to
    // 900, y 7 to 8.
    EXPECT_EQ(sets.Locations, (ExtentsRecord{1, -10, 900, 7, 8}));
}

}  // namespace
}  // namespace strativa
