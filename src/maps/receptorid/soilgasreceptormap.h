#pragma once
// The groundwater vapour to enclosed space (soil gas) receptor-identification map: Benzene
// and Toluene traced at their soil gas target levels, the actual vapour receptors of four
// classes, each shown or printed by a tick box whose state is kept as a mask, and the boxes
// of its extents list (1 the sampling locations, 2 the traced lines, 3 the receptors drawn,
// 0 the full-size range).

#include "maps/common/mapextents.h"
#include "maps/common/mappoint.h"
#include "maps/receptorid/receptorplumes.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace strativa {

struct DerivedData;
struct SiteData;
struct VESReceptorRecord;

namespace SoilGasReceptorMap {

inline constexpr int kLocationExtents = 1, kTracedExtents = 2, kReceptorExtents = 3;
inline constexpr int kReceptorClasses = 4;  // CSR, CSNR, SSR, SSNR
inline constexpr int kPrintBoxes = 5;       // "MW/BH Labels" and the four classes

// "B", "T".
QString ChemCode(int chem);

// The title of the page and the file.
QString MapTitle();

// What a Plot takes of chemical chem: its feasibility, its soil gas target level and the
// largest value of its data set; its plume would be labelled "B:600,000.".
ReceptorPlumeTrace::ChemInput PlotInput(int chem, std::int16_t status, float targetLevel, float maxValue);

// The box of every sampling location, taken at each chemical's own sample of it (locations
// without data included), a side under 1 ft made 50 ft.
ExtentsRecord LocationBox(const DerivedData& derived);

// The box of the traced lines, widened by 50 ft.
void RecordTracedExtents(ExtentsList& extents, const ReceptorPlumes& plot);

// The receptors of class box 0..3: the actual confined space residential, non-residential,
// sanitary sewer residential and non-residential receptors, with their count.
struct ReceptorClass {
    std::int16_t Count;
    const VbArray<VESReceptorRecord>& List;
};
ReceptorClass ReceptorsOf(const SiteData& site, int box);

// The receptors of class box 0..3 as the map draws them: each a line between its ends (a
// point receptor too), labelled with its short label.
ReceptorPlotClass PlotClassOf(const SiteData& site, int box);

// The map's points: every soil gas location at its Benzene sample, labelled with that
// sample's ID, whether or not it has a value.
std::vector<MapPoint> Locations(const DerivedData& derived);

// The full-size range: the box of the ticked classes' receptor ends (a side under 1 ft made
// 50 ft) into entry 3, and the full view of entries 1 to 3 into entry 0.
using ClassTicks = std::array<bool, kReceptorClasses>;
void GetFullSizeRange(ExtentsList& extents, const SiteData& site, const ClassTicks& ticked);

// A mask is the sum of 2^i over the ticked boxes i. A negative mask leaves the boxes as they
// are (nothing).
std::int32_t MaskOf(const std::vector<bool>& ticks);
std::optional<std::vector<bool>> TicksOf(std::int32_t mask, int boxes);

}  // namespace SoilGasReceptorMap
}  // namespace strativa
