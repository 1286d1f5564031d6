/*
 * Drives RecordingSurface and RecordingJob, which keep each drawing call as a DrawOp, and checks
 * the recorded ops, the current position and the font state. FixedMetrics makes every expected
 * number exact: the cases show 10 twips of width per point per character and 23 twips of line
 * height per point.
 */
#include "platform/printjob.h"
#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

// Each test gets a fresh page of 11520 by 15120 twips, which is 8 by 10.5 inches at 1440 twips an
// inch.
class SurfaceTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    RecordingSurface page_{11520, 15120, metrics_};
    const std::vector<DrawOp>& ops() const { return page_.Page().ops; }
};

TEST_F(SurfaceTest, PrintWithAndWithoutLineEnd)
{
    // At size 10 each character is 100 twips wide and a line is 230 twips high, so printing "de"
    // with a line end returns X to 0 and moves Y down one line.
    page_.SetFontSize(10);
    page_.CurrentX = 100;
    page_.CurrentY = 200;
    page_.Print(QStringLiteral("abc"), false);
    EXPECT_EQ(page_.CurrentX, 100 + 300);  // 3 characters of 100 twips
    EXPECT_EQ(page_.CurrentY, 200);
    page_.Print(QStringLiteral("de"), true);
    EXPECT_EQ(page_.CurrentX, 0);
    EXPECT_EQ(page_.CurrentY, 200 + 230);
    ASSERT_EQ(ops().size(), 2u);
    EXPECT_EQ(ops()[0].kind, Kind::Text);
    EXPECT_EQ(ops()[0].x1, 100);  // the text's top-left corner is the position it was printed at
    EXPECT_EQ(ops()[0].y1, 200);
    EXPECT_EQ(ops()[1].x1, 400);
    EXPECT_EQ(ops()[1].text, QStringLiteral("de"));

    // The empty print only ends the line; nothing is drawn.
    page_.CurrentX = 999;
    page_.Print();
    EXPECT_EQ(page_.CurrentX, 0);
    EXPECT_EQ(page_.CurrentY, 200 + 230 + 230);
    EXPECT_EQ(ops().size(), 2u);
}

// Each shape leaves the position at its end point, its centre or its second corner, and Cls drops
// all ops and returns the position to the origin.
TEST_F(SurfaceTest, LineEndsAtItsEndPointAndCircleAtItsCentre)
{
    page_.Line(10, 20, 300, 400);
    EXPECT_EQ(page_.CurrentX, 300);
    EXPECT_EQ(page_.CurrentY, 400);
    page_.LineTo(500, 450);  // from the current position
    EXPECT_EQ(ops()[1].x1, 300);
    EXPECT_EQ(ops()[1].y1, 400);
    page_.Circle(1000, 2000, 50);
    EXPECT_EQ(page_.CurrentX, 1000);
    EXPECT_EQ(page_.CurrentY, 2000);
    EXPECT_EQ(ops()[2].kind, Kind::Circle);
    EXPECT_EQ(ops()[2].x2, 50);  // the radius
    page_.Box(1, 2, 3, 4);
    EXPECT_EQ(page_.CurrentX, 3);
    EXPECT_EQ(ops()[3].fill.style, 1) << "transparent unless asked";
    page_.Cls();
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(page_.CurrentX, 0);
    EXPECT_EQ(page_.CurrentY, 0);
}

// TextHeight ignores the characters, giving 12 × 23 = 276 twips here, while TextWidth counts them,
// giving 4 × 120.
TEST_F(SurfaceTest, TextHeightIsOneValuePerFont)
{
    page_.SetFontSize(12);
    EXPECT_EQ(page_.TextHeight(QStringLiteral("x")), page_.TextHeight(QStringLiteral("Wg|\u00c9")));
    EXPECT_EQ(page_.TextHeight(), 12 * 23);
    EXPECT_EQ(page_.TextWidth(QStringLiteral("abcd")), 4 * 120);
}

