/*
 * Tests the groundwater row reader GWRows on a grid built by InitializeEntryGrid with the same
 * Layout: column headings and widths, turning a typed row into a GWSample, the free-product
 * letter, which fault is reported first, how SampleKey decides duplicates, Store replacing a list,
 * and the free-product defaults. Each test builds a fresh GWGrid, types kRow or changes single
 * cells of it, calls GWRows::Check and reads the CheckedRows it returns (records, fault,
 * gridRows). The round trip passes FieldTexts of a sample through LoadEntryRow and Check again, so
 * display texts must parse back to the same sample.
 */
#include "entry/samples/gwrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using GWRows::Layout;

// A groundwater grid as the window opens it, empty.
struct GWGrid : GridText {
    // Passes the same Layout the tests query, so the grid's headings and column count agree with
    // Layout().Formatted and useDefaultsField.
    GWGrid() { InitializeEntryGrid(*this, Layout(), 0, 600); }
    // Types texts into a row by grid column, from column 1 on.
    void Type(int row, const std::vector<const char*>& cells)
    {
        // Cell c of the vector goes to grid column c + 1, so column 0 is never written; a shorter
        // vector leaves the later columns as they were.
        for (std::size_t c = 0; c < cells.size(); ++c)
            SetTextMatrix(row, static_cast<int>(c) + 1, QString::fromLatin1(cells[c]));
    }
};

// A complete row in grid order: ... free product, use defaults, ground surface, top of
// casing, top of screen, static water, hydraulic conductivity, TDS.
const std::vector<const char*> kRow = {"MW-1", "10/12/2001", "100", "200", "5",   "<0.5",  "nd",  "1234.5", "10", "20",
                                       "N",    "gas",        "y",   "850", "851", "830.5", "840", "2.5",    "<10"};

// Shorthand for an expected triple in the order code, display text, value; in these tests code 0
// goes with N and -999, 1 with a plain number and 2 with a "<" form.
ValueTriple Triple(std::int16_t code, const char* text, float value)
{
    return {code, QString::fromLatin1(text), value};
}

// Grid columns 14 to 17 hold ground surface, top of casing, top of screen and static water, which
// is not the order Check uses for faults; this pins heading, width and formatted flag for columns
// 11 to 19.
TEST(GWRows, LayoutPlacesTheElevationsOutOfLogicalOrder)
{
    GWGrid g;
    // Twenty columns: column 0 plus one column for each of the 19 fields in kRow.
    ASSERT_EQ(g.Cols(), 20);
    struct Case {
        int col;
        const char* heading;
        int width;
        bool formatted;
    };
    // Only the free product and use-defaults columns are unformatted, since their texts are
    // letters; every numeric column here is formatted.
    const std::vector<Case> cases = {
        {11, "\r\nNaph.\r\n(ug/L)", 1000, true},
        {12, "Free\r\nProduct\r\n(G/D/W/U/N)", 1200, false},
        {13, "Use FP\r\nDefaults\r\n(Y/N)", 1000, false},
        {14, "Ground\r\nSurface\r\nElevation (ft)", 1000, true},
        {15, "Top of\r\nCasing\r\nElevation (ft)", 1000, true},
        {16, "Top of\r\nScreen\r\nElevation (ft)", 1000, true},
        {17, "Static\r\nGW Water\r\nElevation (ft)", 1000, true},
        {18, "Hydraulic\r\nConductivity\r\n(m/day)", 1000, true},
        {19, "\r\nTDS\r\n(mg/L)", 1000, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.TextMatrix(0, c.col).toStdString(), c.heading) << "col " << c.col;
        EXPECT_EQ(g.ColWidth(c.col), c.width) << "col " << c.col;
        // Formatted is asked of Layout() itself, not of the grid, so this checks the layout table
        // directly.
        EXPECT_EQ(Layout().Formatted(c.col), c.formatted) << "col " << c.col;
    }
    // useDefaultsField is a grid column number, the same 13 the window tests call kUseDefaults.
    EXPECT_EQ(Layout().useDefaultsField, 13);
}

