// The groundwater receptor-identification map drawn on a recording surface: the picture of
// each bedrock category and the page, on a small hand-made map.

#include "maps/receptorid/gwswbriddraw.h"
#include "contour/scalebar.h"
#include "maps/receptorid/gwswbridhandmap.h"
#include "platform/recording.h"
#include "processing/deriveddata.h"
#include "runtime/random.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa::test {
namespace {

using namespace GWtoPWLSWB;
using Kind = DrawOp::Kind;

constexpr float kW = 11520, kH = 15120;
// A map point (x, y) lands at (x, kH - y): one foot is one twip, so a zone is 200 twips.
const PlotTransform kUnit{0, 0, 0, 0, 1, kH};

constexpr std::int32_t kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

MapContent Content(const HandMap& map)
{
    return {map.plot, map.type, map.derived};
}

bool IsCircle(const DrawOp& op, float x, float y, float r, std::int32_t colour)
{
    return op.kind == Kind::Circle && op.x1 == x && op.y1 == kH - y && op.x2 == r && op.pen.color == colour;
}

std::string Kinds(const std::vector<DrawOp>& ops, std::size_t from, std::size_t to)
{
    std::string s;
    for (std::size_t i = from; i < to; ++i)
        s += ops[i].kind == Kind::Line ? 'L' : ops[i].kind == Kind::Text ? 'T' : ops[i].kind == Kind::Box ? 'B' : 'C';
    return s;
}

// --- The picture ---------------------------------------------------------------------------

TEST(GWSWBScreenTest, EachCategoryDrawsItsOwnLayersInOrder)
{
    FixedMetrics metrics;
    RecordingSurface bar(kW, kH, metrics);
    RcptIDTools::DrawScaleBar(bar, kUnit);
    const std::size_t barOps = bar.Page().ops.size();

    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        const HandMap map(granular);
        RecordingSurface picture(kW, kH, metrics);
        RandomGenerator random;
        PlotOnScreen(picture, kUnit, Content(map), random);
        const std::vector<DrawOp>& ops = picture.Page().ops;
        std::size_t i = 0;
        if (granular) {
            // The green circles along the contour, then its red lines and labels.
            EXPECT_TRUE(IsCircle(ops[i++], 1030, 1000, 200, kGreen)) << "past 25 ft after 30 ft";
            EXPECT_TRUE(IsCircle(ops[i++], 10, 2000, 200, kGreen)) << "the length outside counts";
            for (; ops[i].kind != Kind::Circle && ops[i].text != QStringLiteral("T: TL>= Maximum"); ++i)
                EXPECT_EQ(ops[i].pen.color, kRed) << i;
            EXPECT_EQ(ops[i].text, QStringLiteral("T: TL>= Maximum"));
            EXPECT_EQ(ops[i].x1, 300);
            EXPECT_EQ(ops[i].y1, 200);
            EXPECT_EQ(ops[i].pen.color, kRed);
            EXPECT_EQ(ops[++i].text, QStringLiteral("X: <3 data"));
            EXPECT_EQ(ops[i].pen.color, kRed);
            ++i;
        }
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 200, kBlue));
        EXPECT_TRUE(IsCircle(ops[i++], -5000, -5000, 200, kBlue)) << "a zone is never tested against the picture";
        if (!granular) {
            EXPECT_TRUE(IsCircle(ops[i++], 600, 300, 200, kBlue));
            EXPECT_TRUE(IsCircle(ops[i++], 600, 300, 30, kBlue));
            EXPECT_EQ(ops[i].text, QStringLiteral("SS"));
            EXPECT_EQ(ops[i].x1, 600);
            EXPECT_EQ(ops[i].pen.color, kBlack);
            ++i;
        }
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 60, kBlack)) << "the well on the edge and the one off it have none";
        // The receptors: the visible part and the label at its middle; the one off the
        // picture is left out; a point receptor is a line of no length with its label.
        ASSERT_EQ(Kinds(ops, i, i + 4), "LTLT");
        EXPECT_EQ(ops[i].x1, 0);
        EXPECT_EQ(ops[i].x2, 100);
        EXPECT_EQ(ops[i].pen.color, kBlack);
        EXPECT_EQ(ops[i + 1].text, QStringLiteral("PWL-1"));
        EXPECT_EQ(ops[i + 1].x1, 50);
        EXPECT_EQ(ops[i + 1].y1, kH - 800);
        EXPECT_EQ(ops[i + 2].x1, ops[i + 2].x2);
        EXPECT_EQ(ops[i + 3].text, QStringLiteral("PWL-3"));
        i += 4;
        EXPECT_EQ(ops.size() - i, barOps) << "the scale bar last";
        EXPECT_EQ(picture.ForeColor, kBlack);
    }
}

