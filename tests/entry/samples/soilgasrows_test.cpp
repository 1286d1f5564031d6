#include "entry/samples/soilgasrows.h"

#include "runtime/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using SoilGasRows::Layout;

// A soil gas grid as the window opens it, empty.
struct GasGrid : GridText {
    GasGrid() { InitializeEntryGrid(*this, Layout(), 0, 600); }
    // Types texts into a row by grid column, from column 1 on.
    void Type(int row, const std::vector<const char*>& cells)
    {
        for (std::size_t c = 0; c < cells.size(); ++c)
            SetTextMatrix(row, static_cast<int>(c) + 1, QString::fromLatin1(cells[c]));
    }
};

// A complete row in grid order: sample ID, receptor(s), date, X, Y, Benzene, Toluene, ground
// surface, top of casing, top of screen, sample elevation, static water.
const std::vector<const char*> kRow = {"sg-1", "Bldg A", "3/5/2019", "100.50", "-20",   "1500",
                                       "<0.5", "850",    "851",      "830.5",  "845.5", "n"};

ValueTriple Triple(std::int16_t code, const char* text, float value)
{
    return {code, QString::fromLatin1(text), value};
}

TEST(SoilGasRows, LayoutShowsTheFieldsThroughTheColumnMap)
{
    EXPECT_EQ(Layout().columnMap, (std::vector<int>{0, 1, 3, 4, 5, 11, 6, 7, 12, 8, 10, 9, 2}));
    GasGrid g;
    ASSERT_EQ(g.Cols(), 13);
    struct Case {
        int col;
        const char* heading;
        int width;
        GridAlign align;
        bool formatted;
    };
    const std::vector<Case> cases = {
        {1, "\r\nVapor\r\nSample ID", 1200, GridAlign::Center, false},
        {2, "\r\nReceptor(s)\r\nEvaluated", 1200, GridAlign::Left, false},
        {3, "\r\nSample\r\nDate", 1200, GridAlign::Center, false},
        {4, "\r\n\r\nX (ft)", 800, GridAlign::Center, true},
        {6, "\r\nBenzene\r\n(ug/m3)", 1000, GridAlign::Center, true},
        {8, "Ground\r\nSurface\r\nElevation(ft)", 1000, GridAlign::Center, true},
        {9, "Top of\r\nCasing\r\nElevation (ft)", 1000, GridAlign::Center, true},
        {10, "Top of\r\nScreen\r\nElevation(ft)", 1000, GridAlign::Center, true},
        {11, "Soil Gas\r\nSample\r\nElevation(ft)", 1000, GridAlign::Center, true},
        {12, "Static\r\nGW Water\r\nElevation(ft)", 1000, GridAlign::Center, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.TextMatrix(0, c.col).toStdString(), c.heading) << "col " << c.col;
        EXPECT_EQ(g.ColWidth(c.col), c.width) << "col " << c.col;
        EXPECT_EQ(g.ColAlignment(c.col), c.align) << "col " << c.col;
        EXPECT_EQ(g.FixedAlignment(c.col), GridAlign::Center) << "col " << c.col;
        EXPECT_EQ(Layout().Formatted(c.col), c.formatted) << "col " << c.col;
    }
    // A double quote is typed into the two free texts only.
    EXPECT_FALSE(RefusesQuote(Layout(), 1));
    EXPECT_FALSE(RefusesQuote(Layout(), 2));
    EXPECT_TRUE(RefusesQuote(Layout(), 3));
    EXPECT_EQ(Layout().optionalFields, std::vector<int>{12});
}

// Every field lands in its place and the key joins what identifies the sample; blank rows
// count for nothing, Receptor(s) Evaluated may stay blank, and the texts of the stored
// sample read back to the same sample.
TEST(SoilGasRows, ReadsARowIntoASampleAndShowsItBack)
{
    GasGrid g;
    g.Type(3, kRow);
    g.Type(6, kRow);
    g.SetTextMatrix(6, 1, QStringLiteral("SG-2"));
    g.SetTextMatrix(6, 2, QStringLiteral("   "));
    g.SetTextMatrix(4, 0, QStringLiteral("4"));  // a Count number alone is no data
    const CheckedRows<SoilGasSample> checked = SoilGasRows::Check(g);
    ASSERT_FALSE(checked.fault) << checked.fault->message.toStdString();
    ASSERT_EQ(checked.records.size(), 2u);
    EXPECT_EQ(checked.gridRows, (std::vector<int>{3, 6}));

    SoilGasSample e;
    e.RecordNumber = 1;
    e.SampleID = QStringLiteral("sg-1");
    e.ReceptorsEvaluated = QStringLiteral("Bldg A");
    e.DateCode = 1;
    e.DateText = QStringLiteral("03/05/2019");
    e.SampleDate = DateToSerial(QDate(2019, 3, 5));
    e.X = Triple(1, "100.5", 100.5f);
    e.Y = Triple(1, "-20", -20);
    e.ConcCode[1] = 1;
    e.ConcText[1] = QStringLiteral("1,500");
    e.ConcValue[1] = 1500;
    e.ConcCode[2] = 2;
    e.ConcText[2] = QStringLiteral("<0.50");
    e.ConcValue[2] = 0.5f;
    e.GroundSurfaceElevation = Triple(1, "850.00", 850);
    e.TopOfCasingElevation = Triple(1, "851.00", 851);
    e.TopOfScreenElevation = Triple(1, "830.50", 830.5f);
    e.SampleElevation = Triple(1, "845.50", 845.5f);
    e.StaticWaterElevation = Triple(0, "N", -1);
    e.SampleKey = QStringLiteral("SG-103/05/2019100.5-20845.501,500<0.50");
    EXPECT_EQ(checked.records[0], e);
    EXPECT_EQ(checked.records[1].RecordNumber, 2);
    EXPECT_EQ(checked.records[1].ReceptorsEvaluated, QString());

    GasGrid shown;
    LoadEntryRow(shown, Layout(), 1, SoilGasRows::FieldTexts(e));
    EXPECT_EQ(
        (QStringList{shown.TextMatrix(1, 2), shown.TextMatrix(1, 8), shown.TextMatrix(1, 11), shown.TextMatrix(1, 12)}),
        (QStringList{"Bldg A", "850.00", "845.50", "N"}));
    const CheckedRows<SoilGasSample> again = SoilGasRows::Check(shown);
    ASSERT_EQ(again.records.size(), 1u);
    EXPECT_EQ(again.records[0], e);
}