// Every field lands in its place, the unused slots stay empty, and the texts of the stored
// sample read back to the same sample.
TEST(GWRows, ReadsARowIntoASampleAndShowsItBack)
{
    GWGrid g;
    // Typed into grid row 2, yet the record below has RecordNumber 1: records are counted, not
    // numbered by grid row.
    g.Type(2, kRow);
    const CheckedRows<GWSample> checked = GWRows::Check(g);
    // The streamed message is built only when the assertion fails, which is exactly when fault
    // holds a value.
    ASSERT_FALSE(checked.fault) << checked.fault->message.toStdString();
    ASSERT_EQ(checked.records.size(), 1u);

    GWSample e;
    e.RecordNumber = 1;
    e.Label = QStringLiteral("MW-1");
    e.DateCode = 1;
    e.DateText = QStringLiteral("10/12/2001");
    e.SampleDate = 37176;
    // Coordinates keep their typed texts "100" and "200", unlike the chemicals below.
    e.X = Triple(1, "100", 100);
    e.Y = Triple(1, "200", 200);
    // Chemical columns 5 to 11 in order: "5" stays, "<0.5" becomes code 2 with "<0.50" and value
    // 0.5, "nd" becomes N, "1234.5" gains a comma and two decimals, and kRow's column 11 "N" ends
    // the list.
    const std::vector<ValueTriple> conc = {
        Triple(1, "5", 5),   Triple(2, "<0.50", 0.5f), Triple(0, "N", -999), Triple(1, "1,234.50", 1234.5f),
        Triple(1, "10", 10), Triple(1, "20", 20),      Triple(0, "N", -999)};
    // The Conc arrays are indexed from 1, so slot c holds grid column c + 4.
    for (int c = 1; c <= 7; ++c) {
        e.ConcCode[c] = conc[c - 1].Code;
        e.ConcText[c] = conc[c - 1].Text;
        e.ConcValue[c] = conc[c - 1].Value;
    }
    // Typed "gas" is stored as code 1 with the letter G, and "y" as code 1 with Y.
    e.FreeProductCode = 1;
    e.FreeProductText = QStringLiteral("G");
    e.UseFPDefaultsCode = 1;
    e.UseFPDefaultsText = QStringLiteral("Y");
    // Elevations and conductivity gain two decimals ("850" becomes "850.00"), while TDS "<10"
    // keeps its text with code 2 and value 10.
    e.GroundSurfaceElevation = Triple(1, "850.00", 850);
    e.TopOfCasingElevation = Triple(1, "851.00", 851);
    e.TopOfScreenElevation = Triple(1, "830.50", 830.5f);
    e.StaticWaterElevation = Triple(1, "840.00", 840);
    e.HydraulicConductivity = Triple(1, "2.50", 2.5f);
    e.TDS = Triple(2, "<10", 10);
    // Read off the key: "MW-1", "10/12/2001", "100", "200" and the seven chemical texts run
    // together; free product, use defaults, elevations, conductivity and TDS are not in it.
    e.SampleKey = QStringLiteral("MW-110/12/20011002005<0.50N1,234.501020N");
    EXPECT_EQ(checked.records[0], e);

    GWGrid shown;
    // FieldTexts gives the display texts and LoadEntryRow places them by Layout, so static water
    // lands in column 17 and top of casing in 15.
    LoadEntryRow(shown, Layout(), 5, GWRows::FieldTexts(e));
    EXPECT_EQ(shown.TextMatrix(5, 17), QStringLiteral("840.00"));
    EXPECT_EQ(shown.TextMatrix(5, 15), QStringLiteral("851.00"));
    // Parsing the shown texts must give the same sample, key included, so display forms such as
    // "1,234.50" and "<0.50" read back unchanged.
    const CheckedRows<GWSample> again = GWRows::Check(shown);
    ASSERT_EQ(again.records.size(), 1u);
    EXPECT_EQ(again.records[0], e);
}

