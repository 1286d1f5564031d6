#include "evaluation/usercolumns.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace strativa::UserColumns {
namespace {

[[maybe_unused]] void PrintTo(const Setting& s, std::ostream* os)
{
    *os << '"' << s.text.toStdString() << "\" " << s.value;
}

TEST(UserColumnsTest, SpaceTurnsEachColumnOnFromItsTextOrItsValue)
{
    struct Case {
        Role role;
        Source source;
        const char* text;
        int value;
        std::optional<Setting> expected;
    };
    const Setting yes{QStringLiteral("YES"), 1}, no{QStringLiteral("NO"), 0};
    const Setting blank{QString(), 0}, n{QStringLiteral("N"), 1}, l{QStringLiteral("L"), 2}, h{QStringLiteral("H"), 3};
    const std::vector<Case> cases = {
        // From the text: only "NO" becomes "YES"; a blank cell and "YES" become "NO".
        {Role::ConfirmSampling, Source::Text, "NO", 0, yes},
        {Role::ToTier3, Source::Text, " NO ", 0, yes},
        {Role::Monitor, Source::Text, "", 1, no},
        {Role::Monitor, Source::Text, "YES", 0, no},
        // From the value: 1 becomes 0, anything else 1, whatever the cell shows.
        {Role::ConfirmSampling, Source::Value, "", 0, yes},
        {Role::ToTier3, Source::Value, "NO", 1, no},
        // Current Risk from the value: up by one, back to 0 after 3 and from any stray value.
        {Role::CurrentRisk, Source::Value, "", 0, n},
        {Role::CurrentRisk, Source::Value, "H", 3, blank},
        {Role::CurrentRisk, Source::Value, "", 7, blank},
        {Role::CurrentRisk, Source::Value, "", -1, blank},
        // Current Risk from the text: blank, N, L, H, blank; any other text stays.
        {Role::CurrentRisk, Source::Text, " ", 3, n},
        {Role::CurrentRisk, Source::Text, "N", 0, l},
        {Role::CurrentRisk, Source::Text, "L", 0, h},
        {Role::CurrentRisk, Source::Text, "H", 0, blank},
        {Role::CurrentRisk, Source::Text, "X", 0, std::nullopt},
        // Space does nothing to the text column and the result columns.
        {Role::CorrectiveActions, Source::Text, "NO", 0, std::nullopt},
        {Role::None, Source::Value, "NO", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpaceSetting(c.role, c.source, QString::fromLatin1(c.text), c.value), c.expected)
            << static_cast<int>(c.role) << " '" << c.text << "' " << c.value;
}

TEST(UserColumnsTest, LettersSetTheirValueDirectly)
{
    struct Case {
        Role role;
        char key;
        std::optional<Setting> expected;
    };
    const std::vector<Case> cases = {
        {Role::ConfirmSampling, 'y', Setting{QStringLiteral("YES"), 1}},
        {Role::Monitor, 'Y', Setting{QStringLiteral("YES"), 1}},
        {Role::ToTier3, 'n', Setting{QStringLiteral("NO"), 0}},
        {Role::ToTier3, 'h', std::nullopt},
        {Role::CurrentRisk, 'n', Setting{QStringLiteral("N"), 1}},
        {Role::CurrentRisk, 'L', Setting{QStringLiteral("L"), 2}},
        {Role::CurrentRisk, 'h', Setting{QStringLiteral("H"), 3}},
        {Role::CurrentRisk, 'y', std::nullopt},
        {Role::CorrectiveActions, 'n', std::nullopt},
        {Role::None, 'y', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterSetting(c.role, c.key), c.expected) << static_cast<int>(c.role) << ' ' << c.key;
}

// Enter in a grid of 4 rows (3 data rows) and 11 columns whose user columns start at 7.
TEST(UserColumnsTest, EnterWalksRightThenWrapsToTheFirstUserColumn)
{
    struct Case {
        Cell from, to;
    };
    const std::vector<Case> cases = {
        {{1, 3}, {1, 4}},   // a result column moves one to the right
        {{2, 9}, {2, 10}},  // into the last column
        {{2, 10}, {3, 7}},  // from the last column to Confirm Sampling of the next row
        {{3, 10}, {1, 7}},  // and from the last row back to row 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCell(c.from.row, c.from.col, 4, 11, 7), c.to) << c.from.row << ',' << c.from.col;
    EXPECT_EQ(NextCell(1, 10, 2, 11, 7), (Cell{1, 7})) << "a grid of one data row stays on it";
}

TEST(UserColumnsTest, OnlyTheCorrectiveActionCellOfADataRowMayBeEdited)
{
    const Layout layout = Layout::From(4);
    for (int col = 0; col <= 7; ++col)
        EXPECT_EQ(MayEdit(layout, 2, col, true), col == 5) << col;
    EXPECT_FALSE(MayEdit(layout, 0, 5, true)) << "the heading row";
    EXPECT_FALSE(MayEdit(layout, 1, 5, false)) << "a grid that shows no results";
    EXPECT_EQ(layout.RoleOf(6), Role::CurrentRisk);
    EXPECT_EQ(layout.RoleOf(3), Role::None);
    EXPECT_EQ(layout.RoleOf(-1), Role::None) << "no monitor column is no column -1";
}

}  // namespace
}  // namespace strativa::UserColumns
