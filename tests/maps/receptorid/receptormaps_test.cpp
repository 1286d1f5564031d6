/*
 * Checks the soil vapour and soil gas receptor map helpers: the plot input and plume label each
 * chemical and type give, the map titles, the buffer sizes, and the extents boxes recorded for
 * plumes, receptors, sample locations and the full view. The fixtures build the inputs with
 * 1-based arrays. ExpectBox then compares each recorded ExtentsRecord field by field. In every
 * case an empty box reads Present 0 with minima 1e6 and maxima -1e6. The full view is recorded
 * with Present 0 and starts at 0 on both axes.
 */
#include "maps/receptorid/soilgasreceptormap.h"
#include "maps/receptorid/soilvapourmap.h"

#include "maps/common/tracedlines.h"
#include "model/sitedata.h"
#include "processing/deriveddata.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// The expected form of an ExtentsRecord, in its field order: present flag, then X and Y ranges.
struct Box {
    std::int16_t present;
    float minX, maxX, minY, maxY;
};

void ExpectBox(const ExtentsRecord& r, const Box& b, const std::string& what)
{
    EXPECT_EQ(r.Present, b.present) << what;
    EXPECT_EQ(r.MinX, b.minX) << what;
    EXPECT_EQ(r.MaxX, b.maxX) << what;
    EXPECT_EQ(r.MinY, b.minY) << what;
    EXPECT_EQ(r.MaxY, b.maxY) << what;
}

// A ReceptorPlotClass holding a single receptor at index 1, since the arrays count from 1. ID and
// IsPoint are sized but left as Redim leaves them.
ReceptorPlotClass OneReceptor(float x1, float y1, float x2, float y2)
{
    ReceptorPlotClass cls;
    cls.Count = 1;
    cls.ID.Redim(1);
    cls.X1.Redim(1);
    cls.Y1.Redim(1);
    cls.X2.Redim(1);
    cls.Y2.Redim(1);
    cls.IsPoint.Redim(1);
    cls.X1[1] = x1;
    cls.Y1[1] = y1;
    cls.X2[1] = x2;
    cls.Y2[1] = y2;
    return cls;
}

TEST(SoilVapourMapTest, TypesGiveTheirLevelsTitlesAndBuffers)
{
    // Each chemical and type pair gives its target level and a label of the code and level joined
    // by a comma. A level of -1 marks the pair as not applicable, and the label keeps it.
    const struct {
        int chem, type;
        float level;
        const char* label;
    } levels[] = {
        {1, 1, 1.16f, "B,1.16"},      {2, 2, 75, "T,75"}, {3, 4, -1, "E,-1"},
        {5, 3, 95000, "TEH-D,95000"}, {7, 5, 21, "N,21"}, {4, 5, -1, "X,-1"},
    };
    for (const auto& c : levels) {
        SoilMaxSampleRecord maximum;
        maximum.HasData = 1;
        maximum.MaxValue = 38;
        const ReceptorPlumeTrace::ChemInput input = SoilVapourMap::PlotInput(c.chem, c.type, 2, maximum);
        EXPECT_EQ(input.Facts.TargetLevel, c.level) << c.label;
        EXPECT_EQ(input.PlumeLabel, QString::fromLatin1(c.label));
        // The sample maximum passes through to the facts unchanged, whatever the type.
        EXPECT_EQ(input.Facts.MaxValue, 38.0f);
    }
    EXPECT_EQ(SoilVapourMap::MapTitle(1), "Soil Vapor Receptor Identification Plume: Confined Space Residential");
    EXPECT_EQ(SoilVapourMap::MapTitle(4), "Soil Vapor Receptor Identification Plume: Sanitary Sewer Non-Residential");
    EXPECT_EQ(SoilVapourMap::MapTitle(5), "Soil Receptor Identification Plume: Plastic Water Line");
    // Type 4 gets a 50 ft buffer. The plastic water line, type 5, gets 10 ft with a 4 ft walk
    // step.
    EXPECT_EQ(SoilVapourMap::Buffer(4).Radius, 50.0f);
    EXPECT_EQ(SoilVapourMap::Buffer(5).Radius, 10.0f);
    EXPECT_EQ(SoilVapourMap::Buffer(5).Step, 4.0f);
}