// --- The page ------------------------------------------------------------------------------

// Fixed metrics: Times 11 bold is 121 twips a character and 253 a line, Times 10 is 100.
TEST(GWSWBPageTest, OneCompositionInPrintOrder)
{
    FixedMetrics metrics;
    const struct {
        bool granular, labels, receptors;
    } cases[] = {{true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granular ? "granular, labels and receptors" : "non-granular, neither");
        const HandMap map(c.granular);
        RecordingSurface page(kW, kH, metrics);
        PageOptions options;
        options.Title = QStringLiteral("GW to Plastic Water Line");
        options.WellLabels = c.labels;
        options.Receptors = c.receptors;
        options.ScaleCaption = QStringLiteral("1 inch = 50 feet");
        options.SiteLine = QStringLiteral("SVA,V-1.20, 8LTY731");
        ComposePage(page, kUnit, Content(map), options);
        const std::vector<DrawOp>& ops = page.Page().ops;
        for (const DrawOp& op : ops)
            EXPECT_EQ(op.pen.color, kBlack) << op.text.toStdString();

        std::size_t i = 0;
        if (c.granular) {
            // Dotted circles once the carried length reaches 25 ft (the 25-ft line too).
            for (const auto& [x, y] : {std::pair{1030.0f, 1000.0f}, {10.0f, 2000.0f}, {3025.0f, 3000.0f}}) {
                EXPECT_TRUE(IsCircle(ops[i], x, y, 200, kBlack));
                EXPECT_EQ(ops[i++].pen.style, 2) << "dotted";
            }
            EXPECT_EQ(ops[i].text, QStringLiteral("B,290")) << "the label before its line";
            EXPECT_EQ(ops[i].x1, 1010 - 5 * 88 / 2.0f) << "at the vertex the Plot drew";
            EXPECT_TRUE(ops[i].font.bold && ops[i].font.italic);
            while (ops[i].text != QStringLiteral("T: TL>= Maximum"))
                ++i;
            EXPECT_EQ(ops[i].x1, 700);
            EXPECT_EQ(ops[i].y1, 1500);
            EXPECT_EQ(ops[++i].text, QStringLiteral("X: <3 data"));
            ++i;
        }
        // No soil-source zone or mark on paper.
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 200, kBlack));
        EXPECT_TRUE(IsCircle(ops[i++], -5000, -5000, 200, kBlack));
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 60, kBlack));
        if (c.labels) {
            EXPECT_EQ(ops[i].text, QStringLiteral("MW-1"));
            EXPECT_EQ(ops[i].x1, 500 - 160) << "centred across the well";
            EXPECT_EQ(ops[i++].y1, kH - 500);
        }
        EXPECT_EQ(ops[i].text, QStringLiteral("1 inch = 50 feet"));
        EXPECT_EQ(ops[i].x1, 1000);
        i += 3;  // the caption's two boxes
        const QString bedrock =
            c.granular ? QStringLiteral("Receptor ID Map, Granular") : QStringLiteral("Receptor ID Map, Non-Granular");
        EXPECT_EQ(ops[i].text, options.Title);
        EXPECT_EQ(ops[i].x1, kW / 2 - 24 * 121 / 2.0f);
        EXPECT_EQ(ops[i].y1, 700);
        EXPECT_EQ(ops[i].font, (FontSpec{QStringLiteral("Times New Roman"), 11, true}));
        EXPECT_EQ(ops[++i].text, bedrock);
        EXPECT_EQ(ops[i].x1, kW / 2 - bedrock.size() * 121 / 2.0f);
        EXPECT_EQ(ops[i].y1, 700 + 253);
        EXPECT_EQ(ops[++i].text, options.SiteLine);
        EXPECT_EQ(ops[i].x1, kW - 500 - 19 * 100);
        EXPECT_EQ(ops[i].y1, 700);
        ++i;
        if (c.receptors) {
            ASSERT_EQ(Kinds(ops, i, ops.size()), "TLTL");
            EXPECT_EQ(ops[i].text, QStringLiteral("PWL-1"));
            EXPECT_EQ(ops[i].x1, 50 - 5 * 80 / 2.0f) << "centred across the visible part's middle";
        } else {
            EXPECT_EQ(i, ops.size());
        }
    }
}

