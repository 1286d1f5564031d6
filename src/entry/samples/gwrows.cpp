/*
 * Defines the groundwater sample grid without its window. Its parts are a 20-column layout built
 * once and cached, a parser from a grid row to a GWSample, the reverse mapping from a sample to
 * cell texts, and the free-product default table. Check runs Parse on the rows through CheckRows,
 * and Parse stops at the first field that fails. FieldTexts fills the same logical fields that
 * Parse reads. WaterLayout is a cached copy of the layout that differs only in the label heading.
 */
#include "entry/samples/gwrows.h"

#include "entry/samples/samplefields.h"

#include "runtime/errors.h"

#include <limits>

namespace strativa::GWRows {

namespace {

// Logical fields.
enum Field {
    // These logical field numbers index both `fields` and the text vector. Field 0 holds no sample
    // value.
    kLabel = 1,
    kDate = 2,
    kX = 3,
    kY = 4,
    // The chemical in position c (1 to 7) is field 4 + c.
    kFirstConc = 5,  // 5..11: the seven chemicals
    kFreeProduct = 12,
    kUseDefaults = 13,
    kStaticWater = 14,
    kGroundSurface = 15,
    kTopOfScreen = 16,
    kTopOfCasing = 17,
    kConductivity = 18,
    kTDS = 19,
};

EntryLayout MakeLayout()
{
    EntryLayout l;
    const QString ugl = QStringLiteral("(ug/L)");
    const QString elevation = QStringLiteral("Elevation (ft)");
    l.fields = SampleLeadingFields(ugl);
    // The eight headings added here become fields 12 to 19 in order. That holds only while the
    // leading fields number 12 (0 to 11).
    l.fields.insert(l.fields.end(), {
                                        {{"Free", "Product", "(G/D/W/U/N)"}, 1200},
                                        {{"Use FP", "Defaults", "(Y/N)"}, 1000},
                                        {{"Static", "GW Water", elevation}, 1000},
                                        {{"Ground", "Surface", elevation}, 1000},
                                        {{"Top of", "Screen", elevation}, 1000},
                                        {{"Top of", "Casing", elevation}, 1000},
                                        {{"Hydraulic", "Conductivity", "(m/day)"}, 1000},
                                        {{"", "TDS", "(mg/L)"}, 1000},
                                    });
    // Entry f is the grid column of logical field f. Fields 14, 15, 16 and 17 go to columns 17,
    // 14, 16 and 15. So the static water elevation is typed in column 17 and the ground surface in
    // column 14.
    l.columnMap = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 14, 16, 15, 18, 19};
    // The list covers X, Y, the seven chemicals and 14 to 19. It leaves out the label, date,
    // free-product letter and use-defaults.
    l.formattedCols = {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    l.useDefaultsField = kUseDefaults;
    l.firstQuoteFreeCol = 1;
    return l;
}

bool Parse(RowReader& in, GWSample& s)
{
    // Each reader returns false at the first bad field. Fields read before that point may already
    // be written into `s`.
    if (!in.Label(kLabel, s.Label)) return false;
    if (!in.Date(kDate, s.DateCode, s.SampleDate, s.DateText)) return false;
    if (!in.Location(kX, kY, s.X, s.Y)) return false;
    for (int c = 1; c <= 7; ++c) {
        ValueTriple cell;
        // The concentration arrays are filled from index 1 to 7, not 0.
        if (!in.Concentration(kFirstConc + c - 1, cell)) return false;
        s.ConcCode[c] = cell.Code;
        s.ConcText[c] = cell.Text;
        s.ConcValue[c] = cell.Value;
    }
    if (!in.Letter(kFreeProduct, QStringLiteral("GDWUN"),
                   QStringLiteral("Invalid Free Product Entry (Use G, g , D, d, W, w, U, u, N or n) in row "),
                   s.FreeProductCode, s.FreeProductText))
        return false;
    if (!in.Letter(kUseDefaults, QStringLiteral("YN"),
                   QStringLiteral("Invalid Use Defaults value (use Y, y , N or n) in row "), s.UseFPDefaultsCode,
                   s.UseFPDefaultsText))
        return false;
    if (!in.Number(kStaticWater, s.StaticWaterElevation)) return false;
    if (!in.Number(kGroundSurface, s.GroundSurfaceElevation)) return false;
    if (!in.Number(kTopOfScreen, s.TopOfScreenElevation)) return false;
    if (!in.Number(kTopOfCasing, s.TopOfCasingElevation)) return false;
    if (!in.Number(kConductivity, s.HydraulicConductivity)) return false;
    // TDS is read as a concentration, not a plain number.
    if (!in.Concentration(kTDS, s.TDS)) return false;
    // The key is built last so that it sees every parsed field.
    s.SampleKey = BuildSampleKey(s);
    return true;
}

}  // namespace

const EntryLayout& Layout()
{
    // A function-local static, built on the first call and shared after that.
    static const EntryLayout layout = MakeLayout();
    return layout;
}

const EntryLayout& WaterLayout()
{
    static const EntryLayout layout = [] {
        EntryLayout l = MakeLayout();
        // `kLabel` indexes `fields` directly, so only the label heading changes.
        l.fields[kLabel].heading = {QStringLiteral("Water"), QStringLiteral("Well"), QStringLiteral("Label")};
        return l;
    }();
    return layout;
}

std::vector<QString> FieldTexts(const GWSample& s)
{
    // Twenty slots, one per logical field; slot 0 stays empty.
    std::vector<QString> t(20);
    t[kLabel] = s.Label;
    t[kDate] = s.DateText;
    t[kX] = s.X.Text;
    t[kY] = s.Y.Text;
    for (int c = 1; c <= 7; ++c)
        t[static_cast<std::size_t>(kFirstConc + c - 1)] = s.ConcText[c];
    t[kFreeProduct] = s.FreeProductText;
    t[kUseDefaults] = s.UseFPDefaultsText;
    t[kStaticWater] = s.StaticWaterElevation.Text;
    t[kGroundSurface] = s.GroundSurfaceElevation.Text;
    t[kTopOfScreen] = s.TopOfScreenElevation.Text;
    t[kTopOfCasing] = s.TopOfCasingElevation.Text;
    t[kConductivity] = s.HydraulicConductivity.Text;
    t[kTDS] = s.TDS.Text;
    return t;
}

CheckedRows<GWSample> Check(const GridText& grid)
{
    // Rows are always checked against Layout(). WaterLayout has the same columns, so rows from
    // either grid parse alike.
    return CheckRows<GWSample>(grid, Layout(), Parse);
}

void Store(VbArray<GWSample>& list, std::int16_t& count, const std::vector<GWSample>& samples)
{
    StoreList(list, count, samples);
}

std::optional<std::array<QString, 7>> FreeProductDefaults(QChar type)
{
    // Matching ignores case. For example, 'w' becomes 'W' and gets the second table, while 'N' or
    // a null QChar gets nothing.
    const QChar t = type.toUpper();
    if (t == QLatin1Char('G') || t == QLatin1Char('U'))
        return std::array<QString, 7>{QStringLiteral("17,500"),
                                      QStringLiteral("37,450"),
                                      QStringLiteral("3,040"),
                                      QStringLiteral("15,840"),
                                      QString(),
                                      QString(),
                                      QString()};
    if (t == QLatin1Char('D') || t == QLatin1Char('W'))
        return std::array<QString, 7>{QStringLiteral("370"), QStringLiteral("640"),     QStringLiteral("140"),
                                      QStringLiteral("580"), QStringLiteral("130,000"), QStringLiteral("130,000"),
                                      QStringLiteral("260")};
    return std::nullopt;
}

}  // namespace strativa::GWRows