TEST(SoilVapourMapTest, PlotBoxesOfPlumesReceptorsAndTheFullView)
{
    ReceptorPlotTable potential(16), actual(16);
    potential[4] = OneReceptor(500, 500, 500, 500);  // a point receptor of the confined space type
    actual[8] = OneReceptor(0, 40, 520, 40);         // a plastic water line along Y = 40
    ReceptorPlumes plot;
    plot.NumPlumes = 1;
    plot.PlumeLevels.Redim(1);
    plot.PlumeLevels[1] = test::Level({{{100, 100}, {200, 150}}});

    // Traced numbers: the plume from (100, 100) to (200, 150) widened by 50 gives X 50 to 250 and
    // Y 50 to 200, or by 10 gives 90 to 210 and 90 to 160. The point at 500 becomes 475 to 525.
    // The view runs from 0 to the largest maximum among the data (300) and the other boxes.
    const struct {
        const char* what;
        int type;
        bool plume;
        Box plumes, receptors, view;
    } cases[] = {
        {"vapour type: plume 50 ft wider on each side; a point receptor 50 ft square",
         1,
         true,
         {1, 50, 250, 50, 200},
         {1, 475, 525, 475, 525},
         {0, 0, 525, 0, 525}},
        {"plastic water line: 10 ft; the line's Y band 50 ft",
         5,
         true,
         {1, 90, 210, 90, 160},
         {1, 0, 520, 15, 65},
         {0, 0, 520, 0, 300}},
        {"no receptor of the type", 2, true, {1, 50, 250, 50, 200}, {0, 1e6f, -1e6f, 1e6f, -1e6f}, {0, 0, 300, 0, 300}},
        {"no plume", 2, false, {0, 1e6f, -1e6f, 1e6f, -1e6f}, {0, 1e6f, -1e6f, 1e6f, -1e6f}, {0, 0, 300, 0, 300}},
    };
    for (const auto& c : cases) {
        ExtentsList extents;
        // Every case starts from data extents of 0 to 300, so the view can never end below 300.
        extents[SoilVapourMap::kDataExtents] = {1, 0, 300, 0, 300};
        // A copy, so that clearing NumPlumes for the no-plume case leaves the shared plot intact.
        ReceptorPlumes p = plot;
        if (!c.plume) p.NumPlumes = 0;
        SoilVapourMap::RecordPlotExtents(extents, c.type, p, potential, actual);
        ExpectBox(extents[SoilVapourMap::kPlumeExtents], c.plumes, std::string(c.what) + ": plumes");
        ExpectBox(extents[SoilVapourMap::kReceptorExtents], c.receptors, std::string(c.what) + ": receptors");
        ExpectBox(extents[0], c.view, std::string(c.what) + ": full view");
    }

    // Nothing at all: a view of 0 to 10 ft.
    ExtentsList empty;
    // With no data extents, no plume and no receptor of type 2, the view falls back to 0 to 10 ft.
    SoilVapourMap::RecordPlotExtents(empty, 2, ReceptorPlumes{}, potential, actual);
    ExpectBox(empty[0], {0, 0, 10, 0, 10}, "nothing");
}

TEST(SoilGasReceptorMapTest, PlotInputLabelsTheLevelAsAConcentration)
{
    // The soil gas label is the code, a colon, and the level with thousands separators and a
    // trailing point.
    const ReceptorPlumeTrace::ChemInput b = SoilGasReceptorMap::PlotInput(1, 2, 600000, 720000);
    EXPECT_EQ(b.PlumeLabel, "B:600,000.");
    EXPECT_EQ(b.Code, "B");
    EXPECT_EQ(SoilGasReceptorMap::PlotInput(2, 2, 9250000, 950000).PlumeLabel, "T:9,250,000.");
}

