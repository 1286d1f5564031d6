/*
 * Describes the soil gas grid and converts between its rows and SoilGasSample. MakeLayout builds
 * the 13 columns once for Layout; Parse reads one row through RowReader; Check runs Parse over the
 * grid; FieldTexts gives the stored texts back in logical-field order. Store hands the checked
 * list to StoreList. Logical fields are not grid columns, and columnMap places them.
 */
#include "entry/samples/soilgasrows.h"

namespace strativa::SoilGasRows {

namespace {

// Logical fields.
enum Field {
    kSampleID = 1,
    kDate = 2,
    kX = 3,
    kY = 4,
    kSampleElevation = 5,
    kBenzene = 6,
    kToluene = 7,
    kStaticWater = 8,
    kGroundSurface = 9,
    kTopOfScreen = 10,
    kTopOfCasing = 11,
    kReceptors = 12,
};

EntryLayout MakeLayout()
{
    EntryLayout l;
    const QString ugm3 = QStringLiteral("(ug/m3)");
    const QString elevation = QStringLiteral("Elevation(ft)");
    l.fields = {
        {{"", "", "Count"}, 600},
        {{"", "Vapor", "Sample ID"}, 1200},
        {{"", "Sample", "Date"}, 1200},
        {{"", "", "X (ft)"}, 800},
        {{"", "", "Y (ft)"}, 800},
        {{"Soil Gas", "Sample", elevation}, 1000},
        {{"", "Benzene", ugm3}, 1000},
        {{"", "Toluene", ugm3}, 1000},
        {{"Static", "GW Water", elevation}, 1000},
        {{"Ground", "Surface", elevation}, 1000},
        {{"Top of", "Screen", elevation}, 1000},
        {{"Top of", "Casing", "Elevation (ft)"}, 1000},
        {{"", "Receptor(s)", "Evaluated"}, 1200, GridAlign::Left},
    };
    // Indexed by logical field: field 5, sample elevation, sits in grid column 11, and field 12,
    // the receptors, in column 2 beside the sample ID.
    l.columnMap = {0, 1, 3, 4, 5, 11, 6, 7, 12, 8, 10, 9, 2};
    l.formattedCols = {4, 5, 6, 7, 8, 9, 10, 11, 12};
    l.firstQuoteFreeCol = 3;
    l.optionalFields = {kReceptors};
    return l;
}

bool Parse(RowReader& in, SoilGasSample& s)
{
    // Parsing stops at the first field that fails, in the order written here; the two text fields
    // are read before the date.
    if (!in.Label(kSampleID, s.SampleID) || !in.Label(kReceptors, s.ReceptorsEvaluated)) return false;
    if (!in.Date(kDate, s.DateCode, s.SampleDate, s.DateText)) return false;
    if (!in.Location(kX, kY, s.X, s.Y)) return false;
    if (!in.Number(kSampleElevation, s.SampleElevation)) return false;
    // Only concentrations 1 and 2 are used, Benzene and Toluene, read from fields 6 and 7.
    for (int c = 1; c <= 2; ++c) {
        ValueTriple cell;
        if (!in.Concentration(kBenzene + c - 1, cell)) return false;
        s.ConcCode[c] = cell.Code;
        s.ConcText[c] = cell.Text;
        s.ConcValue[c] = cell.Value;
    }
    if (!in.Number(kStaticWater, s.StaticWaterElevation) || !in.Number(kGroundSurface, s.GroundSurfaceElevation) ||
        !in.Number(kTopOfScreen, s.TopOfScreenElevation) || !in.Number(kTopOfCasing, s.TopOfCasingElevation))
        return false;
    // The key is built last, from the fully parsed sample.
    s.SampleKey = BuildSampleKey(s);
    return true;
}

}  // namespace

const EntryLayout& Layout()
{
    // Built on first use; every later call shares the same layout.
    static const EntryLayout layout = MakeLayout();
    return layout;
}

std::vector<QString> FieldTexts(const SoilGasSample& s)
{
    // 13 slots, so logical fields 1 to 12 index the vector directly; slot 0, the count column,
    // stays empty.
    std::vector<QString> t(13);
    t[kSampleID] = s.SampleID;
    t[kDate] = s.DateText;
    t[kX] = s.X.Text;
    t[kY] = s.Y.Text;
    t[kSampleElevation] = s.SampleElevation.Text;
    t[kBenzene] = s.ConcText[1];
    t[kToluene] = s.ConcText[2];
    t[kStaticWater] = s.StaticWaterElevation.Text;
    t[kGroundSurface] = s.GroundSurfaceElevation.Text;
    t[kTopOfScreen] = s.TopOfScreenElevation.Text;
    t[kTopOfCasing] = s.TopOfCasingElevation.Text;
    t[kReceptors] = s.ReceptorsEvaluated;
    return t;
}

CheckedRows<SoilGasSample> Check(const GridText& grid)
{
    return CheckRows<SoilGasSample>(grid, Layout(), Parse);
}

void Store(SiteData& site, const std::vector<SoilGasSample>& samples)
{
    StoreList(site.SoilGasSamples, site.NumSoilGasSamples, samples);
}

}  // namespace strativa::SoilGasRows
