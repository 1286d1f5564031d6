/*
 * Gathers the receptor list rows. Three lambdas turn well, vapour and surface-water lists into
 * eleven-text rows, and these are appended in a fixed order to one vector along with the PWL rows.
 * The vector is then copied into a 1-based table for the page. A cell that no kind fills stays an
 * empty string.
 */
#include "report/tables/receptorlistrows.h"

#include "model/sitedata.h"
#include "model/swbclasses.h"
#include "model/swblists.h"
#include "runtime/numbertext.h"

#include <array>

namespace strativa::PrtReceptors {

namespace {

using Row = std::array<QString, kLastColumn + 1>;

// The flag is a negative one: a set NotWithin or NotReceptor shows as NO under Active.
QString YesNo(bool no)
{
    return no ? QStringLiteral("NO") : QStringLiteral("YES");
}

// Fills columns 0..5 only; Row is a std::array, so columns 6..10 are value-initialised to empty
// strings.
Row Ends(const QString& type, const QString& label, const QString& description, const QString& active, float x1,
         float y1)
{
    return {type, label, description, active, SingleText(x1), SingleText(y1)};
}

// Adds the second end point, X2 and Y2, in columns 6 and 7 to the row Ends builds; Record must
// have ShortLabel, Description, X1, Y1, X2 and Y2.
template <class Record>
Row Line(const QString& type, const Record& r, const QString& active)
{
    Row row = Ends(type, r.ShortLabel, r.Description, active, r.X1, r.Y1);
    row[6] = SingleText(r.X2);
    row[7] = SingleText(r.Y2);
    return row;
}

}  // namespace

VbArray2<QString> GetReceptorRows(const SiteData& site)
{
    std::vector<Row> rows;
    auto wells = [&](const char* type, const VbArray<ReceptorRecord>& list, int count, bool publicSupply) {
        for (int i = 1; i <= count; ++i) {
            const ReceptorRecord& r = list[i];
            QString active = YesNo(r.NotWithin == 1);
            // Only public supply wells get the asterisk, and only when Within1000Ft is 1, giving
            // YES* or NO*, which the page's footnote explains.
            if (publicSupply && r.Within1000Ft == 1) active += QLatin1Char('*');
            rows.push_back(Ends(QString::fromLatin1(type), r.ShortLabel, r.Description, active, r.X1, r.Y1));
        }
    };
    // Vapour receptors are always shown as active (YES) and always carry the groundwater depth;
    // columns 9 and 10 are filled only when actual is true, that is for the four A kinds.
    auto vapour = [&](const char* type, const VbArray<VESReceptorRecord>& list, int count, bool actual) {
        for (int i = 1; i <= count; ++i) {
            const VESReceptorRecord& r = list[i];
            Row row = Line(QString::fromLatin1(type), r, QStringLiteral("YES"));
            row[8] = SingleText(r.DepthToGW);
            // Potential receptors hold the model's foundation values, which are not shown.
            if (actual) {
                row[9] = SingleText(r.DepthToFoundation);
                row[10] = SingleText(r.VolumeToArea);
            }
            rows.push_back(row);
        }
    };
    // Called by SWBLists::ForEach with a class number, that class's list and its count; the
    // class's receptor code becomes the type text of every row.
    auto surface = [&](int cls, const VbArray<SWBReceptorRecord>& list, int count) {
        const QString type = SWBClasses::ReceptorCode(SWBClasses::Class(cls));
        for (int i = 1; i <= count; ++i)
            rows.push_back(Line(type, list[i], YesNo(list[i].NotReceptor == 1)));
    };

    wells("DWW", site.DWWReceptors, site.NumDWWReceptors, false);
    wells("NDWW", site.NDWWReceptors, site.NumNDWWReceptors, false);
    wells("PWSW", site.PWSWReceptors, site.NumPWSWReceptors, true);
    vapour("PCSR", site.PCSRReceptors, site.NumPCSRReceptors, false);
    vapour("PCSNR", site.PCSNRReceptors, site.NumPCSNRReceptors, false);
    vapour("PSSR", site.PSSRReceptors, site.NumPSSRReceptors, false);
    vapour("PSSNR", site.PSSNRReceptors, site.NumPSSNRReceptors, false);
    vapour("ACSR", site.ACSRReceptors, site.NumACSRReceptors, true);
    vapour("ACSNR", site.ACSNRReceptors, site.NumACSNRReceptors, true);
    vapour("ASSR", site.ASSRReceptors, site.NumASSRReceptors, true);
    vapour("ASSNR", site.ASSNRReceptors, site.NumASSNRReceptors, true);
    // PWL receptors are active unless NotReceptor is 1, and unlike the other wells they carry both
    // end points.
    for (int i = 1; i <= site.NumPWLReceptors; ++i) {
        const ReceptorRecord& r = site.PWLReceptorList[i];
        rows.push_back(Line(QStringLiteral("PWL"), r, YesNo(r.NotReceptor == 1)));
    }
    SWBLists::ForEach(site, surface);

    // Row r of the vector goes to row r + 1, so row 0 stays unused; with no receptors the table
    // has only row 0, which the page detects through UBound(1) == 0.
    VbArray2<QString> table(static_cast<int>(rows.size()), kLastColumn);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c <= kLastColumn; ++c)
            table(static_cast<long long>(r) + 1, c) = rows[r][static_cast<std::size_t>(c)];
    return table;
}

}  // namespace strativa::PrtReceptors
