/*
 * Builds a larger report site on top of MapSite. It adds ignore-list entries, replaces the water
 * supply samples with three wells of eight dated samples, adds a deeper sample at every boring and
 * two more soil gas events, and appends further receptors and long soil gas method texts of
 * several paragraphs. The helpers set fields the way the grids store them: Dated keeps the date
 * code, serial and text together, SetConc turns a typed concentration into code, value and text,
 * and Append and AppendReceptor grow a 1-based VbArray by one while keeping its count in step. No
 * derived data is computed here.
 */
#include "support/reportsite.h"

#include "runtime/dates.h"
#include "runtime/numbertext.h"
#include "support/mapsite.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace strativa::test {

namespace {

// A typed number: code 1, its formatted text, and the value itself.
ValueTriple Number(float v)
{
    return {1, SingleText(v), v};
}

// Sets all three date fields at once so that the code, the serial and the text agree.
template <class Sample>
void Dated(Sample& s, const QDate& date)
{
    s.DateCode = 1;
    s.SampleDate = DateToSerial(date);
    s.DateText = FormatDateMDY(date);
}

// Turns one typed concentration into its code and value. For example, "N" gives code 0 and -999,
// "<0.5" gives code 2 and 0.5, and "1,250.75" gives code 1 and 1250.75 once the comma is stripped.
// The text keeps the typed form, comma included.
template <class Sample>
void SetConc(Sample& s, int k, const QString& typed)
{
    if (typed == QLatin1String("N")) {
        s.ConcCode[k] = 0;
        s.ConcValue[k] = -999.0f;
    } else if (typed.startsWith(QLatin1Char('<'))) {
        s.ConcCode[k] = 2;
        s.ConcValue[k] = typed.mid(1).toFloat();
    } else {
        s.ConcCode[k] = 1;
        s.ConcValue[k] = QString(typed).remove(QLatin1Char(',')).toFloat();
    }
    s.ConcText[k] = typed;
}

// Takes the new records by value so that each one's key and record number can be set before it is
// stored.
template <class Sample, class Count>
void Append(VbArray<Sample>& list, Count& count, std::vector<Sample> more)
{
    for (Sample& s : more) {
        // The key is built before RecordNumber is set. The array is grown before the count is
        // raised, so index count + 1 exists when the record is written there.
        s.SampleKey = BuildSampleKey(s);
        list.RedimPreserve(count + 1);
        ++count;
        s.RecordNumber = count;
        list[count] = s;
    }
}

// Adds a key to the ignore list of a 1-based column, growing SampleKeys to the new Count. A key
// already in the list is not checked for.
void AddIgnore(VbArray<IgnoreList>& lists, int column, const QString& key)
{
    IgnoreList& list = lists[column];
    ++list.Count;
    list.SampleKeys.RedimPreserve(list.Count);
    list.SampleKeys[list.Count] = key;
}

// Three water supply wells sampled every spring and autumn for four years.
void AddWaterSupplySamples(SiteData& site)
{
    // The template is copied before the list is cleared below, since Redim(0) drops it.
    const GWSample model = site.WSSSamples[1];
    struct SupplyWell {
        const char* label;
        float x, y;
        const char* benzene[8];
    };
    const SupplyWell wells[] = {
        {"DW-1", 620, 380, {"<1", "1.2", "1.6", "2.3", "1.9", "1.4", "<1", "<1"}},
        {"IW-1", 540, -120, {"<1", "<1", "<1", "<1", "<1", "N", "<1", "<1"}},
        {"PWS-1", 1450, -300, {"<0.5", "<0.5", "<0.5", "<0.5", "<0.5", "<0.5", "<0.5", "<0.5"}},
    };
    std::vector<GWSample> samples;
    for (const SupplyWell& w : wells)
        for (int i = 0; i < 8; ++i) {
            GWSample s = model;
            s.Label = QString::fromLatin1(w.label);
            // i / 2 picks the year and i % 2 the month. For example, i = 0 gives April 2017, i = 3
            // gives October 2018 and i = 7 gives October 2020.
            Dated(s, QDate(2017 + i / 2, i % 2 == 0 ? 4 : 10, 16));
            s.X = Number(w.x);
            s.Y = Number(w.y);
            SetConc(s, 1, QString::fromLatin1(w.benzene[i]));
            // Column 2 is detected only at i = 3, as a typed value with a thousands comma, and is
            // below detection elsewhere.
            SetConc(s, 2, i == 3 ? QStringLiteral("1,250.75") : QStringLiteral("<1"));
            samples.push_back(s);
        }
    // The four MapSite samples are replaced, not extended: 3 wells × 8 samples = 24 records
    // numbered from 1.
    site.NumWSSSamples = 0;
    site.WSSSamples.Redim(0);
    Append(site.WSSSamples, site.NumWSSSamples, samples);
}

// A third sample at every boring, 14 ft below the ground, below detection but for TPH.
void AddDeepSoilSamples(SiteData& site)
{
    std::vector<SoilSample> deep;
    // Copies every second sample, indices 2, 4, … 20, which is one per boring. This appends 10
    // records, so the total becomes 30 and the existing indices keep their samples.
    for (int s = 2; s <= site.NumSoilSamples; s += 2) {
        SoilSample d = site.SoilSamples[s];
        // The new elevation is 14 ft below the copied ground surface, written with two decimals.
        const float elevation = d.GroundSurfaceElevation.Value - 14.0f;
        d.SoilSampleElevation = {1, QString::number(elevation, 'f', 2), elevation};
        Dated(d, QDate(2018, 10, 9));
        for (int k = 1; k <= 4; ++k)
            SetConc(d, k, QStringLiteral("<0.05"));
        d.TPH = {1, QStringLiteral("12"), 12.0f};
        deep.push_back(d);
    }
    Append(site.SoilSamples, site.NumSoilSamples, deep);
}

// Two more sampling events at every soil gas point.
void AddSoilGasEvents(SiteData& site)
{
    std::vector<SoilGasSample> later;
    // With 12 samples, s runs from 7 to 12, the second half of the list. Each of the two passes
    // appends those six points, so the total becomes 24.
    const int first = site.NumSoilGasSamples;
    for (int event = 0; event < 2; ++event)
        for (int s = first / 2 + 1; s <= first; ++s) {
            SoilGasSample g = site.SoilGasSamples[s];
            Dated(g, QDate(2021, event == 0 ? 5 : 11, 12));
            // Only detected values in column 1 are lowered, to 80 % with one decimal.
            // Below-detection and not-analysed entries keep their copied form.
            if (g.ConcCode[1] == 1) SetConc(g, 1, QString::number(g.ConcValue[1] * 0.8, 'f', 1));
            later.push_back(g);
        }
    Append(site.SoilGasSamples, site.NumSoilGasSamples, later);
    // SG-1 was taken for every structure around the tank pit: a text of several lines.
    for (int s = 1; s <= site.NumSoilGasSamples; ++s)
        if (site.SoilGasSamples[s].SampleID == QLatin1String("SG-1")) {
            site.SoilGasSamples[s].ReceptorsEvaluated = QStringLiteral(
                "Basement, 212 Elm Street, crawl space, 214 Elm Street, sewer lateral, 212 Elm Street, storm "
                "sewer inlet, Second Avenue and Elm Street");
            // Append built the key from the record before this change, so the key is built again.
            site.SoilGasSamples[s].SampleKey = BuildSampleKey(site.SoilGasSamples[s]);
        }
}

// A well is a point, so both ends share x and y. The key is built last, from the finished record.
ReceptorRecord Well(const char* label, const char* description, float x, float y, bool notWithin, bool within1000)
{
    ReceptorRecord r;
    r.ShortLabel = QString::fromLatin1(label);
    r.Description = QString::fromLatin1(description);
    r.NotWithin = notWithin ? 1 : 0;
    r.Within1000Ft = within1000 ? 1 : 0;
    r.X1 = r.X2 = x;
    r.Y1 = r.Y2 = y;
    r.Key = BuildWellKey(r);
    return r;
}

template <class Record, class Count>
void AppendReceptor(VbArray<Record>& list, Count& count, const Record& r)
{
    list.RedimPreserve(count + 1);
    ++count;
    list[count] = r;
}

void AddReceptors(SiteData& site)
{
    AppendReceptor(site.DWWReceptors, site.NumDWWReceptors,
                   Well("DW-2",
                        "Abandoned farm well at the Hansen farmstead, casing cut off below the ground and sealed "
                        "with bentonite in 1987",
                        -1250, 900, true, false));
    AppendReceptor(site.NDWWReceptors, site.NumNDWWReceptors,
                   Well("IW-2", "Stock well, Hansen farm", -1400, 1150, true, false));
    AppendReceptor(site.PWSWReceptors, site.NumPWSWReceptors,
                   Well("PWS-2", "City of Milford well no. 4", 820, 150, false, true));
    // The PWS list now holds three wells, each with a different pair of flags.
    AppendReceptor(site.PWSWReceptors, site.NumPWSWReceptors,
                   Well("PWS-3", "Milford Heights well (standby)", 5200, -4100, true, true));

    ReceptorRecord line;
    line.ShortLabel = QStringLiteral("PWL-2");
    line.Description = QStringLiteral("Copper service, 212 Elm Street");
    line.NotReceptor = 1;
    line.X1 = 180;
    line.Y1 = 240;
    line.X2 = 180.5f;
    line.Y2 = 300.25f;
    // The line key is built once all four coordinates are set.
    line.Key = BuildLineKey(line);
    AppendReceptor(site.PWLReceptorList, site.NumPWLReceptors, line);

    VESReceptorRecord basement = site.ACSRReceptors[1];
    basement.ShortLabel = QStringLiteral("BSMT-2");
    basement.Description = QStringLiteral("Basement, 214 Elm Street");
    basement.X1 = 230;
    basement.X2 = 260;
    basement.DepthToFoundation = 7.5f;
    // The copy carries the first receptor's key, so the key is rebuilt after the label,
    // coordinates and depth change.
    basement.Key = BuildReceptorKey(basement);
    AppendReceptor(site.ACSRReceptors, site.NumACSRReceptors, basement);

    SWBReceptorRecord ditch = site.SWBDUBLRReceptors[1];
    ditch.ShortLabel = QStringLiteral("DITCH-2");
    ditch.Description = QStringLiteral("Dry roadside ditch, Main Street");
    ditch.NotReceptor = 1;
    // As with the basement, the copied key is replaced after the changes.
    ditch.Key = BuildReceptorKey(ditch);
    AppendReceptor(site.SWBDUBLRReceptors, site.NumSWBDUBLRReceptors, ditch);
}

QString Paragraphs(const QStringList& paragraphs)
{
    // The paragraphs are joined by CR LF with no trailing separator.
    return paragraphs.join(QStringLiteral("\r\n"));
}

}  // namespace

