/*
 * Describes the soil grid, converts between its rows and SoilSample, and computes the TPH/TEH
 * default concentrations. MakeLayout adds TPH, the use-defaults column and three elevations to the
 * shared leading columns. Parse reads one row, Check runs it over the grid, FieldTexts gives the
 * stored texts back by logical field, and Store hands the list to StoreList. GetTEHTPHValues turns
 * the three source texts into numbers, and DefaultTexts turns those into the four default texts.
 */
#include "entry/samples/soilrows.h"

#include "entry/samples/samplefields.h"

#include "runtime/errors.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <algorithm>
#include <limits>

namespace strativa::SoilRows {

namespace {

// Logical fields.
enum Field {
    kLabel = 1,
    kDate = 2,
    kX = 3,
    kY = 4,
    kFirstConc = 5,  // 5..11: the seven chemicals
    kTPH = 12,
    kUseDefaults = 13,
    kStaticWater = 14,
    kGroundSurface = 15,
    kSampleElevation = 16,
};

EntryLayout MakeLayout()
{
    EntryLayout l;
    const QString mgkg = QStringLiteral("(mg/kg)");
    const QString elevation = QStringLiteral("Elevation (ft)");
    l.fields = SampleLeadingFields(mgkg);
    l.fields.insert(l.fields.end(), {
                                        {{" ", "TPH", mgkg}, 1000},
                                        {{"Use TPH/TEH", "Defaults", "(Y/N)"}, 1100},
                                        {{"Static", "GW Water", elevation}, 1000},
                                        {{"Ground", "Surface", elevation}, 1000},
                                        {{"Soil", "Sample", "Elevation(ft)"}, 1000},
                                    });
    // The map is the identity except for the last three entries: grid column 14 shows ground
    // surface, 15 the soil sample elevation, and 16 static water.
    l.columnMap = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15};
    l.formattedCols = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};
    l.useDefaultsField = kUseDefaults;
    l.firstQuoteFreeCol = 1;
    return l;
}

bool Parse(RowReader& in, SoilSample& s)
{
    if (!in.Label(kLabel, s.Label)) return false;
    if (!in.Date(kDate, s.DateCode, s.SampleDate, s.DateText)) return false;
    if (!in.Location(kX, kY, s.X, s.Y)) return false;
    for (int c = 1; c <= 7; ++c) {
        ValueTriple cell;
        if (!in.Concentration(kFirstConc + c - 1, cell)) return false;
        s.ConcCode[c] = cell.Code;
        s.ConcText[c] = cell.Text;
        s.ConcValue[c] = cell.Value;
    }
    if (!in.Concentration(kTPH, s.TPH)) return false;
    // Only Y or N, in either case, is accepted; any other text fails the row with this message.
    if (!in.Letter(kUseDefaults, QStringLiteral("YN"),
                   QStringLiteral("Invalid Use Defaults value (use Y, y , N or n) in row "), s.UseDefaultsCode,
                   s.UseDefaultsText))
        return false;
    if (!in.Number(kStaticWater, s.StaticWaterElevation)) return false;
    if (!in.Number(kGroundSurface, s.GroundSurfaceElevation)) return false;
    if (!in.Number(kSampleElevation, s.SoilSampleElevation)) return false;
    // The two spare cells are stored as not analysed.
    s.Reserved1 = {0, QStringLiteral("N"), -999.0f};
    s.Reserved2 = s.Reserved1;
    // The key is built last, once every field, spares included, is set.
    s.SampleKey = BuildSampleKey(s);
    return true;
}

// A default's value: the text's number when it is one in the single range and above 0.0001
// (compared in double, as the number is read as single); nothing otherwise.
std::optional<float> DefaultValue(const QString& text)
{
    QString t = text;
    // Only the text after the first '<' is read, so a below-detection text "<5" gives 5.
    const qsizetype mark = t.indexOf(QLatin1Char('<'));
    if (mark >= 0) t = t.mid(mark + 1);
    const std::optional<float> v = SingleValue(t);
    // Zero, negatives and tiny values such as 0.00005 give nothing, which makes the whole defaults
    // read fail.
    if (!v || static_cast<double>(*v) <= 0.0001) return std::nullopt;
    return v;
}

}  // namespace

const EntryLayout& Layout()
{
    static const EntryLayout layout = MakeLayout();
    return layout;
}

std::vector<QString> FieldTexts(const SoilSample& s)
{
    // 17 slots, so logical fields 1 to 16 index the vector directly; slot 0 stays empty.
    std::vector<QString> t(17);
    t[kLabel] = s.Label;
    t[kDate] = s.DateText;
    t[kX] = s.X.Text;
    t[kY] = s.Y.Text;
    for (int c = 1; c <= 7; ++c)
        t[static_cast<std::size_t>(kFirstConc + c - 1)] = s.ConcText[c];
    t[kTPH] = s.TPH.Text;
    t[kUseDefaults] = s.UseDefaultsText;
    t[kStaticWater] = s.StaticWaterElevation.Text;
    t[kGroundSurface] = s.GroundSurfaceElevation.Text;
    t[kSampleElevation] = s.SoilSampleElevation.Text;
    return t;
}

CheckedRows<SoilSample> Check(const GridText& grid)
{
    return CheckRows<SoilSample>(grid, Layout(), Parse);
}

void Store(SiteData& site, const std::vector<SoilSample>& samples)
{
    StoreList(site.SoilSamples, site.NumSoilSamples, samples);
}

std::optional<std::array<float, 4>> GetTEHTPHValues(const QString& tehD, const QString& tehWO, const QString& tph)
{
    // All values start at zero, and element 0 counts the N texts.
    std::array<float, 4> values{};
    const std::array<const QString*, 3> texts = {&tehD, &tehWO, &tph};
    for (std::size_t m = 1; m <= 3; ++m) {
        const QString& t = *texts[m - 1];
        // A text starting with N or n stores -1 and adds one to the count without being read as a
        // number; "N", "200", "nd" give {2, -1, 200, -1}.
        if (!t.isEmpty() && t[0].toUpper() == QLatin1Char('N')) {
            values[0] += 1.0f;
            values[m] = -1.0f;
            continue;
        }
        const std::optional<float> v = DefaultValue(t);
        // One unreadable text makes the whole result empty, even when the other two are valid.
        if (!v) return std::nullopt;
        values[m] = *v;
    }
    return values;
}

std::array<QString, 4> DefaultTexts(const std::array<float, 4>& values)
{
    // Per chemical: the factor of TEH-D and TEH-WO, and the factor of TPH. Every product is
    // a single times a single.
    static constexpr std::array<float, 4> tehFactor = {0.00004f, 0.0005f, 0.0003f, 0.003f};
    static constexpr std::array<float, 4> tphFactor = {0.01f, 0.07f, 0.02f, 0.08f};
    std::array<QString, 4> texts;
    for (std::size_t c = 0; c < 4; ++c) {
        // A -1 from an N cell gives a negative product, which the max with 0 drops. With values
        // {0, 100, -1, 50}, the first chemical gets TEH-D 0.004, TEH-WO -0.00004 and TPH about
        // 0.5, so its text is that of the 0.5.
        const float tehD = values[1] * tehFactor[c];
        const float tehWO = values[2] * tehFactor[c];
        const float tph = values[3] * tphFactor[c];
        texts[c] = SingleText(std::max({0.0f, tehD, tehWO, tph}));
    }
    return texts;
}

}  // namespace strativa::SoilRows