TEST(GWRows, ReadsTheFreeProductLetter)
{
    // Only the first letter counts, in either case: "Waste oil" reads as W and "none" as N, with
    // codes 1 to 5 in the order G, D, W, U, N.
    const std::vector<std::tuple<const char*, int, const char*>> cases = {
        {"gas", 1, "G"}, {"d", 2, "D"}, {"Waste oil", 3, "W"}, {"u", 4, "U"}, {"none", 5, "N"},
    };
    for (auto [typed, code, text] : cases) {
        GWGrid g;
        g.Type(1, kRow);
        // Column 12 is free product; kRow's "gas" is overwritten.
        g.SetTextMatrix(1, 12, QString::fromLatin1(typed));
        const CheckedRows<GWSample> checked = GWRows::Check(g);
        ASSERT_EQ(checked.records.size(), 1u) << typed;
        EXPECT_EQ(checked.records[0].FreeProductCode, code) << typed;
        EXPECT_EQ(checked.records[0].FreeProductText.toStdString(), text);
    }
}

// Check walks the fields in logical order rather than grid order and stops at the first fault,
// returning its grid row, grid column and message.
TEST(GWRows, ReportsTheFirstFaultInLogicalOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> typed;  // grid column, text
        int col;
        const char* message;
    };
    // Paired faults show the order: static water before ground surface, top of screen before top
    // of casing, top of casing before conductivity. Zero fails the 1E-12 floor, and conductivity
    // refuses "<10" though TDS takes it; the value-or-N message has two spaces before the row
    // number.
    const std::vector<Case> cases = {
        {{{12, "x"}}, 12, "Invalid Free Product Entry (Use G, g , D, d, W, w, U, u, N or n) in row 7."},
        {{{13, "x"}}, 13, "Invalid Use Defaults value (use Y, y , N or n) in row 7."},
        {{{12, "x"}, {13, "x"}}, 12, "Invalid Free Product Entry (Use G, g , D, d, W, w, U, u, N or n) in row 7."},
        // static water (column 17) before ground surface (column 14)
        {{{14, "abc"}, {17, "0"}}, 17, "Invalid value. Number must be greater than 1E-12, in row 7."},
        // top of screen (column 16) before top of casing (column 15)
        {{{15, "abc"}, {16, "0"}}, 16, "Invalid value. Number must be greater than 1E-12, in row 7."},
        {{{15, "abc"}, {18, "0"}}, 15, "Invalid value (use N or number) in row  7."},
        {{{18, "<10"}}, 18, "Invalid value (use N or number) in row  7."},
        {{{19, "abc"}}, 19, "Invalid Concentration (use N, <number, number) in row 7."},
    };
    for (const Case& c : cases) {
        GWGrid g;
        g.Type(7, kRow);
        for (auto [col, text] : c.typed)
            g.SetTextMatrix(7, col, QString::fromLatin1(text));
        const CheckedRows<GWSample> checked = GWRows::Check(g);
        ASSERT_TRUE(checked.fault) << c.message;
        // fault->row is the grid row, 7 here, not a count of samples.
        EXPECT_EQ(checked.fault->row, 7);
        EXPECT_EQ(checked.fault->col, c.col) << c.message;
        EXPECT_EQ(checked.fault->message.toStdString(), c.message);
    }
}

