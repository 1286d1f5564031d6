/*
 * Tests that KTDSInfo builds a table of samples, with monitoring wells first and supply wells
 * after, keeping only those whose K or TDS text reads as a number. They also test that GetMaxK and
 * GetMinTDS return the stored text of the largest K and the smallest TDS. The helpers turn literal
 * well rows into GWSample values, fill the site's two sample arrays from index 1, and read the
 * label column back. The extremes test walks a case table and names each rule with SCOPED_TRACE,
 * so a failure shows which case broke.
 */
#include "questions/ktdsinfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa::test {
namespace {

// One well as literals; only the label, K text and TDS text of a sample are set from it.
struct Well {
    const char* label;
    const char* k;
    const char* tds;
};

GWSample Sample(const Well& w)
{
    GWSample s;
    s.Label = QString::fromLatin1(w.label);
    s.HydraulicConductivity.Text = QString::fromLatin1(w.k);
    s.TDS.Text = QString::fromLatin1(w.tds);
    return s;
}

void Fill(VbArray<GWSample>& list, const std::vector<Well>& wells)
{
    // The array is used from index 1: the pre-increment writes elements 1 to n, so three wells
    // fill 1, 2 and 3, and element 0 stays default.
    list.Redim(static_cast<int>(wells.size()));
    int i = 0;
    for (const Well& w : wells)
        list[++i] = Sample(w);
}

SiteData Site(const std::vector<Well>& monitoring, const std::vector<Well>& supply)
{
    SiteData site;
    Fill(site.GWSamples, monitoring);
    Fill(site.WSSSamples, supply);
    return site;
}

// Rows are read from 1 to UBound(1), skipping row 0, so a table with no kept sample gives an empty
// vector.
std::vector<QString> Labels(const VbArray2<QString>& table)
{
    std::vector<QString> labels;
    for (int k = 1; k <= table.UBound(1); ++k)
        labels.push_back(table(k, KTDSInfo::LabelCol));
    return labels;
}

TEST(KTDSTableTest, MonitoringWellsFirstEachInListOrderOnlyWithANumericKOrTDS)
{
    const SiteData site = Site(
        {
            {"MW-1", "1.5", ""},
            {"MW-2", "NA", "300"},  // K not analysed: the TDS gives the row
            {"MW-3", "", ""},
            {"MW-4", "0", "-5"},  // sign and size play no part
            {"MW-5", "n", "n"},
        },
        {{"WS-1", "ND", "1,200"}, {"WS-2", "", "abc"}, {"WS-3", "2E-3", ""}});
    const VbArray2<QString> table = KTDSInfo::BuildKTDSTable(site);
    // Columns 0 to 6 make seven columns, the same seven the second test checks one by one.
    EXPECT_EQ(table.UBound(2), 6);
    // MW-3 and MW-5 have no numeric K or TDS and drop out. WS-2 drops out because neither "" nor
    // "abc" is a number. "1,200" still counts as a number, so WS-1 is kept.
    EXPECT_EQ(Labels(table), (std::vector<QString>{"MW-1", "MW-2", "MW-4", "WS-1", "WS-3"}));
    for (int c = 0; c <= 6; ++c)
        EXPECT_TRUE(table(0, c).isEmpty()) << "row 0 stays empty";
    // Row 2 is MW-2 because MW-1 takes row 1.
    EXPECT_EQ(table(2, KTDSInfo::KCol), QStringLiteral("NA")) << "a K that is no number shows as stored";
    // Row 4 is WS-1, the first supply well after the three kept monitoring wells.
    EXPECT_EQ(table(4, KTDSInfo::TDSCol), QStringLiteral("1,200"));
}

TEST(KTDSTableTest, EveryColumnIsItsFieldWithTheBlanksAroundItRemoved)
{
    // Only spaces are trimmed; the inner blank of "WS 7" stays.
    SiteData site = Site({}, {{" WS 7 ", " 12.50 ", " 250.0 "}});
    GWSample& s = site.WSSSamples[1];
    s.DateText = QStringLiteral(" 03/04/2005 ");
    s.X.Text = QStringLiteral(" 100 ");
    s.Y.Text = QStringLiteral("\t200 ");  // a tab is no blank
    s.StaticWaterElevation.Text = QStringLiteral(" 98.25");
    const VbArray2<QString> table = KTDSInfo::BuildKTDSTable(site);
    ASSERT_EQ(table.UBound(1), 1);
    // Column order as expected: label, date, X, Y, K, TDS, static water elevation.
    const QString expected[] = {"WS 7", "03/04/2005", "100", "\t200", "12.50", "250.0", "98.25"};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(table(1, c), expected[c]) << "column " << c;
}

TEST(KTDSTableTest, NoQualifyingSampleLeavesTheEmptyRowZeroAndNoExtremes)
{
    // Two sites, one with no samples and one whose texts are all non-numeric, must give the same
    // result.
    for (const SiteData& site : {Site({}, {}), Site({{"MW-1", "", "NA"}}, {{"WS-1", "n", ""}})}) {
        const VbArray2<QString> table = KTDSInfo::BuildKTDSTable(site);
        EXPECT_EQ(table.UBound(1), 0);
        EXPECT_EQ(table.UBound(2), 6);
        EXPECT_EQ(KTDSInfo::GetMaxK(site), QString());
        EXPECT_EQ(KTDSInfo::GetMinTDS(site), QString());
    }
}

TEST(KTDSExtremesTest, LargestKAndSmallestTDSAsStored)
{
    struct Case {
        const char* what;
        std::vector<Well> monitoring, supply;
        const char* maxK;
        const char* minTDS;
    };
    const Case cases[] = {
        {"the largest and the smallest over both lists",
         {{"a", "3", "500"}, {"b", "12", "900"}},
         {{"c", "40", "250"}, {"d", "7", "300"}},
         "40",
         "250"},
        {"ties: the first in walking order, monitoring wells first",
         {{"a", "2.0", "250.0"}},
         {{"b", "2", "250"}},
         "2.0",
         "250.0"},
        {"ties within a list", {{"a", "5", "80"}, {"b", "5.00", "80.0"}}, {}, "5", "80"},
        {"0 and below are never chosen", {{"a", "0", "0"}, {"b", "-3", "-1"}}, {}, "", ""},
        {"texts that are no number take no part",
         {{"a", "ND", "n"}, {"b", "0.5", "NA"}},
         {{"c", "", "70"}},
         "0.5",
         "70"},
        {"the text comes back unchanged, blanks and commas included",
         {{"a", " 1,500 ", " 7 "}},
         {{"b", "900", "8"}},
         " 1,500 ",
         " 7 "},
        {"a TDS of 1E12 or more is never the smallest", {{"a", "1", "1E12"}, {"b", "1", "2E12"}}, {}, "1", ""},
        {"below 1E12 it is", {{"a", "1", "1E13"}, {"b", "1", "999999999999"}}, {}, "1", "999999999999"},
    };
    // Each case runs both lookups on one site; an empty expected text means no sample qualified.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SiteData site = Site(c.monitoring, c.supply);
        EXPECT_EQ(KTDSInfo::GetMaxK(site), QString::fromLatin1(c.maxK));
        EXPECT_EQ(KTDSInfo::GetMinTDS(site), QString::fromLatin1(c.minTDS));
    }
}

}  // namespace
}  // namespace strativa::test
