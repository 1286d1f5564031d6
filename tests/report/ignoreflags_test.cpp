// The ignore-flag tables of the soil and groundwater data tables: per listed key the first
// sample with exactly that key, in the column of its list.

#include "report/tables/ignoreflags.h"

#include "model/sitedata.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::Day;

// Flags (sample, column) set in a table, in order.
std::vector<std::pair<int, int>> Set(const VbArray2<std::int32_t>& flags)
{
    std::vector<std::pair<int, int>> set;
    for (int s = 0; s <= flags.UBound(1); ++s)
        for (int c = 0; c <= flags.UBound(2); ++c)
            if (flags(s, c) != 0) set.emplace_back(s, c);
    return set;
}

TEST(IgnoreFlags, GroundwaterFlagsTheFirstSampleOfEachKeyPerColumnFreeProductInEight)
{
    SiteData site;
    const GWSample a =
        test::WaterAt(QStringLiteral("MW-1"), Day(2020, 3, 1), 0, 0, {QStringLiteral("12")}, QStringLiteral("G"));
    const GWSample b = test::WaterAt(QStringLiteral("MW-2"), Day(2020, 3, 1), 50, 0, {QStringLiteral("5")});
    test::SetGWSamples(site, {a, b, a});  // the third repeats the first's key
    ASSERT_EQ(site.GWSamples[1].SampleKey, site.GWSamples[3].SampleKey);
    test::Ignore(site.GWIgnoreLists, 1, a.SampleKey);
    test::Ignore(site.GWIgnoreLists, 1, a.SampleKey);  // listed twice: still only the first
    test::Ignore(site.GWIgnoreLists, 2, QStringLiteral("MW-9 since deleted"));
    test::Ignore(site.GWIgnoreLists, 2, b.SampleKey);
    test::Ignore(site.GWIgnoreLists, 8, a.SampleKey);
    test::Ignore(site.GWIgnoreLists, 7, b.SampleKey.toLower());  // keys compare case by case

    const VbArray2<std::int32_t> flags = PrtGwData::BuildWellChemicalIndex(site);
    EXPECT_EQ(flags.UBound(1), 3);
    EXPECT_EQ(flags.UBound(2), 8);
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 8}, {2, 2}};
    EXPECT_EQ(Set(flags), expected);
}

TEST(IgnoreFlags, SoilTableHasSevenChemicalColumnsAndNoSamplesGiveAnEmptyTable)
{
    SiteData site;
    const SoilSample a = test::SoilAt(QStringLiteral("SB-1"), Day(2019, 5, 2), 0, 0, {QStringLiteral("1.5")});
    const SoilSample b = test::SoilAt(QStringLiteral("SB-2"), Day(2019, 5, 2), 30, 0, {QStringLiteral("<0.05")});
    test::SetSoilSamples(site, {b, a, a});
    test::Ignore(site.SoilIgnoreLists, 2, a.SampleKey);
    test::Ignore(site.SoilIgnoreLists, 7, b.SampleKey);

    const VbArray2<std::int32_t> flags = PrtSoilData::BuildBoringIndex(site);
    EXPECT_EQ(flags.UBound(2), 7);
    const std::vector<std::pair<int, int>> expected = {{1, 7}, {2, 2}};
    EXPECT_EQ(Set(flags), expected);

    SiteData empty;
    test::Ignore(empty.SoilIgnoreLists, 1, a.SampleKey);
    EXPECT_TRUE(Set(PrtSoilData::BuildBoringIndex(empty)).empty());
    EXPECT_EQ(PrtSoilData::BuildBoringIndex(empty).UBound(1), 0);
}

}  // namespace
}  // namespace strativa
