// The monitoring maps drawn on a picture and on a page, recorded with fixed metrics: the
// colours of the picture, the bold underlined labels of the page, and what lies outside.

#include "maps/monitoring/monitoringdrawing.h"

#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace strativa::MonitoringMaps {
namespace {

constexpr std::int32_t kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// A surface of 6000 by 4000 twips showing 10 twips to the foot, the map's origin at its
// centre: map (x, y) falls at (3000 + 10 x, 2000 - 10 y).
struct Drawn {
    test::FixedMetrics metrics;
    RecordingSurface surface{6000, 4000, metrics};
    PlotTransform xf{0, 0, 3000, 2000, 10, 4000};

    const std::vector<DrawOp>& Ops() const { return surface.Page().ops; }
    std::vector<DrawOp> OfKind(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> ops;
        std::copy_if(Ops().begin(), Ops().end(), std::back_inserter(ops),
                     [kind](const DrawOp& op) { return op.kind == kind; });
        return ops;
    }
};

const std::vector<MonitoringWell> kWells = {
    {10, 20, QStringLiteral("MW-1:T,G/Sen."), true},
    {-100, 0, QStringLiteral("MW-2"), false},
    {-300, 0, QStringLiteral("EDGE"), true},  // on the left edge: outside
    {400, 0, QStringLiteral("FAR"), false},   // beyond the right edge
};

TEST(MonitoringMapDrawing, OnThePictureWellsInsideAreCircledInBlackTheirLabelsRedWhenSingledOut)
{
    Drawn d;
    PlotWellsOnScreen(d.surface, d.xf, kWells);
    const std::vector<DrawOp> circles = d.OfKind(DrawOp::Kind::Circle);
    const std::vector<DrawOp> texts = d.OfKind(DrawOp::Kind::Text);
    ASSERT_EQ(circles.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(circles[0].x1, 3100);
    EXPECT_EQ(circles[0].y1, 1800);
    EXPECT_EQ(circles[0].x2, 60);
    EXPECT_EQ(circles[0].pen.color, kBlack);
    EXPECT_EQ(circles[1].pen.color, kBlack);
    // The label's top-left corner on the centre.
    EXPECT_EQ(texts[0].text, QStringLiteral("MW-1:T,G/Sen."));
    EXPECT_EQ(texts[0].x1, 3100);
    EXPECT_EQ(texts[0].y1, 1800);
    EXPECT_EQ(texts[0].pen.color, kRed);
    EXPECT_EQ(texts[1].text, QStringLiteral("MW-2"));
    EXPECT_EQ(texts[1].pen.color, kBlack);
    EXPECT_EQ(d.surface.ForeColor, kBlack);
}

TEST(MonitoringMapDrawing, ReceptorsPointsEverywhereOnThePictureInsideOnlyOnThePageLinesByTheirVisiblePart)
{
    const std::vector<MonitoringMapReceptor> receptors = {
        {QString(), QStringLiteral("DW-1"), 0, 500, 0, 500, 0},        // a point right of the surface
        {QString(), QStringLiteral("PWL-1"), 1, -100, -50, 500, -50},  // a line leaving it on the right
        {QString(), QStringLiteral("FAR"), 1, 400, 300, 600, 300},     // a line wholly outside
    };
    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "page" : "picture");
        Drawn d;
        const std::int32_t colour = page ? kBlack : kBlue;
        DrawReceptors(d.surface, d.xf, receptors, colour, page);
        const std::vector<DrawOp> circles = d.OfKind(DrawOp::Kind::Circle);
        const std::vector<DrawOp> lines = d.OfKind(DrawOp::Kind::Line);
        const std::vector<DrawOp> texts = d.OfKind(DrawOp::Kind::Text);
        ASSERT_EQ(circles.size(), page ? 0u : 1u);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(texts.size(), page ? 1u : 2u);
        if (!page) {
            EXPECT_EQ(circles[0].x1, 8000);
            EXPECT_EQ(circles[0].pen.color, kBlue);
            EXPECT_EQ(texts[0].text, QStringLiteral("DW-1"));
            EXPECT_EQ(texts[0].x1, 8000);
            EXPECT_EQ(texts[0].y1, 2000 - d.surface.TextHeight());
        }
        // The line from x 2000 to the right edge (6000), its label at the middle of that part.
        EXPECT_EQ(lines[0].x1, 2000);
        EXPECT_EQ(lines[0].y1, 2500);
        EXPECT_EQ(lines[0].x2, 6000);
        EXPECT_EQ(lines[0].pen.color, colour);
        const DrawOp& label = texts.back();
        EXPECT_EQ(label.text, QStringLiteral("PWL-1"));
        EXPECT_EQ(label.x1, 4000);
        EXPECT_EQ(label.y1, 2500);
        EXPECT_EQ(label.pen.color, colour);
        EXPECT_EQ(d.surface.ForeColor, kBlack);
    }
}

