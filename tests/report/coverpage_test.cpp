// The cover page on the recording surface with the fixed metrics. The page lays out in
// centimetres (567 twips each) and records in twips: a letter page's printable area in
// portrait (11,520 by 15,120 twips) puts the frame's corner at L = 0.9587 cm, T = 0.3333 cm.
// Times New Roman 10 is 230 twips a line.

#include "report/summaries/coverpage.h"

#include "model/constants.h"
#include "model/sitedata.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace strativa {
namespace {

constexpr double kTwipsPerCm = 567;

// The frame's corner in centimetres on a printable area given in twips.
struct Frame {
    double L, T;
    explicit Frame(double widthTwips = 11520, double heightTwips = 15120)
        : L((widthTwips / kTwipsPerCm - 18.4) / 2), T((heightTwips / kTwipsPerCm - 26) / 2)
    {
    }
    double X(double dx) const { return (L + dx) * kTwipsPerCm; }
    double Y(double dy) const { return (T + dy) * kTwipsPerCm; }
};

bool Near(double a, double b)
{
    return std::abs(a - b) < 0.05;
}

bool HasLine(const RecordedPage& page, double x1, double y1, double x2, double y2)
{
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && Near(op.x1, x1) && Near(op.y1, y1) && Near(op.x2, x2) && Near(op.y2, y2))
            return true;
    return false;
}

// Lines 40 twips a point, to show what follows the line height.
struct TallMetrics : test::FixedMetrics {
    float LineHeightTwips(const FontSpec& font) const override { return font.size * 40.0f; }
};

class CoverPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    SiteData site_;

    RecordedPage Print(const FontMetricsSource& metrics, float width = 11520, float height = 15120)
    {
        RecordingJob job(width, height, metrics);
        PrtCoverPage::PrtCoverPage(job, site_);
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        if (job.Jobs().empty()) return {};
        EXPECT_EQ(job.Jobs()[0].size(), 1u);
        return job.Jobs()[0][0];
    }
    RecordedPage Print() { return Print(metrics_); }

    void FillSite()
    {
        SiteInfoRecord& i = site_.SiteInfo;
        i.LustNumber = QStringLiteral("8LTQ12");
        i.USTRegNumber = QStringLiteral("198765");
        i.SiteName = QStringLiteral("Corner Fuel Stop");
        i.SiteAddress = QStringLiteral("210 Main Street");
        i.SiteCity = QStringLiteral("Alden");
        i.RPName = QStringLiteral("J. Moreno");
        i.RPAddress = QStringLiteral("PO Box 44");
        i.RPCity = QStringLiteral("Alden");
        i.RPState = QStringLiteral("VA");
        i.RPZip = QStringLiteral("50006");
        i.RPPhone = QStringLiteral("555-0101");
        i.GWPName = QStringLiteral("R. Lind");
        i.GWPCertNumber = QStringLiteral("1234");
        i.GWPCompany = QStringLiteral("Lind Geoscience");
        i.GWPAddress = QStringLiteral("9 Elm Court");
        i.GWPCity = QStringLiteral("Ames");
        i.GWPState = QStringLiteral("VA");
        i.GWPZip = QStringLiteral("50010");
        i.GWPPhone = QStringLiteral("555-0199");
        i.RPSentDate = QStringLiteral("04/02/2024");
        i.AgencySentDate = QStringLiteral("04/09/2024");
        i.RiskClass = 1;
        i.RecommendTier3 = 1;
        i.RevisedSCR = 1;
    }
};

TEST_F(CoverPageTest, AFilledSiteMatchesTheGolden)
{
    FillSite();
    const RecordedPage page = Print();
    EXPECT_EQ(page.orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("coverpage"), test::RecordedText({page})));
    // Item 60 joins city, state and zip; item 63 its caption, nine blanks and the date.
    EXPECT_NE(test::FindPageText(page, QStringLiteral("Ames, VA  50010")), nullptr);
    EXPECT_NE(test::FindPageText(page, QStringLiteral("Date (Sent/Given to Responsible Party):         04/02/2024")),
              nullptr);
}

