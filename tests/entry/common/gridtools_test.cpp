/*
 * Checks the grid helpers of the entry windows on the plain grid model. It covers how a typed
 * concentration or number is shown and turned into a value triple or a row message, and how the
 * current cell advances and appends rows. It also covers how blocks are copied, pasted, tested for
 * data and deleted down to a minimum, and how free text is split into paragraphs and wrapped to a
 * printer width. Results are compared as vectors of std::string so that failures print readably.
 */
#include "entry/common/gridtools.h"

#include "platform/gridcells.h"
#include "runtime/errors.h"
#include "runtime/text.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using namespace GridTools;

// Every element of the array in order, element 0 included.
std::vector<std::string> Lines(const VbArray<QString>& a)
{
    std::vector<std::string> out;
    for (const QString& s : a)
        out.push_back(s.toStdString());
    return out;
}

using test::RowCells;

// The Count column from row 1 down, for comparison with Numbers.
std::vector<std::string> CountColumn(const GridText& g)
{
    return test::ColumnCells(g, 0, 1);
}

// The texts 1 to last, or none when last is below 1.
std::vector<std::string> Numbers(int last)
{
    std::vector<std::string> out;
    for (int r = 1; r <= last; ++r)
        out.push_back(std::to_string(r));
    return out;
}

// --- Typed cells ---------------------------------------------------------------------------

// The display form after each key: the whole part grouped, the decimals as typed.
TEST(FormatConcentrationText, ShowsTheTypedNumberGrouped)
{
    // Typed commas are dropped and the whole part is grouped again, so 1,23 shows as 123. Both nd
    // and n5 show as N. A date, an exponent or a word stays as typed.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1234.5678", "1,234.5678"},
        {"<1234.5", "<1,234.5"},
        {"nd", "N"},
        {"n5", "N"},
        {"5.", "5."},
        {"abc", "abc"},
        {" abc", " abc"},
        {"", ""},
        {"   ", "   "},
        {"12345", "12,345"},
        {"<", "<"},
        {"<5000", "<5,000"},
        {"1234.50", "1,234.50"},
        {"1,23", "123"},
        {".5", ".5"},
        {"-.5", "-.5"},
        {"-0.5", "-0.5"},
        {"-1234.5", "-1,234.5"},
        {"10/12/2001", "10/12/2001"},
        {"1E400", "1E400"},
    };
    for (auto [typed, shown] : cases)
        EXPECT_EQ(FormatConcentrationText(QString::fromLatin1(typed)).toStdString(), shown) << "typed " << typed;
}

struct CellCase {
    const char* typed;
    bool valid;
    std::int16_t code;
    const char* text;  // normalised text, or the message when invalid
    float value;
};

// On an error the triple passed in is left as it was; the sentinel shows it.
void ExpectCells(bool (*validate)(const QString&, ValueTriple&, QString&), const std::vector<CellCase>& cases)
{
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\"");
        ValueTriple cell{7, QStringLiteral("before"), 7.0f};
        QString message = QStringLiteral("stale");
        EXPECT_EQ(validate(QString::fromLatin1(c.typed), cell, message), c.valid);
        if (c.valid) {
            EXPECT_EQ(cell, (ValueTriple{c.code, QString::fromLatin1(c.text), c.value}));
            EXPECT_TRUE(message.isEmpty());
        } else {
            EXPECT_EQ(message.toStdString(), c.text);
            EXPECT_EQ(cell, (ValueTriple{7, QStringLiteral("before"), 7.0f}));
        }
    }
}