// The site line keeps the title's row wherever the title block leaves at least a space of
// the site line's font (100 twips of Times 10) before it, and goes to the line under the
// block (two lines of Times 11 bold, 253 twips each) where a title would run into it or come
// closer; its right end stays 500 twips from the edge.
TEST(GWSWBPageTest, TheSiteLineGoesUnderATitleThatWouldRunIntoIt)
{
    FixedMetrics metrics;
    const QString site = QStringLiteral("SVA,V-1.20, 8LTY731");  // 19 characters of Times 10
    const QString lakes = QStringLiteral("GW to Surface Water: Designated Use - Lakes & Wetlands - B(LW)");
    const struct {
        const char* what;
        QString title;
        float width;
        float siteTop;
    } cases[] = {
        {"a short title, portrait", QStringLiteral("GW to Plastic Water Line"), kW, 700},
        {"a long title, portrait: its right end at 9,511 past the site line's start at 9,120", lakes, kW,
         700 + 2 * 253},
        {"the long title, landscape", lakes, kH, 700},
        {"a title of 55 characters ending at 9,087.5, within a space of the site line",
         QStringLiteral("GW to Surface Water: General Use - Ponds and Lakes - PL"), kW, 700 + 2 * 253},
        {"a title of 53 characters ending at 8,966.5, more than a space before it",
         QStringLiteral("GW to Surface Water: General Use - Ponds & Lakes - PL"), kW, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface page(c.width, kW, metrics);
        PrintSiteTitle(page, c.title, true, site);
        const std::vector<DrawOp>& ops = page.Page().ops;
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_EQ(ops[0].text, c.title);
        EXPECT_EQ(ops[0].y1, 700);
        EXPECT_EQ(ops[1].y1, 700 + 253);
        EXPECT_EQ(ops[2].text, site);
        EXPECT_EQ(ops[2].x1, c.width - 500 - 19 * 100);
        EXPECT_EQ(ops[2].y1, c.siteTop);
        EXPECT_EQ(ops[2].font, (FontSpec{QStringLiteral("Times New Roman"), 10, false}));
    }
}

// The preview shows what the printed page leaves out, the soil-source zones and their "SS"
// marks, in its own order: the zones first, and in granular bedrock the list of chemicals
// not contoured before the contours.
TEST(GWSWBPageTest, ThePreviewAddsTheSoilSourcesInItsOwnOrder)
{
    FixedMetrics metrics;
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        const HandMap map(granular);
        RecordingSurface page(kW, kH, metrics);
        PageOptions options;
        options.WellLabels = false;
        options.Receptors = false;
        options.Preview = true;
        ComposePage(page, kUnit, Content(map), options);
        const std::vector<DrawOp>& ops = page.Page().ops;
        std::size_t i = 0;
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 200, kBlack));
        EXPECT_TRUE(IsCircle(ops[i++], -5000, -5000, 200, kBlack));
        if (granular) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(ops[i++].pen.style, 2) << "a dotted circle along the contour";
            EXPECT_EQ(ops[i++].text, QStringLiteral("T: TL>= Maximum")) << "the list before the contours";
            EXPECT_EQ(ops[i++].text, QStringLiteral("X: <3 data"));
            EXPECT_EQ(ops[i].text, QStringLiteral("B,290"));
            while (!IsCircle(ops[i], 500, 500, 60, kBlack))
                ++i;
        } else {
            EXPECT_TRUE(IsCircle(ops[i++], 600, 300, 200, kBlack)) << "the soil-source zone";
        }
        EXPECT_TRUE(IsCircle(ops[i++], 500, 500, 60, kBlack));
        if (!granular) {
            EXPECT_TRUE(IsCircle(ops[i++], 600, 300, 30, kBlack));
            EXPECT_EQ(ops[i++].text, QStringLiteral("SS"));
        }
        EXPECT_EQ(ops[i].text, QString()) << "then the scale caption";
    }
}

}  // namespace
}  // namespace strativa::test
