#include "plans/granplan.h"

#include "evaluation/gwireceptors.h"
#include "evaluation/thresholds.h"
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
                if (!Counts(results, r, c)) continue;
                const GWIReceptorRecord& receptor = table[r];
                GranPlanReceptorEntry e;
                auto recordRole = [&] {
                    cell.Used = 1;
                    e.Included = 1;
                    summary.Used = 1;
                    summary.Entries.Set(r).Included = 1;
                };
                if (receptor.TWellFlags(w, c) == 1) {
                    e.RoleT = 1;
                    recordRole();
                }
                e.TValue = r == 1 ? LevelText(table[1].TargetLevels[c]) : QStringLiteral("N/A");
                if (receptor.GWellFlags(w, c) == 1) {
                    e.RoleSentry = 1;
                    recordRole();
                }
                e.SentryValue = PositiveLevelText(receptor.TargetLevels[c]);
                if (r == 1) {
                    const float level = table[1].TargetLevels[c];
                    if (wellFlags[w] == 0 && table[1].TWellFlags(w, c) == 0 && table[1].GWellFlags(w, c) == 0 &&
                        m.HasData > 0 && ExceedsWithMargin(m.LatestValue, level, kGWMargin)) {
                        e.RoleE = 1;
                        e.EValue = LevelText(level);
                        recordRole();
                    }
                }
                if (e.Included != 1) continue;
                e.Risk = results.GWIRecClassText(r, c);
                e.TypeName = receptor.TypeName;
                e.ShortLabel = receptor.ShortLabel;
                e.Description = receptor.Description;
                GranPlanReceptorEntry& s = summary.Entries.Set(r);
                s.TypeName = receptor.TypeName;
                s.ShortLabel = receptor.ShortLabel;
                s.Description = receptor.Description;
                cell.Entries.Set(r) = std::move(e);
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