TEST(ValidateConcentration, TurnsATypedCellIntoAValueTripleOrAMessage)
{
    const char* invalid = "Invalid Concentration (use N, <number, number) in row ";
    const char* tooSmall = "Concentration less than 1E-06, Concentration must be >= 1E-06 in row ";
    // The cases show the codes: 0 for any spelling of N, with value -999; 1 for a plain number; 2
    // for a less-than, whose text keeps two decimals. The floor is 1E-06, and 1E39, beyond the
    // range of a float, counts as invalid rather than too small.
    const std::vector<CellCase> cases = {
        {"n", true, 0, "N", -999.0f},
        {" NA", true, 0, "N", -999.0f},
        {"nd", true, 0, "N", -999.0f},
        {"N/A", true, 0, "N", -999.0f},
        {"<0.5", true, 2, "<0.50", 0.5f},
        {"< 0.5", true, 2, "<0.50", 0.5f},
        {"1234", true, 1, "1,234", 1234.0f},
        {"1234.", true, 1, "1,234", 1234.0f},
        {"1,234.5", true, 1, "1,234.50", 1234.5f},
        {"1,234.50", true, 1, "1,234.50", 1234.5f},
        {"0.000001", true, 1, "0.000001", 1E-06f},
        {"12.3456789", true, 1, "12.34568", 12.3456789f},
        {"5E3", true, 1, "5,000", 5000.0f},
        {"5E-3", true, 1, "0.005", 0.005f},
        {"<15e-1", true, 2, "<1.50", 1.5f},
        {"0", false, 0, tooSmall, 0},
        {"-3", false, 0, tooSmall, 0},
        {"0.0000009", false, 0, tooSmall, 0},
        {"5<", false, 0, invalid, 0},
        {"abc", false, 0, invalid, 0},
        {"", false, 0, invalid, 0},
        {"1E39", false, 0, invalid, 0},
    };
    ExpectCells(ValidateConcentration, cases);
}

TEST(ValidateConcentration, ANormalisedTextValidatesToTheSameValue)
{
    // Validating the normalised text again must give the same triple, so the grouping commas and
    // rounded digits it adds must read back to the same value.
    for (const char* typed : {"1,234.5", "<0.5", "1234", "5E-3", "0.000001", "98765.4321"}) {
        ValueTriple first, second;
        QString message;
        ASSERT_TRUE(ValidateConcentration(QString::fromLatin1(typed), first, message)) << typed;
        ASSERT_TRUE(ValidateConcentration(first.Text, second, message)) << typed;
        EXPECT_EQ(second, first) << typed;
    }
}

TEST(ValidateNumber, TakesNOrAPlainNumberAboveTheMinimum)
{
    const char* invalid = "Invalid value (use N or number) in row  ";
    const char* tooSmall = "Invalid value. Number must be greater than 1E-12, in row ";
    // N stores -1 here rather than -999, a less-than sign is refused, and 110 is shown as 110.00.
    const std::vector<CellCase> cases = {
        {"N", true, 0, "N", -1.0f},
        {"n/a", true, 0, "N", -1.0f},
        {"110", true, 1, "110.00", 110.0f},
        {"1,234.5", true, 1, "1,234.50", 1234.5f},
        {"1E-12", true, 1, "0.000000000001", 1E-12f},
        {"0", false, 0, tooSmall, 0},
        {"-5", false, 0, tooSmall, 0},
        {"<5", false, 0, invalid, 0},
        {"", false, 0, invalid, 0},
        {"1E39", false, 0, invalid, 0},
    };
    ExpectCells(ValidateNumber, cases);
}

// --- Moving in a grid ----------------------------------------------------------------------

// Five rows of 240 twips each: the heading row and data rows 1 to 4. With a visible height
// of 1,200 twips rows 0 to 4 fit exactly, so an appended row 5 would be cut off.
struct AdvanceCase {
    const char* what;
    int row, col;
    std::int16_t colsFixed;
    int height;
    int topRow;
    int expectRow, expectCol, expectRows, expectTop, expectLeft;
};

