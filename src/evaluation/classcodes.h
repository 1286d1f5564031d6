#pragma once
// The code sets that the evaluation engines write and the windows, maps, plans and the
// report read back. Codes are compared by number and the user values are saved in the
// project file, so every number here is fixed.

#include <QString>
#include <cstdint>

namespace strativa {

// Groundwater ingestion class, by receptor type (GWIClassCode) and by receptor
// (GWIRecClassCode; no "NE" and no "CNE" there).
namespace GWIClass {
inline constexpr std::int16_t NA = -1;
inline constexpr std::int16_t NE = 0;  // not evaluated: no rule reached the cell
inline constexpr std::int16_t NSC = 1;
inline constexpr std::int16_t N = 2;
inline constexpr std::int16_t L = 3;
inline constexpr std::int16_t H = 4;
inline constexpr std::int16_t CNE = 5;  // public water supply wells only
QString Text(int code);
}  // namespace GWIClass

// Soil leaching to groundwater ingestion.
namespace SLClass {
inline constexpr std::int32_t NA = 0;
inline constexpr std::int32_t NSC = 1;
inline constexpr std::int32_t H = 2;
inline constexpr std::int32_t N = 3;
QString Text(int code);
}  // namespace SLClass

// Groundwater vapour to enclosed space.
namespace VaporClass {
inline constexpr std::int32_t NA = -1;
inline constexpr std::int32_t N = 0;
inline constexpr std::int32_t L = 1;
inline constexpr std::int32_t H = 2;
inline constexpr std::int32_t TooFewPoints = 3;  // "<3D.P."
QString Text(int code);
}  // namespace VaporClass

// Soil vapour and soil to plastic water line classes (texts only).
namespace SVPWLClass {
inline const QString NA = QStringLiteral("N/A");
inline const QString NSC = QStringLiteral("NSC");
inline const QString N = QStringLiteral("N");
inline const QString L = QStringLiteral("L");
inline const QString H = QStringLiteral("H");
inline const QString TooFewData = QStringLiteral("<3 data");
inline const QString NPE = QStringLiteral("N(PE)");
}  // namespace SVPWLClass

// Receptor type codes of the granular receptor table.
namespace ReceptorType {
inline constexpr std::int32_t PGWS = 1;
inline constexpr std::int32_t DWW = 2;
inline constexpr std::int32_t NDWW = 3;
inline constexpr std::int32_t PWL = 4;
inline constexpr std::int32_t FirstSWB = 5;  // surface water class 1; class k is 4 + k
inline constexpr std::int32_t LastSWB = 12;
inline constexpr std::int32_t PWSW = 22;
// "PGWS", "DWW", "NDWW", "PWSW", "PWL", "B(CW)" ... "GU(PL)"; empty for an unknown code.
QString Name(int typeCode);
}  // namespace ReceptorType

// Monitoring-well roles of a receptor well pair.
namespace WellRole {
inline constexpr std::int32_t T = 1;
inline constexpr std::int32_t G = 2;  // G/Sentry
}  // namespace WellRole

// The user override columns as shown: Confirm Sampling, To Tier 3 (and Monitor) "YES" or
// "NO"; Current Risk blank, "N", "L", "H" for 0 to 3 (blank for any other value).
QString YesNoText(int value);
QString CurrentRiskText(int value);

}  // namespace strativa