TEST_F(CoverPageTest, TheFrameIsCentredOnThePrintableArea)
{
    struct Case {
        float width, height;
    };
    // Letter, A4, and an area lower than the frame: T is negative and the page is cut.
    const Case cases[] = {{11520, 15120}, {11906, 16838}, {10500, 14000}};
    for (const Case& c : cases) {
        const Frame f(c.width, c.height);
        const RecordedPage page = Print(metrics_, c.width, c.height);
        const DrawOp* vewb = test::FindPageText(page, QStringLiteral("VEWB"));
        ASSERT_NE(vewb, nullptr);
        EXPECT_TRUE(Near(vewb->x1, f.X(0))) << vewb->x1 << " " << f.X(0);
        EXPECT_TRUE(Near(vewb->y1, f.Y(1.2) - 32 * 23 / 2)) << vewb->y1;
        // B17's top side, N1 across the site box, the foot.
        EXPECT_TRUE(HasLine(page, f.X(0), f.Y(22.2), f.X(18.4), f.Y(22.2))) << c.width;
        EXPECT_TRUE(HasLine(page, f.X(0), f.Y(5.15), f.X(18.4), f.Y(5.15))) << c.width;
        const DrawOp* foot = test::FindPageText(page, Consts().ProgramTitle);
        ASSERT_NE(foot, nullptr);
        EXPECT_TRUE(Near(foot->x1, f.X(14.7)) && Near(foot->y1, f.Y(25.45))) << c.width;
    }
}

TEST_F(CoverPageTest, TheRecommendationLineIsCentredOnTheRecommendationBoxesForAnyLineHeight)
{
    const TallMetrics tall;
    const Frame f;
    for (const FontMetricsSource* metrics :
         {static_cast<const FontMetricsSource*>(&metrics_), static_cast<const FontMetricsSource*>(&tall)}) {
        const RecordedPage page = Print(*metrics);
        const double h = metrics->LineHeightTwips(FontSpec{QStringLiteral("Times New Roman"), 10});
        for (const char* text :
             {"Recommend:", "Tier 3", "Corrective Action", "Is this a revised Tier 2 SCR?", "Yes", "No"}) {
            const DrawOp* op = test::FindPageText(page, QString::fromLatin1(text));
            ASSERT_NE(op, nullptr) << text;
            EXPECT_TRUE(Near(op->y1 + h / 2, f.Y(11.35))) << text << " " << op->y1;
        }
        const DrawOp* question = test::FindPageText(page, QStringLiteral("Is this a revised Tier 2 SCR?"));
        EXPECT_TRUE(Near(question->x1 + 29 * 100, f.X(13.8)));
    }
}