TEST(AdvanceGridCell, MovesRightThenWrapsToTheFirstDataColumnOfTheNextRow)
{
    // Wrapping from column 5 goes to the first column after the fixed ones, 1 or 3, and scrolls
    // the left column back to it. From the last data row a new row 5 is appended, and the top row
    // scrolls only if that row would be cut off. At 1,200 twips rows 0 to 5 would need 1,440, so
    // the top moves to 2; at 960 with top 2, the new row needs top 3.
    const std::vector<AdvanceCase> cases = {
        {"inside a row", 2, 3, 0, 1200, 1, 2, 4, 5, 1, 2},
        {"last column", 2, 5, 0, 1200, 1, 3, 1, 5, 1, 1},
        {"last column, frozen columns", 2, 5, 1, 1200, 1, 3, 3, 5, 1, 3},
        {"last row, new row cut off", 4, 5, 0, 1200, 1, 5, 1, 6, 2, 1},
        {"last row, new row just fits", 4, 5, 0, 1440, 1, 5, 1, 6, 1, 1},
        {"last row scrolled, frozen columns", 4, 5, 1, 960, 2, 5, 3, 6, 3, 3},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.what);
        GridText g(5, 6);
        RenumberRows(g);
        g.SetDefaultRowHeightTwips(240);
        g.SetHeight(c.height);
        g.SetFixedCols(c.colsFixed == 1 ? 3 : 1);
        g.SetTopRow(c.topRow);
        g.SetLeftCol(2);
        g.Select(c.row, c.col);
        // The selection is stretched over two rows so that the test sees it shrink to the new
        // cell.
        g.SetSelEndRow(c.row == 4 ? 4 : c.row + 1);
        AdvanceGridCell(g, c.colsFixed);
        EXPECT_EQ(g.Row(), c.expectRow);
        EXPECT_EQ(g.Col(), c.expectCol);
        EXPECT_EQ(g.Selection(), (GridRange{c.expectRow, c.expectCol, c.expectRow, c.expectCol}));
        EXPECT_EQ(g.Rows(), c.expectRows);
        EXPECT_EQ(g.TopRow(), c.expectTop);
        EXPECT_EQ(g.LeftCol(), c.expectLeft);
        EXPECT_EQ(CountColumn(g), Numbers(g.Rows() - 1)) << "an appended row carries its number";
    }
}

// --- Editing commands ------------------------------------------------------------------------

TEST(CopyText, EndsEveryRowOfTheBlockWithCR)
{
    GridText g(4, 5);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 5; ++c)
            g.SetTextMatrix(r, c, QString(QChar('a' + (r - 1) * 4 + c - 1)));
    g.SetSelection({1, 1, 2, 3});
    // Cells are joined by tabs, and a single cell is still followed by CR.
    EXPECT_EQ(CopyText(g).toStdString(), "a\tb\tc\re\tf\tg\r");
    g.Select(3, 4);
    EXPECT_EQ(CopyText(g).toStdString(), "l\r");
}

// A grid of 8 rows and 8 columns (7 data rows, 7 data columns), the block of 2 rows and
// 3 columns "a b c / d e f" pasted at the selection given.
struct PasteCase {
    const char* what;
    GridRange selection;
    const char* text;
    PasteResult result;
    int rows;                       // rows afterwards
    std::vector<std::string> row2;  // row 2 afterwards, Count column included
    std::vector<std::string> row3;
};

