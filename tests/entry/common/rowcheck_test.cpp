/*
 * Tests the row checking of entry grids on a small layout whose logical field order differs from
 * its grid column order. The Grid helper fills rows by logical field and runs CheckRows with
 * ParseTestRow, which reads one field of each kind in logical order through a RowReader. The tests
 * cover skipping blank rows, the missing-value fault at the leftmost blank grid column, the first
 * faulty field in logical order, the normal form each accepted field is stored in, a reader
 * keeping its first fault, duplicate-sample messages, and selecting a faulty cell.
 */
#include "entry/common/rowcheck.h"

#include <gtest/gtest.h>

#include <QDate>
#include <string>
#include <vector>

namespace strativa {

// Lets gtest print a RowFault in failure output as its row, column and quoted message. It sits in
// namespace strativa so argument-dependent lookup finds it.
inline void PrintTo(const RowFault& f, std::ostream* os)
{
    *os << "row " << f.row << " col " << f.col << " \"" << f.message.toStdString() << "\"";
}

namespace {

// A small grid of every kind of field. X is shown right of Y, so a check in grid order
// and a check in logical order differ.
enum Field { kLabel = 1, kDate, kX, kY, kConc, kNumber, kLetter };

const EntryLayout& TestLayout()
{
    // Built once, on first use. There are fields 0 through kLetter, named F0 to F7 from their
    // index, and field 0 is the Count column.
    static const EntryLayout layout = [] {
        EntryLayout l;
        for (int k = 0; k <= kLetter; ++k)
            l.fields.push_back({{QString(), QString(), QStringLiteral("F%1").arg(k)}, 800});
        // Indexed by logical field, giving its grid column: kX goes to column 4 and kY to column
        // 3, while every other field keeps its own index.
        l.columnMap = {0, 1, 2, 4, 3, 5, 6, 7};
        return l;
    }();
    return layout;
}

bool ParseTestRow(RowReader& in, SoilSample& s)
{
    // The && chain stops at the first reader call that returns false, so later fields are never
    // read. With the letter set "YN", "y" is stored as code 1 and "No" as code 2. The message
    // prefix is completed with the row number and a period, as in "Bad letter in row 7.".
    return in.Label(kLabel, s.Label) && in.Date(kDate, s.DateCode, s.SampleDate, s.DateText) &&
           in.Location(kX, kY, s.X, s.Y) && in.Concentration(kConc, s.TPH) &&
           in.Number(kNumber, s.StaticWaterElevation) &&
           in.Letter(kLetter, QStringLiteral("YN"), QStringLiteral("Bad letter in row "), s.UseDefaultsCode,
                     s.UseDefaultsText);
}

// Logical field texts of a valid row.
std::vector<QString> ValidRow()
{
    // Index 0 is the Count column and stays empty. The rest follow the logical order: Label, Date,
    // X, Y, Conc, Number, Letter.
    return {QString(),
            QStringLiteral("MW-1"),
            QStringLiteral("10/12/2001"),
            QStringLiteral("100"),
            QStringLiteral("200"),
            QStringLiteral("5"),
            QStringLiteral("10"),
            QStringLiteral("Y")};
}

struct Grid : GridText {
    // The layout-based setup takes 0 and 600 as they stand.
    Grid() { InitializeEntryGrid(*this, TestLayout(), 0, 600); }
    void Fill(int row, const std::vector<QString>& texts) { LoadEntryRow(*this, TestLayout(), row, texts); }
    // Writes one logical field at its mapped grid column, so kX lands in column 4.
    void Fill(int row, int field, const QString& text) { SetTextMatrix(row, TestLayout().Column(field), text); }
    CheckedRows<SoilSample> Check() const
    {
        return CheckRows<SoilSample>(*this, TestLayout(), RowParser<SoilSample>(ParseTestRow));
    }
};

// Rows of blanks are skipped wherever they stand; records are numbered from 1 and remember
// the grid row they came from. The Count column is no data.
TEST(CheckRows, SkipsBlankRowsAndKeepsTheirGridRows)
{
    Grid g;
    g.Fill(2, ValidRow());
    // Only whitespace in the label and date, with nothing else filled, so row 3 counts as blank
    // and is skipped.
    g.Fill(3, {QString(), QStringLiteral("  "), QStringLiteral(" ")});
    g.Fill(5, ValidRow());
    g.Fill(5, kLabel, QStringLiteral("MW-2"));
    // Text only in column 0 does not make row 6 a record.
    g.SetTextMatrix(6, 0, QStringLiteral("text in the Count column"));

    const CheckedRows<SoilSample> checked = g.Check();
    EXPECT_FALSE(checked.fault);
    ASSERT_EQ(checked.records.size(), 2u);
    EXPECT_EQ(checked.gridRows, (std::vector<int>{2, 5}));
    EXPECT_EQ(checked.records[0].RecordNumber, 1);
    EXPECT_EQ(checked.records[1].RecordNumber, 2);
    EXPECT_EQ(checked.records[1].Label, QStringLiteral("MW-2"));
    EXPECT_EQ(g.Check().records.size(), 2u);  // nothing in the grid was changed

    Grid empty;
    const CheckedRows<SoilSample> none = empty.Check();
    EXPECT_TRUE(none.records.empty());
    EXPECT_FALSE(none.fault);
}

// A row with some blank cells stops at its leftmost blank grid column, before any field
// of the row is read and before any later row.
TEST(CheckRows, StopsAtTheLeftmostMissingValue)
{
    struct Case {
        std::vector<int> blankFields;
        int col;
    };
    const std::vector<Case> cases = {
        {{kLetter}, 7},
        {{kX}, 4},
        {{kX, kY}, 3},  // Y stands left of X
        {{kNumber, kLabel}, 1},
    };
    for (const Case& c : cases) {
        Grid g;
        g.Fill(1, ValidRow());
        g.Fill(3, ValidRow());
        // The date is invalid, yet the expected fault is the missing value. The blank-cell check
        // therefore runs before any field of the row is parsed.
        g.Fill(3, kDate, QStringLiteral("no date"));
        for (int field : c.blankFields)
            g.Fill(3, field, QStringLiteral("   "));
        // Row 4 is also incomplete, but checking stops at row 3 first.
        g.Fill(4, {QString(), QStringLiteral("x")});
        const CheckedRows<SoilSample> checked = g.Check();
        ASSERT_TRUE(checked.fault) << c.col;
        // The message keeps a leading and a trailing space.
        EXPECT_EQ(*checked.fault, (RowFault{3, c.col, QStringLiteral(" Missing value in row 3 ")}));
    }
}

// Each field rule's message, on the cell that failed, in the row's logical order.
TEST(CheckRows, ReportsTheFirstFaultyFieldInLogicalOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> typed;  // field, text
        int col;
        const char* message;
    };
    // Row 2 is valid, so every fault comes from row 7. The messages differ in punctuation and
    // spacing from rule to rule and must match exactly. When X and Y both fail, column 4 is
    // reported because X is read first. A bad letter loses to an earlier bad date or an earlier
    // Number of 0.
    const std::vector<Case> cases = {
        {{{kDate, "13/1/2001"}}, 2, "Invalid Date format in row 7 "},
        {{{kDate, "12/31/1960"}}, 2, "Date evaluated as less than 1961, use 4 digits for year in row 7 "},
        {{{kDate, "1/1/45"}}, 2, "Date evaluated as less than 1961, use 4 digits for year in row 7 "},
        {{{kX, "abc"}}, 4, "Invalid X or Y location (must be a valid number) in row 7."},
        {{{kY, "1E39"}}, 3, "Invalid X or Y location (must be a valid number) in row 7."},
        {{{kX, "1E39"}}, 4, "Invalid X or Y location (must be a valid number) in row 7."},
        {{{kX, "12abc"}, {kY, "abc"}}, 4, "Invalid X or Y location (must be a valid number) in row 7."},
        {{{kConc, "0.0000001"}}, 5, "Concentration less than 1E-06, Concentration must be >= 1E-06 in row 7."},
        {{{kConc, "<abc"}}, 5, "Invalid Concentration (use N, <number, number) in row 7."},
        {{{kNumber, "abc"}}, 6, "Invalid value (use N or number) in row  7."},
        {{{kNumber, "<10"}}, 6, "Invalid value (use N or number) in row  7."},
        {{{kNumber, "0"}}, 6, "Invalid value. Number must be greater than 1E-12, in row 7."},
        {{{kLetter, "x"}}, 7, "Bad letter in row 7."},
        {{{kLetter, "ay"}}, 7, "Bad letter in row 7."},
        {{{kLetter, "x"}, {kDate, "abc"}, {kConc, "abc"}}, 2, "Invalid Date format in row 7 "},
        {{{kLetter, "x"}, {kNumber, "0"}}, 6, "Invalid value. Number must be greater than 1E-12, in row 7."},
    };
    for (const Case& c : cases) {
        Grid g;
        g.Fill(2, ValidRow());
        g.Fill(7, ValidRow());
        // Overwrites just these fields of the otherwise valid row 7.
        for (auto [field, text] : c.typed)
            g.Fill(7, field, QString::fromLatin1(text));
        const CheckedRows<SoilSample> checked = g.Check();
        ASSERT_TRUE(checked.fault) << c.message;
        EXPECT_EQ(*checked.fault, (RowFault{7, c.col, QString::fromLatin1(c.message)}));
    }
}

// What an accepted cell becomes, as "code|text|value".
TEST(CheckRows, StoresEachFieldInItsNormalForm)
{
    // QString::number uses six significant digits by default, so a Value of 123.456789 prints as
    // 123.457 while the stored Text keeps 123.4568.
    const auto triple = [](const ValueTriple& t) {
        return std::to_string(t.Code) + "|" + t.Text.toStdString() + "|" + QString::number(t.Value).toStdString();
    };
    struct Case {
        int field;
        const char* typed;
        std::string stored;
    };
    // The label is trimmed and each double quote becomes two single quotes. A date gives code 1, a
    // MM/DD/YYYY text and a day number (22282 for 1/1/1961), and ISO input is accepted. A
    // concentration of N or ND gives code 0, text N and value -999, and "<0.5" gives code 2 with
    // text "<0.50". A Number of N gives value -1.
    const std::vector<Case> cases = {
        {kLabel, "  mw \"A\" 1 ", "mw ''A'' 1"},
        {kDate, "1/1/1961", "1|01/01/1961|22282"},
        {kDate, " 2001-10-12 ", "1|10/12/2001|37176"},
        {kX, "100.50", "1|100.5|100.5"},
        {kX, "123.456789", "1|123.4568|123.457"},
        {kX, "1,234", "1|1234|1234"},
        {kX, "0", "1|0|0"},
        {kX, "-25.5", "1|-25.5|-25.5"},
        {kY, "-3E2", "1|-300|-300"},
        {kConc, "n", "0|N|-999"},
        {kConc, "ND", "0|N|-999"},
        {kConc, "nd", "0|N|-999"},
        {kConc, "<0.5", "2|<0.50|0.5"},
        {kConc, "1234.5", "1|1,234.50|1234.5"},
        {kNumber, "n", "0|N|-1"},
        {kNumber, "1234.5", "1|1,234.50|1234.5"},
        {kLetter, "y", "1|Y"},
        {kLetter, "No", "2|N"},
    };
    for (const Case& c : cases) {
        Grid g;
        // All other fields stay valid, so any fault can only come from the typed field.
        g.Fill(1, ValidRow());
        g.Fill(1, c.field, QString::fromLatin1(c.typed));
        const CheckedRows<SoilSample> checked = g.Check();
        // gtest evaluates the streamed message only when the assertion fails, so the fault is
        // dereferenced only when it is set.
        ASSERT_FALSE(checked.fault) << c.typed << ": " << checked.fault->message.toStdString();
        const SoilSample& s = checked.records.at(0);
        std::string stored;
        switch (c.field) {
            case kLabel:
                stored = s.Label.toStdString();
                break;
            case kDate:
                stored = std::to_string(s.DateCode) + "|" + s.DateText.toStdString() + "|" +
                         QString::number(s.SampleDate).toStdString();
                break;
            case kX:
                stored = triple(s.X);
                break;
            case kY:
                stored = triple(s.Y);
                break;
            case kConc:
                stored = triple(s.TPH);
                break;
            case kNumber:
                stored = triple(s.StaticWaterElevation);
                break;
            // Only kLetter reaches here.
            default:
                stored = std::to_string(s.UseDefaultsCode) + "|" + s.UseDefaultsText.toStdString();
        }
        EXPECT_EQ(stored, c.stored) << "typed " << c.typed;
    }
}

// After its first fault a reader refuses every field and keeps that fault.
TEST(RowReader, KeepsTheFirstFault)
{
    Grid g;
    g.Fill(4, ValidRow());
    // Reads grid row 4 directly, without CheckRows.
    RowReader in(g, TestLayout(), 4);
    SoilSample s;
    // Stop builds prefix, row number and suffix at kY's grid column 3, giving "first in row 4!".
    EXPECT_FALSE(in.Stop(kY, QStringLiteral("first in row "), QStringLiteral("!")));
    EXPECT_FALSE(in.Label(kLabel, s.Label));
    EXPECT_TRUE(s.Label.isEmpty());
    // A second Stop does not replace the first fault.
    EXPECT_FALSE(in.Stop(kLabel, QStringLiteral("second in row "), QStringLiteral(".")));
    ASSERT_TRUE(in.Fault());
    EXPECT_EQ(*in.Fault(), (RowFault{4, 3, QStringLiteral("first in row 4!")}));
}

TEST(DuplicateMessage, NamesTheGridRowsOfThePairWithTheSmallestFirstRecord)
{
    struct Case {
        std::vector<const char*> keys;
        std::vector<int> gridRows;
        const char* message;
    };
    // Matching is case-sensitive, so "a" and "A" are not duplicates. The message names grid rows,
    // not record positions. It reports the pair whose first record comes earliest, joined to that
    // record's next match: for rows 2, 5 and 9 it names 2 and 5.
    const std::vector<Case> cases = {
        {{}, {}, ""},
        {{"a", "b", "c"}, {1, 2, 3}, ""},
        {{"a", "A"}, {1, 2}, ""},
        // rows 2, 5 and 9 alike
        {{"x", "a", "y", "z", "a", "w", "v", "u", "a"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "2 and 5"},
        // records 2 and 3 are grid rows 3 and 4 under a blank row 1
        {{"x", "a", "a"}, {2, 3, 4}, "3 and 4"},
        // the pair b-b closes first, but a-a opens first
        {{"a", "b", "b", "a"}, {1, 2, 3, 4}, "1 and 4"},
        {{"c", "a", "b", "b", "a", "c"}, {1, 2, 3, 4, 5, 6}, "1 and 6"},
    };
    for (const Case& c : cases) {
        std::vector<QString> keys;
        for (const char* k : c.keys)
            keys.push_back(QString::fromLatin1(k));
        // An empty message field means no duplicate, and then an empty QString is expected.
        const QString expected = *c.message ? QStringLiteral("Samples in rows ") + QString::fromLatin1(c.message) +
                                                  QStringLiteral(" appear to be duplicate (identical) samples.")
                                            : QString();
        EXPECT_EQ(DuplicateMessage(keys, c.gridRows), expected) << c.message;
    }
}

TEST(DuplicateMessage, FindsTheFirstPairAmongManyRows)
{
    std::vector<QString> keys;
    std::vector<int> rows;
    for (int i = 0; i < 5000; ++i) {
        keys.push_back(QStringLiteral("key%1").arg(i));
        rows.push_back(i + 1);
    }
    EXPECT_TRUE(DuplicateMessage(keys, rows).isEmpty());
    // Key 1000 recurs at indexes 1500 and 2000, and key 3000 at 4999. The earliest first record is
    // index 1000, paired with 1500, which gives grid rows 1001 and 1501.
    keys[4999] = keys[3000];
    keys[2000] = keys[1000];
    keys[1500] = keys[1000];
    EXPECT_EQ(DuplicateMessage(keys, rows),
              QStringLiteral("Samples in rows 1001 and 1501 appear to be duplicate (identical) samples."));
}

TEST(SelectFault, MakesTheFaultyCellCurrentAndSelectedAlone)
{
    Grid g;
    // A selection spanning several cells, which SelectFault must collapse.
    g.SetSelection({1, 1, 5, 6});
    SelectFault(g, RowFault{7, 4, QStringLiteral("m")});
    EXPECT_EQ(g.Row(), 7);
    EXPECT_EQ(g.Col(), 4);
    // Both corners of the selection are the faulty cell, row 7 and column 4.
    EXPECT_EQ(g.Selection(), (GridRange{7, 4, 7, 4}));
}

}  // namespace
}  // namespace strativa
