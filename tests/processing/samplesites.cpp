/*
 * Turns values into samples as a user would type them. Each coordinate and concentration becomes a
 * (code, text, value) triple, and each date becomes a serial day with month-day-year text. The
 * sample key is built only after every other field is set. The Set*Samples functions replace a
 * whole site list and renumber it from 1. Ignore appends keys to per-parameter ignore lists, and
 * ProcessingSite puts these helpers together into the fixed site the processing tests check by
 * hand.
 */
#include "processing/samplesites.h"

#include "runtime/dates.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

namespace strativa::test {

namespace {

// A coordinate always counts as entered (code 1), with its text formatted by SingleText.
ValueTriple Coordinate(float v)
{
    return {1, SingleText(v), v};
}

// Fills the 1-based chemical slots 1..last; a slot past the end of concs gets "N", and a slot
// above last keeps whatever the sample already held.
template <class Sample>
void FillConcs(Sample& s, const QStringList& concs, int last)
{
    for (int k = 1; k <= last; ++k) {
        // Conc("<2") gives code 2 with value 2, so the detection limit is stored as the value.
        const ValueTriple c = Conc(k <= concs.size() ? concs[k - 1] : QStringLiteral("N"));
        s.ConcCode[k] = c.Code;
        s.ConcText[k] = c.Text;
        s.ConcValue[k] = c.Value;
    }
}

// DateCode 1 marks the date as entered; the text is derived from the serial day, so the two always
// agree.
template <class Sample>
void Dated(Sample& s, double day)
{
    s.DateCode = 1;
    s.SampleDate = day;
    s.DateText = FormatDateMDY(SerialToDate(day));
}

// Works for any sample type and count type, so one body serves all four site lists.
template <class Sample, class Count>
void SetList(Count& count, VbArray<Sample>& list, const std::vector<Sample>& samples)
{
    // The count is set first because it is both the Redim size and the loop bound.
    count = static_cast<Count>(samples.size());
    list.Redim(count);
    for (int i = 1; i <= count; ++i) {
        list[i] = samples[static_cast<std::size_t>(i) - 1];
        // Record numbers follow the order of the vector, starting at 1.
        list[i].RecordNumber = static_cast<std::int16_t>(i);
    }
}

// Code is the 1-based position of the letter in "GDWUN", read case-insensitively: G = 1, D = 2, W
// = 3, U = 4, N = 5; a letter not in the string gives 0.
std::int16_t FreeProductCode(const QString& letter)
{
    const QString codes = QStringLiteral("GDWUN");
    const int i = codes.indexOf(letter.toUpper());
    return static_cast<std::int16_t>(i < 0 ? 0 : i + 1);
}

}  // namespace

ValueTriple Conc(const QString& typed)
{
    // "N" gets code 0 and value -999; a leading '<' gets code 2 and the number after it; anything
    // else gets code 1 and the whole text read as a number.
    if (typed == QLatin1String("N")) return {0, typed, -999.0f};
    if (typed.startsWith(QLatin1Char('<'))) return {2, typed, ToSingle(typed.mid(1))};
    return {1, typed, ToSingle(typed)};
}

double Day(int year, int month, int day)
{
    return DateToSerial(QDate(year, month, day));
}

SoilSample SoilAt(const QString& label, double day, float x, float y, const QStringList& concs,
                  const QString& elevation)
{
    SoilSample s;
    s.Label = label;
    Dated(s, day);
    s.X = Coordinate(x);
    s.Y = Coordinate(y);
    // An elevation of "N" gets value -1, not the -999 that Conc uses for concentrations.
    s.SoilSampleElevation = elevation == QLatin1String("N") ? ValueTriple{0, elevation, -1.0f}
                                                            : ValueTriple{1, elevation, ToSingle(elevation)};
    FillConcs(s, concs, 7);
    // Built last because it reads the fields set above; changing a field afterwards would leave
    // the key out of date.
    s.SampleKey = BuildSampleKey(s);
    return s;
}

GWSample WaterAt(const QString& label, double day, float x, float y, const QStringList& concs,
                 const QString& freeProduct)
{
    GWSample s;
    s.Label = label;
    Dated(s, day);
    s.X = Coordinate(x);
    s.Y = Coordinate(y);
    s.FreeProductText = freeProduct;
    s.FreeProductCode = FreeProductCode(freeProduct);
    FillConcs(s, concs, 7);
    s.SampleKey = BuildSampleKey(s);
    return s;
}

SoilGasSample GasAt(const QString& id, double day, float x, float y, const QString& benzene, const QString& toluene)
{
    SoilGasSample s;
    s.SampleID = id;
    Dated(s, day);
    s.X = Coordinate(x);
    s.Y = Coordinate(y);
    // Soil gas samples carry only two chemicals, Benzene in slot 1 and Toluene in slot 2.
    FillConcs(s, {benzene, toluene}, 2);
    s.SampleKey = BuildSampleKey(s);
    return s;
}

void SetSoilSamples(SiteData& site, const std::vector<SoilSample>& samples)
{
    SetList(site.NumSoilSamples, site.SoilSamples, samples);
}

void SetGWSamples(SiteData& site, const std::vector<GWSample>& samples)
{
    SetList(site.NumGWSamples, site.GWSamples, samples);
}

void SetWSSSamples(SiteData& site, const std::vector<GWSample>& samples)
{
    SetList(site.NumWSSSamples, site.WSSSamples, samples);
}

void SetSoilGasSamples(SiteData& site, const std::vector<SoilGasSample>& samples)
{
    SetList(site.NumSoilGasSamples, site.SoilGasSamples, samples);
}

// The lists are indexed by parameter slot, so `slot` must already exist in `lists`.
void Ignore(VbArray<IgnoreList>& lists, int slot, const QString& key)
{
    IgnoreList& list = lists[slot];
    // The pre-increment grows the list by one and gives the 1-based index of the new entry: the
    // first key goes to SampleKeys[1].
    list.SampleKeys.RedimPreserve(++list.Count);
    list.SampleKeys[list.Count] = key;
}

SiteData ProcessingSite()
{
    SiteData site;
    using L = QStringList;

    // Monitoring wells: five sampling rounds about six months apart.
    const double rounds[5] = {Day(2019, 1, 15), Day(2019, 7, 20), Day(2020, 1, 18), Day(2020, 7, 22), Day(2021, 1, 20)};
    std::vector<GWSample> gw;
    const float mw1X[5] = {100, 102, 100, 100, 100.5f};
    const L mw1[5] = {{"40", "15", "N", "8"},
                      {"30", "14", "N", "7"},
                      {"25", "12", "<4", "7"},
                      {"22", "11", "<4", "6"},
                      {"20", "10", "<4", "6.5"}};
    // Round 3 spells the label "mw-1 " in lower case with a trailing space, while x wanders from
    // 100 to 102 and back, so MW-1's samples differ in their typed label and position.
    for (int r = 0; r < 5; ++r)
        gw.push_back(
            WaterAt(r == 2 ? QStringLiteral("mw-1 ") : QStringLiteral("MW-1"), rounds[r], mw1X[r], 200, mw1[r]));
    const char* mw2B[5] = {"6", "7", "9", "12", "5"};
    for (int r = 0; r < 5; ++r)
        gw.push_back(WaterAt(QStringLiteral("MW-2"), rounds[r], 300, 200, {mw2B[r], "3"}));
    const char* mw3B[5] = {"N", "N", "N", "3", "<1"};
    for (int r = 0; r < 5; ++r)
        gw.push_back(WaterAt(QStringLiteral("MW-3"), rounds[r], 200, 400, {mw3B[r], "N", "N", "<2"}));
    const char* mw4T[5] = {"50", "60", "55", "45", "40"};
    for (int r = 0; r < 5; ++r)
        gw.push_back(WaterAt(QStringLiteral("MW-4"), rounds[r], 400, 50, {"N", mw4T[r]}));
    const char* mw5B[5] = {"100", "120", "110", "140", "150"};
    const char* mw5T[5] = {"80", "70", "60", "50", "900"};
    for (int r = 0; r < 5; ++r)
        gw.push_back(WaterAt(QStringLiteral("MW-5"), rounds[r], 50, 50,
                             {mw5B[r], mw5T[r], "30", "40", "1,200", "N", "5"},
                             r == 3 ? QStringLiteral("G") : QStringLiteral("N")));
    for (int r = 0; r < 5; ++r)
        gw.push_back(WaterAt(QStringLiteral("MW-6"), rounds[r], 250, 300, {"<5"}));
    SetGWSamples(site, gw);
    // Each well adds five records in well order, so MW-5 holds records 21 to 25 and record 25 is
    // its round 5; slot 2 is Toluene.
    Ignore(site.GWIgnoreLists, 2, site.GWSamples[25].SampleKey);  // the Toluene of 900 at MW-5

    // Soil borings of three samples each.
    const double boring = Day(2018, 6, 12);
    const double resampled = Day(2019, 3, 5);
    const float bx[10] = {0, 60, 120, 180, 240, 0, 60, 120, 180, 240};
    const float by[10] = {0, 0, 0, 0, 0, 80, 80, 80, 80, 80};
    const char* benzene[10][3] = {{"0.5", "2.5", "<0.05"}, {"40", "0.8", "1.2"},        {"N", "N", "N"},
                                  {"1", "1", "1"},         {"0.3", "0.2", "0.1"},       {"3", "4", "5"},
                                  {"18.5", "9", "2"},      {"<0.05", "<0.05", "<0.05"}, {"0.7", "0.6", "0.5"},
                                  {"2", "2", "2"}};
    const char* elevations[3] = {"98", "95", "90"};
    std::vector<SoilSample> soil;
    for (int b = 0; b < 10; ++b)
        for (int s = 0; s < 3; ++s) {
            // SB-2's second and third samples are dated at the later resampling date.
            const double day = (b == 1 && s > 0) ? resampled : boring;
            // Chemical 5 is "250" only at SB-7 (b == 6); SB-1 replaces the whole list with its own
            // values below.
            L concs = {benzene[b][s], "N", "N", "N", b == 6 ? "250" : "N"};
            if (b == 0) {
                const L sb1[3] = {{"0.5", "0.1", "N", "0.2"}, {"2.5", "0.25", "<0.5", "1.5"}, {"<0.05"}};
                concs = sb1[s];
            }
            // Each boring's third sample sits 1 ft further along x; the elevations 98, 95 and 90
            // follow the sample position.
            soil.push_back(SoilAt(QStringLiteral("SB-%1").arg(b + 1), day, bx[b] + (s == 2 ? 1.0f : 0.0f), by[b], concs,
                                  QString::fromLatin1(elevations[s])));
        }
    SetSoilSamples(site, soil);
    // Boring b's first sample is record 3 * b + 1, so SB-10 (b = 9) starts at record 28.
    Ignore(site.SoilIgnoreLists, 1, site.SoilSamples[28].SampleKey);  // first sample of SB-10

    // Soil gas points, four events each.
    const double d = Day(2021, 3, 1);
    std::vector<SoilGasSample> gas;
    // SG-1's events span 200 days, while SG-2's, in close[] below, all fall within 12 days.
    const double events[4] = {d - 200, d - 100, d - 20, d};
    const char* sg1B[4] = {"900,000", "700,000", "2,000", "1,000"};
    const char* sg1T[4] = {"100", "200", "300", "400"};
    for (int e = 0; e < 4; ++e)
        gas.push_back(GasAt(QStringLiteral("SG-1"), events[e], 0, 0, sg1B[e], sg1T[e]));
    const double close[4] = {d - 12, d - 10, d - 5, d};
    const char* sg2B[4] = {"15", "5", "20", "10"};
    for (int e = 0; e < 4; ++e)
        gas.push_back(GasAt(QStringLiteral("SG-2"), close[e], 50, 0, sg2B[e], "8"));
    // SG-3 to SG-6 sit at x = 50 * p on y = 40, with Benzene 100 * p + e and Toluene 10 * p;
    // SG-3's third event has 302 and 30.
    for (int p = 3; p <= 6; ++p)
        for (int e = 0; e < 4; ++e)
            gas.push_back(GasAt(QStringLiteral("SG-%1").arg(p), events[e], 50.0f * p, 40, QString::number(100 * p + e),
                                QString::number(10 * p)));
    SetSoilGasSamples(site, gas);

    // Water supply wells.
    std::vector<GWSample> wss;
    const float wx[3] = {1000, 1500, 800};
    const float wy[3] = {1000, 900, 1400};
    const char* wssB[3][4] = {{"1", "2", "<1", "1.5"}, {"N", "N", "N", "N"}, {"0.4", "0.6", "0.5", "0.3"}};
    for (int w = 0; w < 3; ++w)
        for (int r = 0; r < 4; ++r)
            wss.push_back(WaterAt(QStringLiteral("PWS-%1").arg(w + 1), rounds[r + 1], wx[w], wy[w], {wssB[w][r]}));
    SetWSSSamples(site, wss);
    return site;
}

}  // namespace strativa::test