TEST(MonitoringMapDrawing, OnThePageCirclesFirstThenLabelsCentredUnderThemBoldAndUnderlinedWhenSingledOut)
{
    Drawn d;
    PrintWells(d.surface, d.xf, kWells);
    const std::vector<DrawOp>& ops = d.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Circle);
    const DrawOp& tagged = ops[2];
    const DrawOp& plain = ops[3];
    EXPECT_EQ(tagged.text, QStringLiteral("MW-1:T,G/Sen."));
    EXPECT_TRUE(tagged.font.bold);
    EXPECT_TRUE(tagged.font.underline);
    EXPECT_EQ(tagged.font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(tagged.font.size, 8);
    // Fixed metrics: a bold character is 11 twips per point, so 13 of them at 8 points.
    EXPECT_EQ(tagged.x1, 3100 - 13 * 88 / 2.0f);
    EXPECT_EQ(tagged.y1, 1800);
    EXPECT_FALSE(plain.font.bold);
    EXPECT_FALSE(plain.font.underline);
    EXPECT_EQ(plain.x1, 2000 - 4 * 80 / 2.0f);
    EXPECT_FALSE(d.surface.Font().bold);
    EXPECT_FALSE(d.surface.Font().underline);
}

TEST(MonitoringMapDrawing, ThePageTitleSiteLineAndItemLineByKind)
{
    for (const MonitoringMapKind* kind : {&GranularKind(), &NonGranularKind()}) {
        SCOPED_TRACE(kind->title.toStdString());
        Drawn d;
        MonitoringMapPlot plot;
        plot.ItemLine = QStringLiteral("PGWS / PGWS / PGWS:Benzene");
        ComposePage(d.surface, d.xf, *kind, plot, QStringLiteral("SVA,V-1.20, 8LTY731"), 50);
        std::vector<DrawOp> texts = d.OfKind(DrawOp::Kind::Text);
        // The scale caption first, then the title block.
        ASSERT_EQ(texts.size(), kind->printsItemLine ? 4u : 3u);
        EXPECT_EQ(texts[0].text, QStringLiteral("1 inch = 50 feet"));
        const DrawOp& title = texts[1];
        EXPECT_EQ(title.text, kind->title);
        EXPECT_EQ(title.font, (FontSpec{QStringLiteral("Arial"), 11, true, false, false, false}));
        EXPECT_EQ(title.x1, 1000);
        EXPECT_EQ(title.y1, 700);
        const DrawOp& siteLine = texts[2];
        EXPECT_EQ(siteLine.font, (FontSpec{QStringLiteral("Arial"), 9, false, false, false, false}));
        EXPECT_EQ(siteLine.x1, 6000 - 500 - 19 * 90);
        EXPECT_EQ(siteLine.y1, 700);
        if (kind->printsItemLine) {
            EXPECT_EQ(texts[3].text, plot.ItemLine);
            EXPECT_EQ(texts[3].x1, 1000);
            EXPECT_EQ(texts[3].y1, 700 + 9 * 23);
        }
    }
}

}  // namespace
}  // namespace strativa::MonitoringMaps
