// The receptor grids on the grid model alone: every kind's layout, its row check with the
// exact messages in the order the fields are tested, the records the rows become (keys
// included), the texts a stored receptor shows, and the lists stored together.

#include "entry/receptors/receptorrows.h"
#include "model/constants.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace strativa {

// Lets gtest show a RowFault in a failure message as its row, column and quoted message.
[[maybe_unused]] static void PrintTo(const RowFault& f, std::ostream* os)
{
    *os << "row " << f.row << " col " << f.col << " \"" << f.message.toStdString() << "\"";
}

// Prints every field an expectation compares: key, label, description, the two within flags, the
// receptor flag and both ends.
[[maybe_unused]] static void PrintTo(const ReceptorRecord& r, std::ostream* os)
{
    *os << "{" << r.Key.toStdString() << " | " << r.ShortLabel.toStdString() << " | " << r.Description.toStdString()
        << " | within " << r.NotWithin << "/" << r.Within1000Ft << " receptor " << r.NotReceptor << " | " << r.X1
        << ", " << r.Y1 << ", " << r.X2 << ", " << r.Y2 << "}";
}

// The vapour record prints its three depths where the other records print their answer flags.
[[maybe_unused]] static void PrintTo(const VESReceptorRecord& r, std::ostream* os)
{
    *os << "{" << r.Key.toStdString() << " | " << r.ShortLabel.toStdString() << " | " << r.Description.toStdString()
        << " | depths " << r.DepthToGW << ", " << r.DepthToFoundation << ", " << r.VolumeToArea << " | " << r.X1 << ", "
        << r.Y1 << ", " << r.X2 << ", " << r.Y2 << "}";
}

// A surface water record carries only the receptor flag, with no within flags.
[[maybe_unused]] static void PrintTo(const SWBReceptorRecord& r, std::ostream* os)
{
    *os << "{" << r.Key.toStdString() << " | " << r.ShortLabel.toStdString() << " | " << r.Description.toStdString()
        << " | receptor " << r.NotReceptor << " | " << r.X1 << ", " << r.Y1 << ", " << r.X2 << ", " << r.Y2 << "}";
}