TEST(SoilGasRows, ReportsTheFirstFaultInLogicalOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> typed;  // grid column, text
        int col;
        const char* message;
    };
    const char* const minimum = "Invalid value. Number must be greater than 1E-12, in row 7.";
    const char* const notNumber = "Invalid value (use N or number) in row  7.";
    const char* const location = "Invalid X or Y location (must be a valid number) in row 7.";
    const std::vector<Case> cases = {
        // static water (column 12) before ground surface (column 8)
        {{{8, "abc"}, {12, "0"}}, 12, minimum},
        // top of screen (column 10) before top of casing (column 9)
        {{{9, "abc"}, {10, "-3"}}, 10, minimum},
        // the sample elevation (column 11) before Benzene (column 6)
        {{{6, "abc"}, {11, "<5"}}, 11, notNumber},
        {{{6, "abc"}, {7, "abc"}}, 6, "Invalid Concentration (use N, <number, number) in row 7."},
        {{{7, "0"}}, 7, "Concentration less than 1E-06, Concentration must be >= 1E-06 in row 7."},
        // coordinates have no not-measured form; Y is looked at only once X passed
        {{{4, "N"}}, 4, location},
        {{{4, "abc"}, {5, "abc"}}, 4, location},
        {{{5, "n"}}, 5, location},
        {{{4, "1E39"}}, 4, location},
        {{{3, "12/31/1960"}}, 3, "Date evaluated as less than 1961, use 4 digits for year in row 7 "},
        {{{3, "13/45/2001"}, {4, "N"}}, 3, "Invalid Date format in row 7 "},
        // the missing value comes first, the leftmost blank cell reported
        {{{6, ""}, {3, " "}, {4, "N"}}, 3, " Missing value in row 7 "},
        {{{12, ""}}, 12, " Missing value in row 7 "},
        // a row holding only Receptor(s) Evaluated lacks its Vapor Sample ID
        {{{1, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}, {11, ""}, {12, ""}},
         1,
         " Missing value in row 7 "},
    };
    for (const Case& c : cases) {
        GasGrid g;
        g.Type(2, kRow);
        g.Type(7, kRow);
        g.Type(9, {"x"});  // a second faulty row is never reached
        for (auto [col, text] : c.typed)
            g.SetTextMatrix(7, col, QString::fromLatin1(text));
        const CheckedRows<SoilGasSample> checked = SoilGasRows::Check(g);
        ASSERT_TRUE(checked.fault) << c.message;
        EXPECT_EQ(checked.fault->row, 7) << c.message;
        EXPECT_EQ(checked.fault->col, c.col) << c.message;
        EXPECT_EQ(checked.fault->message.toStdString(), c.message);
    }
}

// No stored text holds a double quote: each becomes two apostrophes, case kept; the key holds
// the sample ID upper-cased and leaves the receptors out.
TEST(SoilGasRows, DoubleQuotesAreStoredAsTwoApostrophes)
{
    GasGrid g;
    g.Type(1, kRow);
    g.SetTextMatrix(1, 1, QStringLiteral(" sg\"1 "));
    g.SetTextMatrix(1, 2, QStringLiteral("\"house\" b"));
    const CheckedRows<SoilGasSample> checked = SoilGasRows::Check(g);
    ASSERT_EQ(checked.records.size(), 1u);
    const SoilGasSample& s = checked.records[0];
    EXPECT_EQ(s.SampleID, QStringLiteral("sg''1"));
    EXPECT_EQ(s.ReceptorsEvaluated, QStringLiteral("''house'' b"));
    EXPECT_EQ(s.SampleKey, QStringLiteral("SG''103/05/2019100.5-20845.501,500<0.50"));
}

}  // namespace
}  // namespace strativa
