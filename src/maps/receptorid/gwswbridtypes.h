#pragma once
// The nine receptor types of the groundwater receptor-identification map (plastic water
// lines, then the eight surface water classes in class order): what the type chooser, the
// map and its page call each type, the type's receptors as the site lists them and its
// groundwater target level for chemicals 1 to 6. Naphthalene takes no part in this map.

#include "model/constants.h"
#include "runtime/vbarray.h"

#include <QString>

namespace strativa {

struct ConstantTables;
struct SiteData;

// One receptor of a type: its label and two ends (equal for a receptor entered as a
// point), and the midpoint between them.
struct MapReceptor {
    QString Label;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float MidX = 0, MidY = 0;
    bool operator==(const MapReceptor&) const = default;
};

struct ReceptorTypeEntry {
    VbArray<MapReceptor> Receptors;                   // 1..n in the order of the site's list
    VbArray<float> TargetLevel{NumChemicals - 1, 0};  // 1..6, µg/L; 0 or less: not applicable
};

namespace GWtoPWLSWB {

inline constexpr int kNumReceptorTypes = 9;
inline constexpr int kPlasticWaterLine = 1;
// The chemicals of the map: 1 to NumChemicals - 1.
inline constexpr int kMapChems = NumChemicals - 1;

// Type k (1..9): the chooser's entry ("PWL", "DU:B(CW)"), the type's name ("Plastic Water
// Line") and the map's title ("GW to Plastic Water Line"). Error 9 outside.
QString ReceptorTypeCode(int k);
QString ReceptorTypeName(int k);
QString PlotTitle(int k);

// The map titles of types 1..9.
VbArray<QString> InitializePlotTitles();

// "Granular" or "Non-Granular", and the map's line "Receptor ID Map, " with it.
QString BedrockText(bool granular);
QString BedrockLine(bool granular);

// Types 1..9: every receptor of the type's list, the "Receptor?" answer not consulted, and
// the target levels (the plastic water line column of the groundwater levels for type 1,
// surface water class k - 1 for the others).
VbArray<ReceptorTypeEntry> GetReceptorInfo(const SiteData& site, const ConstantTables& consts);

}  // namespace GWtoPWLSWB
}  // namespace strativa
