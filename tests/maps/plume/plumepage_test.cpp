#include "maps/plume/plumepage.h"

#include "contour/transforms.h"
#include "maps/common/mapranges.h"
#include "maps/common/maptexts.h"
#include "maps/plume/plumedata.h"
#include "maps/plume/plumelevels.h"
#include "model/project.h"
#include "platform/recording.h"
#include "processing/pipeline.h"
#include "runtime/numparse.h"
#include "runtime/random.h"
#include "support/fixedmetrics.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;
using PlumeLevels::PlumeMap;

constexpr float kW = 11520, kH = 15120;  // letter upright, a quarter inch margin

const FontSpec kTimes8{QStringLiteral("Times New Roman"), 8};
const FontSpec kTimes8BoldItalic{QStringLiteral("Times New Roman"), 8, true, true};
const FontSpec kTimes10{QStringLiteral("Times New Roman"), 10};
const FontSpec kTimes12Bold{QStringLiteral("Times New Roman"), 12, true};

// The kinds of the recorded operations as letters: L line, T text, B box, C circle.
std::string Kinds(const std::vector<DrawOp>& ops)
{
    std::string s;
    for (const DrawOp& op : ops)
        s += op.kind == Kind::Line ? 'L' : op.kind == Kind::Text ? 'T' : op.kind == Kind::Box ? 'B' : 'C';
    return s;
}

class PlumePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What an earlier drawing may have left on the surface.
        page_.SetFontBold(true);
        page_.SetFontItalic(true);
        page_.ForeColor = RGB(255, 0, 0);
    }
    const std::vector<DrawOp>& ops() const { return page_.Page().ops; }

    test::FixedMetrics metrics_;
    RecordingSurface page_{kW, kH, metrics_};
};

// Labels go first, each with its top-left at its point, then the circles; a point on an
// edge of the page gets neither.
TEST_F(PlumePageTest, SamplePointsLabelledAndCircledOnlyStrictlyInsideThePage)
{
    const PlotTransform unit{0, 0, 0, 0, 1, kH};
    const std::vector<MapPoint> points{
        {1000, 2000, QStringLiteral("MW-1:1,200.")}, {0, 2000, QStringLiteral("left edge")},
        {kW, 2000, QStringLiteral("right edge")},    {3000, 0, QStringLiteral("bottom edge")},
        {3000, kH, QStringLiteral("top edge")},      {-10, 100, QStringLiteral("off the page")},
        {kW - 1, 1, QStringLiteral("MW-2:<0.5")},
    };
    for (bool labels : {true, false}) {
        SCOPED_TRACE(labels ? "labels" : "no labels");
        RecordingSurface page(kW, kH, metrics_);
        page.SetFontBold(true);
        page.ForeColor = RGB(0, 0, 255);
        PlumeMaps::PrintSamplePoints(page, labels, unit, points);
        const std::vector<DrawOp>& drawn = page.Page().ops;
        ASSERT_EQ(Kinds(drawn), labels ? "TTCC" : "CC");
        const std::size_t c = labels ? 2 : 0;
        if (labels) {
            EXPECT_EQ(drawn[0].text, QStringLiteral("MW-1:1,200."));
            EXPECT_EQ(drawn[0].x1, 1000);
            EXPECT_EQ(drawn[0].y1, kH - 2000);
            EXPECT_EQ(drawn[1].text, QStringLiteral("MW-2:<0.5"));
            EXPECT_EQ(drawn[1].x1, kW - 1);
            EXPECT_EQ(drawn[1].y1, kH - 1);
            EXPECT_EQ(drawn[0].font, kTimes8);
            EXPECT_EQ(drawn[0].pen.color, RGB(0, 0, 0));
        }
        EXPECT_EQ(drawn[c].x1, 1000);
        EXPECT_EQ(drawn[c].y1, kH - 2000);
        EXPECT_EQ(drawn[c + 1].x1, kW - 1);
        EXPECT_EQ(drawn[c + 1].y1, kH - 1);
        for (std::size_t i = c; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].x2, 60) << "radius";
            EXPECT_EQ(drawn[i].pen.color, RGB(0, 0, 0));
        }
    }
}

