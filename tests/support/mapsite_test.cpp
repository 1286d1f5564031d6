/*
 * Checks the site that MapSite builds in three ways. The MapSiteRun fixture derives each test's
 * data from a fresh Project; one test checks the contour sets and maxima, and another saves the
 * site to a temporary file, loads it back and compares both the site and the derived data. Two
 * plain tests use MapSite as built, without derived data: one passes every sample list through its
 * entry grid's layout, row loading and check, and the other reads each receptor list's one key.
 * Every TEST_F relies on SetUp having derived the data without a message.
 */
#include "support/mapsite.h"

#include "entry/samples/gwrows.h"
#include "entry/samples/soilgasrows.h"
#include "entry/samples/soilrows.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectfiletest.h"
#include "processing/pipeline.h"
#include "shell/projectload.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

namespace strativa::test {
namespace {

class MapSiteRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.site = MapSite();
        // RecomputeAfterLoad returns its messages, and an empty list is required. A fatal failure
        // here makes gtest skip the test body, so no test reads half-derived data.
        ASSERT_EQ(Processing::RecomputeAfterLoad(p), std::vector<QString>{});
    }
    // Shorthand for the derived data that SetUp filled, which every TEST_F reads.
    const DerivedData& d() const { return p.derived; }

    Project p;
};

// The fields the map windows contour: every location in its set, the sets fitted, and the
// largest value at the tank pit.
TEST_F(MapSiteRun, EveryFieldContoursOverAllItsLocationsAndPeaksAtTheSource)
{
    // Twelve wells, so the groundwater sets below must each hold 12 locations.
    ASSERT_EQ(d().NumMWPoints, 12);
    EXPECT_EQ(d().NumWSSPoints, 2);
    // Chemical columns are 1-based, and both plume columns are checked.
    for (int chem : {1, 2}) {
        const ContourDataSet& gw = d().GWContourData[chem];
        EXPECT_EQ(gw.Count, 12) << chem;
        // A positive range means the values differ across the set, so the contour has a span to
        // draw.
        EXPECT_GT(gw.Range, 0.0f) << chem;
        EXPECT_EQ(d().GWMaxima[chem].Label, QStringLiteral("MW-1")) << chem;
    }

    ASSERT_EQ(d().NumSoilLocations, 10);
    EXPECT_EQ(d().SoilContourData[1].Count, 10);
    EXPECT_GT(d().SoilContourData[1].Range, 0.0f);
    EXPECT_EQ(d().SoilMaxima[1].Label, QStringLiteral("SB-1"));

    ASSERT_EQ(d().NumSoilGasLocations, 6);
    for (int chem : {1, 2}) {
        EXPECT_EQ(d().SoilGasContourData[chem].Count, 6) << chem;
        EXPECT_GT(d().SoilGasContourData[chem].Range, 0.0f) << chem;
    }
    // Benzene above its target level at SG-1 only.
    const float target = Consts().SoilGasTargetLevels[1];
    int above = 0;
    // ConcValue is 1-based over Count entries, hence the loop from 1 to Count inclusive.
    for (int i = 1; i <= d().SoilGasContourData[1].Count; ++i)
        if (d().SoilGasContourData[1].ConcValue[i] > target) ++above;
    EXPECT_EQ(above, 1);
    // Together with the count above, this means exactly one point is over the target and the peak
    // is above it.
    EXPECT_GT(d().SoilGasContourData[1].MaxValue, target);
}

TEST_F(MapSiteRun, SurvivesSaveAndReloadUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("map site.sva"));
    // Only the site is written. The derived comparison at the end therefore holds only if
    // LoadProject derives the same data again from what it read.
    ProjectFile::SaveProject(p.site, path);
    Project loaded;
    const ProjectFile::LoadReport report = ProjectFile::LoadProject(loaded, path);
    // The load must be silent and complete: no messages and no abort.
    EXPECT_EQ(report.messages, std::vector<QString>{});
    EXPECT_FALSE(report.aborted);
    // Differences lists the fields that differ, so an empty list means the sites are equal.
    EXPECT_EQ(Differences(loaded.site, p.site), std::vector<std::string>{});
    // Derived data is compared with the type's own equality operator.
    EXPECT_TRUE(loaded.derived == p.derived);
}