namespace {

using namespace ReceptorRows;

// The grids of the receptor windows, by what their rows hold.
enum class Kind { Wells, PublicWells, Potential, Actual, Lines, SurfaceWater };

// Gives each kind a readable name for SCOPED_TRACE; the empty string after the switch covers a
// value outside the enum.
const char* NameOf(Kind k)
{
    switch (k) {
        case Kind::Wells:
            return "wells";
        case Kind::PublicWells:
            return "public water supply wells";
        case Kind::Potential:
            return "potential vapour";
        case Kind::Actual:
            return "actual vapour";
        case Kind::Lines:
            return "plastic water lines";
        case Kind::SurfaceWater:
            return "surface water";
    }
    return "";
}

// The two well kinds share one layout function that takes a WellKind. The vapour layout takes true
// for the actual classes (nine data columns) and false for the potential ones (seven). The last
// return is there because a reference must be returned even for a value outside the enum.
const EntryLayout& LayoutOf(Kind k)
{
    switch (k) {
        case Kind::Wells:
            return WellLayout(WellKind::Drinking);
        case Kind::PublicWells:
            return WellLayout(WellKind::PublicSupply);
        case Kind::Potential:
            return VapourLayout(false);
        case Kind::Actual:
            return VapourLayout(true);
        case Kind::Lines:
            return LineLayout();
        case Kind::SurfaceWater:
            return SurfaceWaterLayout();
    }
    return LineLayout();
}

// A grid of the kind as its window opens it, empty, with texts typed from column 1 on.
struct Grid : GridText {
    // Builds the grid through the same initializer the windows use, so row counts, headings and
    // widths are the real ones. With stored rows the grid opens that many rows longer.
    explicit Grid(Kind kind, int stored = 0) : kind(kind) { InitializeEntryGrid(*this, LayoutOf(kind), stored, 480); }
    // Cells start at column 1 because column 0 is the fixed column that holds the row numbers.
    void Type(int row, const std::vector<QString>& cells)
    {
        for (std::size_t c = 0; c < cells.size(); ++c)
            SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
    }
    // Each vapour check takes a class number: 1 is a potential class and 5 an actual one. That
    // matches IsActual in the vapour test, where classes 5 to 8 keep their typed depths.
    std::optional<RowFault> Fault() const
    {
        switch (kind) {
            case Kind::Wells:
                return CheckWells(*this, WellKind::Drinking).fault;
            case Kind::PublicWells:
                return CheckWells(*this, WellKind::PublicSupply).fault;
            case Kind::Potential:
                return CheckVapour(*this, 1).fault;
            case Kind::Actual:
                return CheckVapour(*this, 5).fault;
            case Kind::Lines:
                return CheckLines(*this).fault;
            case Kind::SurfaceWater:
                return CheckSurfaceWater(*this).fault;
        }
        return std::nullopt;
    }
    Kind kind;
};

// A complete, valid row of each kind, from column 1 on.
std::vector<QString> ValidRow(Kind k)
{
    switch (k) {
        case Kind::Wells:
            return {"DWA", "well", "Y", "150", "275.5"};
        case Kind::PublicWells:
            return {"PW", "well", "Y", "Y", "150", "275.5"};
        case Kind::Potential:
            return {"MH-1", "manhole", "100", "250.5", "120", "250.5", "12"};
        case Kind::Actual:
            return {"MH-1", "manhole", "100", "250.5", "120", "250.5", "12", "3", "4"};
        case Kind::Lines:
            return {"L-1", "line", "Y", "0", "0", "10", "10"};
        case Kind::SurfaceWater:
            return {"Creek", "creek", "y", "100", "200.5", "300", "400"};
    }
    return {};
}

// Column 0 is included, so each expected heading string starts with the fixed column's heading.
// The "\r\n" inside a heading splits it over two lines.
QString Headings(const GridText& g)
{
    QStringList h;
    for (int c = 0; c < g.Cols(); ++c)
        h << g.TextMatrix(0, c);
    return h.join(QLatin1Char('|'));
}

// The widths also start at column 0, the fixed count column.
std::vector<int> Widths(const GridText& g)
{
    std::vector<int> w;
    for (int c = 0; c < g.Cols(); ++c)
        w.push_back(g.ColWidth(c));
    return w;
}

TEST(ReceptorRows, LayoutsGiveEachKindItsColumnsRowsAndKeys)
{
    struct Case {
        Kind kind;
        QString headings;
        std::vector<int> widths;
        std::vector<int> numberCols;
        int extraRows;
        EntryAdvance advance;
        std::vector<int> quoteRefusedCols;  // typing straight into the cell
    };
    const Case cases[] = {
        {Kind::Wells,
         " \r\nCount| \r\nShort Label| \r\nDescription|Within 1,000 ft?\r\n(Y/N)| \r\nX (ft)| \r\nY (ft)",
         {600, 1500, 2500, 1500, 1500, 1500},
         {4, 5},
         16,
         EntryAdvance::RightWraps,
         {1, 2, 3, 4, 5}},
        {Kind::PublicWells,
         " \r\nCount| \r\nShort Label| \r\nDescription|Within 1 mile?\r\n(Y/N)|Within 1,000 ft?\r\n(Y/N)| \r\nX (ft)| "
         "\r\nY (ft)",
         {600, 1500, 2500, 1500, 1500, 1500, 1500},
         {5, 6},
         16,
         EntryAdvance::RightWraps,
         {1, 2, 3, 4, 5, 6}},
        {Kind::Potential,
         "Count|Short Label|Description|X1(ft)|Y1(ft)|X2(ft)|Y2(ft)|Depth to GW(ft)",
         {800, 1500, 3000, 1500, 1500, 1500, 1500, 1500},
         {3, 4, 5, 6, 7},
         16,
         EntryAdvance::EnterWraps,
         {3, 4, 5, 6, 7}},
        {Kind::Actual,
         "Count|Short Label|Description|X1(ft)|Y1(ft)|X2(ft)|Y2(ft)|Depth to GW(ft)|Depth to Found.(ft)|Volume to "
         "Area(ft)",
         {800, 1500, 3000, 1500, 1500, 1500, 1500, 1500, 1500, 1500},
         {3, 4, 5, 6, 7, 8, 9},
         16,
         EntryAdvance::EnterWraps,
         {3, 4, 5, 6, 7, 8, 9}},
        {Kind::Lines,
         " \r\nCount| \r\nShort Label| \r\nDescription|Receptor?\r\nY/N| \r\nX1(ft)| \r\nY1(ft)| \r\nX2(ft)| "
         "\r\nY2(ft)",
         {800, 1500, 3000, 850, 1500, 1500, 1500, 1500},
         {4, 5, 6, 7},
         16,
         EntryAdvance::EnterWraps,
         {3, 4, 5, 6, 7}},
        {Kind::SurfaceWater,
         " \r\nCount| \r\nShort Label| \r\nDescription|Receptor?\r\nY/N| \r\nX1(ft)| \r\nY1(ft)| \r\nX2(ft)| "
         "\r\nY2(ft)",
         {800, 1500, 2500, 850, 1300, 1300, 1300, 1300},
         {4, 5, 6, 7},
         20,
         EntryAdvance::EnterWraps,
         {3, 4, 5, 6, 7}},
    };
    // Each layout is checked on a grid built from it and on the layout's own fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        const EntryLayout& layout = LayoutOf(c.kind);
        // Opening with 0 and with 3 stored rows shows the grid grows by exactly the stored count
        // on top of the kind's extra rows: 16, or 20 for surface water.
        for (int stored : {0, 3}) {
            const Grid g(c.kind, stored);
            EXPECT_EQ(g.Rows(), stored + c.extraRows);
            // One fixed row holds the headings and one fixed column holds the row numbers.
            EXPECT_EQ((std::pair{g.FixedRows(), g.FixedCols()}), (std::pair{1, 1}));
            // The last row's number equals its index, so the numbering runs from 1 to Rows() - 1.
            EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), QString::number(g.Rows() - 1));
        }
        const Grid g(c.kind);
        EXPECT_EQ(Headings(g), c.headings);
        EXPECT_EQ(Widths(g), c.widths);
        EXPECT_EQ(layout.numberCols, c.numberCols);
        // Every heading cell is centred; data alignment is checked from column 1 on, leaving the
        // count column out.
        for (int col = 0; col < g.Cols(); ++col) {
            EXPECT_EQ(g.FixedAlignment(col), GridAlign::Center) << "col " << col;
            if (col > 0) {
                EXPECT_EQ(g.ColAlignment(col), GridAlign::Center) << "col " << col;
            }
        }
        EXPECT_EQ(layout.advance, c.advance);
        EXPECT_EQ(layout.minRows, 16);
        // Collects the columns where a typed double quote is refused. Wells refuse one in every
        // column, label and description included. Lines and surface water refuse it in the Y/N
        // column 3 as well as in their number columns.
        std::vector<int> refused;
        for (int col = 1; col < g.Cols(); ++col)
            if (RefusesQuote(layout, col)) refused.push_back(col);
        EXPECT_EQ(refused, c.quoteRefusedCols);
        EXPECT_TRUE(layout.editBoxTakesQuotes);
        // However long a stored list, a grid opens with at most 32,767 data rows.
        EXPECT_EQ(OpeningRows(layout, 32767 - 10), GridText::MaxRows);
    }
}

