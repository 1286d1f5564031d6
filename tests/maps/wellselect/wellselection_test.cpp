/*
 * Tests the well-selection window's pure logic. It covers the mark text built from a chemical
 * record and a target level, the layout and filling of the well grid, how a click toggles T and G
 * flags, the captions, the well bounding box, and the full-screen range that joins the well box
 * with the receptor's box. The Wells helper builds the DerivedData that the grid and box tests
 * read.
 */
#include "maps/wellselect/wellselection.h"

#include "evaluation/classcodes.h"
#include "maps/common/mapextents.h"
#include "maps/monitoring/monitoringextents.h"
#include "platform/gridtext.h"
#include "platform/surface.h"
#include "processing/deriveddata.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

// One row of the mark table: hasData, everAboveND, latest and text fill the record, level is the
// target level passed beside it, and mark is the expected result.
struct MarkCase {
    const char* what;
    std::int16_t hasData, everAboveND;
    float latest;
    const char* text;
    float level;
    const char* mark;
};

TEST(WellSelectTest, WellMarks)
{
    // The mark starts with the stored text, not the value, so 5 stored as "<5" gives "<5/G". T is
    // added only when EverAboveND is set. G is added when the latest value is at or below the
    // level, so 5.01 against 5 falls inside the margin and gets G.
    const MarkCase cases[] = {
        {"no valid sample", 0, 1, 5, "5", 10, "NVS"},
        {"above the level, never detected", 1, 0, 12, "12", 10, "12"},
        {"above the level, detected", 1, 1, 12, "12", 10, "12/T"},
        {"below the level, never detected", 1, 0, 5, "<5", 10, "<5/G"},
        {"below the level, detected", 1, 1, 5, "5", 10, "5/TG"},
        // The level plus 0.01 is taken as single: 10.01 typed equals it, 10.02 exceeds it.
        {"at the level plus the margin", 1, 1, 10.01f, "10.01", 10, "10.01/TG"},
        {"past the margin", 1, 1, 10.02f, "10.02", 10, "10.02/T"},
        {"5.01 against 5", 1, 0, 5.01f, "5.01", 5, "5.01/G"},
        {"no level for the chemical", 1, 0, 0, "<0.5", -1, "<0.5"},
    };
    // A fresh record for each case keeps fields from earlier rows from leaking into later ones.
    for (const MarkCase& c : cases) {
        MWPointChemRecord k;
        k.HasData = c.hasData;
        k.EverAboveND = c.everAboveND;
        k.LatestValue = c.latest;
        k.LatestText = QString::fromLatin1(c.text);
        EXPECT_EQ(WellSelect::WellMark(k, c.level), QString::fromLatin1(c.mark)) << c.what;
    }
}

// Places the wells at the given coordinates. MWPoints is indexed from 1, so place i goes to slot
// i+1 with label MW-(i+1).
DerivedData Wells(const std::vector<std::pair<float, float>>& places)
{
    DerivedData d;
    d.NumMWPoints = static_cast<std::int16_t>(places.size());
    d.MWPoints.Redim(d.NumMWPoints);
    for (std::size_t i = 0; i < places.size(); ++i) {
        MWPointRecord& w = d.MWPoints[static_cast<int>(i) + 1];
        w.X = places[i].first;
        w.Y = places[i].second;
        w.Label = QStringLiteral("MW-%1").arg(i + 1);
    }
    return d;
}