// Every Print records the font as it stands at that moment, so clearing bold afterwards leaves
// ops[0] bold.
TEST_F(SurfaceTest, FontAttributesAreSetOneAtATimeAndKept)
{
    page_.SetFontName(QStringLiteral("Times New Roman"));
    page_.SetFontSize(11);
    page_.SetFontBold(true);
    page_.Print(QStringLiteral("T"), false);
    page_.SetFontBold(false);
    page_.SetFontUnderline(true);
    page_.Print(QStringLiteral("U"), false);
    ASSERT_EQ(ops().size(), 2u);
    EXPECT_EQ(ops()[0].font.name, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(ops()[0].font.bold);
    EXPECT_FALSE(ops()[0].font.underline);
    EXPECT_EQ(ops()[1].font.name, QStringLiteral("Times New Roman")) << "name and size are inherited";
    EXPECT_EQ(ops()[1].font.size, 11);
    EXPECT_FALSE(ops()[1].font.bold);
    EXPECT_TRUE(ops()[1].font.underline);
}

// Scale mode 7 counts 567 twips per centimetre, so (1,1)-(2,2) lands at 567 and 1134 twips, and
// the page is 11520 / 567 units wide.
TEST_F(SurfaceTest, ScalesMapToTwips)
{
    page_.SetScaleMode(7);  // centimetres
    EXPECT_FLOAT_EQ(page_.ScaleWidth(), 11520.0f / 567.0f);
    page_.Line(1, 1, 2, 2);
    EXPECT_FLOAT_EQ(ops()[0].x1, 567);
    EXPECT_FLOAT_EQ(ops()[0].y2, 1134);
    // With this scale, y 0 maps to the bottom edge at 15120, and x 50 maps to half of 11520, which
    // is 5760.
    page_.SetScale(0, 100, 100, 0);  // a user scale with Y upwards
    page_.Line(0, 0, 50, 100);
    EXPECT_FLOAT_EQ(ops()[1].y1, 15120);
    EXPECT_FLOAT_EQ(ops()[1].x2, 5760);
    EXPECT_FLOAT_EQ(ops()[1].y2, 0);
    page_.SetFontSize(10);
    // Widths come back in user units: 200 twips × 100 / 11520, which is about 1.74.
    EXPECT_FLOAT_EQ(page_.TextWidth(QStringLiteral("ab")), 200.0f * 100 / 11520);
}

// A position on a page in twips is drawn at that very single, and a user scale's position is
// worked in double and rounded once: a single-precision multiply then divide lands an ulp off.
TEST_F(SurfaceTest, PositionsReachTheDeviceRoundedOnce)
{
    struct Case {
        const char* name;
        bool userScale;  // (0, 100)-(100, 0), Y upwards
        float x, y, radius;
        float wantX, wantY, wantRadius;
    };
    // Under the user scale, x 0.067 becomes about 0.067 × 11520 / 100 = 7.7184, and y 0.003
    // becomes (100 − 0.003) × 151.2 = 15119.5464, whose nearest float is 15119.546875.
    const Case cases[] = {
        {"twips are passed through", false, 13664.702f, 13664.702f, 13664.702f, 13664.702f, 13664.702f, 13664.702f},
        {"a user scale rounds once", true, 0.067f, 0.003f, 0.067f, 7.718400002f, 15119.546875f, 7.718400002f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page_.Cls();
        if (c.userScale) page_.SetScale(0, 100, 100, 0);
        // A zero-length line puts the point in both ends, so x1 and y2 both carry it; the radius
        // scales like x.
        page_.Line(c.x, c.y, c.x, c.y);
        page_.Circle(c.x, c.y, c.radius);
        ASSERT_EQ(ops().size(), 2u);
        // The comparison is exact because EXPECT_FLOAT_EQ tolerates four ulps and would pass the
        // one-ulp error this test looks for.
        const auto same = [](float got, float want) {
            return got == want ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure()
                                     << QString::number(got, 'g', 9).toStdString() << " drawn, "
                                     << QString::number(want, 'g', 9).toStdString() << " wanted";
        };
        EXPECT_TRUE(same(ops()[0].x1, c.wantX));
        EXPECT_TRUE(same(ops()[0].y2, c.wantY));
        EXPECT_TRUE(same(ops()[1].x1, c.wantX));
        EXPECT_TRUE(same(ops()[1].x2, c.wantRadius));
    }
}

// Choosing landscape on an empty page swaps the scale at once. Each page keeps its own
// orientation, and EndDoc ends the job and resets the font and DrawWidth.
TEST(RecordingJob, OrientationSwapsTheScaleAndJobsResetFontAndPen)
{
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    EXPECT_EQ(job.Page().ScaleWidth(), 11520);
    EXPECT_EQ(job.Page().ScaleHeight(), 15120);
    job.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(job.Page().ScaleWidth(), 15120);
    EXPECT_EQ(job.Page().ScaleHeight(), 11520);

    job.Page().SetFontBold(true);
    job.Page().DrawWidth = 3;
    job.Page().Print(QStringLiteral("page 1"));
    // An orientation chosen after drawing applies from the next page on.
    job.SetOrientation(Orientation::Portrait);
    EXPECT_EQ(job.Page().ScaleWidth(), 15120);
    job.NewPage();
    EXPECT_EQ(job.Page().ScaleWidth(), 11520);
    EXPECT_EQ(job.Page().CurrentY, 0);
    job.Page().Print(QStringLiteral("page 2"));
    job.EndDoc();
    ASSERT_EQ(job.Jobs().size(), 1u);
    ASSERT_EQ(job.Jobs()[0].size(), 2u);
    EXPECT_EQ(job.Jobs()[0][0].orientation, Orientation::Landscape);
    EXPECT_EQ(job.Jobs()[0][1].orientation, Orientation::Portrait);
    EXPECT_TRUE(job.Jobs()[0][1].ops[0].font.bold) << "font stays within a job";

    EXPECT_FALSE(job.Page().Font().bold) << "the next job starts from the defaults";
    EXPECT_EQ(job.Page().DrawWidth, 1);
    job.EndDoc();
    EXPECT_EQ(job.Jobs().size(), 1u) << "a job with nothing drawn produces nothing";
}

}  // namespace
}  // namespace strativa