SiteData ReportSite()
{
    SiteData site = MapSite();
    site.SiteInfo.LustNumber = QStringLiteral("LUST-8812");

    // MapSite orders groundwater samples by round, 12 wells to a round. Index 1 is the first
    // well's first round, and 12 + 4 is well 4 of round two.
    AddIgnore(site.GWIgnoreLists, 1, site.GWSamples[1].SampleKey);  // MW-1, first round
    AddIgnore(site.GWIgnoreLists, 8, site.GWSamples[1].SampleKey);
    // These indices are read before any sample list changes.
    AddIgnore(site.GWIgnoreLists, 2, site.GWSamples[12 + 4].SampleKey);  // MW-4, second round

    AddWaterSupplySamples(site);
    // The soil ignore entries follow this call, which only appends after index 20, so indices 2
    // and 3 still name MapSite's own samples.
    AddDeepSoilSamples(site);
    AddIgnore(site.SoilIgnoreLists, 1, site.SoilSamples[2].SampleKey);  // SB-1 at 9 ft
    AddIgnore(site.SoilIgnoreLists, 2, site.SoilSamples[3].SampleKey);  // SB-2 at 4 ft
    AddSoilGasEvents(site);
    AddReceptors(site);

    // Four events of two paragraphs each, plus one construction paragraph, gives nine paragraphs.
    QStringList methods;
    for (int event = 1; event <= 4; ++event)
        methods << QStringLiteral(
                       "Sampling event %1: each soil vapor monitoring well was purged of three casing volumes with a "
                       "calibrated vacuum pump at 200 mL/min before a 1-litre Summa canister with a 30-minute flow "
                       "controller was connected. A shroud filled with helium was kept over the well head during "
                       "purging and sampling, and the helium in every sample was measured to rule out leaks at the "
                       "surface seal.")
                       .arg(event)
                << QStringLiteral(
                       "The canisters were shipped under chain of custody to the laboratory and analysed by method "
                       "TO-15 for benzene and toluene within 14 days of collection; field duplicates were taken at "
                       "one point in ten and a trip blank accompanied each shipment.");
    methods << QStringLiteral(
        "Construction: each well is a 6-inch screen of 0.25-inch stainless steel mesh set 4.5 ft below the ground in "
        "a sand pack, with 1 ft of dry granular bentonite and hydrated bentonite to the surface; the tubing ends in "
        "a gas-tight valve in a flush-mounted vault.");
    site.SoilGasSamplingMethods = Paragraphs(methods);
    site.SoilGasSampLocJustification = Paragraphs(
        {QStringLiteral("SG-1 and SG-2 stand between the tank pit and the basement of 212 Elm Street, where the "
                        "groundwater plume lies closest to an occupied building."),
         QStringLiteral("SG-3 to SG-6 ring the source on the north and east, on the path of the plume and of the "
                        "utility trenches that run toward Elm Street.")});
    return site;
}

}  // namespace strativa::test