// One faulty row 3 below a valid row 1 and an empty row 2: the first fault in the order the
// fields are tested, with its cell and exact message.
TEST(ReceptorRows, ChecksEveryKindInFieldOrderWithItsMessages)
{
    // The messages are compared exactly, leading and trailing blanks included. Only the PWSW
    // message names no row.
    const QString missing = QStringLiteral(" Missing value in row 3 ");
    const QString location = QStringLiteral(" Invalid X or Y location (not a valid number) in row 3 ");
    const QString within = QStringLiteral("Within column must have y or Y or n or N in row 3.");
    const QString pwsw = QStringLiteral("If a PWSW receptor is within 1,000 feet, then it is also within 1 mile.");
    const QString receptor = QStringLiteral(" Receptor? column must be Y or y or N or n in row 3 ");
    struct Case {
        const char* name;
        Kind kind;
        std::vector<QString> cells;
        int col;  // 0: the row passes
        QString message;
    };
    // Each case shows which field is tested first. For wells "12a" in X wins over a bad Y, and a
    // bad X wins over a bad Within. A missing value wins over a bad number. For lines, bad
    // locations are reported before a bad Receptor? answer.
    const Case cases[] = {
        {"label alone", Kind::Wells, {"DWA"}, 2, missing},
        {"all but the label", Kind::Wells, {"", "well", "Y", "150", "275.5"}, 1, missing},
        {"a description of blanks", Kind::Wells, {"DWA", "   ", "Y", "150", "275.5"}, 2, missing},
        {"missing before a bad number", Kind::Wells, {"DWA", "", "Y", "x", "275.5"}, 2, missing},
        {"X of 12a and a bad Y", Kind::Wells, {"DWA", "well", "Y", "12a", "y?"}, 4, location},
        {"bad Y", Kind::Wells, {"DWA", "well", "Y", "150", "1.2.3"}, 5, location},
        {"Within as a word", Kind::Wells, {"DWA", "well", "Yes", "150", "275.5"}, 3, within},
        {"numbers before Within", Kind::Wells, {"DWA", "well", "No", "abc", "275.5"}, 4, location},
        {"X beyond the single range", Kind::Wells, {"DWA", "well", "Y", "1E39", "275.5"}, 4, location},
        {"blanks around the answers", Kind::Wells, {" DWA ", "well", " n ", " 150 ", "2.755E2"}, 0, {}},
        {"1,000 ft without 1 mile", Kind::PublicWells, {"PW", "w", "n", "Y", "1", "2"}, 4, pwsw},
        {"1,000 ft without 1 mile, other case", Kind::PublicWells, {"PW", "w", "N", "y", "1", "2"}, 4, pwsw},
        {"a bad 1,000 ft answer", Kind::PublicWells, {"PW", "w", "Y", "maybe", "1", "2"}, 4, within},
        {"a bad 1 mile answer first", Kind::PublicWells, {"PW", "w", "maybe", "x", "1", "2"}, 3, within},
        {"1 mile without 1,000 ft", Kind::PublicWells, {"PW", "w", "Y", "n", "1", "2"}, 0, {}},
        {"letters in X2", Kind::Potential, {"MH", "d", "1", "2", "abc", "4", "5"}, 5, location},
        {"letters in the depth", Kind::Potential, {"MH", "d", "1", "2", "3", "4", "abc"}, 7, location},
        {"a depth beyond the single range", Kind::Potential, {"MH", "d", "1", "2", "3", "4", "-4E38"}, 7, location},
        {"description alone", Kind::Potential, {"", "d"}, 1, missing},
        {"no volume/area", Kind::Actual, {"MH", "d", "1", "2", "3", "4", "5", "6"}, 9, missing},
        {"foundation not a number", Kind::Actual, {"MH", "d", "1", "2", "3", "4", "5", "x", "6"}, 8, location},
        {"volume/area beyond the range", Kind::Actual, {"MH", "d", "1", "2", "3", "4", "5", "6", "1e39"}, 9, location},
        {"in range, signed, exponent", Kind::Actual, {"MH", "d", "-.5", "+2", "3.4E38", "4", "5", "6", "7"}, 0, {}},
        {"Receptor? as a word", Kind::Lines, {"L", "d", "Yes", "1", "2", "3", "4"}, 3, receptor},
        {"locations before Receptor?", Kind::Lines, {"L", "d", "Yes", "far", "2", "3", "4"}, 4, location},
        {"missing before locations", Kind::Lines, {"L", "d", "Y", "far", "2", "3", ""}, 7, missing},
        {"no label and no X1", Kind::Lines, {"", "d", "Y", "", "2", "3", "4"}, 1, missing},
        {"a double quote in Receptor?", Kind::Lines, {"L", "d", "\"Y\"", "1", "2", "3", "4"}, 3, receptor},
        {"letters in Y1 and X2", Kind::SurfaceWater, {"C", "d", "Y", "1", "b", "c", "4"}, 5, location},
        {"Receptor? of 1", Kind::SurfaceWater, {"C", "d", "1", "1", "2", "3", "4"}, 3, receptor},
        {"Receptor? of YES", Kind::SurfaceWater, {"C", "d", "YES", "1", "2", "3", "4"}, 3, receptor},
        {"Receptor? with blanks", Kind::SurfaceWater, {"C", "d", " n ", "1", "2", "3", "4"}, 0, {}},
    };
    // Checks each case on its own freshly built grid.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + ": " + c.name);
        Grid g(c.kind);
        // Row 1 valid and row 2 empty show that the check passes good rows and skips empty ones.
        // Row 5 holds a label alone, a later faulty row, so a fault reported in row 3 proves the
        // check stops at the first faulty row.
        g.Type(1, ValidRow(c.kind));
        g.Type(3, c.cells);
        g.Type(5, {QStringLiteral("a later faulty row")});
        // A case expected to pass empties row 5 again, so the whole grid must pass with no fault.
        if (c.col == 0) {
            g.SetTextMatrix(5, 1, QString());
            EXPECT_EQ(g.Fault(), std::nullopt);
        } else {
            // The fault is compared whole: row 3, the case's column and its exact message.
            EXPECT_EQ(g.Fault(), (RowFault{3, c.col, c.message}));
        }
    }
}

