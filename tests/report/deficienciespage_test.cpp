// Page 25 on the recording surface with the fixed metrics, portrait, 11,520 twips wide. The
// bold Arial 11 title is 253 twips a line, so the rule lies at 1,303 and the first line's top
// at 1,403; Arial 10 lines are 230 apart and 100 twips a character, so a line of more than
// 97 characters is wider than the rule (800 to 10,520). An empty project lists ten lines: the
// soil gas and groundwater sections with one finding each and the water well surveys with
// five, of which the second, third and fifth go on in a continuation line: 13 lines printed.

#include "report/summaries/deficienciespage.h"

#include "evaluation/deficiencies.h"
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
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Soil Gas Data"));
    EXPECT_EQ(lines[1], QStringLiteral("  No Soil Gas Data"));
    EXPECT_EQ(test::FindPageText(pages[0], lines[12])->y1, kFirstLine + 12 * kLineHeight);
}

TEST_F(DeficienciesPageTest, ALineWiderThanTheRuleGoesOnUnderItWithItsIndent)
{
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList lines = Lines(pages[0]);
    ASSERT_EQ(lines.size(), 13);
    // Broken at the last blank that fits, the continuation led by the finding's two blanks.
    EXPECT_EQ(lines[6], QStringLiteral("  GW Ingestion questions indicate drinking water wells within 1,000 feet, but "
                                       "no DWW receptors"));
    EXPECT_EQ(lines[7], QStringLiteral("  within 1000 feet are entered."));
    EXPECT_EQ(lines[9], QStringLiteral("  receptors within 1000 feet are entered."));
    // Every line within the rule, and every word of the list printed in its order.
    QStringList printed, listed;
    for (const QString& line : lines) {
        EXPECT_LE(800 + 100 * line.size(), 10520) << line.toStdString();
        printed << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    const VbArray<QString> list = Deficiencies::GetDeficiencies(project_, [](const QString&) {});
    for (int i = 1; i <= list.UBound(); ++i)
        listed << list[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(printed, listed);
}

TEST_F(DeficienciesPageTest, ALinePastTheLimitBreaksThePageUnlessItIsTheLast)
{
    struct Case {
        float height;
        std::vector<int> linesPerPage;
    };
    // The limit is the height less 1,000; a finding starts on the page when its last line
    // starts on it. At 3,323 the fifth line starts on the limit (2,323, not past) and the
    // sixth past it; the next page takes three findings of 1, 2 and 2 lines, the third ending
    // on the limit. One twip less and the fifth line is past: the fourth page takes the last
    // finding whole, its first line starting above the limit on the third and its
    // continuation below it. The last line ends past the limit on its page and starts none.
    const Case cases[] = {{15120, {13}}, {3323, {5, 5, 3}}, {3322, {4, 4, 3, 2}}};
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