TEST(SoilGasReceptorMapTest, LocationBoxTakesEachChemicalsOwnSample)
{
    DerivedData derived;
    derived.NumSoilGasLocations = 2;
    derived.SoilGasLocationValues.Redim(2);
    // Benzene and toluene sampled at places up to 0.4 ft apart, all on one north-south line.
    const float places[2][2][2] = {{{100, 10}, {100.4f, 12}}, {{100.2f, 90}, {100.1f, 95}}};
    for (int i = 1; i <= 2; ++i)
        for (int c = 1; c <= 2; ++c) {
            derived.SoilGasLocationValues[i].Values[c].X = places[i - 1][c - 1][0];
            derived.SoilGasLocationValues[i].Values[c].Y = places[i - 1][c - 1][1];
        }
    ExpectBox(SoilGasReceptorMap::LocationBox(derived), {1, 75, 125, 10, 95}, "one north-south line");
    ExpectBox(SoilGasReceptorMap::LocationBox(DerivedData{}), {0, 1e6f, -1e6f, 1e6f, -1e6f}, "no location");
}

TEST(SoilGasReceptorMapTest, FullSizeRangeCountsTheTickedClassesOnly)
{
    SiteData site;
    site.NumACSRReceptors = 1;
    site.ACSRReceptors.Redim(1);
    site.ACSRReceptors[1].X1 = 100;
    site.ACSRReceptors[1].Y1 = 100;
    // The receptor spans only 0.5 ft in X, so its box becomes a 50 ft band about its minimum X: 75
    // to 125.
    site.ACSRReceptors[1].X2 = 100.5f;  // half a foot wide, 40 ft long
    site.ACSRReceptors[1].Y2 = 140;
    site.NumASSNRReceptors = 1;
    site.ASSNRReceptors.Redim(1);
    // Only X2 is set. With the other ends at zero, the expected box runs along Y = 0 from X 0 to
    // 500, widened to Y -25 to 25.
    site.ASSNRReceptors[1].X2 = 500;

    const struct {
        const char* what;
        SoilGasReceptorMap::ClassTicks ticks;
        bool locations;
        // The ticks go in class order, CSR first and SSNR fourth. The view joins the location box
        // (0 to 200, 0 to 50) with the ticked receptors, for example Y -25 to 50 for SSNR.
        Box receptors, view;
    } cases[] = {
        {"CSR: a band 50 ft wide about its minimum X",
         {true, false, false, false},
         true,
         {1, 75, 125, 100, 140},
         {0, 0, 200, 0, 140}},
        {"SSNR along Y = 0", {false, false, false, true}, true, {1, 0, 500, -25, 25}, {0, 0, 500, -25, 50}},
        {"nothing ticked", {false, false, false, false}, true, {0, 1e6f, -1e6f, 1e6f, -1e6f}, {0, 0, 200, 0, 50}},
        {"no box holds a point", {false, false, false, false}, false, {0, 1e6f, -1e6f, 1e6f, -1e6f}, {0, 0, 10, 0, 10}},
    };
    for (const auto& c : cases) {
        ExtentsList extents;
        // The last case records no location box, so with nothing ticked the view falls back to 0
        // to 10 ft.
        if (c.locations) extents[SoilGasReceptorMap::kLocationExtents] = {1, 0, 200, 0, 50};
        SoilGasReceptorMap::GetFullSizeRange(extents, site, c.ticks);
        ExpectBox(extents[SoilGasReceptorMap::kReceptorExtents], c.receptors, std::string(c.what) + ": receptors");
        ExpectBox(extents[0], c.view, std::string(c.what) + ": full view");
    }
}

TEST(SoilGasReceptorMapTest, MasksAreSumsOfTheTickedBoxes)
{
    // Box i counts 2 to the power i when ticked, so the first and fourth give 1 + 8 = 9 and all
    // five give 31.
    EXPECT_EQ(SoilGasReceptorMap::MaskOf({true, false, false, true}), 9);
    EXPECT_EQ(SoilGasReceptorMap::MaskOf({false, false, false, false, false}), 0);
    EXPECT_EQ(SoilGasReceptorMap::MaskOf({true, true, true, true, true}), 31);
    EXPECT_EQ(SoilGasReceptorMap::TicksOf(9, 4), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(SoilGasReceptorMap::TicksOf(0, 5), std::vector<bool>(5, false));
    // TicksOf reverses MaskOf for the given number of boxes. A mask of -1 gives no ticks at all.
    EXPECT_EQ(SoilGasReceptorMap::TicksOf(-1, 4), std::nullopt);  // the boxes stay as they are
}

}  // namespace
}  // namespace strativa
