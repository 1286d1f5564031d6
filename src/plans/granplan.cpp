#include "plans/granplan.h"

#include "evaluation/ewells.h"
#include "evaluation/gwireceptors.h"
#include "processing/wellflags.h"
#include "runtime/numbertext.h"

#include <algorithm>

namespace strativa {

void GranPlanEntries::Allocate(int n)
{
    if (n < 0) Raise(err::SubscriptOutOfRange);
    n_ = n;
    held_.clear();
}

void GranPlanEntries::Check(int r) const
{
    if (r < 1 || r > n_) Raise(err::SubscriptOutOfRange);
}

const GranPlanReceptorEntry& GranPlanEntries::operator[](int r) const
{
    Check(r);
    static const GranPlanReceptorEntry empty;
    const auto it =
        std::lower_bound(held_.begin(), held_.end(), r, [](const auto& held, int index) { return held.first < index; });
    return it != held_.end() && it->first == r ? it->second : empty;
}

GranPlanReceptorEntry& GranPlanEntries::Set(int r)
{
    Check(r);
    // The build writes receptors in ascending order, so the new entry is nearly always last.
    if (held_.empty() || held_.back().first < r) return held_.emplace_back(r, GranPlanReceptorEntry{}).second;
    const auto it =
        std::lower_bound(held_.begin(), held_.end(), r, [](const auto& held, int index) { return held.first < index; });
    if (it != held_.end() && it->first == r) return it->second;
    return held_.emplace(it, r, GranPlanReceptorEntry{})->second;
}

namespace {

// A target level as the plan shows it: the general single form, or "N/A".
QString LevelText(float level)
{
    return SingleText(level);
}

QString PositiveLevelText(float level)
{
    return level > 0 ? SingleText(level) : QStringLiteral("N/A");
}

// A receptor counts for a chemical when classed "L" or "H" and the user did not set its
// current risk to "N" (1); the user column can only take receptors away.
bool Counts(const EvaluationResults& results, int r, int c)
{
    const QString& cls = results.GWIRecClassText(r, c);
    if (cls != QLatin1String("L") && cls != QLatin1String("H")) return false;
    return results.ReCCurrentRisk[r] != 1;
}

}  // namespace

void ModGranGWMonPlan::BuildGranGWMonPlan(Project& project, GranPlan& plan)
{
    GWIngestion::EvaluateGWIReceptors(project);
    VbArray<std::int32_t> wellFlags;
    GWTransSim::FlagReceptorWells(project, wellFlags);
    BuildFromEvaluation(project.derived, project.results, wellFlags, plan);
}

void ModGranGWMonPlan::BuildFromEvaluation(const DerivedData& derived, const EvaluationResults& results,
                                           const VbArray<std::int32_t>& wellFlags, GranPlan& plan)
{
    const int wells = derived.NumMWPoints;
    const VbArray<GWIReceptorRecord>& table = results.GWIReceptorTable;
    const int n = table.UBound();
    plan.Redim(wells, kGranPlanLastColumn);

    // Which receptors count for each chemical, and their level texts, are found once
    // rather than per well.
    VbArray2<std::uint8_t> counts(n, kGranPlanLastColumn);
    VbArray2<QString> sentryLevels(n, kGranPlanLastColumn);
    VbArray<QString> sourceLevels(kGranPlanLastColumn);
    for (int c = 1; c <= kGranPlanLastColumn && n >= 1; ++c) {
        sourceLevels[c] = LevelText(table[1].TargetLevels[c]);
        for (int r = 1; r <= n; ++r) {
            counts(r, c) = Counts(results, r, c) ? 1 : 0;
            sentryLevels(r, c) = PositiveLevelText(table[r].TargetLevels[c]);
        }
    }
    const QString notApplicable = QStringLiteral("N/A");

    for (int w = 1; w <= wells; ++w) {
        GranPlanCell& summary = plan(w, 0);
        summary.Entries.Allocate(n);
        summary.WellLabel = derived.MWPoints[w].Label;
    }

    for (int c = 1; c <= kGranPlanLastColumn; ++c) {
        plan(0, c).Used = 0;
        for (int w = 1; w <= wells; ++w) {
            GranPlanCell& cell = plan(w, c);
            GranPlanCell& summary = plan(w, 0);
            const MWPointChemRecord& m = derived.MWPoints[w].Chem[c];
            cell.Used = 0;
            cell.Entries.Allocate(n);
            cell.WellLabel = m.Label;
            cell.RecentValueText = m.LatestText;
            for (int r = 1; r <= n; ++r) {
                if (counts(r, c) == 0) continue;
                const GWIReceptorRecord& receptor = table[r];
                const bool roleT = receptor.TWellFlags(w, c) == 1;
                const bool roleSentry = receptor.GWellFlags(w, c) == 1;
                // The E role: the protected groundwater source only, at no water-well receptor.
                const bool roleE = r == 1 && IsEWell(table, derived, r, c, w, wellFlags);
                if (!roleT && !roleSentry && !roleE) continue;

                // Only a receptor with a role at the well is held; the others read empty.
                GranPlanReceptorEntry& e = cell.Entries.Set(r);
                e.RoleT = roleT ? 1 : 0;
                e.TValue = r == 1 ? sourceLevels[c] : notApplicable;
                e.RoleSentry = roleSentry ? 1 : 0;
                e.SentryValue = sentryLevels(r, c);
                if (roleE) {
                    e.RoleE = 1;
                    e.EValue = sourceLevels[c];
                }
                e.Included = 1;
                e.Risk = results.GWIRecClassText(r, c);
                e.TypeName = receptor.TypeName;
                e.ShortLabel = receptor.ShortLabel;
                e.Description = receptor.Description;
                GranPlanReceptorEntry& s = summary.Entries.Set(r);
                s.Included = 1;
                s.TypeName = receptor.TypeName;
                s.ShortLabel = receptor.ShortLabel;
                s.Description = receptor.Description;
                cell.Used = 1;
                summary.Used = 1;
            }
            if (cell.Used == 1) {
                std::int32_t& count = plan(0, c).Used;
                ++count;
                if (count > plan(0, 0).Used) plan(0, 0).Used = count;
            }
        }
    }
}

}  // namespace strativa
