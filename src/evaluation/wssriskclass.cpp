/*
 * Builds the water supply well classification table with one row per DWW, NDWW and PWSW receptor,
 * in that order. Each row holds the receptor's label, description, within flag, type and
 * coordinates. Columns c+3 hold the classes of chemicals 1 to 6. The classes come from the WSS
 * sample points within 6 ft of the well, compared against the target level plus the groundwater
 * margin. The user columns start as NO and then take the entry saved for the nearest receptor of
 * the same type within 5.1 ft.
 */
#include "evaluation/wssriskclass.h"

#include "evaluation/thresholds.h"
#include "processing/locations.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <algorithm>
#include <optional>

namespace strativa {

namespace {

namespace WSSField = WSSGWData::WSSField;

constexpr float kAtWell = 6.0f;      // ft, boundary included
constexpr float kSavedReach = 5.1f;  // ft, strictly less
constexpr int kLastClassedChemical = 6;

struct WellList {
    const char* type;
    const VbArray<ReceptorRecord>& receptors;
    int count;
    // The column of GWTargetLevels used for this list: 1 for DWW and PWSW, 2 for NDWW.
    int levelColumn;
    bool publicSupply;  // a public water supply well marked within 1,000 ft shows "YES*"
};

std::optional<float> Coordinate(const QString& text)
{
    // Both a non-numeric text and a failed conversion give no coordinate, so that entry or row is
    // simply passed over.
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return ToSingle(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

QString ChemicalClass(const Project& project, const VbArray<std::int32_t>& matched, int c, int levelColumn)
{
    const DerivedData& d = project.derived;
    // The margin is added in double and rounded to single once per chemical; the comparison below
    // is then made in single.
    const float threshold = LevelWithMargin(Consts().GWTargetLevels(c, levelColumn), kGWMargin);
    bool hasData = false, exceeded = false;
    for (int p = 1; p <= d.NumWSSPoints; ++p) {
        if (matched[p] != 1) continue;
        const MWPointChemRecord& chem = d.WSSPoints[p].Chem[c];
        // A matched point without data for the chemical is skipped and does not count towards "N".
        if (chem.HasData <= 0) continue;
        hasData = true;
        // At most the series values at indices 1 and 2 are tested: a SeriesCount of 5 tests two,
        // and a SeriesCount of 0 tests none but still counts as data.
        const int recent = std::min<int>(2, chem.SeriesCount);
        for (int k = 1; k <= recent && !exceeded; ++k)
            if (chem.SeriesValue[k] > threshold) exceeded = true;
    }
    if (exceeded) return QStringLiteral("H");
    // "NoData" only when no matched point had data for the chemical.
    return hasData ? QStringLiteral("N") : QStringLiteral("NoData");
}

void MergeSavedColumns(const Project& project, VbArray2<QString>& table, int n)
{
    const VbArray<WSSUserInfoRecord>& saved = project.site.WSSUserRiskInfo;
    for (int e = 1; e <= saved.UBound(); ++e) {
        const WSSUserInfoRecord& rec = saved[e];
        const QString type = Trim(rec.TypeKey);
        const std::optional<float> x = Coordinate(rec.X), y = Coordinate(rec.Y);
        if (!x || !y) continue;
        // The nearest receptor of the type in reach, so an entry saved for one of two close
        // wells comes back on that well and not on the one listed before it.
        const int i = NearestWithin(*x, *y, kSavedReach, n, [&](int row) -> std::optional<XYPoint> {
            if (table(row, WSSField::Type) != type) return std::nullopt;
            const std::optional<float> rx = Coordinate(table(row, WSSField::X));
            const std::optional<float> ry = Coordinate(table(row, WSSField::Y));
            if (!rx || !ry) return std::nullopt;
            return XYPoint{*rx, *ry};
        });
        // NearestWithin gives 0 when no row of the type lies within reach; table rows start at 1.
        if (i == 0) continue;
        table(i, WSSField::ConfirmSampling) = rec.ConfirmSampling;
        table(i, WSSField::CorrectiveActions) = rec.CorrectiveActions;
        table(i, WSSField::CurrentRisk) = rec.CurrentRisk;
        table(i, WSSField::ToTier3) = rec.ToTier3;
        // A saved entry with an empty Monitor shows "YES".
        table(i, WSSField::Monitor) = rec.Monitor.isEmpty() ? QStringLiteral("YES") : rec.Monitor;
    }
}

}  // namespace

void WSSGWData::MatchWSSPoints(const Project& project, float x, float y, VbArray<std::int32_t>& flags)
{
    const DerivedData& d = project.derived;
    flags.Redim(d.NumWSSPoints);
    for (int p = 1; p <= d.NumWSSPoints; ++p)
        if (SingleDistance(d.WSSPoints[p].X, d.WSSPoints[p].Y, x, y) <= kAtWell) {
            flags[p] = 1;
            flags[0] = 1;
        }
}

VbArray2<QString> WSSGWData::GetWSSRiskClass(const Project& project)
{
    const SiteData& s = project.site;
    const int n = s.NumDWWReceptors + s.NumNDWWReceptors + s.NumPWSWReceptors;
    // Rows 1 to n, one per receptor across all three lists.
    VbArray2<QString> table(n, WSSField::Last);
    if (n == 0) return table;

    const WellList lists[] = {{"DWW", s.DWWReceptors, s.NumDWWReceptors, 1, false},
                              {"NDWW", s.NDWWReceptors, s.NumNDWWReceptors, 2, false},
                              {"PWSW", s.PWSWReceptors, s.NumPWSWReceptors, 1, true}};
    int i = 0;
    VbArray<std::int32_t> matched;
    for (const WellList& list : lists)
        for (int r = 1; r <= list.count; ++r) {
            const ReceptorRecord& rec = list.receptors[r];
            ++i;
            table(i, WSSField::Label) = rec.ShortLabel;
            table(i, WSSField::Description) = rec.Description;
            // NotWithin 1 gives "NO", any other value "YES"; the star below may follow either.
            table(i, WSSField::Within) = rec.NotWithin == 1 ? QStringLiteral("NO") : QStringLiteral("YES");
            table(i, WSSField::Type) = QString::fromLatin1(list.type);
            if (list.publicSupply && rec.Within1000Ft == 1) table(i, WSSField::Within) += QStringLiteral("*");
            table(i, WSSField::X) = SingleText(rec.X1);
            table(i, WSSField::Y) = SingleText(rec.Y1);
            // The same flag array serves every receptor and is re-dimensioned on each call.
            MatchWSSPoints(project, rec.X1, rec.Y1, matched);
            for (int c = 1; c <= kLastClassedChemical; ++c)
                table(i, c + 3) =
                    matched[0] == 1 ? ChemicalClass(project, matched, c, list.levelColumn) : QStringLiteral("NoData");
        }
    // The defaults are written before the merge so that saved values override them.
    for (int k = 1; k <= n; ++k) {
        table(k, WSSField::ConfirmSampling) = QStringLiteral("NO");
        table(k, WSSField::ToTier3) = QStringLiteral("NO");
        table(k, WSSField::Monitor) = QStringLiteral("NO");
    }
    MergeSavedColumns(project, table, n);
    return table;
}

}  // namespace strativa
