// Page 13 on the recording surface with the fixed metrics: a letter page's printable area in
// portrait (11,520 by 15,120 twips), bottom limit 13,680, labels at (5,760, 14,400). Times
// New Roman 10 is 230 twips a line and 100 a character, so the heading box runs from
// 1,100.5 to 1,910.5, the first row's top rule lies at 1,960.5, a one-line row is 270 high
// and the receptor column wraps after 13 characters.

#include "report/tables/soilgasdatapage.h"

#include "model/project.h"
#include "platform/printjob.h"
#include "processing/samplesites.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

constexpr float kFirstRowTop = 1960.5f;
constexpr float kRowHeight = 270;
const QString kMethodsHeading = QStringLiteral("  Soil Gas Sampling Methods");

class SoilGasDataPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    test::RecordedMessages messages_;
    Project project_;
    std::vector<SoilGasSample> samples_;

    // A sample at x, a day later than the one before; its receptor text as given.
    void Add(float x, const QString& receptors = QString(), const QString& benzene = QStringLiteral("1234.56"))
    {
        SoilGasSample g = test::GasAt(QStringLiteral("SG-%1").arg(samples_.size() + 1),
                                      test::Day(2020, 5, 14) + static_cast<double>(samples_.size()), x, 0, benzene,
                                      QStringLiteral("<0.5"));
        g.ReceptorsEvaluated = receptors;
        g.GroundSurfaceElevation = {1, QStringLiteral(" 998.50 "), 998.5f};
        g.SampleElevation = {1, QStringLiteral("993.5"), 993.5f};
        samples_.push_back(g);
    }

    std::vector<RecordedPage> Print()
    {
        test::SetSoilGasSamples(project_.site, samples_);
        project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(11520, 15120, metrics_);
        PrtSoilGasData::PrintSoilGasData(job, project_, messages_.Reporter());
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_TRUE(messages_.texts.empty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // The page that holds a text, or -1.
    static int PageOf(const std::vector<RecordedPage>& pages, const QString& text)
    {
        for (std::size_t p = 0; p < pages.size(); ++p)
            if (test::FindPageText(pages[p], text)) return static_cast<int>(p);
        return -1;
    }
};

TEST_F(SoilGasDataPageTest, TwoLocationsMatchTheGoldenBetweenThickRules)
{
    Add(0, QStringLiteral("House"));
    Add(0, QString(), QStringLiteral("N"));
    Add(50, QStringLiteral("Basement, 212 Elm"), QStringLiteral("12"));
    project_.site.SoilGasSamplingMethods = QStringLiteral("Summa canisters,\r\n\r\nTO-15.");
    project_.site.SoilGasSampLocJustification = QStringLiteral("Around the tank pit.");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("soilgasdatapage"), test::RecordedText(pages)));

    // Opening rule, closing double rule 50 apart, the next opening on its second line.
    const float two = kFirstRowTop + 2 * kRowHeight;
    const float third = two + 50 + kRowHeight + 230;  // the third row wraps into two lines
    const std::vector<float> thick = {kFirstRowTop, two, two + 50, two + 50, third, third + 50};
    EXPECT_EQ(test::RuleYs(pages[0], 3), thick);
    // Concentrations end 50 twips left of their column's right line (10.5 cm = 5953.5).
    const DrawOp* benzene = test::FindPageText(pages[0], QStringLiteral("1,234.6"));
    ASSERT_NE(benzene, nullptr);
    EXPECT_FLOAT_EQ(benzene->x1 + 700, 5953.5f - 50);
}

