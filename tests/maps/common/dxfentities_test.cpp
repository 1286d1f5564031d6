/*
 * Tests two DXF writers, WriteTitleBlock and WriteSamplePoints. Each case writes into a fresh
 * DxfWriter and reads its bytes back with test::dxf::Entities, which gives one string per entity
 * with its items joined by '|'. The expected strings show each entity's layer, its position under
 * group codes 10, 20 and 30, and its text height or circle radius under code 40.
 */
#include "maps/common/dxfentities.h"

#include "maps/common/dxfentitytext.h"
#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using test::dxf::Entities;

// The plume maps' two lines on "sv_gencontitles", the receptor-identification maps' three on
// "sv_titles"; the notes start 0.3 S under the first line whatever the number of lines. At
// an odd scale the first line's y is a single (7 digits), the others doubles (15 digits).
TEST(DxfEntitiesTest, TitleBlockWritesItsLinesOnItsLayerAndTheNotesUnderThem)
{
    // Each title line and each note sits 0.1 S below the one before, and text height is 0.07 S. At
    // S 12.3 the step is 1.23, so 86.9 becomes 85.67, the first note is 86.9 - 3.69 = 83.21, and
    // the height is .861.
    const struct {
        const char* name;
        QString layer;
        QStringList lines;
        float S;
        std::vector<std::string> expected;
    } cases[] = {
        {"two lines",
         QStringLiteral("sv_gencontitles"),
         {QStringLiteral("Soil Plume Contours: Benzene(mg/kg)"), QStringLiteral("Strativa, LUST-1")},
         100,
         {
             "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Soil Plume Contours: Benzene(mg/kg)",
             "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |Strativa, LUST-1",
             "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |B: N/A",
             "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 310 | 30 | 0 | 40 | 7 | 1 |X: N/A",
         }},
        {"three lines",
         QStringLiteral("sv_titles"),
         {QStringLiteral("Soil Vapor Receptor Identification Plume: Basement"), QStringLiteral("  Strativa, LUST-1"),
          QStringLiteral("Receptor ID Map")},
         100,
         {
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Soil Vapor Receptor Identification Plume: "
             "Basement",
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |  Strativa, LUST-1",
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 330 | 30 | 0 | 40 | 7 | 1 |Receptor ID Map",
             "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |B: N/A",
             "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 310 | 30 | 0 | 40 | 7 | 1 |X: N/A",
         }},
        {"three lines at an odd scale",
         QStringLiteral("sv_titles"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" ")},
         12.3f,
         {
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 86.9 | 30 | 0 | 40 | .86100001335144 | 1 |a",
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 85.6700015068054 | 30 | 0 | 40 | .86100001335144 | 1 |b",
             "TEXT| 8 |sv_titles| 10 | 50 | 20 | 84.4400014877319 | 30 | 0 | 40 | .86100001335144 | 1 | ",
             "TEXT| 8 |sv_noplotlist| 10 | 13.1 | 20 | 83.21 | 30 | 0 | 40 | .86100001335144 | 1 |B: N/A",
             "TEXT| 8 |sv_noplotlist| 10 | 13.1 | 20 | 81.98 | 30 | 0 | 40 | .86100001335144 | 1 |X: N/A",
         }},
    };
    for (const auto& c : cases) {
        DxfWriter dxf;
        // Every case gets the same two notes; only the layer, the title lines and S change.
        DxfEntities::WriteTitleBlock(dxf, c.layer, c.lines, {QStringLiteral("B: N/A"), QStringLiteral("X: N/A")}, c.S);
        EXPECT_EQ(Entities(dxf.FileBytes()), c.expected) << c.name;
    }
}

// Every sample row as entered, groundwater first, a well sampled twice circled twice; with
// labels, the rows' labels 2 ft right of and below each point, in the same order.
TEST(DxfEntitiesTest, SamplePointsCircleEveryRowAndLabelThemWhenAsked)
{
    SiteData site;
    site.NumGWSamples = 2;
    site.GWSamples.Redim(2);
    // Both groundwater rows share a label and a place, so the well is circled and labelled twice.
    for (int i : {1, 2}) {
        site.GWSamples[i].Label = QStringLiteral("MW-1");
        site.GWSamples[i].X.Value = 150;
        site.GWSamples[i].Y.Value = 200;
    }
    site.NumSoilSamples = 2;
    site.SoilSamples.Redim(2);
    site.SoilSamples[1].Label = QStringLiteral("SB-1");
    site.SoilSamples[1].X.Value = -5.5f;
    site.SoilSamples[1].Y.Value = 0.25f;
    site.SoilSamples[2].Label = QStringLiteral("SB-2");
    site.SoilSamples[2].X.Value = 12;
    site.SoilSamples[2].Y.Value = 34;
    // Each circle has radius .5 on sv_point, and groundwater rows come before soil rows.
    const std::vector<std::string> circles = {
        "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
        "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
        "CIRCLE| 8 |sv_point| 10 |-5.5 | 20 | .25 | 30 | 0 | 40 | .5 ",
        "CIRCLE| 8 |sv_point| 10 | 12 | 20 | 34 | 30 | 0 | 40 | .5 ",
    };
    // Labels sit at the point plus 2 in x and minus 2 in y; for example, SB-1 at (-5.5, .25) is
    // labelled at (-3.5, -1.75).
    const std::vector<std::string> labels = {
        "TEXT| 8 |sv_mwtext| 10 | 152 | 20 | 198 | 30 | 0 | 40 | 7 | 1 |MW-1",
        "TEXT| 8 |sv_mwtext| 10 | 152 | 20 | 198 | 30 | 0 | 40 | 7 | 1 |MW-1",
        "TEXT| 8 |sv_mwtext| 10 |-3.5 | 20 |-1.75 | 30 | 0 | 40 | 7 | 1 |SB-1",
        "TEXT| 8 |sv_mwtext| 10 | 14 | 20 | 32 | 30 | 0 | 40 | 7 | 1 |SB-2",
    };
    for (const bool withLabels : {false, true}) {
        DxfWriter dxf;
        DxfEntities::WriteSamplePoints(dxf, site, withLabels, 100);
        // With labels, every circle comes before the first label rather than each label following
        // its circle.
        EXPECT_EQ(Entities(dxf.FileBytes()), withLabels ? test::dxf::Joined({circles, labels}) : circles) << withLabels;
    }
}

}  // namespace
}  // namespace strativa
