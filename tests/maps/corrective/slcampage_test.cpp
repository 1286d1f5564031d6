#include "maps/corrective/slcampage.h"

#include "maps/common/tracedlines.h"
#include "maps/corrective/slcamplot.h"
#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

constexpr float kW = 11520, kH = 15120;
// On this transform a map point is a point of the surface counted up from its bottom.
const PlotTransform kUnit{0, 0, 0, 0, 1, kH};
constexpr std::int32_t kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0);

// Benzene traced in three lines (five points, two points, and five points whose middle one
// lies off the surface); toluene and xylenes listed.
ReceptorPlumes HandPlot()
{
    ReceptorPlumes plot;
    plot.NumPlumes = 1;
    plot.PlumeLabels.Redim(1);
    plot.PlumeLevels.Redim(1);
    plot.PageLabelVertex.Redim(1);
    plot.PlumeLabels[1] = QStringLiteral("B:0.54");
    plot.PlumeLevels[1] = test::Level({{{1000, 1000}, {2000, 1000}, {3000, 1200}, {4000, 1000}, {5000, 1000}},
                                       {{6000, 3000}, {7000, 3000}},
                                       {{100, 5000}, {200, 5000}, {-300, 5000}, {300, 5000}, {400, 5000}}});
    plot.PageLabelVertex[1].Redim(3);
    plot.PageLabelVertex[1][1] = 5;
    plot.PageLabelVertex[1][2] = 1;
    plot.PageLabelVertex[1][3] = 1;
    plot.NotPlottedList = {QStringLiteral("T: SC<=TL"), QStringLiteral("X: N/A")};
    return plot;
}

const std::vector<MapPoint> kLocations = {{8000, 9000, QStringLiteral("SB-1")}, {0, 9000, QStringLiteral("SB-9")}};

std::vector<DrawOp> Texts(const RecordedPage& page)
{
    std::vector<DrawOp> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == Kind::Text) texts.push_back(op);
    return texts;
}

// On the picture each line is labelled at its middle vertex (5 points: the 2nd, 2 points: the
// 1st), in red, centred across it; a line whose middle vertex is off the picture has none.
TEST(SLCorrectiveMapPageTest, ThePictureLabelsEachLineAtItsMiddleVertex)
{
    test::FixedMetrics metrics;
    RecordingSurface picture(kW, kH, metrics);
    SLCorrectiveMap::DrawScreenMap(picture, kUnit, HandPlot(), kLocations);
    const std::vector<DrawOp> texts = Texts(picture.Page());
    ASSERT_GE(texts.size(), 4u);
    const float half = picture.TextWidth(QStringLiteral("B:0.54")) / 2;
    EXPECT_EQ(texts[0].text, QStringLiteral("B:0.54"));
    EXPECT_EQ(texts[0].x1, 2000 - half);
    EXPECT_EQ(texts[0].y1, kH - 1000);
    EXPECT_EQ(texts[0].pen.color, kRed);
    EXPECT_EQ(texts[1].text, QStringLiteral("B:0.54"));
    EXPECT_EQ(texts[1].x1, 6000 - half);
    // The third line's label is missing; the scale bar's label, then the list in black.
    EXPECT_NE(texts[2].text, QStringLiteral("B:0.54"));
    const DrawOp& first = texts[texts.size() - 2];
    EXPECT_EQ(first.text, QStringLiteral("T: SC<=TL"));
    EXPECT_EQ(first.x1, 300);
    EXPECT_EQ(first.y1, 200);
    EXPECT_EQ(first.pen.color, kBlack);
    int circles = 0;
    for (const DrawOp& op : picture.Page().ops)
        if (op.kind == Kind::Circle && op.x2 == 60) {
            ++circles;
            EXPECT_EQ(op.x1, 8000);  // the location on the edge has none
            EXPECT_EQ(op.pen.color, kBlack);
        }
    EXPECT_EQ(circles, 1);
}

TEST(SLCorrectiveMapPageTest, ThePageCentresLocationLabelsOnlyWhenAskedAndTitlesTheMap)
{
    test::FixedMetrics metrics;
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels ? "labels" : "no labels");
        RecordingSurface page(kW, kH, metrics);
        SLCorrectiveMap::ComposePage(page, kUnit, HandPlot(), kLocations, labels, 50,
                                     QStringLiteral("SVA,V-1.20, 8L1"));
        const std::vector<DrawOp> texts = Texts(page.Page());
        const auto find = [&](const QString& text) -> const DrawOp* {
            for (const DrawOp& op : texts)
                if (op.text == text) return &op;
            return nullptr;
        };
        const DrawOp* location = find(QStringLiteral("SB-1"));
        EXPECT_EQ(location != nullptr, labels);
        if (location) {
            EXPECT_EQ(location->x1, 8000 - page.TextWidth(QStringLiteral("SB-1")) / 2);
            EXPECT_EQ(location->y1, kH - 9000);
        }
        EXPECT_EQ(find(QStringLiteral("SB-9")), nullptr);
        const DrawOp* title = find(QStringLiteral("13. Soil Leaching Corrective Action Map"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x1, 700);
        EXPECT_EQ(title->y1, 700);
        EXPECT_EQ(title->font.size, 11);
        EXPECT_TRUE(title->font.bold);
        const DrawOp* site = find(QStringLiteral("SVA,V-1.20, 8L1"));
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->font.size, 9);
        EXPECT_EQ(site->x1 + metrics.TextWidthTwips(site->font, site->text), kW - 800);
        const DrawOp* note = find(QStringLiteral("T: SC<=TL"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->x1, 700);
        EXPECT_EQ(note->y1, 1500);
        EXPECT_NE(find(QStringLiteral("1 inch = 50 feet")), nullptr);
        // The page's labels sit at the vertices drawn for the Plot: the last, then the first.
        const DrawOp* label = find(QStringLiteral("B:0.54"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1, 5000 - metrics.TextWidthTwips(label->font, label->text) / 2);
        EXPECT_EQ(label->y1, kH - 1000);
        EXPECT_TRUE(label->font.bold && label->font.italic);
    }
}

}  // namespace
}  // namespace strativa