TEST(ReceptorRows, WellRowsBecomeRecordsWithTheirAnswersAndKeys)
{
    Grid g(Kind::Wells);
    // Blanks around texts are trimmed and a double quote becomes two apostrophes. "150.0" is read
    // as the number 150.
    g.Type(1, {" DWA ", "say \"hi\" ", " n ", "150.0", " 275.5"});
    g.Type(4, {"DWB", "x", "y", "-1.5", "2E3"});
    g.Type(5, {"DWC", "x", "Y", "0.5", "100.50"});
    // Rows 2 and 3 stay empty and are skipped.
    const CheckedRows<ReceptorRecord> checked = CheckWells(g, WellKind::NonDrinking);
    ASSERT_EQ(checked.fault, std::nullopt);
    // gridRows gives, for each record in order, the grid row it came from.
    EXPECT_EQ(checked.gridRows, (std::vector<int>{1, 4, 5}));
    ASSERT_EQ(checked.records.size(), 3u);
    ReceptorRecord e;
    // The key joins label, X and Y in their general number text: "DWA" + "150" + "275.5". The
    // answer and the description are not part of it.
    e.Key = QStringLiteral("DWA150275.5");
    e.ShortLabel = QStringLiteral("DWA");
    e.Description = QStringLiteral("say ''hi''");
    // A Within answer of "n" stores NotWithin as 1; "y" or "Y" stores 0.
    e.NotWithin = 1;
    e.X1 = e.X2 = 150;
    e.Y1 = e.Y2 = 275.5f;
    EXPECT_EQ(checked.records[0], e);
    // "-1.5" and "2E3" go into the key as "-1.5" and "2000".
    EXPECT_EQ(checked.records[1].Key, QStringLiteral("DWB-1.52000"));
    EXPECT_EQ(checked.records[1].NotWithin, 0);
    // "100.50" goes into the key as "100.5", so zeros after the decimal point are dropped.
    EXPECT_EQ(checked.records[2].Key, QStringLiteral("DWC0.5100.5"));

    // The two answers of a public water supply well, each stored on its own.
    struct Case {
        const char* mile;
        const char* thousand;
        std::int16_t notWithin, within1000;
    };
    // A 1 mile answer of N sets NotWithin to 1, and a 1,000 ft answer of Y sets Within1000Ft to 1.
    // NotReceptor stays 0, and the key "PW12" holds neither answer.
    for (const Case& c : {Case{"Y", "N", 0, 0}, Case{"N", "N", 1, 0}, Case{"Y", "Y", 0, 1}, Case{"y", "y", 0, 1},
                          Case{"n", "n", 1, 0}}) {
        SCOPED_TRACE(std::string(c.mile) + c.thousand);
        Grid p(Kind::PublicWells);
        p.Type(2, {"PW", "w", c.mile, c.thousand, "1", "2"});
        const CheckedRows<ReceptorRecord> r = CheckWells(p, WellKind::PublicSupply);
        ASSERT_EQ(r.records.size(), 1u);
        EXPECT_EQ((std::tuple{r.records[0].NotWithin, r.records[0].Within1000Ft, r.records[0].NotReceptor}),
                  (std::tuple{c.notWithin, c.within1000, std::int16_t{0}}));
        EXPECT_EQ(r.records[0].Key, QStringLiteral("PW12"));
    }
}

