#include "processing/groundwaterprep.h"
#include "processing/samplesites.h"
#include "processing/soilchain.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

struct Slot {
    std::int16_t code;
    QString text;
    float value;
    bool operator==(const Slot&) const = default;
};

void PrintTo(const Slot& s, std::ostream* os)
{
    *os << "{" << s.code << ", \"" << s.text.toStdString() << "\", " << s.value << "}";
}

// The sum-of-BTEX slot of sample `which` after the soil and the groundwater routine ran
// over the same typed values, with the keys of `ignored` samples in the lists of `slots`.
struct Sums {
    Slot soil, water;
};

Sums SumsOf(const std::vector<QStringList>& samples, int which, const std::vector<std::pair<int, int>>& ignored = {})
{
    Project p;
    std::vector<SoilSample> soil;
    std::vector<GWSample> water;
    for (const QStringList& concs : samples) {
        soil.push_back(SoilAt(QStringLiteral("B-1"), 43000, 0, 0, concs));
        water.push_back(WaterAt(QStringLiteral("MW-1"), 43000, 0, 0, concs));
    }
    SetSoilSamples(p.site, soil);
    SetGWSamples(p.site, water);
    for (auto [sample, slot] : ignored) {
        Ignore(p.site.SoilIgnoreLists, slot, p.site.SoilSamples[sample].SampleKey);
        Ignore(p.site.GWIgnoreLists, slot, p.site.GWSamples[sample].SampleKey);
    }
    RecordedMessages log;
    GWTransSim::SetSoilSumBTEX(p);
    GWTransSim::SetGWFPSumBTEX(p, log.Reporter());
    EXPECT_TRUE(log.texts.empty());
    const SoilSample& s = p.site.SoilSamples[which];
    const GWSample& w = p.site.GWSamples[which];
    return {{s.ConcCode[8], s.ConcText[8], s.ConcValue[8]}, {w.ConcCode[9], w.ConcText[9], w.ConcValue[9]}};
}

TEST(SumOfBTEX, AddsTheValuesThatCountWithHalfDetectionLimits)
{
    const Slot none{0, "N", -999};
    struct Case {
        const char* what;
        QStringList concs;
        Slot soil, water;
    };
    const Case cases[] = {
        {"<2, 3, N, 4", {"<2", "3", "N", "4"}, {1, "8", 8}, {1, "8", 8}},
        {"below detection at 0 and three N", {"<0", "N", "N", "N"}, none, none},
        {"nothing analysed", {"N", "N", "N", "N"}, none, none},
        // float32 terms summed in double for soil, in single for water.
        {"0.1 and 0.2", {"0.1", "0.2"}, {1, "0.300000004470348", 0.3f}, {1, "0.3", 0.3f}},
        {"only TEH and naphthalene", {"N", "N", "N", "N", "50", "60", "70"}, none, none},
        {"grouped thousands", {"1,000", "<500"}, {1, "1250", 1250}, {1, "1250", 1250}},
    };
    for (const Case& c : cases) {
        const Sums s = SumsOf({c.concs}, 1);
        EXPECT_EQ(s.soil, c.soil) << c.what;
        EXPECT_EQ(s.water, c.water) << c.what;
    }
}

TEST(SumOfBTEX, LeavesOutIgnoredValuesOfTheFirstSampleWithTheKey)
{
    // Toluene of sample 1 ignored: 1 + 4.
    Sums s = SumsOf({{"1", "2", "N", "4"}}, 1, {{1, 2}});
    EXPECT_EQ(s.soil, (Slot{1, "5", 5}));
    EXPECT_EQ(s.water, (Slot{1, "5", 5}));
    // Two samples with one key, Benzene ignored: only the first loses it.
    const std::vector<QStringList> twins = {{"3", "1"}, {"3", "1"}};
    EXPECT_EQ(SumsOf(twins, 1, {{1, 1}}).water, (Slot{1, "1", 1}));
    EXPECT_EQ(SumsOf(twins, 2, {{1, 1}}).water, (Slot{1, "4", 4}));
    EXPECT_EQ(SumsOf(twins, 2, {{1, 1}}).soil, (Slot{1, "4", 4}));
    // Ethylbenzene's list does not reach Xylenes, and the sum's own slot has none.
    EXPECT_EQ(SumsOf({{"N", "N", "2", "4"}}, 1, {{1, 3}}).soil, (Slot{1, "4", 4}));
}

TEST(FreeProductSlot, IsAlwaysANumberOf2Or102)
{
    struct Case {
        QString letter;
        float value;
    };
    const Case cases[] = {{"N", 2}, {"G", 102}, {"D", 102}, {"W", 102}, {"U", 102}};
    for (const Case& c : cases) {
        Project p;
        SetGWSamples(p.site, {WaterAt(QStringLiteral("MW-1"), 43000, 0, 0, {"1"}, c.letter)});
        // The free-product column's ignore list acts on the well series only.
        Ignore(p.site.GWIgnoreLists, 8, p.site.GWSamples[1].SampleKey);
        RecordedMessages log;
        GWTransSim::SetGWFPSumBTEX(p, log.Reporter());
        const GWSample& s = p.site.GWSamples[1];
        EXPECT_EQ(s.ConcCode[8], 1) << c.letter.toStdString();
        EXPECT_EQ(s.ConcText[8], c.letter);
        EXPECT_EQ(s.ConcValue[8], c.value) << c.letter.toStdString();
    }
}

TEST(FreeProductSlot, WaterSupplySamplesKeepTheirDerivedSlots)
{
    Project p;
    SetWSSSamples(p.site, {WaterAt(QStringLiteral("PWS"), 43000, 0, 0, {"1", "2"})});
    RecordedMessages log;
    GWTransSim::SetGWFPSumBTEX(p, log.Reporter());
    const GWSample& s = p.site.WSSSamples[1];
    EXPECT_EQ(s.ConcCode[8], 0);
    EXPECT_EQ(s.ConcCode[9], 0);
    EXPECT_TRUE(s.ConcText[9].isEmpty());
}

}  // namespace
}  // namespace strativa::test