TEST(PasteBlock, TilesTheBlockOverWholeMultiplesOfIt)
{
    const char* block = "a\tb\tc\rd\te\tf\r";
    // The seven data cells of a row in a grid of eight columns, less its Count column.
    const std::vector<std::string> empty(7, "");
    // Puts the Count cell before the data cells. A pasted grid is renumbered, while a refused one
    // keeps an empty Count column.
    auto row = [](const char* count, std::vector<std::string> cells) {
        cells.insert(cells.begin(), count);
        return cells;
    };
    // A selection fits when its height is one or a multiple of the block's two rows and its width
    // one or a multiple of its three columns. So 3 x 3, 2 x 2 and 4 x 4 are refused, while 1 x 6
    // and 2 x 1 take single tiles. Double quotes become two single quotes, only lines ended by CR,
    // LF or CR LF count, the first line fixes the width, and pasting at row 7 adds the one row the
    // block needs.
    const std::vector<PasteCase> cases = {
        {"1 x 1",
         {2, 1, 2, 1},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "", "", "", ""}),
         row("3", {"d", "e", "f", "", "", "", ""})},
        {"2 x 6",
         {2, 1, 3, 6},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "a", "b", "c", ""}),
         row("3", {"d", "e", "f", "d", "e", "f", ""})},
        {"1 x 6: one row band as tall as the block",
         {2, 1, 2, 6},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "a", "b", "c", ""}),
         row("3", {"d", "e", "f", "d", "e", "f", ""})},
        {"2 x 1: one tile as wide as the block",
         {2, 4, 3, 4},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"", "", "", "a", "b", "c", ""}),
         row("3", {"", "", "", "d", "e", "f", ""})},
        {"LF line ends",
         {2, 1, 2, 1},
         "a\tb\tc\nd\te\tf\n",
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "", "", "", ""}),
         row("3", {"d", "e", "f", "", "", "", ""})},
        {"CR LF line ends",
         {2, 1, 2, 1},
         "a\tb\tc\r\nd\te\tf\r\n",
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "", "", "", ""}),
         row("3", {"d", "e", "f", "", "", "", ""})},
        {"blanks at the ends dropped, inside kept",
         {2, 1, 2, 1},
         "  a \tb\tc\rd\te\t f \r  ",
         PasteResult::Pasted,
         8,
         row("2", {"a ", "b", "c", "", "", "", ""}),
         row("3", {"d", "e", " f ", "", "", "", ""})},
        {"double quotes as typed text stores them",
         {2, 1, 2, 1},
         "5\"\tb\"c\r",
         PasteResult::Pasted,
         8,
         row("2", {"5''", "b''c", "", "", "", "", ""}),
         row("3", empty)},
        {"last line without a line end is not pasted",
         {2, 1, 2, 1},
         "a\tb\rc\td",
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "", "", "", "", ""}),
         row("3", empty)},
        {"the first row sets the width",
         {2, 1, 2, 1},
         "a\rb\tc\td\r",
         PasteResult::Pasted,
         8,
         row("2", {"a", "", "", "", "", "", ""}),
         row("3", {"b", "", "", "", "", "", ""})},
        {"block at the last row adds rows",
         {7, 1, 7, 1},
         block,
         PasteResult::Pasted,
         9,
         row("2", empty),
         row("3", empty)},
        {"no line end", {2, 1, 2, 1}, "a\tb\tc", PasteResult::Nothing, 8, row("", empty), row("", empty)},
        {"blanks only", {2, 1, 2, 1}, "   ", PasteResult::Nothing, 8, row("", empty), row("", empty)},
        {"3 x 3", {2, 1, 4, 3}, block, PasteResult::Incompatible, 8, row("", empty), row("", empty)},
        {"2 x 2", {2, 1, 3, 2}, block, PasteResult::Incompatible, 8, row("", empty), row("", empty)},
        {"4 x 4", {2, 1, 5, 4}, block, PasteResult::Incompatible, 8, row("", empty), row("", empty)},
        // A selection made in any direction is laid from its top left corner.
        {"2 x 6 made upwards",
         {3, 1, 2, 6},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "a", "b", "c", ""}),
         row("3", {"d", "e", "f", "d", "e", "f", ""})},
        {"2 x 6 made leftwards",
         {2, 6, 3, 1},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "a", "b", "c", ""}),
         row("3", {"d", "e", "f", "d", "e", "f", ""})},
        {"2 x 6 made upwards and leftwards",
         {3, 6, 2, 1},
         block,
         PasteResult::Pasted,
         8,
         row("2", {"a", "b", "c", "a", "b", "c", ""}),
         row("3", {"d", "e", "f", "d", "e", "f", ""})},
        {"3 x 3 made upwards and leftwards",
         {4, 3, 2, 1},
         block,
         PasteResult::Incompatible,
         8,
         row("", empty),
         row("", empty)},
        {"past the last column, also past the last row",
         {7, 6, 7, 6},
         block,
         PasteResult::PastLastColumn,
         8,
         row("", empty),
         row("", empty)},
    };
    // A fresh 8 x 8 grid for each case, with the cursor put at the selection's first corner before
    // the selection is set.
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GridText g(8, 8);
        g.Select(c.selection.row1, c.selection.col1);
        g.SetSelection(c.selection);
        EXPECT_EQ(PasteBlock(g, QString::fromLatin1(c.text)), c.result);
        EXPECT_EQ(g.Rows(), c.rows);
        EXPECT_EQ(RowCells(g, 2), c.row2);
        EXPECT_EQ(RowCells(g, 3), c.row3);
        if (c.result == PasteResult::Pasted) {
            // Normalized puts the corners in order, so a selection made upwards or leftwards
            // collapses to its top left cell.
            const GridRange first = c.selection.Normalized();
            EXPECT_EQ(CountColumn(g), Numbers(g.Rows() - 1));
            EXPECT_EQ(g.Selection(), (GridRange{first.row1, first.col1, first.row1, first.col1}));
            EXPECT_EQ(g.Row(), first.row1);
            EXPECT_EQ(g.Col(), first.col1);
        } else {
            EXPECT_EQ(g.Selection(), c.selection) << "a refused paste leaves the selection";
        }
    }
}

