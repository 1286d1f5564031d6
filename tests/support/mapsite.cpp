/*
 * Builds a filled-in site for tests by typing rows of text into the entry grids' layouts and
 * storing them through the same checks and stores the entry windows use, so the site holds only
 * what a user could have entered. Monitoring-well rounds, water-supply samples, soil borings and
 * soil-gas points come from the tables below, with elevations derived from each point's x.
 * AddReceptors adds one receptor of every kind. MapSite starts from a reset project and returns
 * its site; a row that any check refuses throws std::logic_error.
 */
#include "support/mapsite.h"

#include "entry/receptors/receptorrows.h"
#include "entry/samples/gwrows.h"
#include "entry/samples/soilgasrows.h"
#include "entry/samples/soilrows.h"
#include "model/project.h"

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace strativa::test {

namespace {

using Row = std::vector<QString>;  // texts by logical field, element 0 unused

// The rows typed into a grid of `layout`, stored by `check` as the grid's window stores
// them. A row the check refuses is a fault of this file: it says which row and why.
template <class Record>
std::vector<Record> Typed(const EntryLayout& layout, const std::vector<Row>& rows,
                          const std::function<CheckedRows<Record>(const GridText&)>& check)
{
    // Rows are loaded at grid rows 1 to n, and the check then gives either a fault or the stored
    // records. A fault, or fewer records than rows, throws, so a changed layout or check shows at
    // once instead of leaving a smaller site.
    GridText grid;
    InitializeEntryGrid(grid, layout, static_cast<int>(rows.size()), 720);
    for (std::size_t r = 0; r < rows.size(); ++r)
        LoadEntryRow(grid, layout, static_cast<int>(r) + 1, rows[r]);
    CheckedRows<Record> checked = check(grid);
    if (checked.fault) throw std::logic_error("map site: " + checked.fault->message.toStdString());
    if (checked.records.size() != rows.size()) throw std::logic_error("map site: a typed row was not stored");
    return checked.records;
}

// A typed concentration scaled by `factor` as a lab would report it (whole numbers from 10
// on, one decimal below): below-detection and not-analysed texts stay as they are, and a
// value under 1 becomes "<1".
QString Scaled(const char* typed, double factor)
{
    const QString t = QString::fromLatin1(typed);
    if (t.startsWith(QLatin1Char('<')) || t == QLatin1String("N")) return t;
    const double v = QString(t).remove(QLatin1Char(',')).toDouble() * factor;
    if (v < 1.0) return QStringLiteral("<1");
    return QString::number(v, 'f', v < 10.0 ? 1 : 0);
}

QString Feet(double v)
{
    return QString::number(v, 'f', 2);
}

// --- Monitoring wells --------------------------------------------------------------------

struct Well {
    const char* label;
    float x, y;
    double ground;  // ground surface elevation
    // Holds the texts of the three rounds, in the order of kRounds.
    const char* benzene[3];
    const char* toluene[3];
};

// The plume runs east from the tank pit at MW-1; MW-7, MW-11 and MW-12 stand up-gradient.
constexpr Well kWells[] = {
    {"MW-1", 150, 200, 1001.2, {"4,800", "4,150", "3,600"}, {"6,200", "5,400", "4,700"}},
    {"MW-2", 230, 210, 1000.4, {"2,100", "1,950", "1,700"}, {"2,900", "2,500", "2,200"}},
    {"MW-3", 310, 190, 999.6, {"850", "910", "780"}, {"1,100", "980", "860"}},
    {"MW-4", 400, 205, 998.7, {"160", "185", "150"}, {"210", "190", "175"}},
    {"MW-5", 200, 285, 1001.5, {"420", "380", "310"}, {"560", "470", "400"}},
    {"MW-6", 215, 120, 1000.6, {"380", "330", "290"}, {"450", "400", "350"}},
    {"MW-7", 75, 205, 1002.0, {"12", "9.5", "7.2"}, {"15", "11", "8.4"}},
    {"MW-8", 305, 300, 1000.1, {"45", "52", "38"}, {"60", "55", "47"}},
    {"MW-9", 310, 95, 999.8, {"38", "30", "26"}, {"41", "35", "N"}},
    {"MW-10", 480, 195, 997.9, {"9.5", "11", "8.1"}, {"12", "10", "9.3"}},
    {"MW-11", 40, 330, 1002.6, {"<1", "<1", "<1"}, {"<1", "N", "<1"}},
    {"MW-12", 60, 70, 1002.3, {"N", "<1", "<1"}, {"<1", "<1", "<1"}},
};

constexpr const char* kRounds[3] = {"03/12/2019", "09/17/2019", "03/10/2020"};
constexpr double kRoundWaterShift[3] = {0.0, -0.6, 0.3};  // a dry autumn

// Static water falls 1 ft per 100 ft eastward, 11 to 13 ft below the ground.
double WaterTable(float x, int round)
{
    // For MW-1, x 150 in the first round gives 990 - 1.5 = 988.5, which is 12.7 ft below its
    // ground of 1001.2; in the second round the shift makes it 987.9.
    return 990.0 - x * 0.01 + kRoundWaterShift[round];
}

Row WellRow(const Well& w, int round)
{
    const QString benzene = QString::fromLatin1(w.benzene[round]);
    // Free product (G) is reported only at MW-1 in the first round; every other row has N there.
    const bool freeProduct = round == 0 && QLatin1String(w.label) == QLatin1String("MW-1");
    // Ethylbenzene and xylenes are derived from the round's benzene by Scaled, and every elevation
    // is written with two decimals.
    return {QString(),
            QString::fromLatin1(w.label),
            QString::fromLatin1(kRounds[round]),
            QString::number(w.x),
            QString::number(w.y),
            benzene,
            QString::fromLatin1(w.toluene[round]),
            Scaled(w.benzene[round], 0.12),  // ethylbenzene
            Scaled(w.benzene[round], 0.45),  // xylenes
            QStringLiteral("N"),
            QStringLiteral("N"),
            QStringLiteral("N"),
            freeProduct ? QStringLiteral("G") : QStringLiteral("N"),
            QStringLiteral("N"),
            Feet(WaterTable(w.x, round)),
            Feet(w.ground),
            Feet(w.ground - 8.0),   // top of screen
            Feet(w.ground - 0.35),  // flush-mounted casing
            QStringLiteral("1.8"),
            QStringLiteral("420")};
}

std::vector<GWSample> MonitoringWellSamples()
{
    // Rows go round by round, each round listing all twelve wells, so 36 rows are typed and all
    // must be stored.
    std::vector<Row> rows;
    for (int round = 0; round < 3; ++round)
        for (const Well& w : kWells)
            rows.push_back(WellRow(w, round));
    return Typed<GWSample>(GWRows::Layout(), rows, GWRows::Check);
}

// Water samples at the drinking water well DW-1 and the public water supply well PWS-1.
std::vector<GWSample> WaterSupplySamples()
{
    // Only the label, date, position and benzene vary; the positions of DW-1 and PWS-1 match those
    // of the receptors with those labels that AddReceptors adds.
    auto row = [](const char* label, const char* date, const char* x, const char* y, const char* benzene) {
        return Row{QString(),
                   QString::fromLatin1(label),
                   QString::fromLatin1(date),
                   QString::fromLatin1(x),
                   QString::fromLatin1(y),
                   QString::fromLatin1(benzene),
                   QStringLiteral("<1"),
                   QStringLiteral("<1"),
                   QStringLiteral("<2"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("N"),
                   QStringLiteral("310")};
    };
    // Water-supply rows use their own layout but the same check as the monitoring wells.
    return Typed<GWSample>(
        GWRows::WaterLayout(),
        {row("DW-1", "04/16/2019", "620", "380", "<1"), row("DW-1", "04/14/2020", "620", "380", "1.2"),
         row("PWS-1", "04/16/2019", "1450", "-300", "<0.5"), row("PWS-1", "04/14/2020", "1450", "-300", "<0.5")},
        GWRows::Check);
}

// --- Soil borings ------------------------------------------------------------------------

struct Boring {
    const char* label;
    float x, y;
    const char* benzene[2];  // 4 ft and 9 ft below the ground
};

constexpr Boring kBorings[] = {
    {"SB-1", 150, 195, {"12.5", "38"}},  {"SB-2", 185, 215, {"6.8", "14"}},    {"SB-3", 120, 225, {"2.1", "4.6"}},
    {"SB-4", 170, 160, {"1.4", "3.9"}},  {"SB-5", 230, 190, {"0.85", "2.2"}},  {"SB-6", 110, 170, {"0.32", "0.61"}},
    {"SB-7", 260, 240, {"0.12", "0.4"}}, {"SB-8", 95, 260, {"<0.05", "0.09"}}, {"SB-9", 280, 150, {"<0.05", "<0.05"}},
    {"SB-10", 60, 140, {"N", "<0.05"}},
};

// The ground falls 1 ft per 100 ft eastward.
double Ground(float x)
{
    // x 150 gives a ground of 1001.5; soil and soil-gas points take their ground from here, while
    // the wells carry their own.
    return 1003.0 - x * 0.01;
}

// A typed soil concentration scaled by `factor`: three significant digits, whole numbers
// from 100 on; below-detection and not-analysed texts stay as they are.
QString SoilScaled(const char* typed, double factor)
{
    const QString t = QString::fromLatin1(typed);
    if (t.startsWith(QLatin1Char('<')) || t == QLatin1String("N")) return t;
    // Three significant digits below 100, whole numbers from 100 on: 12.5 times 1.6 gives 20, 0.85
    // times 0.3 gives 0.255, and 38 times 60 gives 2280.
    const double v = t.toDouble() * factor;
    return v < 100.0 ? QString::number(v, 'g', 3) : QString::number(v, 'f', 0);
}

std::vector<SoilSample> SoilSamples()
{
    std::vector<Row> rows;
    // There are two rows per boring, at 4 and 9 ft below Ground(x), so 20 rows; the water table is
    // always the first round's.
    for (const Boring& b : kBorings)
        for (int depth = 0; depth < 2; ++depth) {
            const char* benzene = b.benzene[depth];
            // TPH is 60 times benzene; a below-detection benzene passes through SoilScaled
            // unchanged, so it is replaced by <5, while N stays N.
            const QString tph = SoilScaled(benzene, 60.0);
            rows.push_back({QString(), QString::fromLatin1(b.label), QStringLiteral("10/08/2018"), QString::number(b.x),
                            QString::number(b.y), QString::fromLatin1(benzene), SoilScaled(benzene, 1.6),  // toluene
                            SoilScaled(benzene, 0.3),  // ethylbenzene
                            SoilScaled(benzene, 1.1),  // xylenes
                            QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                            tph.startsWith(QLatin1Char('<')) ? QStringLiteral("<5") : tph, QStringLiteral("N"),
                            Feet(WaterTable(b.x, 0)), Feet(Ground(b.x)), Feet(Ground(b.x) - (depth == 0 ? 4.0 : 9.0))});
        }
    return Typed<SoilSample>(SoilRows::Layout(), rows, SoilRows::Check);
}

// --- Soil gas ----------------------------------------------------------------------------

struct GasPoint {
    const char* id;
    float x, y;
    const char* benzene[2];
    const char* toluene[2];
    // Typed into the last field; only SG-1 and SG-2 carry a text, the same as the name given to
    // BSMT-1 in AddReceptors, and the others leave it empty.
    const char* receptors;
};

// SG-1 and SG-2 stand beside the basement of 212 Elm Street, north of the tank pit.
constexpr GasPoint kGasPoints[] = {
    {"SG-1", 165, 230, {"720,000", "640,000"}, {"950,000", "870,000"}, "Basement, 212 Elm Street"},
    {"SG-2", 200, 250, {"410,000", "580,000"}, {"520,000", "610,000"}, "Basement, 212 Elm Street"},
    {"SG-3", 130, 260, {"95,000", "88,000"}, {"120,000", "110,000"}, ""},
    {"SG-4", 250, 260, {"36,000", "41,000"}, {"47,000", "52,000"}, ""},
    {"SG-5", 100, 300, {"2,400", "1,900"}, {"3,100", "2,500"}, ""},
    {"SG-6", 300, 320, {"<500", "650"}, {"<500", "<500"}, ""},
};

constexpr const char* kGasEvents[2] = {"05/14/2020", "11/10/2020"};

std::vector<SoilGasSample> SoilGasSamples()
{
    std::vector<Row> rows;
    // Each event lists all six points, 12 rows, with two depths taken 5 and 4.5 ft below
    // Ground(x). The concentrations are typed with thousands separators as given, and the check
    // accepts them or MapSite throws.
    for (int event = 0; event < 2; ++event)
        for (const GasPoint& g : kGasPoints) {
            const double ground = Ground(g.x);
            rows.push_back({QString(), QString::fromLatin1(g.id), QString::fromLatin1(kGasEvents[event]),
                            QString::number(g.x), QString::number(g.y), Feet(ground - 5.0),
                            QString::fromLatin1(g.benzene[event]), QString::fromLatin1(g.toluene[event]),
                            Feet(WaterTable(g.x, 0)), Feet(ground), Feet(ground - 4.5), QStringLiteral("N"),
                            QString::fromLatin1(g.receptors)});
        }
    return Typed<SoilGasSample>(SoilGasRows::Layout(), rows, SoilGasRows::Check);
}

// --- Receptors ---------------------------------------------------------------------------

Row Texts(std::initializer_list<const char*> typed)
{
    // Element 0 is the unused field; the texts are read as UTF-8.
    Row row{QString()};
    for (const char* t : typed)
        row.push_back(QString::fromUtf8(t));
    return row;
}

void AddReceptors(SiteData& site)
{
    using namespace ReceptorRows;
    // Each entry points to one of the site's lists and its count, so StoreList writes into the
    // site itself; entry k belongs to well kind k.
    const std::vector<SiteList<ReceptorRecord>> wells = WellLists(site);
    // The rows differ in length because each well kind has its own layout; the third carries one
    // text more.
    const Row wellRows[kWellKinds] = {
        Texts({"DW-1", "Private drinking water well, 1420 Oak Road", "Y", "620", "380"}),
        Texts({"IW-1", "Irrigation well, Riverside Nursery", "Y", "540", "-120"}),
        Texts({"PWS-1", "City of Milford well no. 3", "Y", "N", "1450", "-300"}),
    };
    for (int k = 0; k < kWellKinds; ++k) {
        const WellKind kind = static_cast<WellKind>(k);
        // The lambda captures the kind, so each list is checked by its own kind's rules, and each
        // list gets exactly its one typed record.
        StoreList(*wells[k].list, *wells[k].count,
                  Typed<ReceptorRecord>(WellLayout(kind), {wellRows[k]},
                                        [kind](const GridText& g) { return CheckWells(g, kind); }));
    }

    StoreList(site.PWLReceptorList, site.NumPWLReceptors,
              Typed<ReceptorRecord>(
                  LineLayout(), {Texts({"PWL-1", "2-in. PVC water service, Main Street", "Y", "0", "40", "520", "40"})},
                  CheckLines));

    // Potential classes take the model's foundation values; actual ones are measured.
    const Row vapourRows[kVapourClasses] = {
        Texts({"RES-1", "Planned residence, lot 14 Elm Street", "100", "240", "150", "290", "11.5"}),
        Texts({"COM-1", "Planned warehouse, lot 6 Main Street", "330", "120", "420", "170", "13"}),
        Texts({"SSR-1", "Sewer lateral, 230 Elm Street", "240", "300", "240", "360", "12.2"}),
        Texts({"SSN-1", "Sanitary sewer main, Main Street", "0", "60", "500", "60", "12.5"}),
        Texts({"BSMT-1", "Basement, 212 Elm Street", "170", "250", "220", "290", "10.5", "8", "6.5"}),
        Texts({"SHOP-1", "Station building, 1200 Main Street", "120", "180", "170", "220", "11.8", "1.5", "3"}),
        Texts({"SSR-2", "Sewer lateral, 212 Elm Street", "195", "290", "195", "330", "11.9", "6", "2"}),
        Texts({"STM-1", "Storm sewer, Second Avenue", "450", "0", "450", "400", "13.4", "7", "1.5"}),
    };
    // Class numbers run from 1, so row and list cls - 1 belong to class cls; IsActual(cls) picks
    // the layout, and with it how many texts the row must hold.
    const std::vector<SiteList<VESReceptorRecord>> vapour = VapourLists(site);
    for (int cls = 1; cls <= kVapourClasses; ++cls)
        StoreList(*vapour[cls - 1].list, *vapour[cls - 1].count,
                  Typed<VESReceptorRecord>(VapourLayout(IsActual(cls)), {vapourRows[cls - 1]},
                                           [cls](const GridText& g) { return CheckVapour(g, cls); }));

    // Creeks to the south and east, lakes and ponds farther out.
    const Row surfaceRows[kSurfaceWaterClasses] = {
        Texts({"TROUT", "Trout Run", "Y", "700", "-400", "900", "600"}),
        Texts({"BEAR", "Bear Creek", "Y", "-200", "-250", "800", "-250"}),
        Texts({"DITCH", "Mill drainage ditch", "Y", "520", "-50", "560", "450"}),
        Texts({"MARSH", "Cedar Marsh", "Y", "-300", "500", "-100", "700"}),
        Texts({"RES", "Milford Reservoir", "Y", "1200", "800", "1600", "1100"}),
        Texts({"LAKE", "Green Lake", "Y", "-900", "-600", "-600", "-300"}),
        Texts({"TRIB", "Unnamed tributary of Bear Creek", "Y", "350", "-250", "380", "-60"}),
        Texts({"POND", "Farm pond, Hansen farm", "Y", "-150", "380", "-80", "440"}),
    };
    const std::vector<SiteList<SWBReceptorRecord>> surface = SurfaceWaterLists(site);
    // The surface-water classes share one layout and one check; only the list each row goes to
    // differs by class.
    for (int cls = 1; cls <= kSurfaceWaterClasses; ++cls)
        StoreList(*surface[cls - 1].list, *surface[cls - 1].count,
                  Typed<SWBReceptorRecord>(SurfaceWaterLayout(), {surfaceRows[cls - 1]}, CheckSurfaceWater));
}

}  // namespace

SiteData MapSite()
{
    // A fresh project reset to its defaults supplies the site's other data; the lists are stored
    // one kind at a time, and the site is returned as a copy while the project itself goes out of
    // scope.
    Project p;
    ResetProjectData(p);
    SiteData& site = p.site;
    GWRows::Store(site.GWSamples, site.NumGWSamples, MonitoringWellSamples());
    GWRows::Store(site.WSSSamples, site.NumWSSSamples, WaterSupplySamples());
    SoilRows::Store(site, SoilSamples());
    SoilGasRows::Store(site, SoilGasSamples());
    AddReceptors(site);
    return site;
}

}  // namespace strativa::test
