// The corrective-action legend drawn at a given position with the fixed metrics: Times New
// Roman 9 is 207 twips a line, 8 is 184.

#include "report/summaries/correctiveactionlegend.h"

#include "model/constants.h"
#include "platform/recording.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(CorrectiveActionLegend, ThirteenTextsInThreeColumnsInABoxOfFixedWidthBelowThePosition)
{
    test::FixedMetrics metrics;
    // A narrow page: the box keeps its edges at 950 and 11200 and makes no page-break test.
    RecordingSurface p(6000, 3000, metrics);
    p.CurrentX = 400;
    p.CurrentY = 2500;
    CorrectiveActionLegend::PrintCorrectiveActionLegend(p);

    const RecordedPage& page = p.Page();
    constexpr float top = 2520, firstLine = 2530, line = 184, bottom = firstLine + 5 * line + 20;
    struct Text {
        const char* text;
        float x, y, size;
    };
    const Text texts[] = {
        {"Corrective Actions:", 1000, firstLine, 9},
        {"9. Established institutional controls", 8000, firstLine, 8},
        {"1. Plugged drinking water wells", 1000, firstLine + line, 8},
        {"5. Notified sanitary sewer public authority", 4500, firstLine + line, 8},
        {"10. Conducted soil excavation", 8000, firstLine + line, 8},
        {"6. Notified utility compamy-plastic water line", 4500, firstLine + 2 * line, 8},
        {"12. Zoning", 8000, firstLine + 3 * line, 8},
        {"4. Notified designated county authority", 1000, firstLine + 4 * line, 8},
        {"8. Replaced plastic water lines", 4500, firstLine + 4 * line, 8},
        {"13. For actual PWL, GW > 3 feet", 8000, firstLine + 4 * line, 8},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const DrawOp* op = test::FindPageText(page, QString::fromLatin1(t.text));
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->x1, t.x);
        EXPECT_EQ(op->y1, t.y);
        EXPECT_EQ(op->font.name, QStringLiteral("Times New Roman"));
        EXPECT_EQ(op->font.size, t.size);
        EXPECT_FALSE(op->font.bold);
    }
    EXPECT_EQ(test::PageTexts(page).size(), 14u);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(test::CountPageText(page, Consts().CorrectiveActionTexts[n]), 1) << n;

    std::vector<DrawOp> lines;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line) lines.push_back(op);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(test::HasPageLine(page, 950, top, 11200, top));
    EXPECT_TRUE(test::HasPageLine(page, 950, bottom, 11200, bottom));
    EXPECT_TRUE(test::HasPageLine(page, 950, top, 950, bottom));
    EXPECT_TRUE(test::HasPageLine(page, 11200, top, 11200, bottom));
    // Left at the box's bottom right corner, in the font the summary prints its texts in.
    EXPECT_EQ(p.CurrentX, 11200);
    EXPECT_EQ(p.CurrentY, bottom);
    EXPECT_EQ(p.Font().size, 9);
    EXPECT_FALSE(p.Font().bold);
}

}  // namespace
}  // namespace strativa