// Opening a sample window on the site and storing it again changes no record: the texts,
// codes, values and keys are the grids' own.
TEST(MapSite, SamplesAreStoredAsTheirGridsStoreThem)
{
    // No recompute here, because the records are compared just as MapSite stores them.
    const SiteData site = MapSite();
    // Builds a grid of count rows for the layout, loads record i's field texts into row i (both
    // 1-based), and returns what the check function makes of the grid.
    auto retyped = [](const EntryLayout& layout, int count, const auto& texts, const auto& check) {
        GridText grid;
        InitializeEntryGrid(grid, layout, count, 720);
        for (int i = 1; i <= count; ++i)
            LoadEntryRow(grid, layout, i, texts(i));
        return check(grid);
    };
    // Check results hold records 0-based while the site lists are 1-based, so record i of the list
    // is compared with entry i - 1.
    auto expectSame = [](const auto& checked, const auto& list, int count, const char* name) {
        // gtest builds the text after << only when the assertion fails, which is when fault holds
        // a value, so the dereference is reached only then.
        ASSERT_FALSE(checked.fault) << name << ": " << checked.fault->message.toStdString();
        ASSERT_EQ(static_cast<int>(checked.records.size()), count) << name;
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(checked.records[static_cast<std::size_t>(i - 1)] == list[i]) << name << " " << i;
    };
    // The counts follow from the site: 12 wells × 3 rounds = 36, 2 supply wells × 2 samples = 4,
    // 10 borings × 2 depths = 20, 6 gas points × 2 events = 12.
    EXPECT_EQ(site.NumGWSamples, 36);
    EXPECT_EQ(site.NumWSSSamples, 4);
    EXPECT_EQ(site.NumSoilSamples, 20);
    EXPECT_EQ(site.NumSoilGasSamples, 12);
    expectSame(retyped(
                   GWRows::Layout(), site.NumGWSamples, [&](int i) { return GWRows::FieldTexts(site.GWSamples[i]); },
                   GWRows::Check),
               site.GWSamples, site.NumGWSamples, "groundwater");
    // Water supply samples use their own layout but the groundwater field texts and check.
    expectSame(retyped(
                   GWRows::WaterLayout(), site.NumWSSSamples,
                   [&](int i) { return GWRows::FieldTexts(site.WSSSamples[i]); }, GWRows::Check),
               site.WSSSamples, site.NumWSSSamples, "water supply");
    expectSame(retyped(
                   SoilRows::Layout(), site.NumSoilSamples,
                   [&](int i) { return SoilRows::FieldTexts(site.SoilSamples[i]); }, SoilRows::Check),
               site.SoilSamples, site.NumSoilSamples, "soil");
    expectSame(retyped(
                   SoilGasRows::Layout(), site.NumSoilGasSamples,
                   [&](int i) { return SoilGasRows::FieldTexts(site.SoilGasSamples[i]); }, SoilGasRows::Check),
               site.SoilGasSamples, site.NumSoilGasSamples, "soil gas");
}

TEST(MapSite, EveryReceptorListHoldsOneReceptorWithItsKey)
{
    const SiteData s = MapSite();
    struct Case {
        const char* list;
        int count;
        QString key;
        QString expected;
    };
    // Each list is read at its first 1-based entry, and its key is compared with the expected text
    // as a whole string.
    const Case cases[] = {
        {"DWW", s.NumDWWReceptors, s.DWWReceptors[1].Key, "DW-1620380"},
        {"NDWW", s.NumNDWWReceptors, s.NDWWReceptors[1].Key, "IW-1540-120"},
        {"PWSW", s.NumPWSWReceptors, s.PWSWReceptors[1].Key, "PWS-11450-300"},
        {"PWL", s.NumPWLReceptors, s.PWLReceptorList[1].Key, "PWL-104052040"},
        {"PCSR", s.NumPCSRReceptors, s.PCSRReceptors[1].Key, "RES-110024015029011.5"},
        {"PCSNR", s.NumPCSNRReceptors, s.PCSNRReceptors[1].Key, "COM-133012042017013"},
        {"PSSR", s.NumPSSRReceptors, s.PSSRReceptors[1].Key, "SSR-124030024036012.2"},
        {"PSSNR", s.NumPSSNRReceptors, s.PSSNRReceptors[1].Key, "SSN-10605006012.5"},
        {"ACSR", s.NumACSRReceptors, s.ACSRReceptors[1].Key, "BSMT-117025022029010.5"},
        {"ACSNR", s.NumACSNRReceptors, s.ACSNRReceptors[1].Key, "SHOP-112018017022011.8"},
        {"ASSR", s.NumASSRReceptors, s.ASSRReceptors[1].Key, "SSR-219529019533011.9"},
        {"ASSNR", s.NumASSNRReceptors, s.ASSNRReceptors[1].Key, "STM-1450045040013.4"},
        {"SWB B(CW)", s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors[1].Key, "TROUT700-400900600"},
        {"SWB B(WW)", s.NumSWBDUBWWReceptors, s.SWBDUBWWReceptors[1].Key, "BEAR-200-250800-250"},
        {"SWB B(LR)", s.NumSWBDUBLRReceptors, s.SWBDUBLRReceptors[1].Key, "DITCH520-50560450"},
        {"SWB B(LW)", s.NumSWBDUBLWReceptors, s.SWBDUBLWReceptors[1].Key, "MARSH-300500-100700"},
        {"SWB C", s.NumSWBDUCReceptors, s.SWBDUCReceptors[1].Key, "RES120080016001100"},
        {"SWB SOL", s.NumSWBDUSOLReceptors, s.SWBDUSOLReceptors[1].Key, "LAKE-900-600-600-300"},
        {"SWB ASW", s.NumSWBGUASWReceptors, s.SWBGUASWReceptors[1].Key, "TRIB350-250380-60"},
        {"SWB PL", s.NumSWBGUPLReceptors, s.SWBGUPLReceptors[1].Key, "POND-150380-80440"},
    };
    // The list name is streamed so that a failure says which list it is.
    for (const Case& c : cases) {
        EXPECT_EQ(c.count, 1) << c.list;
        EXPECT_EQ(c.key, c.expected) << c.list;
    }
    // The public water supply well lies within a mile but not within 1,000 ft.
    EXPECT_EQ(s.PWSWReceptors[1].NotWithin, 0);
    EXPECT_EQ(s.PWSWReceptors[1].Within1000Ft, 0);
}

}  // namespace
}  // namespace strativa::test
