#pragma once
// The granular groundwater monitoring plan: for every monitoring well and plan column (0
// the Summary, 1 to 6 the chemicals Benzene to TEH-Waste Oil; Naphthalene has none), the
// receptors the well is sampled for and in which role. T and Sentry (G for the protected
// groundwater source) are the wells the user chose per receptor and chemical; E is a well
// of the protected groundwater source that is neither, stands at no water-well receptor
// and whose latest value exceeds the source's level. The plan is derived, never stored:
// every opening of the plan window and every print run builds it anew.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace strativa {

// One receptor at one well in one plan column. Flags are 1 or 0. In the Summary column only
// Included and the three receptor texts are set.
struct GranPlanReceptorEntry {
    QString TypeName, ShortLabel, Description;
    QString Risk;  // the receptor's class for the chemical, "L" or "H"
    std::int32_t Included = 0;
    std::int32_t RoleT = 0;
    QString TValue;
    std::int32_t RoleSentry = 0;
    QString SentryValue;
    std::int32_t RoleE = 0;
    QString EValue;
    bool operator==(const GranPlanReceptorEntry&) const = default;
};

// The entries of a well's cell, one per element of the receptor table, 1 to n. A receptor
// without a role at the well reads as an empty entry; only the others are held, in
// receptor order, so a plan over hundreds of wells and receptors stays small. Not
// allocated (n = 0) in row 0, where any index raises error 9.
class GranPlanEntries {
public:
    // Entries 1 to n, all empty.
    void Allocate(int n);
    int UBound() const { return n_; }
    // Entry r (1 to n); error 9 outside.
    const GranPlanReceptorEntry& operator[](int r) const;
    // Entry r for writing; from then on it is held.
    GranPlanReceptorEntry& Set(int r);
    // The held entries with their receptor index, in receptor order.
    const std::vector<std::pair<int, GranPlanReceptorEntry>>& Held() const { return held_; }
    bool operator==(const GranPlanEntries&) const = default;

private:
    void Check(int r) const;
    int n_ = 0;
    std::vector<std::pair<int, GranPlanReceptorEntry>> held_;
};

struct GranPlanCell {
    // Well row: 1 when the well has a role in the column. Row 0 of a chemical column: the
    // number of such wells; row 0 of the Summary: the largest of the chemical counts.
    std::int32_t Used = 0;
    QString WellLabel;        // chemical: the representative sample's label; Summary: the well's
    QString RecentValueText;  // chemical columns only: the latest value as stored
    GranPlanEntries Entries;
    bool operator==(const GranPlanCell&) const = default;
};

// The plan: well 0..NumMWPoints by column 0..NumChemicals - 1; row 0 holds the counts.
using GranPlan = VbArray2<GranPlanCell>;

// The plan columns: 0 the Summary, then chemicals 1 to 6.
inline constexpr int kGranPlanLastColumn = NumChemicals - 1;

namespace ModGranGWMonPlan {

// Runs the granular groundwater ingestion evaluation on the project (replacing its receptor
// table, classes and restored user columns) and flags the wells at water-well receptors,
// then builds the plan into `plan` from the evaluated project. No error handling of its
// own: a failure leaves the plan partly built for the caller's handler.
void BuildGranGWMonPlan(Project& project, GranPlan& plan);

// The build from an evaluated project: the wells and their series, the receptor table with
// its T and G/Sentry flags, classes and current-risk column, and wellFlags(w) = 1 for a
// well at a water-well receptor. `plan` is dimensioned anew.
void BuildFromEvaluation(const DerivedData& derived, const EvaluationResults& results,
                         const VbArray<std::int32_t>& wellFlags, GranPlan& plan);

}  // namespace ModGranGWMonPlan

}  // namespace strativa