TEST(PasteBlock, RowsAddedAreExactlyThoseTheBlockNeeds)
{
    // Rows 0 to 25 exist, so three rows pasted at row 25 need rows 26 and 27, and the grid grows
    // to 28.
    GridText g(26, 4);
    g.Select(25, 1);
    ASSERT_EQ(PasteBlock(g, QStringLiteral("1\r2\r3\r")), PasteResult::Pasted);
    EXPECT_EQ(g.Rows(), 28);
    // The added row carries its number in the Count column.
    EXPECT_EQ(RowCells(g, 27), (std::vector<std::string>{"27", "3", "", ""}));
}

TEST(PasteMessage, IsTheSystemsTextForEachRefusal)
{
    EXPECT_EQ(PasteMessage(PasteResult::Incompatible).toStdString(),
              "Block selected for paste is not compatible with block to be pasted. Try selecting a single cell or a "
              "block size with rows and columns that are integer multiples of the rows and columns to be pasted.");
    EXPECT_EQ(PasteMessage(PasteResult::PastLastColumn).toStdString(),
              "A column to be pasted exceeds the number of columns in the grid.");
    EXPECT_TRUE(PasteMessage(PasteResult::Nothing).isEmpty());
    EXPECT_TRUE(PasteMessage(PasteResult::Pasted).isEmpty());
}

TEST(PasteBlock, ABlockThatWouldPassTheRowBoundChangesNothing)
{
    GridText g(10, 3);
    g.Select(5, 1);
    QString tall;
    // MaxRows lines pasted from row 5 would run past the bound, so the paste raises Overflow
    // before changing the grid.
    for (int i = 0; i < GridText::MaxRows; ++i)
        tall += QStringLiteral("x\r");
    EXPECT_EQ(test::RaisedNumber([&] { PasteBlock(g, tall); }), err::Overflow);
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.TextMatrix(5, 1), QString());
}

TEST(RowsHoldData, LooksAtEveryDataCellOfTheRowsButTheCount)
{
    GridText g(6, 4);
    RenumberRows(g);
    // A blank cell holds no data, so rows 1 to 3 hold only that and their numbers.
    g.SetTextMatrix(2, 3, QStringLiteral("   "));
    g.SetTextMatrix(4, 2, QStringLiteral("x"));
    EXPECT_FALSE(RowsHoldData(g, 1, 3)) << "numbers and blanks are no data";
    EXPECT_TRUE(RowsHoldData(g, 3, 5));
    EXPECT_TRUE(RowsHoldData(g, 4, 4));
}

// The delete command of the grid windows: remove the rows, fill up to the minimum with
// empty rows at the end, renumber.
struct DeleteCase {
    const char* what;
    int rows, first, last, minRows;
    std::vector<std::pair<int, int>> kept;  // the original rows left, in order
    int blanks;                             // empty rows after them
};

