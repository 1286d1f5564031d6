/*
 * Tests the soil-sample entry rows: the grid layout, checking a typed row into a SoilSample and
 * showing it back, the order in which faults are reported, which cells enter the duplicate key,
 * storing samples into the site, and the TEH/TPH value and default-text functions. The grid tests
 * build a SoilGrid, type rows with Type and run SoilRows::Check. Check yields either a fault with
 * row, column and message, or the records with their grid rows, which DuplicateMessage then uses.
 * Store and the value functions are exercised directly, without a grid.
 */
#include "entry/samples/soilrows.h"

#include "support/raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using SoilRows::Layout;

// A soil grid as the window opens it, empty.
struct SoilGrid : GridText {
    // Column 0 comes out 600 wide, as the layout test below expects.
    SoilGrid() { InitializeEntryGrid(*this, Layout(), 0, 600); }
    // Types texts into a row by grid column, from column 1 on.
    void Type(int row, const std::vector<const char*>& cells)
    {
        // Column 0 is the count column, so cells[0] lands in column 1 and kRow's 16 texts fill
        // columns 1 to 16.
        for (std::size_t c = 0; c < cells.size(); ++c)
            SetTextMatrix(row, static_cast<int>(c) + 1, QString::fromLatin1(cells[c]));
    }
};

// A complete row in grid order: ... TPH, use defaults, ground surface, soil sample elevation,
// static water.
const std::vector<const char*> kRow = {"MW-1", "10/12/2001", "100", "200.5", "5", "<0.5", "nd",    "1234.5",
                                       "10",   "20",         "N",   "100",   "y", "850",  "845.5", "840"};

// In these tests code 1 marks a plain number, 2 a "<" number and 0 an N, whose value is -999.
ValueTriple Triple(std::int16_t code, const char* text, float value)
{
    return {code, QString::fromLatin1(text), value};
}

TEST(SoilRows, LayoutPlacesTheElevationsOutOfLogicalOrder)
{
    SoilGrid g;
    // The count column plus the 16 fields of kRow.
    ASSERT_EQ(g.Cols(), 17);
    struct Case {
        int col;
        const char* heading;
        int width;
        bool formatted;
    };
    // The three elevations sit in columns 14 to 16, after TPH and the defaults flag. Headings
    // break their lines with CR LF.
    const std::vector<Case> cases = {
        {0, "\r\n\r\nCount", 600, false},
        {2, "\r\nSample\r\nDate", 1200, false},
        {3, "\r\n\r\nX (ft)", 800, true},
        {12, " \r\nTPH\r\n(mg/kg)", 1000, true},
        {13, "Use TPH/TEH\r\nDefaults\r\n(Y/N)", 1100, false},
        {14, "Ground\r\nSurface\r\nElevation (ft)", 1000, true},
        {15, "Soil\r\nSample\r\nElevation(ft)", 1000, true},
        {16, "Static\r\nGW Water\r\nElevation (ft)", 1000, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.TextMatrix(0, c.col).toStdString(), c.heading) << "col " << c.col;
        EXPECT_EQ(g.ColWidth(c.col), c.width) << "col " << c.col;
        EXPECT_EQ(Layout().Formatted(c.col), c.formatted) << "col " << c.col;
    }
    // The defaults flag's field number equals its grid column.
    EXPECT_EQ(Layout().useDefaultsField, 13);
}