TEST(WellSelectTest, TheGridHasARowPerWellOrOneEmptyRow)
{
    GridText grid;
    // The 900 passed in becomes the header row's height, as checked against RowHeight(0) below.
    WellSelect::InitializeGrdMWInfo(grid, 900);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral(" \r\nWell\r\nLabel"));
    EXPECT_EQ(grid.TextMatrix(0, 6), QStringLiteral(" \r\n \r\nTEH-WO"));
    EXPECT_EQ(grid.ColWidth(3), 1500);
    EXPECT_EQ(grid.RowHeight(0), 900);

    GWIReceptorRecord receptor;
    // With every level at 5, well 2's latest value of 3 is below it and gets G. Well 1 keeps
    // HasData at 0 and shows NVS.
    for (int c = 1; c <= NumChemicals; ++c)
        receptor.TargetLevels[c] = 5;
    DerivedData two = Wells({{0, 0}, {10, 0}});
    two.MWPoints[2].Chem[1].HasData = 1;
    two.MWPoints[2].Chem[1].LatestValue = 3;
    two.MWPoints[2].Chem[1].LatestText = QStringLiteral("3");
    WellSelect::LoadMWGrid(grid, two, receptor);
    // One header row plus one row per well: two wells give 3 rows.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("MW-2"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("NVS"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("3/G"));

    // With no wells the grid still keeps one data row, and every cell in it is empty.
    GridText empty;
    WellSelect::InitializeGrdMWInfo(empty, 900);
    WellSelect::LoadMWGrid(empty, DerivedData{}, receptor);
    ASSERT_EQ(empty.Rows(), 2);
    for (int c = 0; c < empty.Cols(); ++c)
        EXPECT_EQ(empty.TextMatrix(1, c), QString()) << c;
}

TEST(WellSelectTest, AClickTogglesTheRunningRoleOnly)
{
    GWIReceptorRecord r;
    // Flags are indexed (well, chemical); sizing both to 3 wells allows the well numbers 2 and 3
    // used below.
    r.TWellFlags.Redim(3, NumChemicals);
    r.GWellFlags.Redim(3, NumChemicals);
    // ToggleRunningRole returns the flag's new value. T and G flags are held apart, so setting one
    // leaves the other alone.
    EXPECT_EQ(WellSelect::ToggleRunningRole(r, WellRole::T, 2, 1), 1);
    EXPECT_EQ(WellSelect::ToggleRunningRole(r, WellRole::G, 2, 1), 1);  // both roles on one well
    EXPECT_EQ(r.TWellFlags(2, 1), 1);
    EXPECT_EQ(r.GWellFlags(2, 1), 1);
    // A label is red when its well has the running role's flag set, and black otherwise.
    EXPECT_EQ(WellSelect::LabelColour(r, WellRole::T, 2, 1), RGB(255, 0, 0));
    // Twice in one selection: as it was.
    EXPECT_EQ(WellSelect::ToggleRunningRole(r, WellRole::T, 3, 2), 1);
    EXPECT_EQ(WellSelect::ToggleRunningRole(r, WellRole::T, 3, 2), 0);
    EXPECT_EQ(r.GWellFlags(3, 2), 0);
    EXPECT_EQ(WellSelect::LabelColour(r, WellRole::T, 3, 2), RGB(0, 0, 0));
    // No selection running: nothing changes.
    EXPECT_EQ(WellSelect::ToggleRunningRole(r, WellSelect::kNotActive, 2, 1), 0);
    EXPECT_EQ(r.TWellFlags(2, 1), 1);
    EXPECT_EQ(WellSelect::LabelColour(r, WellSelect::kNotActive, 2, 1), RGB(0, 0, 0));
}

TEST(WellSelectTest, Captions)
{
    const QString item = QStringLiteral("PGWS:PGWS");
    EXPECT_EQ(WellSelect::SelectionCaption(0, item, QString()), QStringLiteral(" Not Active "));
    EXPECT_EQ(WellSelect::SelectionCaption(1, item, QStringLiteral("Benzene")),
              QStringLiteral(" Show/Select T Well(s), PGWS:PGWS, Benzene "));
    EXPECT_EQ(WellSelect::SelectionCaption(2, item, QStringLiteral("Toluene")),
              QStringLiteral(" Show/Select G or Sentry Well(s), PGWS:PGWS, Toluene "));
    // Any role past 2 gives " Not Active" without the trailing space that role 0's caption has.
    EXPECT_EQ(WellSelect::SelectionCaption(3, item, QStringLiteral("Toluene")), QStringLiteral(" Not Active"));
}