// Two rows that differ in one cell: only the label (whatever its case), the date, the
// location's value and the chemicals' written forms tell samples apart.
TEST(GWRows, KeysMakeRowsDuplicatesOnlyWhereTheSampleIsTheSame)
{
    struct Case {
        int col;
        const char* text;
        bool duplicate;
    };
    // Duplicates where the key matches: label case is ignored, columns 12 to 19 are outside the
    // key, and X "100.0" matches "100". X 101, Y "1E2", benzene "5.0", column 11 "1" or a new date
    // all make the rows differ.
    const std::vector<Case> cases = {
        {1, "mw-1", true}, {12, "d", true},  {13, "N", true},          {14, "1", true},   {17, "1", true},
        {18, "n", true},   {19, "5", true},  {3, "100.0", true},       {3, "101", false}, {4, "1E2", false},
        {5, "5.0", false}, {11, "1", false}, {2, "10/13/2001", false},
    };
    for (const Case& c : cases) {
        GWGrid g;
        g.Type(2, kRow);
        g.Type(4, kRow);
        // Only row 4 changes; row 2 keeps kRow.
        g.SetTextMatrix(4, c.col, QString::fromLatin1(c.text));
        const CheckedRows<GWSample> checked = GWRows::Check(g);
        ASSERT_FALSE(checked.fault) << c.text;
        std::vector<QString> keys;
        for (const GWSample& s : checked.records)
            keys.push_back(s.SampleKey);
        // DuplicateMessage pairs keys with gridRows, so the message names grid rows 2 and 4;
        // without a duplicate it returns an empty string.
        EXPECT_EQ(DuplicateMessage(keys, checked.gridRows),
                  c.duplicate ? QStringLiteral("Samples in rows 2 and 4 appear to be duplicate (identical) samples.")
                              : QString())
            << "col " << c.col << " " << c.text;
    }
}

// Store writes into whatever list and count it is given, here WSSSamples, and leaves GWSamples and
// its count alone.
TEST(GWRows, StoreReplacesTheGivenList)
{
    SiteData site;
    site.GWSamples.Redim(2);
    site.NumGWSamples = 2;
    site.WSSSamples.Redim(5);
    for (int i = 1; i <= 5; ++i)
        site.WSSSamples[i].Label = QStringLiteral("old %1").arg(i);
    site.NumWSSSamples = 5;

    std::vector<GWSample> samples(3);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].Label = QStringLiteral("new %1").arg(i + 1);
        // RecordNumber 9 on every input shows that Store renumbers from 1.
        samples[i].RecordNumber = 9;
    }
    GWRows::Store(site.WSSSamples, site.NumWSSSamples, samples);

    EXPECT_EQ(site.NumWSSSamples, 3);
    // The list shrinks from 5 to 3 entries; UBound 3 means slots 0 to 3 with records in 1 to 3.
    ASSERT_EQ(site.WSSSamples.UBound(), 3);
    // Slot 0 is reset to a default sample rather than keeping an old one.
    EXPECT_EQ(site.WSSSamples[0], GWSample());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(site.WSSSamples[i].Label, QStringLiteral("new %1").arg(i));
        EXPECT_EQ(site.WSSSamples[i].RecordNumber, i);
    }
    EXPECT_EQ(site.NumGWSamples, 2);
    EXPECT_EQ(site.GWSamples.UBound(), 2);
}

TEST(GWRows, FreeProductDefaultsByType)
{
    // Gasoline (G, g and U) fills the first four chemicals and leaves three empty; diesel (D and
    // w) fills all seven; N, an unknown letter and a blank give no defaults.
    const std::array<const char*, 7> gasoline = {"17,500", "37,450", "3,040", "15,840", "", "", ""};
    const std::array<const char*, 7> diesel = {"370", "640", "140", "580", "130,000", "130,000", "260"};
    const std::vector<std::pair<char, const std::array<const char*, 7>*>> cases = {
        {'G', &gasoline}, {'g', &gasoline}, {'U', &gasoline}, {'D', &diesel},
        {'w', &diesel},   {'N', nullptr},   {'X', nullptr},   {' ', nullptr},
    };
    for (auto [type, expected] : cases) {
        const auto texts = GWRows::FreeProductDefaults(QLatin1Char(type));
        // A null expected pointer means FreeProductDefaults must return nullopt.
        ASSERT_EQ(texts.has_value(), expected != nullptr) << type;
        if (!texts) continue;
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ((*texts)[i].toStdString(), (*expected)[i]) << type << " " << i;
    }
}

}  // namespace
}  // namespace strativa
