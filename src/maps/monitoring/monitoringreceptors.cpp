/*
 * Builds the rows and list texts of the two monitoring maps' selection lists and receptors.
 * ChemicalItems and ReceptorItems fill lists whose index i stands for element i + 1. TableReceptor
 * turns one table row into a drawable receptor captioned with that same list item, so a list row
 * and its drawing match. GetReceptorInfo gathers the non-granular map's receptors from the site's
 * well lists, plastic water lines and surface water classes. It does this through the file-local
 * Append, which grows one shared array an element at a time in the order of its calls.
 */
#include "maps/monitoring/monitoringreceptors.h"

#include "model/constants.h"
#include "model/sitedata.h"
#include "model/swblists.h"

#include <array>

namespace strativa::MonitoringMaps {

namespace {

// The type texts of the surface water classes 1..8 in the non-granular map's list.
constexpr std::array<const char*, SWBLists::kCount> kSurfaceWaterTypes = {
    "DU-B(CW)/", "DU-B(WW)/", "DU-B(LR)/", "DU-B(LW)/", "DU-C/", "DU-SOL/", "GU-ASW/", "GU-PL/"};

// Copies elements 1..count of list onto the end of out, each captioned type, short label, "/" and
// description. For example, type "PWSW/", label "W-1" and description "Barn" give "PWSW/W-1/Barn".
// The count comes from the caller, not from the list's bound.
template <class Record>
void Append(VbArray<MonitoringMapReceptor>& out, const char* type, std::int32_t geometry, std::int16_t count,
            const VbArray<Record>& list)
{
    for (int i = 1; i <= count; ++i) {
        const Record& r = list[i];
        // Grows by one and writes at the new upper bound, so rows keep the order of the Append
        // calls.
        const int next = out.UBound() + 1;
        out.RedimPreserve(next);
        out[next] = {QLatin1String(type) + r.ShortLabel + QLatin1Char('/') + r.Description,
                     r.ShortLabel,
                     geometry,
                     r.X1,
                     r.Y1,
                     r.X2,
                     r.Y2};
    }
}

}  // namespace

QStringList ChemicalItems()
{
    QStringList items;
    // The loop stops at NumChemicals - 1, so the last chemical is never offered.
    for (int c = 1; c <= NumChemicals - 1; ++c)
        items << Consts().ChemNames[c];
    return items;
}

QString ReceptorItem(const GWIReceptorRecord& receptor)
{
    const QString separator = QStringLiteral(" / ");
    return receptor.TypeName + separator + receptor.ShortLabel + separator + receptor.Description;
}

QStringList ReceptorItems(const VbArray<GWIReceptorRecord>& table)
{
    QStringList items;
    // Starts at element 1, so element 0 of the table is never listed.
    for (int r = 1; r <= table.UBound(); ++r)
        items << ReceptorItem(table[r]);
    return items;
}

MonitoringMapReceptor TableReceptor(const GWIReceptorRecord& receptor)
{
    return {ReceptorItem(receptor),
            receptor.ShortLabel,
            receptor.Geometry,
            receptor.X1,
            receptor.Y1,
            receptor.X2,
            receptor.Y2};
}

VbArray<MonitoringMapReceptor> GetReceptorInfo(const SiteData& site)
{
    VbArray<MonitoringMapReceptor> receptors;
    // The call order fixes the element order: the three well kinds first as points (geometry 0),
    // then the plastic water lines and the surface water classes as lines (geometry 1).
    Append(receptors, "PWSW/", 0, site.NumPWSWReceptors, site.PWSWReceptors);
    Append(receptors, "DWW/", 0, site.NumDWWReceptors, site.DWWReceptors);
    Append(receptors, "NDWW/", 0, site.NumNDWWReceptors, site.NDWWReceptors);
    Append(receptors, "PWL/", 1, site.NumPWLReceptors, site.PWLReceptorList);
    SWBLists::ForEach(site, [&receptors](int k, const VbArray<SWBReceptorRecord>& list, std::int16_t count) {
        // k is the class number 1..8, so k - 1 picks its type text from the table.
        Append(receptors, kSurfaceWaterTypes[static_cast<std::size_t>(k - 1)], 1, count, list);
    });
    return receptors;
}

}  // namespace strativa::MonitoringMaps
