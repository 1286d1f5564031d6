#pragma once
// The plastic water line window's rules: which typed depths to groundwater may be stored,
// and how the shallowest depth found in the groundwater samples is shown.

#include <QString>

namespace strativa::PWLAnswers {

enum class DepthCheck { Valid, NotANumber, NotPositive };

// The typed depth, trimmed of blanks: empty is valid (not answered); a text that is no
// number, or a number beyond the single range, cannot be evaluated; otherwise its single
// value must be greater than 0.
DepthCheck ValidateDepth(const QString& typed);
// The message of a refused depth (empty for a valid one).
QString DepthMessage(DepthCheck check);

// The depth computed from the groundwater samples as the window shows it: "No Data" below
// -500 (no sample has both elevations), else "###,###,##0.00".
QString DataDepthText(float depth);

}  // namespace strativa::PWLAnswers
