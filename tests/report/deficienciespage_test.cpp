// Page 25 on the recording surface with the fixed metrics, portrait, 11,520 twips wide. The
// bold Arial 11 title is 253 twips a line, so the rule lies at 1,303 and the first line's top
// at 1,403; Arial 10 lines are 230 apart. An empty project lists ten lines: the soil gas and
// groundwater sections with one finding each and the water well surveys with five.

#include "report/summaries/deficienciespage.h"

#include "model/project.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

constexpr float kFirstLine = 1403;
constexpr float kLineHeight = 230;
const QString kTitle = QStringLiteral("Possible Deficiencies    SVA,V-1.20, LUST-42");
const QString kContinuedTitle = QStringLiteral("Possible Deficiencies (continued)    SVA,V-1.20, LUST-42");

class DeficienciesPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    Project project_;

    std::vector<RecordedPage> Print(float height = 15120)
    {
        project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(11520, height, metrics_);
        QStringList reported;
        PrtDeficiencies::PrintDeficiencies(job, project_, [&](const QString& text) { reported << text; });
        EXPECT_TRUE(reported.isEmpty());
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // The deficiency lines of a page: the texts at the left margin.
    static QStringList Lines(const RecordedPage& page)
    {
        QStringList lines;
        for (const DrawOp* op : test::PageTexts(page))
            if (op->x1 == 800) lines << op->text;
        return lines;
    }
};

TEST_F(DeficienciesPageTest, AListThatFitsIsOnePageMatchingTheGolden)
{
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("deficienciespage"), test::RecordedText(pages)));
    const QStringList lines = Lines(pages[0]);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("Soil Gas Data"));
    EXPECT_EQ(lines[1], QStringLiteral("  No Soil Gas Data"));
    EXPECT_EQ(test::FindPageText(pages[0], lines[9])->y1, kFirstLine + 9 * kLineHeight);
}

TEST_F(DeficienciesPageTest, ALinePastTheLimitBreaksThePageUnlessItIsTheLast)
{
    struct Case {
        float height;
        std::vector<int> linesPerPage;
    };
    // The limit is the height less 1,000. At 3,323 the fourth line ends on it (2,323, not past)
    // and the fifth past it; one twip less and the fourth is past. The last line ends past
    // the limit on its page and starts none.
    const Case cases[] = {{15120, {10}}, {3323, {5, 5}}, {3322, {4, 4, 2}}};
    for (const Case& c : cases) {
        const std::vector<RecordedPage> pages = Print(c.height);
        ASSERT_EQ(pages.size(), c.linesPerPage.size()) << c.height;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const RecordedPage& page = pages[p];
            const QStringList lines = Lines(page);
            EXPECT_EQ(lines.size(), c.linesPerPage[p]) << c.height << " page " << p;
            EXPECT_EQ(test::FindPageText(page, lines.value(0))->y1, kFirstLine);
            const DrawOp* title = test::FindPageText(page, p == 0 ? kTitle : kContinuedTitle);
            ASSERT_NE(title, nullptr) << c.height << " page " << p;
            EXPECT_EQ(title->x1, 900);
            EXPECT_EQ(title->y1, 1000);
            EXPECT_TRUE(test::HasPageLine(page, 800, 1303, 10520, 1303));
            // 25, 25a, 25b centred on 5,660, 250 below the limit.
            const QString label = p == 0 ? QStringLiteral("25") : QStringLiteral("25") + QChar('a' + int(p) - 1);
            const DrawOp* at = test::FindPageText(page, label);
            ASSERT_NE(at, nullptr) << label.toStdString();
            EXPECT_EQ(at->x1, 5660 - 50 * label.size());
            EXPECT_EQ(at->y1, c.height - 750);
        }
    }
}

}  // namespace
}  // namespace strativa