TEST_F(SoilGasDataPageTest, FiveLineReceptorTextSplitsOverAPageAfterItsThirdLine)
{
    for (int i = 0; i < 41; ++i)
        Add(0);
    Add(0, QStringLiteral("Receptor-1 Receptor-2 Receptor-3 Receptor-4 Receptor-5"));
    const std::vector<RecordedPage> pages = Print();
    ASSERT_GE(pages.size(), 2u);
    // The row starts at 1,960.5 + 41 x 270 = 13,030.5; after its third line y is 13,740.5.
    const float top = kFirstRowTop + 41 * kRowHeight;
    for (int line = 1; line <= 3; ++line) {
        const DrawOp* op = test::FindPageText(pages[0], QStringLiteral("Receptor-%1 ").arg(line));
        ASSERT_NE(op, nullptr) << line;
        EXPECT_EQ(op->x1, 2268 + 25);
        EXPECT_FLOAT_EQ(op->y1, top + 20 + 230 * (line - 1));
    }
    EXPECT_TRUE(test::HasPageLine(pages[0], 1134, 13760.5f, 11340, 13760.5f));
    EXPECT_TRUE(test::HasPageLine(pages[0], 11340, top, 11340, 13760.5f));
    const DrawOp* label = test::FindPageText(pages[0], QStringLiteral("13"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 5760);
    EXPECT_EQ(label->y1, 14400);

    // The new page: the heading, a thin top rule 50 under it, lines 4 and 5, nothing else of the row.
    EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("Strativa, Soil Gas Analytical Data")), nullptr);
    EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("Receptor-4 "))->y1, kFirstRowTop + 20);
    EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("Receptor-5"))->y1, kFirstRowTop + 250);
    EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("SG-42")), nullptr);
    const float bottom = kFirstRowTop + 40 + 2 * 230;
    EXPECT_TRUE(test::HasPageLine(pages[1], 1134, kFirstRowTop, 1134, bottom));
    const std::vector<float> thick = {bottom, bottom + 50};
    EXPECT_EQ(test::RuleYs(pages[1], 3), thick);
    EXPECT_EQ(PageOf(pages, QStringLiteral("13a")), 1);
}

TEST_F(SoilGasDataPageTest, TextBlockStartsOnANewPageOnlyWithoutRoomForItsHeading)
{
    struct Case {
        int rows;
        int page;
        float headingTop;
    };
    // After 37 rows y is 12,000.5 under the double rule: 12,100.5 + 1,500 fits under 13,680;
    // after 38 rows it is 12,270.5 and the block goes to the next page's top margin.
    const Case cases[] = {{37, 0, 12100.5f + 50}, {38, 1, 850.5f + 50}};
    for (const Case& c : cases) {
        samples_.clear();
        for (int i = 0; i < c.rows; ++i)
            Add(0);
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(PageOf(pages, kMethodsHeading), c.page) << c.rows;
        EXPECT_FLOAT_EQ(test::FindPageText(pages[static_cast<std::size_t>(c.page)], kMethodsHeading)->y1, c.headingTop);
        EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("13")), nullptr);
    }
}

TEST_F(SoilGasDataPageTest, NoSamplesLongMethodsTextContinuesUnderARepeatedBandWithLabelsOnEveryPage)
{
    QStringList paragraphs;
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral("Step %1.").arg(i);
    project_.site.SoilGasSamplingMethods = paragraphs.join(QStringLiteral("\r\n"));
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(test::RuleYs(pages[0], 3).empty());
    // The band follows the table heading's top rule 100 twips lower on the first page.
    EXPECT_EQ(test::FindPageText(pages[0], kMethodsHeading)->y1, kFirstRowTop + 100 + 50);
    EXPECT_EQ(test::FindPageText(pages[1], kMethodsHeading)->y1, 850.5f + 50);
    EXPECT_EQ(test::CountPageText(pages[1], QStringLiteral("  Soil Gas Sampling Location Justification")), 1);
    EXPECT_EQ(PageOf(pages, QStringLiteral("13")), 0);
    EXPECT_EQ(PageOf(pages, QStringLiteral("13a")), 1);
    EXPECT_EQ(PageOf(pages, QStringLiteral("Step 60.")), 1);
}

}  // namespace
}  // namespace strativa
