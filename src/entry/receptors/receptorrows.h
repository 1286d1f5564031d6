#pragma once
// The receptor grids without their windows: for each kind of receptor its columns, the texts
// a stored receptor shows, the row check (with the record each row becomes, key included)
// and the site's lists by class.

#include "entry/common/entrylayout.h"
#include "entry/common/rowcheck.h"
#include "model/sitedata.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace strativa::ReceptorRows {

// --- Water supply wells: drinking, non-drinking and public water supply wells ------------

enum class WellKind { Drinking = 0, NonDrinking = 1, PublicSupply = 2 };
inline constexpr int kWellKinds = 3;
const QStringList& WellTitles();
// Label, description, the "Within" answer(s) (Y/N) and X, Y; the public water supply well
// grid asks within 1 mile and within 1,000 ft.
const EntryLayout& WellLayout(WellKind kind);
std::vector<QString> WellTexts(const ReceptorRecord& r, WellKind kind);
CheckedRows<ReceptorRecord> CheckWells(const GridText& grid, WellKind kind);
std::vector<SiteList<ReceptorRecord>> WellLists(SiteData& site);

// --- Vapour receptors, classes 1 to 8: potential (1-4) and actual (5-8) -------------------

inline constexpr int kVapourClasses = 8;
const QStringList& VapourTitles();
inline bool IsActual(int cls)
{
    return cls > 4;
}
// Potential receptors have no foundation columns: they take the model's values when stored.
const EntryLayout& VapourLayout(bool actual);
std::vector<QString> VapourTexts(const VESReceptorRecord& r, bool actual);
CheckedRows<VESReceptorRecord> CheckVapour(const GridText& grid, int cls);
std::vector<SiteList<VESReceptorRecord>> VapourLists(SiteData& site);
// The default texts of an actual class: depth to foundation and volume/area ratio.
std::pair<QString, QString> FoundationDefaults(int cls);

// --- Plastic water lines -------------------------------------------------------------------

const QString& LineTitle();
const EntryLayout& LineLayout();
std::vector<QString> LineTexts(const ReceptorRecord& r);
CheckedRows<ReceptorRecord> CheckLines(const GridText& grid);

// --- Surface water bodies, classes 1 to 8 ----------------------------------------------------

inline constexpr int kSurfaceWaterClasses = 8;
const QStringList& SurfaceWaterTitles();
const EntryLayout& SurfaceWaterLayout();
std::vector<QString> SurfaceWaterTexts(const SWBReceptorRecord& r);
CheckedRows<SWBReceptorRecord> CheckSurfaceWater(const GridText& grid);
std::vector<SiteList<SWBReceptorRecord>> SurfaceWaterLists(SiteData& site);

}  // namespace strativa::ReceptorRows
