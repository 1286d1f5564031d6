/*
 * Checks how BuildWellTable places sample rows under fixed heading lines and sets column edges
 * from measured text widths. A metrics stub makes every character 100 twips wide, so each width is
 * a character count and every expected edge can be added up by hand.
 */
#include "report/summaries/sitehydrotable.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using namespace PrtSiteHydroBedrockType;

// Every character is 100 twips wide.
struct FixedWidths : TextMetrics {
    float TextWidth(const QString& text) const override { return 100.0f * static_cast<float>(text.size()); }
};

// Row r of the grid takes the (r - 1)th array, columns 0 to 6, so samples are numbered from 1.
VbArray2<QString> KtdsRows(const std::vector<std::array<const char*, 7>>& rows)
{
    VbArray2<QString> t(static_cast<int>(rows.size()), 6);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
        for (int c = 0; c <= 6; ++c)
            t(r, c) = QString::fromUtf8(rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
    return t;
}

TEST(SiteHydroTable, RowsFollowTheHeadingLinesAndEachColumnFitsItsWidestText)
{
    const WellTable t =
        BuildWellTable(FixedWidths{}, KtdsRows({{"MW-1", "05/14/2020", "1012.5", "988", "0.5", "", "97.25"},
                                                {"WSW-2", "6/1/2021", "-3", "12", "abc", "450", "102345.678"}}));
    // Heading lines fill rows 0 to 2, so the two samples land in rows 3 and 4.
    ASSERT_EQ(t.rowOffset, 2);
    ASSERT_EQ(t.cells.UBound(1), 4);
    EXPECT_EQ(t.cells(0, 4), QStringLiteral("Hydraulic"));
    EXPECT_EQ(t.cells(1, 0), QStringLiteral("Well/BH"));
    EXPECT_EQ(t.cells(2, 6), QStringLiteral("Elevation(ft)"));
    EXPECT_TRUE(t.cells(0, 0).isEmpty());
    EXPECT_EQ(t.cells(3, 1), QStringLiteral("05/14/2020"));
    EXPECT_EQ(t.cells(4, 4), QStringLiteral("abc"));
    // Widest texts: "Well/BH" 7, the date 10, "1012.5" 6, "(ft)" 4, "Conductivity" 12,
    // "(mg/L)" 6, "Elevation(ft)" 13 characters; each column 300 more.
    const std::array<float, 8> x = {800, 1800, 3100, 4000, 4700, 6200, 7100, 8700};
    // The first edge is 800; each edge adds the widest text plus 300: 800 + 700 + 300 = 1,800,
    // then 1,800 + 1,000 + 300 = 3,100, and so on.
    EXPECT_EQ(t.columnX, x);
}

TEST(SiteHydroTable, OnlyALabelWiderThanItsLimitIsCutAndWidensItsColumnTo2350)
{
    struct Case {
        int length;        // characters of 100 twips
        int keeps;         // characters left
        float labelRight;  // the label column's right rule
    };
    // 2,000 wide is not wider than the limit; 2,100 is cut until narrower than 2,000.
    const Case cases[] = {{5, 5, 1800}, {20, 20, 3100}, {21, 19, 3150}, {40, 19, 3150}};
    for (const Case& c : cases) {
        const QByteArray label(c.length, 'L');
        const WellTable t = BuildWellTable(FixedWidths{}, KtdsRows({{label.constData(), "", "", "", "1", "", ""}}));
        EXPECT_EQ(t.cells(3, 0), QString(c.keeps, QLatin1Char('L'))) << c.length;
        // A 20 character label gives 800 + 2,000 + 300 = 3,100; a cut label fixes the column at
        // 2,350, ending at 800 + 2,350 = 3,150.
        EXPECT_EQ(t.columnX[1], c.labelRight) << c.length;
        EXPECT_EQ(t.cells(1, 0), QStringLiteral("Well/BH")) << c.length;
    }
}

TEST(SiteHydroTable, WithoutSamplesTheTableIsItsHeadingLines)
{
    const WellTable t = BuildWellTable(FixedWidths{}, VbArray2<QString>(0, 6));
    // Only the three heading lines, rows 0 to 2, remain.
    EXPECT_EQ(t.cells.UBound(1), 2);
    EXPECT_EQ(t.columnX[7], 8100);  // measured by the heading texts alone
}

}  // namespace
}  // namespace strativa