// Fixed metrics: Times 10 is 100 twips a character and 230 a line.
TEST_F(PlumePageTest, LegendTitleAtTheTopLeftSiteLineAtTheRightCaptionAndInchBarAtTheBottom)
{
    page_.ForeColor = RGB(0, 0, 0);
    PlumeMaps::PrintLegend(
        page_, {QStringLiteral("20. Map"), QStringLiteral("Site 7"), QStringLiteral("1 inch = 50 feet"), QString()});
    ASSERT_EQ(Kinds(ops()), "TTTBB");
    const DrawOp &title = ops()[0], &site = ops()[1], &caption = ops()[2], &solid = ops()[3], &open = ops()[4];
    EXPECT_EQ(title.text, QStringLiteral("20. Map"));
    EXPECT_EQ(title.x1, 700);
    EXPECT_EQ(title.y1, 700);
    EXPECT_EQ(title.font, kTimes12Bold);
    EXPECT_EQ(site.text, QStringLiteral("Site 7"));
    EXPECT_EQ(site.x1, kW - 500 - 600) << "ends 500 twips from the right edge";
    EXPECT_EQ(site.y1, 700);
    EXPECT_EQ(site.font, kTimes10);
    EXPECT_EQ(caption.text, QStringLiteral("1 inch = 50 feet"));
    EXPECT_EQ(caption.x1, 1000);
    EXPECT_EQ(caption.y1, kH - 1000 - 230) << "its bottom 1000 twips above the page's";
    EXPECT_EQ(caption.font, kTimes10);

    // 100 twips after the caption's 1600, its top 50 twips above the caption's middle.
    const float x = 1000 + 1600 + 100, y = kH - 1000 - 230 + 115 - 50;
    EXPECT_EQ(solid.x1, x);
    EXPECT_EQ(solid.y1, y);
    EXPECT_EQ(solid.x2, x + 720);
    EXPECT_EQ(solid.y2, y + 100);
    EXPECT_EQ(solid.fill, (FillSpec{0, RGB(0, 0, 0)})) << "filled in black";
    EXPECT_EQ(open.x1, x + 720);
    EXPECT_EQ(open.y1, y + 100);
    EXPECT_EQ(open.x2, x + 1440) << "the two halves one inch together";
    EXPECT_EQ(open.y2, y);
    EXPECT_EQ(open.fill.style, 1) << "outlined only";
    EXPECT_EQ(open.pen.color, RGB(0, 0, 0));
}

// The fixture site's benzene plume under the monitoring wells, as a Plot of the groundwater
// map traces it on the default grid.
class ComposedPlumePageTest : public PlumePageTest {
protected:
    void SetUp() override
    {
        PlumePageTest::SetUp();
        project_.site = test::MapSite();
        ASSERT_EQ(Processing::RecomputeAfterLoad(project_), std::vector<QString>{});
        sets_ = PlumeMaps::GetPlumeContourData(project_.derived, PlumeLevels::PlumeMap::Groundwater);
        MapViewExtents window;
        MapRanges::DefaultInterpolationRange(sets_.ChemStatus[0], grid_, window);
        points_ = PlumeMaps::PlumePoints(project_.derived, PlumeMap::Groundwater, 1);
    }

    // The page's label vertices are drawn from `random` by the Plot.
    PlumeMaps::PlumePlot Plot(const std::vector<float>& levels, RandomGenerator& random)
    {
        ExtentsList extents;
        extents.at(static_cast<std::size_t>(PlumeMaps::LocationEntry(PlumeMap::Groundwater))) = sets_.Locations;
        PlumeMaps::PlumePlot plot;
        PlumeMaps::ContourPlume(PlumeMap::Groundwater, 1, sets_.ContourData[1], grid_, levels, extents,
                                sets_.ChemStatus[1], plot, random);
        return plot;
    }

