#pragma once
// The water-supply-well monitoring plan: one row per drinking water, non-drinking water
// and public water supply well receptor, in that order, taken from the water-supply-well
// risk table with the Monitor answers the user saved for it.

#include "model/project.h"
#include "processing/reporter.h"
#include "runtime/vbarray.h"

#include <QString>

namespace strativa::WSSPlan {

inline constexpr int Columns = 7;

struct WSSPlanRow {
    QString Type;         // "DWW", "NDWW" or "PWSW"
    QString Label;        // the receptor's short label
    QString Description;  // the receptor's description
    QString Active;       // "YES", or "NO" when not within its search distance; "*" after a PWSW within 1,000 ft
    QString X, Y;         // the receptor's position in the default single-precision text form
    QString Monitor;      // the saved Monitor answer, "YES" when saved empty, "NO" when none was saved
    // The text of column 1 to 7, in the order above.
    const QString& Cell(int column) const;
    bool operator==(const WSSPlanRow&) const = default;
};

// The rows of a water-supply-well risk table (WSSGWData::GetWSSRiskClass), 1 to its
// number of receptors.
VbArray<WSSPlanRow> PlanRows(const VbArray2<QString>& riskTable);

// The rows of the current site: the sampling points and their series are regrouped (their
// messages go to report), the risk table built afresh, and its rows taken. A site without
// water-supply-well receptors gives no row, whatever an earlier run found.
VbArray<WSSPlanRow> CurrentRows(Project& project, const Processing::Reporter& report);

}  // namespace strativa::WSSPlan