// Potential receptors take the model's foundation depth and volume/area ratio whatever the
// grid holds; actual ones keep what was typed. The key holds the ends and the depth to
// groundwater only.
TEST(ReceptorRows, VapourRowsTakeTheirDepthsFromTheModelOrTheGrid)
{
    // The model constants are asserted first because the expected depths in the cases below rest
    // on them.
    const ModelConstantsRecord& model = Consts().ModelConstants;
    ASSERT_EQ((std::tuple{model.ResDepthToFoundation, model.ResVolumeToArea, model.NonResDepthToFoundation,
                          model.NonResVolumeToArea}),
              (std::tuple{9.84f, 6.56f, 9.84f, 9.84f}));
    struct Case {
        int cls;
        float foundation, volume;
    };
    // Classes 1 and 3 take the residential pair (9.84, 6.56) and classes 2 and 4 the
    // non-residential pair (9.84, 9.84). Classes 5 to 8 keep the typed 3.5 and 4.
    const Case cases[] = {{1, 9.84f, 6.56f}, {2, 9.84f, 9.84f}, {3, 9.84f, 6.56f}, {4, 9.84f, 9.84f},
                          {5, 3.5f, 4},      {6, 3.5f, 4},      {7, 3.5f, 4},      {8, 3.5f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Grid g(IsActual(c.cls) ? Kind::Actual : Kind::Potential);
        // The potential row has seven cells. For an actual class, row 2 is rewritten with nine
        // cells, and X1 "1E2" shows that the key holds the number 100, not the typed text.
        g.Type(2, {" MH-1 ", "the \"big\" one", "100.0", "250.5", "120", "250.50", "12"});
        if (IsActual(c.cls)) g.Type(2, {"MH-1", "the \"big\" one", "1E2", "250.5", "120", "250.50", "12", "3.5", "4"});
        const CheckedRows<VESReceptorRecord> checked = CheckVapour(g, c.cls);
        ASSERT_EQ(checked.fault, std::nullopt);
        ASSERT_EQ(checked.records.size(), 1u);
        VESReceptorRecord e;
        // The key is "MH-1" + "100" + "250.5" + "120" + "250.5" + "12": label, both ends and depth
        // to groundwater.
        e.Key = QStringLiteral("MH-1100250.5120250.512");
        e.ShortLabel = QStringLiteral("MH-1");
        e.Description = QStringLiteral("the ''big'' one");
        e.DepthToGW = 12;
        e.DepthToFoundation = c.foundation;
        e.VolumeToArea = c.volume;
        e.X1 = 100;
        e.Y1 = 250.5f;
        e.X2 = 120;
        e.Y2 = 250.5f;
        EXPECT_EQ(checked.records[0], e);
    }
    // Insert Defaults writes the same values as texts.
    EXPECT_EQ(FoundationDefaults(5), (std::pair{QStringLiteral("9.84"), QStringLiteral("6.56")}));
    EXPECT_EQ(FoundationDefaults(7), (std::pair{QStringLiteral("9.84"), QStringLiteral("6.56")}));
    EXPECT_EQ(FoundationDefaults(6), (std::pair{QStringLiteral("9.84"), QStringLiteral("9.84")}));
    EXPECT_EQ(FoundationDefaults(8), (std::pair{QStringLiteral("9.84"), QStringLiteral("9.84")}));
}

TEST(ReceptorRows, LineAndSurfaceWaterRowsStoreReceptorAnswersAndKeys)
{
    Grid lines(Kind::Lines);
    // A label holding a double quote stores it as two apostrophes in both the label and the key.
    // The key is "L''1" + "100.5" + "0" + "-20" + "100": label then X1, Y1, X2, Y2.
    lines.Type(3, {"L\"1", " pipe ", "n", "100.50", "0", "-20", "1e2"});
    lines.Type(6, {"L2", "pipe", " y ", "1", "2", "3", "4"});
    const CheckedRows<ReceptorRecord> l = CheckLines(lines);
    ASSERT_EQ(l.records.size(), 2u);
    ReceptorRecord e;
    e.Key = QStringLiteral("L''1100.50-20100");
    e.ShortLabel = QStringLiteral("L''1");
    e.Description = QStringLiteral("pipe");
    // A Receptor? answer of "n" stores NotReceptor as 1; " y ", trimmed, stores 0.
    e.NotReceptor = 1;
    e.X1 = 100.5f;
    e.X2 = -20;
    e.Y2 = 100;
    EXPECT_EQ(l.records[0], e);
    EXPECT_EQ(l.records[1].NotReceptor, 0);
    EXPECT_EQ(l.gridRows, (std::vector<int>{3, 6}));

    Grid bodies(Kind::SurfaceWater);
    bodies.Type(2, {" Creek ", "a \"creek\"", "N", "100", "200.5", "300", "400"});
    bodies.Type(5, {"Pond", "p", "Y", "1", "2", "3", "4"});
    const CheckedRows<SWBReceptorRecord> s = CheckSurfaceWater(bodies);
    ASSERT_EQ(s.records.size(), 2u);
    SWBReceptorRecord b;
    // The surface water key follows the same pattern: "Creek" + "100" + "200.5" + "300" + "400".
    b.Key = QStringLiteral("Creek100200.5300400");
    b.ShortLabel = QStringLiteral("Creek");
    b.Description = QStringLiteral("a ''creek''");
    b.NotReceptor = 1;
    b.X1 = 100;
    b.Y1 = 200.5f;
    b.X2 = 300;
    b.Y2 = 400;
    EXPECT_EQ(s.records[0], b);
    EXPECT_EQ(s.records[1].NotReceptor, 0);
    EXPECT_EQ(s.gridRows, (std::vector<int>{2, 5}));
}

// A stored receptor shows its answers as Y or N (a flag other than the one that means N shows
// Y) and its numbers in their general text; read back, the row gives the same record.
TEST(ReceptorRows, StoredReceptorsShowAndReadBackUnchanged)
{
    ReceptorRecord well;
    well.ShortLabel = QStringLiteral("DW''1");
    well.Description = QStringLiteral("a well");
    // A NotWithin of 2 still shows Y, because only the value 1 shows N.
    well.NotWithin = 2;
    well.Within1000Ft = 5;
    well.X1 = well.X2 = 150;
    well.Y1 = well.Y2 = 275.5f;
    // The leading empty text stands for column 0. A drinking well shows only the within answer,
    // while a public supply well shows both answers.
    EXPECT_EQ(WellTexts(well, WellKind::Drinking), (std::vector<QString>{"", "DW''1", "a well", "Y", "150", "275.5"}));
    EXPECT_EQ(WellTexts(well, WellKind::PublicSupply),
              (std::vector<QString>{"", "DW''1", "a well", "Y", "Y", "150", "275.5"}));
    well.NotWithin = 1;
    well.Within1000Ft = 0;
    EXPECT_EQ(WellTexts(well, WellKind::PublicSupply)[3], QStringLiteral("N"));
    EXPECT_EQ(WellTexts(well, WellKind::PublicSupply)[4], QStringLiteral("N"));

    VESReceptorRecord vapour;
    vapour.ShortLabel = QStringLiteral("MH");
    vapour.Description = QStringLiteral("d");
    vapour.DepthToGW = 12;
    vapour.DepthToFoundation = 9.84f;
    vapour.VolumeToArea = 6.56f;
    vapour.X1 = -0.5f;
    vapour.Y1 = 1234567;
    vapour.X2 = 100.5f;
    vapour.Y2 = 1;
    // Numbers are shown in general text: 1234567 whole, not in exponent form, and -0.5 with its
    // leading zero.
    EXPECT_EQ(VapourTexts(vapour, true),
              (std::vector<QString>{"", "MH", "d", "-0.5", "1234567", "100.5", "1", "12", "9.84", "6.56"}));
    // A potential vapour row leaves out the foundation depth and volume/area columns, so it has 8
    // texts.
    EXPECT_EQ(VapourTexts(vapour, false).size(), 8u);
    {
        Grid g(Kind::Actual);
        LoadEntryRow(g, LayoutOf(Kind::Actual), 1, VapourTexts(vapour, true));
        // Checked as class 6, an actual class, so the loaded foundation depth and volume/area are
        // kept and the record can match exactly.
        const CheckedRows<VESReceptorRecord> back = CheckVapour(g, 6);
        ASSERT_EQ(back.records.size(), 1u);
        // The expected key is built the way the check builds it from the stored numbers.
        vapour.Key = BuildReceptorKey(vapour);
        EXPECT_EQ(back.records[0], vapour);
    }

    ReceptorRecord line;
    line.ShortLabel = QStringLiteral("L");
    line.Description = QStringLiteral("d");
    line.NotReceptor = 2;
    line.X1 = 1;
    line.Y1 = 2;
    line.X2 = 3;
    line.Y2 = 4;
    // A NotReceptor of 2 shows Y, because only 1 shows N.
    EXPECT_EQ(LineTexts(line)[3], QStringLiteral("Y"));
    line.NotReceptor = 1;
    {
        Grid g(Kind::Lines);
        LoadEntryRow(g, LayoutOf(Kind::Lines), 1, LineTexts(line));
        EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("N"));
        const CheckedRows<ReceptorRecord> back = CheckLines(g);
        ASSERT_EQ(back.records.size(), 1u);
        line.Key = BuildLineKey(line);
        EXPECT_EQ(back.records[0], line);
    }

    SWBReceptorRecord body;
    body.ShortLabel = QStringLiteral("C");
    body.Description = QStringLiteral("d");
    // A NotReceptor of 7 also shows Y.
    body.NotReceptor = 7;
    body.X1 = 100;
    body.Y1 = 200.5f;
    body.X2 = 300;
    body.Y2 = 400;
    EXPECT_EQ(SurfaceWaterTexts(body), (std::vector<QString>{"", "C", "d", "Y", "100", "200.5", "300", "400"}));
}

