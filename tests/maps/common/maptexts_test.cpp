/*
 * Checks how the map texts land on a surface and how the scale caption is worded. PrintTextAt and
 * PrintText each take the notes one to a line, and an empty note still moves the next one down a
 * line. The picture version writes at x 300, y 200 in the picture's own font. The page version
 * writes at x 700, y 1500 in Times New Roman 8, whatever font the page had. ScaleCaption gives the
 * feet per inch in plain digits.
 */
#include "maps/common/maptexts.h"

#include "platform/recording.h"
#include "runtime/numparse.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

// The kinds of the recorded operations as letters: L line, T text, B box, C circle.
std::string Kinds(const std::vector<DrawOp>& ops)
{
    // Builds one letter per recorded operation, in drawing order; any kind other than line, text
    // or box is shown as 'C'.
    std::string s;
    for (const DrawOp& op : ops)
        s += op.kind == Kind::Line ? 'L' : op.kind == Kind::Text ? 'T' : op.kind == Kind::Box ? 'B' : 'C';
    return s;
}

// An empty note still takes its line.
TEST(MapTextsTest, NotesOneALineOnThePictureInItsFontAndOnThePageInTimes8)
{
    const QStringList notes{QStringLiteral("first"), QString(), QStringLiteral("third")};
    test::FixedMetrics metrics;
    RecordingSurface picture(6000, 4000, metrics);
    picture.SetFontSize(10);
    const std::vector<DrawOp>& ops = picture.Page().ops;

    picture.SetFontBold(true);  // Arial 10 bold: 230 twips a line
    // The 5000 set here is not where the notes land: both start at x 300, so the current x does
    // not place them.
    picture.CurrentX = 5000;
    MapTexts::PrintTextAt(picture, notes);
    ASSERT_EQ(Kinds(ops), "TT");
    EXPECT_EQ(ops[0].text, QStringLiteral("first"));
    EXPECT_EQ(ops[0].x1, 300);
    EXPECT_EQ(ops[0].y1, 200);
    EXPECT_EQ(ops[1].text, QStringLiteral("third"));
    EXPECT_EQ(ops[1].x1, 300);
    // The third note is two lines below the first because the empty second note still takes its
    // 230-twip line.
    EXPECT_EQ(ops[1].y1, 200 + 2 * 230);
    EXPECT_EQ(ops[1].font, picture.Font());

    RecordingSurface page(11520, 15120, metrics);
    page.SetFontSize(12);
    page.SetFontBold(true);
    page.SetFontItalic(true);
    page.CurrentX = 5000;
    // The page was set to 12 point bold italic, yet both notes come out in plain Times 8, so
    // PrintText sets its own font.
    MapTexts::PrintText(page, notes);
    const std::vector<DrawOp>& printed = page.Page().ops;
    ASSERT_EQ(Kinds(printed), "TT");
    EXPECT_EQ(printed[0].x1, 700);
    EXPECT_EQ(printed[0].y1, 1500);
    EXPECT_EQ(printed[1].x1, 700);
    EXPECT_EQ(printed[1].y1, 1500 + 2 * 184);  // Times 8: 184 twips a line
    const FontSpec times8{QStringLiteral("Times New Roman"), 8};
    EXPECT_EQ(printed[0].font, times8);
    EXPECT_EQ(printed[1].font, times8);
}

// 12345678 cannot be held exactly in a float and reads back as 12345680, so the caption shows the
// float's digits. 1e9 is written out in full rather than with an exponent.
TEST(MapTextsTest, ScaleCaptionGivesTheFeetPerInchInTheirShortestFormInDigits)
{
    const struct {
        float feetPerInch;
        const char* caption;
    } cases[] = {
        {50, "1 inch = 50 feet"},
        {ToSingle(QStringLiteral("50.0")), "1 inch = 50 feet"},
        {12.5f, "1 inch = 12.5 feet"},
        {1000, "1 inch = 1000 feet"},
        {0.1f, "1 inch = 0.1 feet"},
        // The bounds of the print scale and beyond the general form's digits: still digits.
        {1.0e9f, "1 inch = 1000000000 feet"},
        {0.000001f, "1 inch = 0.000001 feet"},
        {12345678, "1 inch = 12345680 feet"},
        {0.00012345f, "1 inch = 0.00012345 feet"},
    };
    // The streamed feet per inch names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(MapTexts::ScaleCaption(c.feetPerInch), QString::fromLatin1(c.caption)) << c.feetPerInch;
}

}  // namespace
}  // namespace strativa