TEST(KeepMinimumRows, RefillsWhatADeletionTookBelowTheMinimum)
{
    const std::vector<DeleteCase> cases = {
        {"rows 1 to 59 of 60", 60, 1, 59, 26, {}, 25},
        {"last two rows of 26", 26, 24, 25, 26, {{1, 23}}, 2},
        {"rows 38 and 39 of 40", 40, 38, 39, 26, {{1, 37}}, 0},
        {"every data row of 16", 16, 1, 15, 16, {}, 15},
        {"three rows of 40", 40, 2, 4, 16, {{1, 1}, {5, 39}}, 0},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GridText g(c.rows, 3);
        // Column 1 carries each row's original index, so the kept rows can be followed.
        for (int r = 0; r < c.rows; ++r)
            g.SetTextMatrix(r, 1, QStringLiteral("L%1").arg(r));
        g.RemoveRows(c.first, c.last - c.first + 1);
        KeepMinimumRows(g, c.minRows);
        RenumberRows(g);
        std::vector<std::string> expected = {"L0"};
        for (auto [from, to] : c.kept)
            for (int r = from; r <= to; ++r)
                expected.push_back("L" + std::to_string(r));
        expected.insert(expected.end(), static_cast<std::size_t>(c.blanks), "");
        EXPECT_EQ(test::ColumnCells(g, 1), expected);
        EXPECT_EQ(CountColumn(g), Numbers(g.Rows() - 1));
    }
}

// --- Free text for the printer ---------------------------------------------------------------

