// One Plot of the groundwater receptor-identification map: why a chemical gets no contour,
// the box that frames the map, and the Plot of the map site in granular bedrock.

#include "maps/receptorid/gwswbridplot.h"
#include "model/constants.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace strativa {

// Kept in namespace strativa rather than the anonymous namespace so gtest's argument-dependent
// lookup can find it when an EXPECT_EQ on two boxes fails. It prints the box's Present flag as
// "HasData" and each axis as min..max, which makes a failed box comparison readable.
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{HasData " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

namespace {

using namespace GWtoPWLSWB;

// The smallest float strictly above v. The outcome table uses it to move a value one representable
// step off 290, so each equality in the rule chain is tested on both of its sides.
float Up(float v)
{
    return std::nextafter(v, std::numeric_limits<float>::infinity());
}
// The largest float strictly below v. Used for the same purpose as Up, from the other side.
float Down(float v)
{
    return std::nextafter(v, -std::numeric_limits<float>::infinity());
}

// The first rule that stops a chemical, at each equality of the chain; the grid is
// interpolated only for a chemical that passes the first three.
TEST(GWSWBOutcomeTest, FirstRuleThatHoldsAtItsEqualities)
{
    // A level of -1 means the type has no target level for the chemical. Status 0 or 1 is what the
    // rows below pair with ": <3 data", and status 2 lets the chemical past that rule. zmin and
    // zmax are what the interpolation callback reports. A null reason means the chemical is
    // traced, and interpolated tells whether the callback must have run. The first two rows show
    // ": N/A" winning even when the data are also too few.
    const struct {
        const char* what;
        float level;
        std::int16_t status;
        float maximum, zmin, zmax;
        const char* reason;  // nullptr: traced
        bool interpolated;
    } cases[] = {
        {"no level for the type", -1, 2, 1000, 0, 2000, ": N/A", false},
        {"no level, too few points as well", -1, 1, 1000, 0, 2000, ": N/A", false},
        {"two points", 290, 1, 1000, 0, 2000, ": <3 data", false},
        {"no point", 290, 0, 0, 0, 2000, ": <3 data", false},
        {"level equal to the largest value", 290, 2, 290, 0, 2000, ": TL>= Maximum", false},
        {"largest value just above the level", 290, 2, 290.5f, 0, 2000, nullptr, true},
        {"level equal to the smallest interpolated", 290, 2, 1000, 290, 2000, nullptr, true},
        {"level just under the smallest interpolated", 290, 2, 1000, Up(290), 2000, ": TL<Interp. Min.", true},
        {"level equal to the largest interpolated", 290, 2, 1000, 0, 290, nullptr, true},
        {"level just over the largest interpolated", 290, 2, 1000, 0, Down(290), ": TL>Interp. Max.", true},
    };
    // Each row builds its own facts and its own interpolation flag, so nothing carries over from
    // one row to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // HasData is 1 in every row, so only the level, status, maximum and interpolated range
        // decide the outcome.
        ReceptorOutcomes::ChemFacts facts;
        facts.TargetLevel = c.level;
        facts.Status = c.status;
        facts.HasData = 1;
        facts.MaxValue = c.maximum;
        bool interpolated = false;
        // The callback notes that it ran and writes the interpolated minimum and maximum into the
        // facts, so the last two rules read c.zmin and c.zmax. Example: with level 290 and maximum
        // 290, the chain stops at ": TL>= Maximum" before the callback runs. With maximum 290.5
        // the grid is interpolated, and because 0..2000 brackets 290 no reason comes back.
        const auto reason = ReceptorOutcomes::Decide(OutcomeChain(), facts, [&](ReceptorOutcomes::ChemFacts& f) {
            interpolated = true;
            f.ZMin = c.zmin;
            f.ZMax = c.zmax;
        });
        // Only the presence of a reason is compared first. The text is compared only when both
        // sides hold one, so an unexpected empty optional is reported once and is never
        // dereferenced.
        EXPECT_EQ(reason.has_value(), c.reason != nullptr);
        if (reason && c.reason) {
            EXPECT_EQ(*reason, QString::fromLatin1(c.reason));
        }
        // The grid must run for exactly the rows that pass the level, data-count and maximum
        // rules, and never for the first five.
        EXPECT_EQ(interpolated, c.interpolated);
    }
}

// A box that holds data, with its fields given in the order min X, max X, min Y, max Y.
ExtentsRecord Box(float minX, float maxX, float minY, float maxY)
{
    return {1, minX, maxX, minY, maxY};
}

// A receptor named "R" with both ends and, as its last two fields, the midpoint of those ends.
// When both ends coincide, as for a receptor entered as a point, the midpoint is that same point.
MapReceptor Receptor(float x1, float y1, float x2, float y2)
{
    return {QStringLiteral("R"), x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2};
}

// Box 3 from both ends of every receptor of the type, a side under 1 ft made 50 ft about its
// minimum; box 0 the union of the boxes 1 to 5 that hold data, an axis without width 0..10.
TEST(GWSWBRangeTest, FullSizeRangeOfTheBoxesThatHoldData)
{
    // none is zero-initialised, so it holds no data. stale also has Present 0 but carries wide
    // coordinates, so any case that expects a smaller full range shows that a box without data is
    // ignored whatever its limits.
    const ExtentsRecord none{};
    const ExtentsRecord stale{0, -9000, 9000, -9000, 9000};  // coordinates left, no data
    // Worked examples. In the receptors on x = 100, X spans 100..100.5; that is under 1 ft, so it
    // becomes 75..125 around the minimum, while Y keeps 0..340. In the point receptors, X spans
    // exactly 1 ft and is kept, while Y spans 0 and becomes 20-25..20+25 = -5..45. In every layer,
    // the full range takes min X -300 from the contours, max X 1000 and min Y -400 from the soil
    // zones, and max Y 900 from the contours.
    const struct {
        const char* what;
        std::vector<MapReceptor> receptors;
        ExtentsRecord wells, contours, wellZones, soilZones;
        ExtentsRecord receptorBox, full;
    } cases[] = {
        {"nothing at all", {}, none, stale, none, none, none, Box(0, 10, 0, 10)},
        {"one well above the level, nothing else",
         {},
         Box(475, 525, 275, 325),
         stale,
         Box(300, 700, 100, 500),
         none,
         none,
         Box(300, 700, 100, 500)},
        {"receptors on the line x = 100",
         {Receptor(100, 0, 100, 300), Receptor(100.5f, 320, 100.5f, 340)},
         none,
         none,
         none,
         none,
         Box(75, 125, 0, 340),
         Box(75, 125, 0, 340)},
        {"a receptor entered as a point; a span of exactly 1 ft is kept",
         {Receptor(10, 20, 10, 20), Receptor(11, 20, 11, 20)},
         none,
         none,
         none,
         none,
         Box(10, 11, -5, 45),
         Box(10, 11, -5, 45)},
        {"every layer",
         {Receptor(-50, 0, 0, 10)},
         Box(0, 100, 0, 100),
         Box(-300, 300, 50, 900),
         Box(-200, 400, -200, 300),
         Box(600, 1000, -400, 0),
         Box(-50, 0, 0, 10),
         Box(-300, 1000, -400, 900)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReceptorTypeEntry type;
        // Receptors is indexed from 1, so it is sized first and then filled at i + 1.
        type.Receptors.Redim(static_cast<int>(c.receptors.size()));
        for (std::size_t i = 0; i < c.receptors.size(); ++i)
            type.Receptors[static_cast<int>(i) + 1] = c.receptors[i];
        ExtentsList boxes{};
        // Boxes 0 and 3 are preset with values the expected results never contain. This proves
        // GetFullSizeRange replaces them rather than widening them; in "nothing at all", box 3
        // must even go back to having no data.
        boxes[kFullRange] = Box(1, 2, 3, 4);
        boxes[kWellsBox] = c.wells;
        boxes[kContourBox] = c.contours;
        boxes[kReceptorBox] = Box(-1, 1, -1, 1);
        boxes[kWellZoneBox] = c.wellZones;
        boxes[kSoilZoneBox] = c.soilZones;
        GetFullSizeRange(boxes, type);
        // The receptor box is compared whole, Present included, but the full range only by its
        // four limits.
        EXPECT_EQ(boxes[kReceptorBox], c.receptorBox);
        EXPECT_EQ(boxes[kFullRange].MinX, c.full.MinX);
        EXPECT_EQ(boxes[kFullRange].MaxX, c.full.MaxX);
        EXPECT_EQ(boxes[kFullRange].MinY, c.full.MinY);
        EXPECT_EQ(boxes[kFullRange].MaxY, c.full.MaxY);
    }
}

// The map site in granular bedrock, as a Plot takes it.
class GWSWBPlotSiteTest : public ::testing::Test {
protected:
    // Loads the map site in granular bedrock and requires the recompute to report no message. It
    // then builds the groundwater contour data sets from fit values and the receptor types once,
    // for every Plot the test makes.
    void SetUp() override
    {
        project_.site = test::MapSite();
        project_.site.GeneralOptions.OptBedrockCategory = 1;
        ASSERT_TRUE(Processing::RecomputeAfterLoad(project_).empty());
        sets_ = MapData::GetGlobalContourData(project_.derived, MapData::MapSamples::Groundwater,
                                              MapData::CopiedValue::FitValue);
        types_ = GetReceptorInfo(project_.site, Consts());
    }

    // A Plot of type k over the range typed.
    GWSWBPlot Plot(int k, ScreenPlot::RangeTexts& texts)
    {
        // Box 1 is filled from the wells before anything else, because GetFullSizeRange later
        // takes it into the union.
        GWSWBPlot plot;
        plot.Type = static_cast<std::int16_t>(k);
        plot.Granular = true;
        plot.RangeBoxes[kWellsBox] = WellsBox(project_.derived);
        // Each Plot runs in this order: exceedances, then the contour tracing with a fresh random
        // generator, then the full range last, so that it sees every box the earlier steps filled.
        // The fault text is printed if ContourPlume refuses.
        GetExceedances(plot, types_[k], project_.derived, Consts().SLTargetLevels);
        RandomGenerator random;
        // texts is taken by reference and comes back with the spacings rewritten as used. grid_
        // and saved_ are fixture members, so they carry over from one Plot to the next within a
        // test.
        const auto fault = ContourPlume(plot, types_[k], sets_, project_.derived, texts, grid_, saved_, random);
        EXPECT_FALSE(fault.has_value()) << fault.value_or(QString()).toStdString();
        GetFullSizeRange(plot.RangeBoxes, types_[k]);
        return plot;
    }

    // Filled by SetUp and read by every Plot of the test.
    Project project_;
    MapDataSets sets_;
    VbArray<ReceptorTypeEntry> types_;
    // Handed to ContourPlume on each Plot. saved_ is where the range limits and spacings end up,
    // as text.
    InterpolationGrid grid_;
    MapRangeSettings saved_;
};

// A contour is labelled with the chemical's code and its level in full, never in exponent form.
TEST_F(GWSWBPlotSiteTest, PlumeLabelsCarryTheLevelInFull)
{
    // A zeroed maximum record, passed where PlotInput takes the chemical's maximum sample.
    const MaxSampleRecord maximum{};
    EXPECT_EQ(PlotInput(1, types_[1], 2, maximum).PlumeLabel, QStringLiteral("B,290"));
    // 1650000 and 5000000 have seven digits and are written in full.
    EXPECT_EQ(PlotInput(5, types_[2], 2, maximum).PlumeLabel, QStringLiteral("TEH-D,1650000"));
    EXPECT_EQ(PlotInput(6, types_[2], 2, maximum).PlumeLabel, QStringLiteral("TEH-WO,5000000"));
    // 5E+07 has eight digits and falls back to exponent form.
    EXPECT_EQ(PlotInput(5, types_[9], 2, maximum).PlumeLabel, QStringLiteral("TEH-D,5E+07"))
        << "past seven digits the runtime's single form";
}

// Every chemical 1..6 lands in exactly one list, in chemical order; naphthalene in neither.
// A traced chemical is labelled with its code and level and widens box 2 by 200 ft around
// its lines; the spacings typed are rewritten as used and saved with the four limits.
TEST_F(GWSWBPlotSiteTest, EachChemicalTracedOrListedOnce)
{
    // In order: min X 0, max X 450, min Y 50, max Y 350, X spacing 4, Y spacing 7.
    ScreenPlot::RangeTexts texts{QStringLiteral("0"),   QStringLiteral("450"), QStringLiteral("50"),
                                 QStringLiteral("350"), QStringLiteral("4"),   QStringLiteral("7")};
    // Three receptor types share the same texts, grid and saved settings across their Plots.
    for (int k : {1, 6, 8}) {
        SCOPED_TRACE(k);
        const GWSWBPlot plot = Plot(k, texts);
        const ReceptorPlumes& plumes = plot.Plumes;
        std::vector<int> seen;
        // Each traced chemical's label must equal PlotInput's label built from that chemical's
        // groundwater maximum, and the chemical must have at least one contour line.
        for (int n = 1; n <= plumes.NumPlumes; ++n) {
            const int c = plumes.PlumeChems[n];
            seen.push_back(c);
            EXPECT_EQ(plumes.PlumeLabels[n], PlotInput(c, types_[k], 2, project_.derived.GWMaxima[c]).PlumeLabel);
            EXPECT_GT(plumes.PlumeLevels[n].NumLines, 0);
        }
        // NotPlottedList runs parallel to NotPlottedChems. Each entry starts with the chemical's
        // short name and ": ", and a chemical with no level for the type gets exactly ": N/A".
        for (std::size_t m = 0; m < plumes.NotPlottedChems.size(); ++m) {
            const int c = plumes.NotPlottedChems[m];
            seen.push_back(c);
            EXPECT_TRUE(plumes.NotPlottedList[static_cast<qsizetype>(m)].startsWith(Consts().ChemShortNames[c] +
                                                                                    QStringLiteral(": ")));
            if (types_[k].TargetLevel[c] < 0) {
                EXPECT_EQ(plumes.NotPlottedList[static_cast<qsizetype>(m)], Consts().ChemShortNames[c] + ": N/A");
            }
        }
        // Sorting the traced and listed chemicals together must give 1..6 once each, which proves
        // that no chemical is missing and none appears in both lists.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));

        // The extent of every traced line is taken on its own. Box 2 must equal that extent
        // widened by 200 ft on each side, and the full range must enclose box 2, checked here at
        // min X and max Y.
        ExtentsRecord lines;
        MapExtents::TakeLevels(lines, plumes.PlumeLevels, plumes.NumPlumes);
        const ExtentsRecord& box2 = plot.RangeBoxes[kContourBox];
        EXPECT_EQ(box2.Present, lines.Present);
        if (lines.Present == 1) {
            EXPECT_EQ(box2, (ExtentsRecord{1, lines.MinX - 200, lines.MaxX + 200, lines.MinY - 200, lines.MaxY + 200}));
            EXPECT_LE(plot.RangeBoxes[kFullRange].MinX, box2.MinX);
            EXPECT_GE(plot.RangeBoxes[kFullRange].MaxY, box2.MaxY);
        }
    }
    // Worked numbers: 450 ft / 4 = 112.5 intervals, which becomes 112, so 450 / 112 = 4.017857.
    // For Y, 300 ft / 7 = 42.9, which becomes 43, so 300 / 43 = 6.976744.
    EXPECT_EQ(texts.DX, QStringLiteral("4.017857")) << "112.5 intervals become 112";
    EXPECT_EQ(texts.DY, QStringLiteral("6.976744")) << "300 ft in 43 intervals";
    // The saved settings keep the limits as typed and the spacings as used.
    EXPECT_EQ(saved_.MinX, QStringLiteral("0"));
    EXPECT_EQ(saved_.MaxY, QStringLiteral("350"));
    EXPECT_EQ(saved_.YSpacing, QStringLiteral("6.976744"));
}

}  // namespace
}  // namespace strativa
