/*
 * Defines, for each receptor family (water supply wells, vapour receptors, plastic water lines and
 * surface water bodies), its grid layout, its stored-to-text conversion, its row check and its
 * site list bindings. A layout gives the column headings, widths and numeric columns. A Texts
 * function turns a stored record into one string per grid column, with column 0 (Count) left
 * empty. A Check function reads each grid row through RowReader into a record, stops with a
 * message at the first bad cell and builds the record's key. A Lists function pairs each site
 * array with its count in class order.
 */
#include "entry/receptors/receptorrows.h"

#include "model/constants.h"
#include "model/swbclasses.h"
#include "model/swblists.h"
#include "runtime/numbertext.h"

namespace strativa::ReceptorRows {

namespace {

// This message prefix, with the blank ending below, is shared by every coordinate and depth read.
const QString kLocation = QStringLiteral(" Invalid X or Y location (not a valid number) in row ");
const QString kBlank = QStringLiteral(" ");

// The two-line heading of a column whose words stand on one line.
EntryField OneLine(const char* words, int width)
{
    // A blank first heading line with the words on the second keeps one-line headings level with
    // two-line ones.
    return {{QStringLiteral(" "), QString::fromLatin1(words)}, width};
}

EntryLayout ReceptorLayout(std::vector<EntryField> fields, std::vector<int> numberCols)
{
    EntryLayout l;
    l.fields = std::move(fields);
    // columnMap is the identity, so field k appears in grid column k. Families that differ from
    // these shared defaults override them after the call.
    for (int k = 0; k < static_cast<int>(l.fields.size()); ++k)
        l.columnMap.push_back(k);
    l.numberCols = std::move(numberCols);
    l.firstQuoteFreeCol = 3;
    l.editBoxTakesQuotes = true;
    l.advance = EntryAdvance::EnterWraps;
    l.minRows = 16;
    l.openingExtraRows = 16;
    l.openingMinRows = 0;
    return l;
}

// The label and the description: trimmed, double quotes made two apostrophes.
template <class Record>
bool LabelAndDescription(RowReader& in, Record& r)
{
    // Short label from column 1, then description from column 2; && stops at the first failure so
    // only its message is raised.
    return in.Label(1, r.ShortLabel) && in.Label(2, r.Description);
}

bool YesNo(RowReader& in, int field, const QString& message, const QString& ending)
{
    // Accepts exactly one of y, Y, n or N; any other text fails with the given message and ending.
    return in.OneOf(field, {QStringLiteral("y"), QStringLiteral("Y"), QStringLiteral("n"), QStringLiteral("N")},
                    message, ending);
}

bool IsNo(const QString& text)
{
    // Only n or N counts as no, and the check paths call YesNo first so no other text reaches this
    // test there.
    return text == QLatin1String("n") || text == QLatin1String("N");
}

QString YN(bool yes)
{
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

// X1, Y1, X2, Y2 from grid columns first to first + 3, left to right.
template <class Record>
bool LineEnds(RowReader& in, int first, Record& r)
{
    // Reading stops at the first bad coordinate, leaving the later fields of r unset.
    return in.Single(first, kLocation, kBlank, r.X1) && in.Single(first + 1, kLocation, kBlank, r.Y1) &&
           in.Single(first + 2, kLocation, kBlank, r.X2) && in.Single(first + 3, kLocation, kBlank, r.Y2);
}

}  // namespace

// --- Water supply wells ------------------------------------------------------------------

const QStringList& WellTitles()
{
    // Order matches WellLists: drinking, non-drinking, public supply.
    static const QStringList titles = {QStringLiteral("Drinking Water Wells"),
                                       QStringLiteral("Non-Drinking Water Wells"),
                                       QStringLiteral("Public Water Supply Wells")};
    return titles;
}

const EntryLayout& WellLayout(WellKind kind)
{
    static const EntryLayout wells = [] {
        // Drinking and non-drinking wells share this layout, which has one Y/N column at 3 and X
        // and Y in columns 4 and 5.
        EntryLayout l = ReceptorLayout({OneLine("Count", 600),
                                        OneLine("Short Label", 1500),
                                        OneLine("Description", 2500),
                                        {{QStringLiteral("Within 1,000 ft?"), QStringLiteral("(Y/N)")}, 1500},
                                        OneLine("X (ft)", 1500),
                                        OneLine("Y (ft)", 1500)},
                                       {4, 5});
        l.firstQuoteFreeCol = 1;
        l.advance = EntryAdvance::RightWraps;
        return l;
    }();
    static const EntryLayout publicSupply = [] {
        // Public supply adds a Within 1 mile column at 3, ahead of Within 1,000 ft, which pushes X
        // and Y to columns 5 and 6.
        EntryLayout l = ReceptorLayout({OneLine("Count", 600),
                                        OneLine("Short Label", 1500),
                                        OneLine("Description", 2500),
                                        {{QStringLiteral("Within 1 mile?"), QStringLiteral("(Y/N)")}, 1500},
                                        {{QStringLiteral("Within 1,000 ft?"), QStringLiteral("(Y/N)")}, 1500},
                                        OneLine("X (ft)", 1500),
                                        OneLine("Y (ft)", 1500)},
                                       {5, 6});
        l.firstQuoteFreeCol = 1;
        l.advance = EntryAdvance::RightWraps;
        return l;
    }();
    return kind == WellKind::PublicSupply ? publicSupply : wells;
}

std::vector<QString> WellTexts(const ReceptorRecord& r, WellKind kind)
{
    // The within column shows Y unless NotWithin is exactly 1. For public supply the next column
    // shows Y for any nonzero Within1000Ft.
    std::vector<QString> t = {QString(), r.ShortLabel, r.Description, YN(r.NotWithin != 1)};
    if (kind == WellKind::PublicSupply) t.push_back(YN(r.Within1000Ft != 0));
    // Only X1 and Y1 are shown, because a well is stored as a point.
    t.push_back(SingleText(r.X1));
    t.push_back(SingleText(r.Y1));
    return t;
}

CheckedRows<ReceptorRecord> CheckWells(const GridText& grid, WellKind kind)
{
    const bool publicSupply = kind == WellKind::PublicSupply;
    // The X column is 4 for ordinary wells and 5 for public supply, where the extra Y/N column
    // sits before it.
    const int x = publicSupply ? 5 : 4;
    return CheckRows<ReceptorRecord>(grid, WellLayout(kind), [&](RowReader& in, ReceptorRecord& r) {
        const QString within = QStringLiteral("Within column must have y or Y or n or N in row ");
        // The read order decides which fault is reported first: label, description, X, Y, then the
        // within column.
        if (!LabelAndDescription(in, r) || !in.Single(x, kLocation, kBlank, r.X1) ||
            !in.Single(x + 1, kLocation, kBlank, r.Y1) || !YesNo(in, 3, within, QStringLiteral(".")))
            return false;
        // Column 3 is the 1,000 ft question for ordinary wells but the 1 mile question for public
        // supply; in both cases n or N sets NotWithin to 1.
        r.NotWithin = IsNo(in.Text(3)) ? 1 : 0;
        if (publicSupply) {
            if (!YesNo(in, 4, within, QStringLiteral("."))) return false;
            const bool within1000 = !IsNo(in.Text(4));
            // Answering N to 1 mile but Y to 1,000 ft is contradictory and fails on column 4. For
            // example, N then Y fails, while Y then N stores NotWithin 0 and Within1000Ft 0.
            if (within1000 && r.NotWithin == 1)
                return in.Fail(
                    4, QStringLiteral("If a PWSW receptor is within 1,000 feet, then it is also within 1 mile."));
            r.Within1000Ft = within1000 ? 1 : 0;
        }
        // The well is stored as a zero-length line, so its key and any line-based use see both
        // ends at the same point.
        r.X2 = r.X1;
        r.Y2 = r.Y1;
        r.Key = BuildWellKey(r);
        return true;
    });
}

std::vector<SiteList<ReceptorRecord>> WellLists(SiteData& site)
{
    // Each entry points into the site itself, so the pairs are valid only while that site lives.
    return {{&site.DWWReceptors, &site.NumDWWReceptors},
            {&site.NDWWReceptors, &site.NumNDWWReceptors},
            {&site.PWSWReceptors, &site.NumPWSWReceptors}};
}

// --- Vapour receptors ----------------------------------------------------------------------

const QStringList& VapourTitles()
{
    static const QStringList titles = {
        QStringLiteral(" PCSR: Potential Confined Space Residential "),
        QStringLiteral(" PCSNR: Potential Confined Space Non-Residential "),
        QStringLiteral(" PSSR: Potential Sanitary Sewer Residential "),
        QStringLiteral(" PSSNR: Potential Sanitary Sewer Non-Residential "),
        QStringLiteral(" ACSR: Actual Confined Space Residential "),
        QStringLiteral(" ACSNR: Actual Confined Space Non-Residential "),
        QStringLiteral(" ASSR: Actual Sanitary Sewer Residential "),
        QStringLiteral(" ASSNR: Actual Sanitary Sewer Non-Residential "),
    };
    return titles;
}

const EntryLayout& VapourLayout(bool actual)
{
    // The potential layout ends at Depth to GW in column 7. The actual layout adds foundation
    // depth and volume to area as numeric columns 8 and 9.
    auto make = [](bool withFoundation) {
        std::vector<EntryField> fields = {
            {{QStringLiteral("Count")}, 800},        {{QStringLiteral("Short Label")}, 1500},
            {{QStringLiteral("Description")}, 3000}, {{QStringLiteral("X1(ft)")}, 1500},
            {{QStringLiteral("Y1(ft)")}, 1500},      {{QStringLiteral("X2(ft)")}, 1500},
            {{QStringLiteral("Y2(ft)")}, 1500},      {{QStringLiteral("Depth to GW(ft)")}, 1500}};
        std::vector<int> numbers = {3, 4, 5, 6, 7};
        if (withFoundation) {
            fields.push_back({{QStringLiteral("Depth to Found.(ft)")}, 1500});
            fields.push_back({{QStringLiteral("Volume to Area(ft)")}, 1500});
            numbers.insert(numbers.end(), {8, 9});
        }
        return ReceptorLayout(std::move(fields), std::move(numbers));
    };
    // Both layouts are built once, on the first call.
    static const EntryLayout potential = make(false), actualLayout = make(true);
    return actual ? actualLayout : potential;
}

std::vector<QString> VapourTexts(const VESReceptorRecord& r, bool actual)
{
    std::vector<QString> t = {QString(),        r.ShortLabel,     r.Description,    SingleText(r.X1),
                              SingleText(r.Y1), SingleText(r.X2), SingleText(r.Y2), SingleText(r.DepthToGW)};
    if (actual) {
        t.push_back(SingleText(r.DepthToFoundation));
        t.push_back(SingleText(r.VolumeToArea));
    }
    return t;
}

CheckedRows<VESReceptorRecord> CheckVapour(const GridText& grid, int cls)
{
    const bool actual = IsActual(cls);
    const bool residential = cls % 2 == 1;
    const ModelConstantsRecord& model = Consts().ModelConstants;
    return CheckRows<VESReceptorRecord>(grid, VapourLayout(actual), [&](RowReader& in, VESReceptorRecord& r) {
        // LineEnds starting at column 3 reads X1, Y1, X2 and Y2 from columns 3 to 6, and column 7
        // holds the depth to groundwater.
        if (!LabelAndDescription(in, r) || !LineEnds(in, 3, r) || !in.Single(7, kLocation, kBlank, r.DepthToGW))
            return false;
        if (actual) {
            if (!in.Single(8, kLocation, kBlank, r.DepthToFoundation) ||
                !in.Single(9, kLocation, kBlank, r.VolumeToArea))
                return false;
        } else {
            // Potential rows have no foundation columns, so they take both values from the model
            // constants, chosen by whether cls % 2 is 1.
            r.DepthToFoundation = residential ? model.ResDepthToFoundation : model.NonResDepthToFoundation;
            r.VolumeToArea = residential ? model.ResVolumeToArea : model.NonResVolumeToArea;
        }
        // The key is built only after every field, defaults included, has been set.
        r.Key = BuildReceptorKey(r);
        return true;
    });
}

std::vector<SiteList<VESReceptorRecord>> VapourLists(SiteData& site)
{
    return {{&site.PCSRReceptors, &site.NumPCSRReceptors}, {&site.PCSNRReceptors, &site.NumPCSNRReceptors},
            {&site.PSSRReceptors, &site.NumPSSRReceptors}, {&site.PSSNRReceptors, &site.NumPSSNRReceptors},
            {&site.ACSRReceptors, &site.NumACSRReceptors}, {&site.ACSNRReceptors, &site.NumACSNRReceptors},
            {&site.ASSRReceptors, &site.NumASSRReceptors}, {&site.ASSNRReceptors, &site.NumASSNRReceptors}};
}

std::pair<QString, QString> FoundationDefaults(int cls)
{
    const ModelConstantsRecord& model = Consts().ModelConstants;
    const bool residential = cls % 2 == 1;
    // These are the same constants, chosen the same way, that CheckVapour gives potential rows,
    // returned here as text.
    return {SingleText(residential ? model.ResDepthToFoundation : model.NonResDepthToFoundation),
            SingleText(residential ? model.ResVolumeToArea : model.NonResVolumeToArea)};
}

// --- Plastic water lines and surface water bodies ------------------------------------------

namespace {

EntryLayout LineLikeLayout(int descriptionWidth, int coordinateWidth, int extraRows)
{
    // The Receptor? Y/N column is at 3 and the line ends are at 4 to 7. Plastic lines and surface
    // water differ only in column widths and opening extra rows.
    EntryLayout l = ReceptorLayout({OneLine("Count", 800),
                                    OneLine("Short Label", 1500),
                                    OneLine("Description", descriptionWidth),
                                    {{QStringLiteral("Receptor?"), QStringLiteral("Y/N")}, 850},
                                    OneLine("X1(ft)", coordinateWidth),
                                    OneLine("Y1(ft)", coordinateWidth),
                                    OneLine("X2(ft)", coordinateWidth),
                                    OneLine("Y2(ft)", coordinateWidth)},
                                   {4, 5, 6, 7});
    l.openingExtraRows = extraRows;
    return l;
}

// Label, description, the line's ends, then "Receptor?".
template <class Record>
bool ParseLineLike(RowReader& in, Record& r)
{
    // The line ends are read before the Receptor? column, so a bad coordinate is reported ahead of
    // a bad Y/N.
    if (!LabelAndDescription(in, r) || !LineEnds(in, 4, r) ||
        !YesNo(in, 3, QStringLiteral(" Receptor? column must be Y or y or N or n in row "), kBlank))
        return false;
    // Stored as 1 for n or N and 0 for y or Y.
    r.NotReceptor = IsNo(in.Text(3)) ? 1 : 0;
    return true;
}

template <class Record>
std::vector<QString> LineLikeTexts(const Record& r)
{
    // Receptor? shows Y unless NotReceptor is exactly 1.
    return {QString(),        r.ShortLabel,     r.Description,    YN(r.NotReceptor != 1),
            SingleText(r.X1), SingleText(r.Y1), SingleText(r.X2), SingleText(r.Y2)};
}

}  // namespace

const QString& LineTitle()
{
    static const QString title = QStringLiteral(" PWL: Plastic Water Line ");
    return title;
}

const EntryLayout& LineLayout()
{
    static const EntryLayout layout = LineLikeLayout(3000, 1500, 16);
    return layout;
}

std::vector<QString> LineTexts(const ReceptorRecord& r)
{
    return LineLikeTexts(r);
}

CheckedRows<ReceptorRecord> CheckLines(const GridText& grid)
{
    return CheckRows<ReceptorRecord>(grid, LineLayout(), [](RowReader& in, ReceptorRecord& r) {
        if (!ParseLineLike(in, r)) return false;
        // Plastic lines take their key from BuildLineKey, while surface water below uses
        // BuildReceptorKey.
        r.Key = BuildLineKey(r);
        return true;
    });
}

const QStringList& SurfaceWaterTitles()
{
    // Titles follow SWBClasses::All() in its order and are built once, on the first call.
    static const QStringList titles = [] {
        QStringList t;
        for (const SWBClasses::SWBClass& c : SWBClasses::All())
            t << SWBClasses::ReceptorTitle(c);
        return t;
    }();
    return titles;
}

const EntryLayout& SurfaceWaterLayout()
{
    static const EntryLayout layout = LineLikeLayout(2500, 1300, 20);
    return layout;
}

std::vector<QString> SurfaceWaterTexts(const SWBReceptorRecord& r)
{
    return LineLikeTexts(r);
}

CheckedRows<SWBReceptorRecord> CheckSurfaceWater(const GridText& grid)
{
    return CheckRows<SWBReceptorRecord>(grid, SurfaceWaterLayout(), [](RowReader& in, SWBReceptorRecord& r) {
        if (!ParseLineLike(in, r)) return false;
        r.Key = BuildReceptorKey(r);
        return true;
    });
}

std::vector<SiteList<SWBReceptorRecord>> SurfaceWaterLists(SiteData& site)
{
    std::vector<SiteList<SWBReceptorRecord>> lists;
    // Pointers to each array and count that ForEach visits are collected in its visiting order,
    // and they point into the site itself.
    SWBLists::ForEach(site, [&lists](int, VbArray<SWBReceptorRecord>& list, std::int16_t& count) {
        lists.push_back({&list, &count});
    });
    return lists;
}

}  // namespace strativa::ReceptorRows
