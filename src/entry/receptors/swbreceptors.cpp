/*
 * Builds the surface water receptor window from ReceptorGridForm: a design with names, caption and
 * twip positions, plus one class per surface water title. All classes share one layout. Stored
 * counts and texts are read from the current project's site through SurfaceWaterLists on every
 * call. Validation and saving both run CheckSurfaceWater on the class grids, so a row is parsed
 * the same way whether it is only checked or actually stored.
 */
#include "entry/receptors/swbreceptors.h"

#include "entry/receptors/receptorrows.h"
#include "model/project.h"
#include "platform/windowlayout.h"

namespace strativa {

namespace {

ReceptorFormDesign SurfaceWaterDesign()
{
    ReceptorFormDesign d;
    d.name = QStringLiteral("SWBReceptors");
    d.caption = QStringLiteral("Surface Water Receptors");
    d.hintName = QStringLiteral("Label1");
    d.hint = QStringLiteral("F2(Edit)");
    d.hintAt = {4380, 60, 540, 195};
    d.editBoxAt = {4980, 30, 2175, 285};
    d.comboName = QStringLiteral("CmboReceptorType");
    d.comboAt = {30, 30, 4125, 315};
    d.gridAt = {30, 390};
    d.insertPanelAt = {1200, 480};
    d.focusGridOnSwitch = false;
    d.okBackForm = ErrorForm::TextCommaNumber;
    return d;
}

// Every class points at the same layout, and the number of classes follows the number of titles.
std::vector<ReceptorClass> SurfaceWaterClasses()
{
    std::vector<ReceptorClass> classes;
    for (const QString& title : ReceptorRows::SurfaceWaterTitles())
        classes.push_back({title, &ReceptorRows::SurfaceWaterLayout()});
    return classes;
}

}  // namespace

SWBReceptors::SWBReceptors() : ReceptorGridForm(SurfaceWaterDesign(), SurfaceWaterClasses()) {}

void SWBReceptors::StartUp()
{
    StartUpForm();
}

void SWBReceptors::SizeWindow()
{
    WindowMetrics::FitFormToScreen(this, 400, 600, 100);
}

// `index` is the zero-based class; `at` throws for an index outside the lists.
int SWBReceptors::StoredCount(int index) const
{
    SiteData& site = CurrentProject().site;
    return *ReceptorRows::SurfaceWaterLists(site).at(static_cast<std::size_t>(index)).count;
}

std::vector<QString> SWBReceptors::StoredTexts(int index, int i) const
{
    SiteData& site = CurrentProject().site;
    return ReceptorRows::SurfaceWaterTexts(
        (*ReceptorRows::SurfaceWaterLists(site).at(static_cast<std::size_t>(index)).list)[i]);
}

// Classes are numbered from 1 and grids from 0, hence `c - 1`. The first fault returns from the
// lambda before `ok` is set, so `ok` stays 0.
std::int16_t SWBReceptors::ValidateGrids(int first, int last)
{
    std::int16_t ok = 0;
    Trapped(ErrorForm::NumberBlankText, [&] {
        for (int c = first; c <= last; ++c)
            if (!ShowFault(c - 1, ReceptorRows::CheckSurfaceWater(ClassGrid(c - 1)).fault)) return;
        ok = 1;
    });
    return ok;
}

void SWBReceptors::SaveGridsToGlobals()
{
    // Each grid is checked again here, with its zero-based index `k`, and the checked rows are
    // stored into the matching list.
    StoreClasses(ReceptorRows::SurfaceWaterLists(CurrentProject().site),
                 [this](int k) { return ReceptorRows::CheckSurfaceWater(*Grid1[static_cast<std::size_t>(k)]); });
}

}  // namespace strativa
