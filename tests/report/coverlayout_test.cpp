#include "report/summaries/coverlayout.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace strativa {
namespace {

using namespace PrtCoverPage;
using Kind = CoverStep::Kind;

TEST(CoverLayout, EveryItemBoxAndLineIsDrawnOnceWithItsWidthAndInTheOrderThePlacingNeeds)
{
    std::map<std::pair<Kind, int>, int> at;  // the step of each item, box and line
    int width = 0, marksAt = -1, widthThreeAt = -1;
    const std::vector<CoverStep>& order = CoverDrawOrder();
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const CoverStep& s = order[static_cast<std::size_t>(i)];
        if (s.kind == Kind::Width) {
            width = s.number;
            if (width == 3) widthThreeAt = i;
            continue;
        }
        if (s.kind == Kind::Marks) {
            EXPECT_EQ(width, 2);
            marksAt = i;
            continue;
        }
        EXPECT_TRUE(at.emplace(std::make_pair(s.kind, s.number), i).second) << "twice: " << s.number;
        // Boxes B1-B14 and lines N1-N7 with width 2, the rest with 3; item 3 on has a width.
        if (s.kind == Kind::Box) {
            EXPECT_EQ(width, s.number <= 14 ? 2 : 3) << "B" << s.number;
        }
        if (s.kind == Kind::Line) {
            EXPECT_EQ(width, s.number <= 7 ? 2 : 3) << "N" << s.number;
        }
        if (s.kind == Kind::Item) {
            EXPECT_EQ(width, s.number < 3 ? 0 : s.number < 51 ? 2 : 3) << s.number;
        }
    }
    EXPECT_EQ(at.size(), 78u + 22u + 22u);
    for (int n = 1; n <= 78; ++n)
        EXPECT_TRUE(at.count(std::make_pair(Kind::Item, n))) << n;
    for (int n = 1; n <= 22; ++n)
        EXPECT_TRUE(at.count(std::make_pair(Kind::Box, n)) && at.count(std::make_pair(Kind::Line, n))) << n;

    // The recommendation line starts where B8 ends; the comma after the UST number where N10
    // ends, which follows that number; the marks after their last box.
    auto step = [&at](Kind kind, int number) { return at.at(std::make_pair(kind, number)); };
    EXPECT_EQ(step(Kind::Item, 34), step(Kind::Box, 8) + 1);
    EXPECT_EQ(step(Kind::Item, 54), step(Kind::Line, 10) + 1);
    EXPECT_GT(step(Kind::Line, 10), step(Kind::Item, 53));
    EXPECT_GT(marksAt, step(Kind::Box, 14));
    EXPECT_LT(marksAt, widthThreeAt);
    // The statement's fourth and fifth line tops are kept before they are used.
    EXPECT_LT(step(Kind::Item, 47), step(Kind::Item, 53));
    EXPECT_LT(step(Kind::Item, 47), step(Kind::Line, 10));
}

TEST(CoverLayout, ItemsArePlacedByTheirRules)
{
    // A frame at (1, 2); lines kept at 5 and 6; the current y 3; every text 4 wide, 0.5 high.
    CoverAnchors a;
    a.L = 1;
    a.T = 2;
    a.Y4 = 5;
    a.Y5 = 6;
    struct Case {
        int item;
        std::optional<float> x, top;
    };
    const Case cases[] = {
        {1, 1, 2 + 1.2 - 0.25},            // x at L, centred on T + 1.2
        {2, 16.5, 2 + 1.4 - 0.25},         // the second "VEWB" centred lower
        {4, 4.7, std::nullopt},            // the next line: no y
        {6, 1 + 9.2 - 2, 2 + 2.8 - 0.25},  // centred in the frame
        {34, 1, 3 + 0.9 - 0.25},           // centred 0.9 below the current y
        {37, 1 + 13.8 - 4, std::nullopt},  // ends at L + 13.8, on the same line
        {40, 1 + 9.2 - 2, 2 + 12.2},       // top at T + 12.2
        {41, 1, 2 + 13.1 - 0.5},           // sits on T + 13.1
        {50, std::nullopt, std::nullopt},  // a line end only
        {53, 16.5, 5},                     // at the fourth line's top
        {54, std::nullopt, 5},             // where the underline left the x
        {55, 3, 6},                        // at the fifth line's top
        {72, 1 + 3.3 - 4, 2 + 23.25 - 0.25},
    };
    const std::vector<CoverItem> items = CoverItems(SiteInfoRecord{}, QStringLiteral("Strativa"));
    ASSERT_EQ(items.size(), 78u);
    for (const Case& c : cases) {
        const CoverItem& item = items[static_cast<std::size_t>(c.item - 1)];
        ASSERT_EQ(item.number, c.item);
        const Placement p = PlaceItem(item, a, 3, 4, 0.5f);
        EXPECT_EQ(p.x.has_value(), c.x.has_value()) << c.item;
        EXPECT_EQ(p.top.has_value(), c.top.has_value()) << c.item;
        if (p.x && c.x) {
            EXPECT_FLOAT_EQ(*p.x, *c.x) << c.item;
        }
        if (p.top && c.top) {
            EXPECT_FLOAT_EQ(*p.top, *c.top) << c.item;
        }
    }
}

}  // namespace
}  // namespace strativa