// Stored together: when one list cannot take its records (more than a 16-bit count), error 6
// leaves every list as it was; otherwise each list becomes its records, compacted from 1.
TEST(ReceptorRows, StoringSeveralListsReplacesAllOrNone)
{
    // The site lists are indexed from 1 after Redim, with a separate 16-bit count kept alongside
    // each list.
    SiteData site;
    site.PCSRReceptors.Redim(2);
    site.PCSRReceptors[1].Key = QStringLiteral("old1");
    site.PCSRReceptors[2].Key = QStringLiteral("old2");
    site.NumPCSRReceptors = 2;
    site.ASSNRReceptors.Redim(1);
    site.ASSNRReceptors[1].Key = QStringLiteral("old");
    site.NumASSNRReceptors = 1;
    // A copy of the site taken before storing, compared whole after the refused store.
    const SiteData before = site;

    VESReceptorRecord fresh;
    fresh.Key = QStringLiteral("new");
    // There is one record vector per vapour class. Index 0 stays empty so the PCSR list is
    // cleared, index 2 fills PSSR, and index 6 fills ASSR.
    std::vector<std::vector<VESReceptorRecord>> records(kVapourClasses);
    records[2] = {fresh};
    // 32768 records are one more than a 16-bit count can hold.
    records[6].assign(32768, fresh);
    std::vector<const std::vector<VESReceptorRecord>*> pointers;
    for (const auto& r : records)
        pointers.push_back(&r);
    // RaisedNumber gives the error the call raised. Error 6 leaves even the lists before index 6
    // untouched, since the whole site equals its copy.
    EXPECT_EQ(test::RaisedNumber([&] { StoreLists(VapourLists(site), pointers); }), 6);
    EXPECT_TRUE(site == before);

    // 32767 records fit, so the store raises nothing and returns 0.
    records[6].resize(32767);
    EXPECT_EQ(test::RaisedNumber([&] { StoreLists(VapourLists(site), pointers); }), 0);
    // An empty vector clears its list: count 0 and upper bound 0.
    EXPECT_EQ(site.NumPCSRReceptors, 0);
    EXPECT_EQ(site.PCSRReceptors.UBound(), 0);
    EXPECT_EQ(site.NumPSSRReceptors, 1);
    EXPECT_EQ(site.PSSRReceptors[1].Key, QStringLiteral("new"));
    EXPECT_EQ(site.NumASSRReceptors, 32767);
    EXPECT_EQ(site.ASSRReceptors.UBound(), 32767);
    EXPECT_EQ(site.NumASSNRReceptors, 0);
}

}  // namespace
}  // namespace strativa
