#pragma once
// The Tier-2 source locations of the soil gas map: where the largest groundwater and the
// largest soil value of Benzene, Toluene, Ethylbenzene, Xylenes, TEH-Diesel and TEH-Waste
// Oil were found. Maxima that lie together (within 1.0 ft of the first one) form one
// location with one label, "GWS:B,T" or "SS:E". The user ticks, per medium and chemical,
// which locations are selected.

#include "maps/common/mapextents.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>
#include <cstdint>

namespace strativa {

struct MaxSampleRecord;
struct SoilMaxSampleRecord;

inline constexpr int kSourceChems = 6;  // chemicals 1..6; naphthalene is never a source here

struct SourceLocationRecord {
    std::int32_t ChemBits = 0;  // 2^(c - 1) for each chemical c whose maximum lies here
    float X = 0, Y = 0;         // the maximum of the location's lowest-numbered chemical
    QString Label;
    std::int32_t Selected = 0;
    bool operator==(const SourceLocationRecord&) const = default;
};

// One list per medium, used from element 1.
using SourceList = VbArray<SourceLocationRecord>;

// The maximum of each chemical of a medium as the grouping sees it.
struct SourceMaximum {
    bool HasData = false;
    float X = 0, Y = 0;
};
using SourceMaxima = std::array<SourceMaximum, kSourceChems>;  // chemicals 1..6 at 0..5

SourceMaxima GWSourceMaxima(const VbArray<MaxSampleRecord>& maxima);
SourceMaxima SoilSourceMaxima(const VbArray<SoilMaxSampleRecord>& maxima);

namespace SoilGasSources {

// The ticks of one medium's six chemical boxes, box i for chemical i + 1.
using SourceTicks = std::array<bool, kSourceChems>;

// The locations of one medium: prefix "GWS:" or "SS:", the short names of chemicals 1..6.
SourceList BuildSourceList(const SourceMaxima& maxima, const QString& prefix, const VbArray<QString>& shortNames);

// A location is selected when any of its chemicals is ticked.
void UpdateSourceSelection(SourceList& list, const SourceTicks& ticks);

// The box of the ticked chemicals' own maxima, both media; not present when none counts.
ExtentsRecord ComputeSourceExtents(const SourceTicks& gwTicks, const SourceMaxima& gw, const SourceTicks& soilTicks,
                                   const SourceMaxima& soil);

// The ticks of a saved mask (bit 2^i for box i) and back.
SourceTicks TicksOfMask(std::int32_t mask);
std::int32_t MaskOfTicks(const SourceTicks& ticks);

}  // namespace SoilGasSources
}  // namespace strativa