TEST_F(CoverPageTest, EachCodedAnswerMarksItsBoxWithAnX)
{
    struct Case {
        std::int16_t riskClass, tier3, corrective, revised;
        std::vector<int> boxes;  // in the order the marks are drawn
    };
    const Case cases[] = {
        {-1, 0, 0, -1, {}},        {0, 0, 0, 0, {13, 6}}, {1, 1, 0, 1, {12, 7, 9}},
        {2, 1, 1, -1, {8, 9, 10}}, {3, 2, 2, 2, {}},
    };
    // The top left corner of each check box, in centimetres from the frame's corner.
    const std::map<std::pair<double, double>, int> corners = {
        {{3.05, 10.15}, 6}, {{6.15, 10.15}, 7}, {{9.2, 10.15}, 8}, {{3.05, 11.2}, 9},
        {{5.0, 11.2}, 10},  {{16.0, 11.2}, 12}, {{14.3, 11.2}, 13}};
    const Frame f;
    for (const Case& c : cases) {
        site_.SiteInfo.RiskClass = c.riskClass;
        site_.SiteInfo.RecommendTier3 = c.tier3;
        site_.SiteInfo.RecommendCorrAction = c.corrective;
        site_.SiteInfo.RevisedSCR = c.revised;
        const RecordedPage page = Print();
        std::vector<const DrawOp*> diagonals;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line && op.x1 != op.x2 && op.y1 != op.y2) diagonals.push_back(&op);
        ASSERT_EQ(diagonals.size(), 2 * c.boxes.size()) << c.riskClass;
        std::vector<int> marked;
        for (std::size_t k = 0; k < diagonals.size(); k += 2) {
            const DrawOp& down = *diagonals[k];
            const DrawOp& up = *diagonals[k + 1];
            int box = 0;
            for (const auto& [corner, number] : corners)
                if (Near(down.x1, f.X(corner.first)) && Near(down.y1, f.Y(corner.second))) box = number;
            marked.push_back(box);
            // Corner to corner of the 0.3 cm square, then the other way, both 2 pixels wide.
            EXPECT_TRUE(Near(down.x2 - down.x1, 0.3 * kTwipsPerCm) && Near(down.y2 - down.y1, 0.3 * kTwipsPerCm));
            EXPECT_TRUE(Near(up.x1, down.x1) && Near(up.y1, down.y2) && Near(up.x2, down.x2) && Near(up.y2, down.y1));
            EXPECT_EQ(down.pen.width, 2);
            EXPECT_EQ(up.pen.width, 2);
        }
        EXPECT_EQ(marked, c.boxes) << c.riskClass << " " << c.revised;
    }
}

TEST_F(CoverPageTest, AnEmptySitePrintsTheFixedTextsAndTheFillInsFollowTheStatementLines)
{
    const RecordedPage page = Print();
    EXPECT_EQ(test::PageTexts(page).size(), 56u);
    const Frame f;
    // Item 60 is a lone comma (and blanks) at L + 0.2 on T + 18.7.
    const DrawOp* comma = test::FindPageText(page, QStringLiteral(",   "));
    ASSERT_NE(comma, nullptr);
    EXPECT_TRUE(Near(comma->x1, f.X(0.2)) && Near(comma->y1, f.Y(18.7) - 230));
    EXPECT_NE(test::FindPageText(page, QStringLiteral("Date (Sent/Given to Responsible Party):         ")), nullptr);

    // The statement's fourth line sits three line advances below the first, which sits on
    // T + 13.1; its underline N10 lies 0.35 below its top, and " ," follows at the line's end.
    const double y4 = f.Y(13.1) - 230 + 3 * 230;
    const DrawOp* fourth = test::FindPageText(
        page, QStringLiteral(" those documents and information I have prepared and reviewed regarding this site, UST "
                             "Registration No."));
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(Near(fourth->y1, y4));
    EXPECT_TRUE(HasLine(page, f.X(15.1), y4 + 0.35 * kTwipsPerCm, f.X(18.0), y4 + 0.35 * kTwipsPerCm));
    EXPECT_TRUE(HasLine(page, f.X(1.8), y4 + 230 + 0.35 * kTwipsPerCm, f.X(4.6), y4 + 230 + 0.35 * kTwipsPerCm));
    const DrawOp* after = test::FindPageText(page, QStringLiteral(" ,"));
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(Near(after->x1, f.X(18.0)) && Near(after->y1, y4));

    // The agency's check boxes stand 0.15 right of their letters (Times New Roman 9: 90 twips).
    EXPECT_TRUE(HasLine(page, f.X(13.7) + 90, f.Y(23.8), f.X(14.0) + 90, f.Y(23.8)));
    EXPECT_TRUE(HasLine(page, f.X(15.5) + 90, f.Y(24.1), f.X(15.8) + 90, f.Y(24.1)));
}

}  // namespace
}  // namespace strativa