    // The map's six default levels for benzene, ascending.
    static std::vector<float> DefaultLevels()
    {
        std::vector<float> levels;
        for (int j = 0; j < PlumeLevels::kNumDefaultLevels; ++j)
            levels.push_back(PlumeLevels::DefaultLevelValue(PlumeMap::Groundwater, j, 1));
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    static PlumeMaps::PlumePageTexts Texts()
    {
        return {PlumeMaps::PageTitle(PlumeMap::Groundwater, 1), QStringLiteral("LUST 04711"),
                MapTexts::ScaleCaption(50), QString()};
    }

    Project project_;
    MapDataSets sets_;
    InterpolationGrid grid_;
    std::vector<MapPoint> points_;
};

// At 50 feet an inch the page holds 400 by 525 feet about the middle of the traced lines
// (x 40..479.7, y 70..330): MW-11 at x 40 and MW-10 at x 480 fall off it. Benzene's
// default levels 5, 290, 1540 and 3080 ug/L are traced in eight lines; 4780 and 9550 lie
// above the interpolated values.
TEST_F(ComposedPlumePageTest, PointsThenLevelsThenTitleBlockThenNotes)
{
    RandomGenerator random;
    const PlumeMaps::PlumePlot plot = Plot(DefaultLevels(), random);
    ASSERT_EQ(plot.NumLevels, 4);
    ASSERT_EQ(plot.NotPlottedList.size(), 2);
    PlotTransform xf;
    const ExtentsRecord& traced = plot.Extents[PlumeMaps::kContourExtents];
    ScreenPlot::SetPrinterScale(page_, 1, PrintPlacement{traced.MinX, traced.MaxX, traced.MinY, traced.MaxY, 50}, xf);
    PlumeMaps::ComposePlumePage(page_, plot, points_, true, xf, Texts());

    const std::vector<DrawOp>& all = ops();
    std::size_t i = 0;
    // The wells' labels, then their circles.
    QStringList captions;
    for (; i < all.size() && all[i].kind == Kind::Text; ++i) {
        EXPECT_EQ(all[i].font, kTimes8);
        captions << all[i].text.section(QLatin1Char(':'), 0, 0);
    }
    EXPECT_EQ(captions, QStringList({"MW-1", "MW-2", "MW-3", "MW-4", "MW-5", "MW-6", "MW-7", "MW-8", "MW-9", "MW-12"}));
    std::size_t circles = 0;
    for (; i < all.size() && all[i].kind == Kind::Circle; ++i, ++circles) {
        EXPECT_GT(all[i].x1, 0);
        EXPECT_LT(all[i].x1, kW);
        EXPECT_GT(all[i].y1, 0);
        EXPECT_LT(all[i].y1, kH);
    }
    EXPECT_EQ(circles, 10u);

    // The levels in ascending order, each line clipped to the page and its label in Times 8
    // bold italic only where it starts inside: the vertices the sequence picks on the lines
    // of 5 and on the first of 290 lie by the page's left edge or off it.
    QStringList labels;
    std::size_t segments = 0;
    for (; i < all.size() && (all[i].kind == Kind::Line || all[i].font == kTimes8BoldItalic); ++i) {
        const DrawOp& op = all[i];
        EXPECT_EQ(op.pen.color, RGB(0, 0, 0));
        if (op.kind == Kind::Line) {
            ++segments;
            for (float x : {op.x1, op.x2})
                EXPECT_TRUE(x >= 0 && x <= kW) << x;
            for (float y : {op.y1, op.y2})
                EXPECT_TRUE(y >= 0 && y <= kH) << y;
            continue;
        }
        labels << op.text;
        EXPECT_TRUE(op.x1 > 0 && op.x1 < kW && op.y1 > 0 && op.y1 < kH);
    }
    EXPECT_GT(segments, 100u);
    EXPECT_EQ(labels, QStringList({"290", "1540", "3080"}));
    RandomGenerator eightDrawn;
    for (int n = 0; n < 8; ++n)
        eightDrawn.Next();
    EXPECT_EQ(random.State(), eightDrawn.State()) << "one number per traced line, drawn by the Plot";

    // Every page of the Plot is the same page: the preview and the print agree to the label.
    RecordingSurface again(kW, kH, metrics_);
    PlotTransform xf2;
    ScreenPlot::SetPrinterScale(again, 1, PrintPlacement{traced.MinX, traced.MaxX, traced.MinY, traced.MaxY, 50}, xf2);
    PlumeMaps::ComposePlumePage(again, plot, points_, true, xf2, Texts());
    EXPECT_EQ(again.Page().ops, all);

    // The title block and the notes close the page.
    ASSERT_EQ(Kinds({all.begin() + static_cast<std::ptrdiff_t>(i), all.end()}), "TTTBBTT");
    const DrawOp &title = all[i], &site = all[i + 1], &caption = all[i + 2], &bar = all[i + 3];
    EXPECT_EQ(title.text, QStringLiteral("20. Groundwater Contamination Map: Benzene(ug/L)"));
    EXPECT_EQ(title.font, kTimes12Bold);
    EXPECT_EQ(title.x1, 700);
    EXPECT_EQ(title.y1, 700);
    EXPECT_EQ(site.font, kTimes10);
    EXPECT_EQ(site.x1, kW - 500 - 10 * 100);
    EXPECT_EQ(site.y1, 700);
    EXPECT_EQ(caption.text, QStringLiteral("1 inch = 50 feet"));
    EXPECT_EQ(caption.font, kTimes10);
    EXPECT_EQ(caption.x1, 1000);
    EXPECT_EQ(caption.y1, kH - 1000 - 230);
    EXPECT_EQ(bar.x1, 1000 + 1600 + 100);
    EXPECT_EQ(bar.fill, (FillSpec{0, RGB(0, 0, 0)}));
    for (int n = 0; n < 2; ++n) {
        const DrawOp& note = all[i + 5 + static_cast<std::size_t>(n)];
        EXPECT_EQ(note.text, plot.NotPlottedList[n]);
        EXPECT_EQ(note.font, kTimes8);
        EXPECT_EQ(note.x1, 700);
        EXPECT_EQ(note.y1, 1500 + 184 * n);
    }
}

TEST_F(ComposedPlumePageTest, EveryLevelSkippedLeavesPointsTitleBlockAndOneNoteEach)
{
    RandomGenerator random, untouched;
    const PlumeMaps::PlumePlot plot = Plot({4780, 9550, 9550}, random);
    ASSERT_EQ(plot.NumLevels, 0);
    PlotTransform xf;
    const ExtentsRecord& full = plot.Extents[PlumeMaps::kContourExtents];
    ScreenPlot::SetPrinterScale(page_, 1, PrintPlacement{full.MinX, full.MaxX, full.MinY, full.MaxY, 100}, xf);
    PlumeMaps::ComposePlumePage(page_, plot, points_, false, xf, Texts());

    EXPECT_EQ(Kinds(ops()), std::string(12, 'C') + "TTTBB" + "TTT") << "every well on the page at 100 feet an inch";
    EXPECT_EQ(ops()[12].font, kTimes12Bold);
    EXPECT_EQ(ops()[15].pen.color, RGB(0, 0, 0)) << "the bar in black";
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(ops()[17 + static_cast<std::size_t>(n)].text, plot.NotPlottedList[n]);
        EXPECT_EQ(ops()[17 + static_cast<std::size_t>(n)].y1, 1500 + 184 * n);
    }
    EXPECT_EQ(random.State(), untouched.State());
}

}  // namespace
}  // namespace strativa
