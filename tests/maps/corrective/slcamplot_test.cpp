#include "maps/corrective/slcamplot.h"

#include "maps/common/tracedlines.h"
#include "model/constants.h"

#include <gtest/gtest.h>

#include <optional>

namespace strativa {
namespace {

using ReceptorOutcomes::ChemFacts;

struct ChainCase {
    const char* what;
    double level;  // as the constant table holds it
    std::int16_t status, hasData;
    float maxValue, zMin, zMax;
    const char* reason;  // nullptr: contoured
};

// The first reason that holds, every comparison in single precision: a maximum typed 0.54
// against the default 0.54 is at the default, and a default equal to the smallest or the
// largest interpolated value is contoured.
TEST(SLCorrectiveMapTest, TheChainAtItsEqualities)
{
    const ChainCase cases[] = {
        {"no default", -1, 2, 1, 100, 0, 200, ": N/A"},
        {"no default and too few points", -1, 1, 0, 100, 0, 200, ": N/A"},
        {"two points", 0.54, 1, 1, 100, 0, 200, ": <3 data"},
        {"no soil concentration", 0.54, 2, 0, 100, 0, 200, ": NSC"},
        {"maximum at the default", 0.54, 2, 1, 0.54f, 0, 200, ": SC<=TL"},
        {"maximum below the default", 42, 2, 1, 41.9f, 0, 200, ": SC<=TL"},
        {"maximum just above", 0.54, 2, 1, 0.55f, 0, 200, nullptr},
        {"default at the smallest value", 0.54, 2, 1, 9, 0.54f, 200, nullptr},
        {"default below the smallest value", 0.54, 2, 1, 9, 0.55f, 200, ": TL<Interp. Min."},
        {"default at the largest value", 7.6, 2, 1, 9, 0, 7.6f, nullptr},
        {"default above the largest value", 7.6, 2, 1, 9, 0, 7.59f, ": TL>Interp. Max."},
    };
    for (const ChainCase& c : cases) {
        ChemFacts facts;
        facts.TargetLevel = static_cast<float>(c.level);
        facts.Status = c.status;
        facts.HasData = c.hasData;
        facts.MaxValue = c.maxValue;
        int interpolated = 0;
        const std::optional<QString> reason =
            ReceptorOutcomes::Decide(SLCorrectiveMap::Chain(), facts, [&](ChemFacts& f) {
                ++interpolated;
                f.ZMin = c.zMin;
                f.ZMax = c.zMax;
            });
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.what << ": " << reason->toStdString();
        } else {
            EXPECT_EQ(reason.value_or(QStringLiteral("(contoured)")), QString::fromLatin1(c.reason)) << c.what;
        }
        // The grid is computed only for a chemical that passes the tests before it.
        const bool needsGrid = c.reason == nullptr || QString::fromLatin1(c.reason).startsWith(QStringLiteral(": TL"));
        EXPECT_EQ(interpolated, needsGrid ? 1 : 0) << c.what;
    }
}

TEST(SLCorrectiveMapTest, LevelLabelsAreGroupedWithAtMostThreeDecimals)
{
    const struct {
        int chem;
        float level;
        const char* label;
    } cases[] = {
        {1, static_cast<float>(Consts().SLTargetLevels[1]), "B:0.54"},
        {2, 42, "T:42"},
        {5, static_cast<float>(Consts().SLTargetLevels[5]), "TEH-D:3,800"},
        {7, static_cast<float>(Consts().SLTargetLevels[7]), "N:7.6"},
        {3, 1234567.5f, "E:1,234,568"},
        {6, 0.12345f, "TEH-WO:0.123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SLCorrectiveMap::LevelLabel(c.chem, c.level), QString::fromLatin1(c.label)) << c.label;
}

ReceptorPlumes OneLine(const test::Vertices& points)
{
    ReceptorPlumes plot;
    plot.NumPlumes = 1;
    plot.PlumeLevels.Redim(1);
    plot.PlumeLevels[1] = test::Level({points});
    return plot;
}

// The contour box has no margin; the full view joins it with the locations' box, and a view
// without width on an axis becomes 0 to 10 ft.
TEST(SLCorrectiveMapTest, TheFullViewJoinsLocationsAndContours)
{
    ExtentsList extents{};
    extents[SLCorrectiveMap::kLocationExtents] = {1, 100, 200, 50, 80};
    SLCorrectiveMap::RecordPlotExtents(extents, ReceptorPlumes{});
    EXPECT_EQ(extents[SLCorrectiveMap::kContourExtents].Present, 0);
    EXPECT_EQ(extents[kFullExtents].MinX, 100);
    EXPECT_EQ(extents[kFullExtents].MaxY, 80);

    SLCorrectiveMap::RecordPlotExtents(extents, OneLine({{90, 60}, {150, 120}}));
    EXPECT_EQ(extents[SLCorrectiveMap::kContourExtents], (ExtentsRecord{1, 90, 150, 60, 120}));
    EXPECT_EQ(extents[kFullExtents].MinX, 90);
    EXPECT_EQ(extents[kFullExtents].MaxX, 200);
    EXPECT_EQ(extents[kFullExtents].MaxY, 120);

    ExtentsList flat{};
    SLCorrectiveMap::RecordPlotExtents(flat, OneLine({{5, 7}, {5, 9}}));
    EXPECT_EQ(flat[kFullExtents].MinX, 0);
    EXPECT_EQ(flat[kFullExtents].MaxX, 10);
    EXPECT_EQ(flat[kFullExtents].MinY, 7);
    EXPECT_EQ(flat[kFullExtents].MaxY, 9);
}

}  // namespace
}  // namespace strativa
