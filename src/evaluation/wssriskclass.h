#pragma once
// Water supply wells judged by the water samples taken at the wells themselves: every
// drinking water, non-drinking water and public water supply well receptor gets "H",
// "N" or "NoData" for chemicals 1 to 6, with the user's saved columns merged in.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

#include <cstdint>

namespace strativa::WSSGWData {

// Fields of a row of the water supply well table.
namespace WSSField {
inline constexpr int Type = 0, Label = 1, Description = 2, Within = 3;
inline constexpr int FirstClass = 4;  // chemical c at field c + 3, c = 1..6
inline constexpr int X = 10, Y = 11;
inline constexpr int ConfirmSampling = 12, CorrectiveActions = 13, CurrentRisk = 14, ToTier3 = 15, Monitor = 16;
inline constexpr int Last = 16;
}  // namespace WSSField

// The table, receptors 0..n by fields 0..16 (receptor 0 not used; n = 0 without
// receptors). Run after the water-supply-well sampling points were rebuilt. A saved
// record goes to the nearest receptor of its type less than 5.1 ft away (of receptors
// equally near, the first); one whose X or Y text is not a number matches no receptor.
VbArray2<QString> GetWSSRiskClass(const Project& project);

// flags(p) = 1 for every sampling point p at most 6.0 ft from (x, y), flags(0) = 1 when
// any matched; flags runs 0..NumWSSPoints.
void MatchWSSPoints(const Project& project, float x, float y, VbArray<std::int32_t>& flags);

}  // namespace strativa::WSSGWData
