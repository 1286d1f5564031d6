/*
 * Tests the golden-file text and its comparisons with a small two-page job recorded on a
 * RecordingSurface measured by FixedMetrics. One test pins the exact text. The others write golden
 * files into a temporary directory and compare the same data back. They then alter the recording
 * and check that the failure names the differing line and what each side held.
 */
#include "support/golden.h"

#include "support/fixedmetrics.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// One operation of each kind, with the attributes the text must carry.
std::vector<RecordedPage> SmallJob()
{
    // The second TakePage returns a page with nothing drawn, turned to landscape, so the text ends
    // in a header with no operations. DrawStyle 1 and FillStyle 6 hold for every shape drawn after
    // them, and ForeColor gives every operation its colour.
    FixedMetrics metrics;
    RecordingSurface page(11520, 15120, metrics);
    page.SetFontName(QStringLiteral("Times New Roman"));
    page.SetFontBold(true);
    page.ForeColor = RGB(255, 0, 16);
    page.CurrentX = 100.5f;
    page.Print(QStringLiteral("Site \"A\"\tB"), false);
    page.DrawStyle = 1;
    page.Line(0, 1020.6f, 300, 1020.6f);
    page.FillStyle = 6;
    page.Box(10, 20, 30, 40);
    page.Circle(500, 600, 25);
    std::vector<RecordedPage> job{page.TakePage()};
    job.push_back(page.TakePage());
    job.back().orientation = Orientation::Landscape;
    return job;
}

TEST(GoldenFiles, OneLinePerOperationWithItsAttributes)
{
    // The quotes in the printed text come out with a backslash before them and the tab as \x09,
    // each backslash doubled again in the C++ literal.
    EXPECT_EQ(RecordedText(SmallJob()).toStdString(),
              "page 1 portrait 11520 15120\n"
              "text 100.5 0 \"Times New Roman\" 8.25 bold #ff0010 \"Site \\\"A\\\"\\x09B\"\n"
              "line 0 1020.6 300 1020.6 pen #ff0010 1 dash\n"
              "box 10 20 30 40 pen #ff0010 1 dash fill #000000 cross\n"
              "circle 500 600 r 25 pen #ff0010 1 dash fill #000000 cross\n"
              "page 2 landscape 11520 15120\n");
}

TEST(GoldenFiles, RewrittenFileMatchesAndADifferenceNamesItsLine)
{
    QTemporaryDir dir;
    const QString text = RecordedText(SmallJob());
    // Writing with update set and then comparing the same text must pass, so each case below
    // differs from a file known to match.
    ASSERT_TRUE(CompareWithGolden(dir.path(), QStringLiteral("job"), text, true));
    EXPECT_TRUE(CompareWithGolden(dir.path(), QStringLiteral("job"), text, false));

    struct Case {
        const char* name;
        QString recorded;
        const char* message;
    };
    // The box is the fourth line: page header, text, line, box.
    QString moved = text;
    moved.replace(QStringLiteral("box 10 20"), QStringLiteral("box 10 21"));
    const Case cases[] = {
        {"a changed operation", moved,
         "line 4\n    expected: box 10 20 30 40 pen #ff0010 1 dash fill #000000 cross\n"
         "    recorded: box 10 21 30 40"},
        {"an operation more", text + QStringLiteral("line 1 2 3 4 pen #000000 1 solid\n"),
         "line 7\n    expected: (end of file)\n    recorded: line 1 2 3 4"},
        {"an operation less", text.section(QLatin1Char('\n'), 0, 4) + QLatin1Char('\n'),
         "line 6\n    expected: page 2 landscape 11520 15120\n    recorded: (end of recording)"},
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult result =
            CompareWithGolden(dir.path(), QStringLiteral("job"), c.recorded, false);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << c.name << ":\n"
                                                                                    << result.message();
    }
}

TEST(GoldenFiles, AMissingFileFailsAndSaysHowToCreateIt)
{
    QTemporaryDir dir;
    const ::testing::AssertionResult result =
        CompareWithGolden(dir.path(), QStringLiteral("absent"), RecordedText(SmallJob()), false);
    EXPECT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("absent.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("STRATIVA_UPDATE_GOLDEN=1"), std::string::npos) << message;
}

// A file compared byte for byte: a lost CR or a changed code page byte is a difference that
// a comparison of text lines would not see.
TEST(GoldenFiles, AFileComparedByteForByteNamesTheLineOfAByteThatDiffers)
{
    QTemporaryDir dir;
    // Each line ends in CR LF and the second holds non-ASCII bytes, so each kind of difference
    // below has something to lose.
    const QByteArray written("one\r\nd\xe9j\xe0\r\n");
    ASSERT_TRUE(CompareBytesWithGolden(dir.path(), QStringLiteral("file.dxf"), written, true));
    EXPECT_TRUE(CompareBytesWithGolden(dir.path(), QStringLiteral("file.dxf"), written, false));

    struct Case {
        const char* name;
        QByteArray recorded;
        const char* message;
    };
    const Case cases[] = {
        {"a line end without CR", "one\nd\xe9j\xe0\r\n", "line 1\n    expected: one\\r\\n\n    recorded: one\\n"},
        {"another byte", "one\r\nd?j\xe0\r\n", "line 2\n    expected: d\\xe9j\\xe0\\r\\n\n    recorded: d?j"},
        {"a missing last line end", "one\r\nd\xe9j\xe0", "line 2"},
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult result =
            CompareBytesWithGolden(dir.path(), QStringLiteral("file.dxf"), c.recorded, false);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << c.name << ":\n"
                                                                                    << result.message();
    }
}

}  // namespace
}  // namespace strativa::test