// Every field lands in its place; the spare cells and the unused slots are as the store
// keeps them, and the key joins what identifies the sample. The texts of the stored sample
// read back to the same sample.
TEST(SoilRows, ReadsARowIntoASampleAndShowsItBack)
{
    SoilGrid g;
    g.Type(3, kRow);
    // Empty rows yield no record, so only row 3 produces one.
    const CheckedRows<SoilSample> checked = SoilRows::Check(g);
    // The fault message is printed only when the assertion fails, that is, only when a fault
    // exists.
    ASSERT_FALSE(checked.fault) << checked.fault->message.toStdString();
    ASSERT_EQ(checked.records.size(), 1u);

    SoilSample e;
    // RecordNumber counts records from 1, not grid rows, so the sample typed in row 3 is number 1.
    e.RecordNumber = 1;
    e.Label = QStringLiteral("MW-1");
    e.DateCode = 1;
    e.DateText = QStringLiteral("10/12/2001");
    e.SampleDate = 37176;
    e.X = Triple(1, "100", 100);
    e.Y = Triple(1, "200.5", 200.5f);
    // Grid columns 5 to 11 fill the 1-based concentration slots 1 to 7. "<0.5" is kept as code 2
    // with text "<0.50", "nd" reads as N, and "1234.5" is rewritten as "1,234.50".
    const std::vector<ValueTriple> conc = {
        Triple(1, "5", 5),   Triple(2, "<0.50", 0.5f), Triple(0, "N", -999), Triple(1, "1,234.50", 1234.5f),
        Triple(1, "10", 10), Triple(1, "20", 20),      Triple(0, "N", -999)};
    for (int c = 1; c <= 7; ++c) {
        e.ConcCode[c] = conc[c - 1].Code;
        e.ConcText[c] = conc[c - 1].Text;
        e.ConcValue[c] = conc[c - 1].Value;
    }
    e.TPH = Triple(1, "100", 100);
    // A lower-case "y" is stored as "Y" with code 1.
    e.UseDefaultsCode = 1;
    e.UseDefaultsText = QStringLiteral("Y");
    // Elevations are rewritten with two decimals, so "850" becomes "850.00".
    e.GroundSurfaceElevation = Triple(1, "850.00", 850);
    e.SoilSampleElevation = Triple(1, "845.50", 845.5f);
    e.StaticWaterElevation = Triple(1, "840.00", 840);
    e.Reserved1 = e.Reserved2 = Triple(0, "N", -999);
    // The key joins label, date, X, Y, the soil sample elevation "845.50" and the seven
    // concentration texts. TPH, the defaults flag, ground surface and static water are left out.
    e.SampleKey = QStringLiteral("MW-110/12/2001100200.5845.505<0.50N1,234.501020N");
    EXPECT_EQ(checked.records[0], e);

    SoilGrid shown;
    // Loading FieldTexts into row 5 and checking again must rebuild the identical sample, so the
    // stored texts survive a round trip through the grid.
    LoadEntryRow(shown, Layout(), 5, SoilRows::FieldTexts(e));
    EXPECT_EQ(shown.TextMatrix(5, 16), QStringLiteral("840.00"));
    const CheckedRows<SoilSample> again = SoilRows::Check(shown);
    ASSERT_EQ(again.records.size(), 1u);
    EXPECT_EQ(again.records[0], e);
}

// Each case starts from the valid kRow in row 7 and spoils some cells. The reported column shows
// the check order: static water before ground surface, ground surface before soil sample
// elevation, and column 11 before column 12. Some messages carry two spaces before the row number.
TEST(SoilRows, ReportsTheFirstFaultInLogicalOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> typed;  // grid column, text
        int col;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{{13, "x"}}, 13, "Invalid Use Defaults value (use Y, y , N or n) in row 7."},
        {{{12, "abc"}}, 12, "Invalid Concentration (use N, <number, number) in row 7."},
        {{{11, "0"}, {12, "abc"}}, 11, "Concentration less than 1E-06, Concentration must be >= 1E-06 in row 7."},
        // static water (column 16) comes before ground surface (column 14)
        {{{14, "abc"}, {16, "0"}}, 16, "Invalid value. Number must be greater than 1E-12, in row 7."},
        {{{14, "abc"}, {15, "0"}}, 14, "Invalid value (use N or number) in row  7."},
        {{{15, "<5"}}, 15, "Invalid value (use N or number) in row  7."},
    };
    for (const Case& c : cases) {
        SoilGrid g;
        g.Type(7, kRow);
        for (auto [col, text] : c.typed)
            g.SetTextMatrix(7, col, QString::fromLatin1(text));
        const CheckedRows<SoilSample> checked = SoilRows::Check(g);
        ASSERT_TRUE(checked.fault) << c.message;
        EXPECT_EQ(checked.fault->row, 7);
        EXPECT_EQ(checked.fault->col, c.col) << c.message;
        EXPECT_EQ(checked.fault->message.toStdString(), c.message);
    }
}

// Two rows that differ in one cell: the label's case, the static water and ground surface
// elevations, TPH and the defaults flag are no part of the key; the soil sample elevation
// and a concentration's written form are.
TEST(SoilRows, KeysMakeRowsDuplicatesOnlyWhereTheSampleIsTheSame)
{
    struct Case {
        int col;
        const char* text;
        bool duplicate;
    };
    // Changing a label's case, static water, ground surface, TPH, the defaults flag, or X from
    // "100" to "100.0" still leaves a duplicate. Changing the concentration text from "5" to "5.0"
    // does not, because a concentration's written form is part of the key.
    const std::vector<Case> cases = {
        {1, "mw-1", true},    {16, "1", true},          {14, "n", true},    {12, "5", true},
        {13, "N", true},      {3, "100.0", true},       {1, "MW-2", false}, {5, "5.0", false},
        {15, "845.4", false}, {2, "10/13/2001", false}, {11, "1", false},
    };
    for (const Case& c : cases) {
        SoilGrid g;
        g.Type(2, kRow);
        g.Type(4, kRow);
        g.SetTextMatrix(4, c.col, QString::fromLatin1(c.text));
        const CheckedRows<SoilSample> checked = SoilRows::Check(g);
        ASSERT_FALSE(checked.fault) << c.text;
        std::vector<QString> keys;
        for (const SoilSample& s : checked.records)
            keys.push_back(s.SampleKey);
        // gridRows lets the message name grid rows 2 and 4 rather than record positions 1 and 2.
        EXPECT_EQ(DuplicateMessage(keys, checked.gridRows),
                  c.duplicate ? QStringLiteral("Samples in rows 2 and 4 appear to be duplicate (identical) samples.")
                              : QString())
            << "col " << c.col << " " << c.text;
    }
}