struct BoxCase {
    const char* what;
    std::vector<std::pair<float, float>> wells;
    ExtentsRecord box;
};

TEST(WellSelectTest, TheWellBoxIsAtLeast25FeetAboutItsCentre)
{
    // A side shorter than 25 ft grows to 25 about its centre: the single well at (100, 200) gives
    // 100 ± 12.5 and 200 ± 12.5, and 0..24 becomes -0.5..24.5. The 0..24.5 side is left as it is,
    // and no wells gives 0..100 on both axes.
    const BoxCase cases[] = {
        {"one well", {{100, 200}}, {1, 87.5f, 112.5f, 187.5f, 212.5f}},
        {"on one vertical line", {{40, 0}, {40, 300}}, {1, 27.5f, 52.5f, 0, 300}},
        {"24 ft apart", {{0, 0}, {24, 100}}, {1, -0.5f, 24.5f, 0, 100}},
        {"24.5 ft apart stays", {{0, 0}, {24.5f, 100}}, {1, 0, 24.5f, 0, 100}},
        {"no wells", {}, {1, 0, 100, 0, 100}},
    };
    for (const BoxCase& c : cases) {
        const ExtentsRecord box = WellSelect::WellBox(Wells(c.wells));
        EXPECT_EQ(box.Present, c.box.Present) << c.what;
        EXPECT_FLOAT_EQ(box.MinX, c.box.MinX) << c.what;
        EXPECT_FLOAT_EQ(box.MaxX, c.box.MaxX) << c.what;
        EXPECT_FLOAT_EQ(box.MinY, c.box.MinY) << c.what;
        EXPECT_FLOAT_EQ(box.MaxY, c.box.MaxY) << c.what;
    }
}

// The window's full-screen range is the monitoring maps' full view of its wells and its
// receptor (the shared extent pieces, with the selection window's records).
TEST(WellSelectTest, TheFullScreenRangeJoinsWellsAndReceptor)
{
    // The wells box from the vertical-line case above, 25 ft wide around x = 40.
    const ExtentsRecord wells{1, 27.5f, 52.5f, 0, 300};
    GWIReceptorRecord point;
    point.Geometry = 0;
    point.X1 = point.X2 = 40;
    point.Y1 = point.Y2 = 500;
    GWIReceptorRecord line;
    line.Geometry = 1;
    line.X1 = -100, line.Y1 = 10, line.X2 = 60, line.Y2 = -50;
    GWIReceptorRecord pgws;
    // Geometry -1 gives a receptor extent with Present 0, so the full range is just the wells box.
    pgws.Geometry = -1;
    const auto fullRange = [](const ExtentsRecord& w, const GWIReceptorRecord& r) {
        ExtentsList boxes;
        boxes[MonitoringMaps::kWellExtents] = w;
        boxes[MonitoringMaps::kReceptorExtents] = MapExtents::ReceptorExtent(r);
        return MonitoringMaps::FullExtent(boxes);
    };

    EXPECT_EQ(MapExtents::ReceptorExtent(pgws).Present, 0);
    EXPECT_EQ(fullRange(wells, pgws), wells);
    // A receptor on the wells' line keeps the 25-ft width.
    EXPECT_EQ(fullRange(wells, point), (ExtentsRecord{1, 27.5f, 52.5f, 0, 500}));
    // The line's ends span -100..60 and -50..10. Joined with the wells box, this gives x -100..60
    // and y -50..300.
    EXPECT_EQ(fullRange(wells, line), (ExtentsRecord{1, -100, 60, -50, 300}));
    // A side under a foot becomes 24 ft about its minimum.
    EXPECT_EQ(fullRange({1, 5, 5.5f, 0, 300}, pgws), (ExtentsRecord{1, -7, 17, 0, 300}));
}

}  // namespace
}  // namespace strativa
