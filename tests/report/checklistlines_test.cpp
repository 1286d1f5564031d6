#include "report/summaries/checklistlines.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <vector>

namespace strativa {
namespace {

using namespace PrtBedRockCheckList;

// Every character is 100 twips wide.
struct FixedWidths : TextMetrics {
    float TextWidth(const QString& text) const override { return 100.0f * static_cast<float>(text.size()); }
};

TEST(ChecklistLines, HeadingsDocumentsPagesAndNumbersStandInReportOrder)
{
    const VbArray<ChecklistLine> lines = BuildChecklistLines();
    ASSERT_EQ(lines.UBound(), 57);
    EXPECT_TRUE(lines[34].Text.endsWith(QStringLiteral("Groundwater Flow Direction Map")));

    std::vector<int> headings, indented;
    QStringList pages;
    std::vector<int> numbers;
    for (int i = 1; i <= 57; ++i) {
        const ChecklistLine& l = lines[i];
        if (l.HasBox == 0) {
            headings.push_back(i);
            EXPECT_EQ(l.Bold, 1) << i;
            EXPECT_FALSE(l.Text.startsWith(QLatin1Char(' '))) << i;
        } else {
            EXPECT_TRUE(l.Text.startsWith(QLatin1Char(' ')) && !l.Text.startsWith(QStringLiteral("  "))) << i;
        }
        if (l.Indented == 1) indented.push_back(i);
        if (!l.PageRef.isEmpty()) pages << l.PageRef;
        if (l.RefNumber > 0) numbers.push_back(l.RefNumber);
    }
    EXPECT_EQ(headings, (std::vector<int>{3, 8, 24, 25, 38}));
    EXPECT_EQ(indented, (std::vector<int>{45, 46, 47, 48, 50, 51, 52, 53, 54, 55, 56}));
    EXPECT_EQ(pages.join(QLatin1Char(' ')),
              QStringLiteral("1 2 4 5 6 7 9 10,11,12,13 14 15 16 16 16 17 18 19 21 22 23 24 25"));
    std::vector<int> expectedNumbers;
    for (int k = 13; k <= 30; ++k)
        expectedNumbers.push_back(k);
    expectedNumbers.push_back(32);
    EXPECT_EQ(numbers, expectedNumbers);

    // The gaps that differ from 50 below and 0 above, and the two bold lines with a box.
    for (int i = 1; i <= 57; ++i) {
        EXPECT_EQ(lines[i].SpaceAfter, i == 23 ? 150.0f : 50.0f) << i;
        EXPECT_EQ(lines[i].SpaceBefore, i == 25 || i == 49 || i == 57 ? 200.0f : 0.0f) << i;
    }
    EXPECT_EQ(lines[49].Bold + lines[57].Bold, 2);
    EXPECT_EQ(lines[48].Text, QStringLiteral(" Appendix 14 - \"K\" Measurements"));
}

TEST(ChecklistLines, TheDotLeaderFillsItsWidthWithAtLeastOneStop)
{
    struct Case {
        float width;
        int stops;
    };
    // One stop is 100 twips: no room gives none, any room at least one, a run never wider.
    const Case cases[] = {{-30, 0}, {0, 0}, {1, 1}, {199.9f, 1}, {200, 2}, {250, 2}, {1000, 10}};
    const FixedWidths printer;
    for (const Case& c : cases)
        EXPECT_EQ(MakeDotLeader(printer, c.width), QString(c.stops, QLatin1Char('.'))) << c.width;
}

TEST(ChecklistLines, TheMapsTableDashesTheChemicalsAMapDoesNotCover)
{
    const QString dash = QStringLiteral("---");
    const VbArray2<QString> cells = MapsChecklistCells(dash);
    ASSERT_EQ(cells.UBound(1), kMapRows);
    ASSERT_EQ(cells.UBound(2), kMapColumns);
    EXPECT_EQ(cells(0, 0), QStringLiteral("(SW) Pathway"));
    EXPECT_EQ(cells(0, 6), QStringLiteral("TEH-WO"));
    EXPECT_EQ(cells(8, 0), WidestMapText());
    // Rows of dashes by column B, T, E, X, TEH-D, TEH-WO: soil gas carries Benzene and Toluene
    // only; soil leaching, soil vapour and soil to plastic water line no Xylenes or waste oil.
    const std::vector<std::vector<int>> dashed = {{}, {}, {3}, {3, 6, 7, 8}, {3}, {3, 6, 7, 8}};
    for (int c = 1; c <= kMapColumns; ++c) {
        std::vector<int> rows;
        for (int r = 0; r <= kMapRows; ++r) {
            if (cells(r, c) == dash) {
                rows.push_back(r);
            } else if (r > 0) {
                EXPECT_TRUE(cells(r, c).isEmpty()) << r << "," << c;
            }
        }
        EXPECT_EQ(rows, dashed[static_cast<std::size_t>(c - 1)]) << c;
    }
}

}  // namespace
}  // namespace strativa