TEST(SplitParagraphs, SplitsAtLineEndsAndDropsBlankParagraphsAtTheEnd)
{
    // Element 0 is empty and paragraphs follow from 1. CR LF and a lone CR both end a paragraph,
    // blank paragraphs at the end are dropped, and a tab becomes ten blanks.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"a\r\n\r\nb", {"", "a", "", "b"}},
        {"a\r\n\r\n", {"", "a"}},
        {"a\r\n  \r\n\t\r\n", {"", "a"}},
        {"a\rb\r", {"", "a", "b"}},
        {"\r\n\r\n", {""}},
        {"   ", {""}},
        {"", {""}},
        {"x\ty", {"", "x" + std::string(10, ' ') + "y"}},
        {" \r\nlast", {"", " ", "last"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(SplitParagraphs(QString::fromLatin1(text))), lines)
            << testing::PrintToString(std::string(text));
}

// Every character is 100 units wide.
struct FixedWidths : TextMetrics {
    // At 100 units per character, a width of 300 holds three characters.
    float TextWidth(const QString& text) const override { return 100.0f * static_cast<float>(text.size()); }
};

// Each line holds no character past the width (a character wider than the width alone
// excepted), and a line that continues a paragraph starts with its next word, the blanks at
// its break dropped; a comma or a blank that is itself the character past the width does not
// end the line it passes.
TEST(WrapTextToWidth, BreaksAfterBlanksAndCommasAndInsideWordsTooLong)
{
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Element 0 is a blank for text with words, and empty for blank or empty text, which then
    // yields one line of a single blank. For abc def ghi at 500, the sixth character e passes the
    // width, so the line breaks after the last blank as abc with its blank. At 700 the blank after
    // def is the eighth character, so that line ends at def.
    const std::vector<Case> cases = {
        {"abc def ghi", 500, {" ", "abc ", "def ", "ghi"}},
        {"abc def ghi", 1100, {" ", "abc def ghi"}},
        {"ab,c def", 300, {" ", "ab,", "c ", "def"}},
        {"ab,cd,ef", 600, {" ", "ab,cd,", "ef"}},
        {"abcdefghij", 300, {" ", "abc", "def", "ghi", "j"}},
        {"abcdefg hi", 300, {" ", "abc", "def", "g ", "hi"}},
        {"ab", 50, {" ", "a", "b"}},
        {"abc   ", 300, {" ", "abc"}},
        {"   ", 300, {"", " "}},
        {"", 300, {"", " "}},
        // The comma is the character that passes the width: the line breaks at the blank before.
        {"storm sewer inlet, Second Avenue", 1700, {" ", "storm sewer ", "inlet, Second ", "Avenue"}},
        {"ab,cd,ef", 500, {" ", "ab,", "cd,ef"}},
        // A comma that just fits, and the blank after it passes.
        {"abc, de", 400, {" ", "abc,", "de"}},
        // The blank is the character that passes: the line ends before it.
        {"abc def", 300, {" ", "abc", "def"}},
        {"abc def ghi", 700, {" ", "abc def", "ghi"}},
        // Several blanks at the break: those within the width stay, the rest are dropped.
        {"abc   def", 400, {" ", "abc ", "def"}},
        // Continuation lines broken by the same rule.
        {"ab, cd, ef, gh", 300, {" ", "ab,", "cd,", "ef,", "gh"}},
        {"Basement, 212 Elm Street, crawl space", 900, {" ", "Basement,", "212 Elm ", "Street, ", "crawl ", "space"}},
    };
    const FixedWidths printer;
    for (const Case& c : cases) {
        const VbArray<QString> lines = WrapTextToWidth(printer, c.width, QString::fromLatin1(c.text));
        EXPECT_EQ(Lines(lines), c.lines) << "\"" << c.text << "\" in " << c.width;
        for (int i = 1; i <= lines.UBound(); ++i) {
            // Only lines longer than one character are held to the width, since a character wider
            // than the width stands alone.
            if (lines[i].size() > 1) EXPECT_LE(printer.TextWidth(lines[i]), c.width) << c.text << " line " << i;
            if (i > 1) EXPECT_FALSE(lines[i].startsWith(QLatin1Char(' '))) << c.text << " line " << i;
        }
    }
}

TEST(WrapTextToWidth, TakesTextsOfAnyLengthAndLosesNothing)
{
    QString text;
    // About 40,000 characters, more than a 16-bit length holds.
    while (text.size() < 40000)
        text += QStringLiteral("word, wordier words ");
    const FixedWidths printer;
    const VbArray<QString> lines = WrapTextToWidth(printer, 900, text);
    QString joined;
    for (int i = 1; i <= lines.UBound(); ++i) {
        EXPECT_LE(lines[i].size(), 10) << "line " << i;
        joined += lines[i];
    }
    // Joined again, the lines give back the text less its trailing blanks.
    EXPECT_EQ(joined, RTrim(text));
}

TEST(WrapTextToWidth, AFailingPrinterLeavesTheRestOnOneLine)
{
    struct FailsAfterTen : TextMetrics {
        mutable int calls = 0;
        float TextWidth(const QString& text) const override
        {
            // After ten measurements, every further call fails with error 482.
            if (++calls > 10) throw RuntimeError(482);
            return 100.0f * static_cast<float>(text.size());
        }
    } printer;
    // Once measuring fails with 482, the wrap stops measuring and puts all that is left, ghi jkl,
    // on one line.
    EXPECT_EQ(Lines(WrapTextToWidth(printer, 300, QStringLiteral("abc def ghi jkl"))),
              (std::vector<std::string>{" ", "abc", "def", "ghi jkl"}));
}

TEST(WrapTextToWidth, AnyOtherFailureOfMeasuringGoesOn)
{
    struct Fails : TextMetrics {
        int number;
        explicit Fails(int n) : number(n) {}
        float TextWidth(const QString&) const override { throw RuntimeError(number); }
    };
    // Errors other than 482 are not caught by the wrap and reach the caller with their number.
    for (const int number : {err::SubscriptOutOfRange, err::Overflow, 7})
        EXPECT_EQ(test::RaisedNumber([&] { WrapTextToWidth(Fails(number), 300, QStringLiteral("abc def")); }), number);
}

}  // namespace
}  // namespace strativa