TEST(SoilRows, StoreReplacesTheWholeList)
{
    SiteData site;
    site.SoilSamples.Redim(3);
    for (int i = 1; i <= 3; ++i)
        site.SoilSamples[i].Label = QStringLiteral("old %1").arg(i);
    site.NumSoilSamples = 3;
    site.NumGWSamples = 4;

    std::vector<SoilSample> samples(2);
    samples[0].Label = QStringLiteral("A");
    samples[0].RecordNumber = 7;
    samples[1].Label = QStringLiteral("B");
    // Store renumbers RecordNumber from 1 in list order, so the 7 becomes 1. Slot 0 holds a
    // default sample, and the groundwater count is left alone.
    SoilRows::Store(site, samples);

    EXPECT_EQ(site.NumSoilSamples, 2);
    ASSERT_EQ(site.SoilSamples.UBound(), 2);
    EXPECT_EQ(site.SoilSamples[0], SoilSample());
    EXPECT_EQ(site.SoilSamples[1].Label, QStringLiteral("A"));
    EXPECT_EQ(site.SoilSamples[1].RecordNumber, 1);
    EXPECT_EQ(site.SoilSamples[2].Label, QStringLiteral("B"));
    EXPECT_EQ(site.SoilSamples[2].RecordNumber, 2);
    EXPECT_EQ(site.NumGWSamples, 4);

    // More samples than a list can count: error 6, and the stored list stays as it was.
    const VbArray<SoilSample> before = site.SoilSamples;
    // 32768 is one more than a 16-bit count can hold. The overflow is raised before the count or
    // the list changes.
    EXPECT_EQ(test::RaisedNumber([&] { SoilRows::Store(site, std::vector<SoilSample>(32768)); }), err::Overflow);
    EXPECT_EQ(site.NumSoilSamples, 2);
    EXPECT_EQ(site.SoilSamples, before);

    // An empty list stores a zero count with upper bound 0.
    SoilRows::Store(site, {});
    EXPECT_EQ(site.NumSoilSamples, 0);
    EXPECT_EQ(site.SoilSamples.UBound(), 0);
}

TEST(SoilRows, TEHTPHValuesCountNAndRefuseWhatIsNoPositiveNumber)
{
    struct Case {
        const char *tehD, *tehWO, *tph;
        std::optional<std::array<float, 4>> values;
    };
    using V = std::array<float, 4>;
    // Element 0 counts the N entries ("nd" counts as one), each N gives -1, and "<20" gives 20.
    // 0.0002 is accepted while 0.0001 is refused. An empty text, a bare "<", text and "1E39" are
    // refused as well.
    const std::vector<Case> cases = {
        {"N", "N", "<20", V{2, -1, -1, 20}},
        {"n", "nd", "N", V{3, -1, -1, -1}},
        {"1,500", "<2.5", "n", V{1, 1500, 2.5f, -1}},
        {"N", "N", "0.0002", V{2, -1, -1, 0.0002f}},
        {"N", "N", "0.0001", std::nullopt},
        {"N", "N", "0.00005", std::nullopt},
        {"N", "N", "-5", std::nullopt},
        {"", "N", "N", std::nullopt},
        {"N", "<", "N", std::nullopt},
        {"N", "abc", "N", std::nullopt},
        {"1E39", "N", "N", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoilRows::GetTEHTPHValues(QString::fromLatin1(c.tehD), QString::fromLatin1(c.tehWO),
                                            QString::fromLatin1(c.tph)),
                  c.values)
            << c.tehD << " " << c.tehWO << " " << c.tph;
}

TEST(SoilRows, DefaultTextsTakeTheLargestProductInSingle)
{
    struct Case {
        std::array<float, 4> values;
        std::array<const char*, 4> texts;
    };
    // The texts scale with the largest of the three products. TPH 100 gives 1, 7, 2, 8, and TPH
    // 1000 gives ten times that. TEH-D 500 gives half of what 1000 gives. With TEH-WO at 2000 the
    // texts double the 1000 case. Three N entries give all zeros.
    const std::vector<Case> cases = {
        {{2, -1, -1, 100}, {"1", "7", "2", "8"}},
        {{2, 1000, -1, -1}, {"0.04", "0.5", "0.3", "3"}},
        {{2, 500, -1, -1}, {"0.02", "0.25", "0.15", "1.5"}},
        {{2, -1, -1, 20}, {"0.2", "1.4", "0.4", "1.6"}},
        {{0, 1000, 2000, 1}, {"0.08", "1", "0.6", "6"}},
        {{0, 1, 1, 1000}, {"10", "70", "20", "80"}},
        {{3, -1, -1, -1}, {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        const std::array<QString, 4> texts = SoilRows::DefaultTexts(c.values);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(texts[i].toStdString(), c.texts[i]) << c.values[1] << " " << c.values[2] << " " << c.values[3];
    }
}

}  // namespace
}  // namespace strativa
