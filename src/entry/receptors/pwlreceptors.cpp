/*
 * Implements the plastic water line window: a single class shown under a title label. Its rows are
 * loaded from the site's PWL list and count, checked with ReceptorRows::CheckLines and written
 * back through StoreList.
 */
#include "entry/receptors/pwlreceptors.h"

#include "entry/receptors/receptorrows.h"
#include "model/project.h"
#include "platform/windowlayout.h"

namespace strativa {

namespace {

ReceptorFormDesign LineDesign()
{
    ReceptorFormDesign d;
    d.name = QStringLiteral("PWLReceptors");
    d.caption = QStringLiteral("Plastic Water Line Receptors");
    d.hintName = QStringLiteral("Label4");
    d.hint = QStringLiteral("F2 (Edit)");
    d.hintAt = {3120, 120, 585, 255};
    d.editBoxAt = {3780, 90, 2295, 285};
    d.titleAt = {90, 120, 2265, 255};
    d.gridAt = {90, 480};
    d.insertPanelAt = {1800, 720};
    d.countDigitsOnly = true;
    d.ownPointerOnOKBack = true;
    d.okBackForm = ErrorForm::TextCommaNumber;
    d.rightMargin = 250;
    return d;
}

}  // namespace

PWLReceptors::PWLReceptors()
    : ReceptorGridForm(LineDesign(), {{ReceptorRows::LineTitle(), &ReceptorRows::LineLayout()}})
{
}

void PWLReceptors::StartUp()
{
    StartUpForm();
}

void PWLReceptors::SizeWindow()
{
    WindowMetrics::FitFormToScreen(this, 400, 600, 100);
}

// There is only one class, so index is always 0 and is ignored.
int PWLReceptors::StoredCount(int /*index*/) const
{
    return CurrentProject().site.NumPWLReceptors;
}

std::vector<QString> PWLReceptors::StoredTexts(int /*index*/, int i) const
{
    return ReceptorRows::LineTexts(CurrentProject().site.PWLReceptorList[i]);
}

std::int16_t PWLReceptors::ValidateGrids()
{
    std::int16_t ok = 0;
    // ok stays 0 if the trapped block raises an error; otherwise ShowFault decides, reporting any
    // fault before 0 is returned.
    Trapped(ErrorForm::NumberBlankText, [&] { ok = ShowFault(0, ReceptorRows::CheckLines(*Grid1[0]).fault) ? 1 : 0; });
    return ok;
}

void PWLReceptors::SaveGridsToGlobals()
{
    SiteData& site = CurrentProject().site;
    // Runs CheckLines again to get the records instead of keeping the ones produced during
    // validation, then stores them together with the count.
    StoreList(site.PWLReceptorList, site.NumPWLReceptors, ReceptorRows::CheckLines(*Grid1[0]).records);
}

}  // namespace strativa
