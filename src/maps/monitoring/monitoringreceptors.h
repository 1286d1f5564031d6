#pragma once
// The receptors of the two monitoring maps and the texts of their selection lists: the
// granular map's receptor and chemical lists, and the non-granular map's receptors of the
// water supply wells, plastic water lines and surface water bodies, one row each.

#include "evaluation/results.h"
#include "runtime/vbarray.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace strativa {

struct SiteData;

namespace MonitoringMaps {

// One receptor as a map lists and draws it.
struct MonitoringMapReceptor {
    QString Caption;                       // the row of the list: "DU-C/SW-2/Creek"
    QString Label;                         // drawn beside the receptor: the short label
    std::int32_t Geometry = 0;             // 0 point, 1 line (-1: the protected groundwater source, not drawn)
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // feet
    bool operator==(const MonitoringMapReceptor&) const = default;
};

// The chemicals offered: every chemical but the last (naphthalene), list index i standing
// for chemical i + 1.
QStringList ChemicalItems();

// A receptor of the table as its list shows it: type name, short label and description
// joined by " / " ("PGWS / PGWS / PGWS" for the protected groundwater source).
QString ReceptorItem(const GWIReceptorRecord& receptor);
// One item per element 1.. of the table, list index i standing for element i + 1.
QStringList ReceptorItems(const VbArray<GWIReceptorRecord>& table);

// The receptor of the table as the granular map draws it, captioned with its item.
MonitoringMapReceptor TableReceptor(const GWIReceptorRecord& receptor);

// The non-granular map's receptors, elements 1..n: every element of the public water
// supply, drinking water and non-drinking water well lists (points), of the plastic water
// lines and of the eight surface water classes in class order (lines), whatever their
// within-distance or not-a-receptor answers. Caption: the kind's type text ("PWSW/",
// "DU-B(CW)/"), the short label, "/" and the description.
VbArray<MonitoringMapReceptor> GetReceptorInfo(const SiteData& site);

}  // namespace MonitoringMaps
}  // namespace strativa
