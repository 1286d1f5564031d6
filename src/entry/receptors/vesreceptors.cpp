/*
 * Builds the vapour receptor window from ReceptorGridForm with eight classes. IsActual gives
 * classes 1 to 4 the potential layout and classes 5 to 8 the actual one. An Insert Defaults button
 * and a label are added; ClassChosen shows them only while an actual class is current. The button
 * sends classes 5 and 7 to the residential defaults and classes 6 and 8 to the non-residential
 * ones. Both write into grid columns 8 and 9 of the selected rows. Stored texts, validation and
 * saving all pass the one-based class, so each grid is read with the layout and check of its
 * class.
 */
#include "entry/receptors/vesreceptors.h"

#include "entry/receptors/receptorrows.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/windowlayout.h"

#include <QLabel>
#include <QPushButton>

namespace strativa {

namespace {

ReceptorFormDesign VapourDesign()
{
    ReceptorFormDesign d;
    d.name = QStringLiteral("VESReceptors");
    d.caption = QStringLiteral("Vapor to Enclosed Space Receptors");
    d.hintName = QStringLiteral("Label1");
    d.hint = QStringLiteral("F2 (Edit)");
    d.hintAt = {4380, 120, 585, 255};
    d.editBoxAt = {5070, 90, 1935, 285};
    d.comboName = QStringLiteral("CmboReceptorType");
    d.comboAt = {60, 90, 4125, 315};
    d.gridAt = {60, 480};
    d.insertPanelAt = {1488, 768};
    d.headingSample = QStringLiteral("B");
    d.headingLines = 1;
    return d;
}

std::vector<ReceptorClass> VapourClasses()
{
    std::vector<ReceptorClass> classes;
    // `c` is one-based. For example, c = 5 gives IsActual true, so class 5 takes the actual
    // layout.
    for (int c = 1; c <= ReceptorRows::kVapourClasses; ++c)
        classes.push_back(
            {ReceptorRows::VapourTitles().at(c - 1), &ReceptorRows::VapourLayout(ReceptorRows::IsActual(c))});
    return classes;
}

}  // namespace

VESReceptors::VESReceptors() : ReceptorGridForm(VapourDesign(), VapourClasses())
{
    // The button cannot take focus (Qt::NoFocus), so clicking it leaves keyboard focus where it
    // was. It starts hidden until an actual class is chosen.
    InsDefaults = PlaceTwips(new QPushButton(QStringLiteral("Insert Defaults"), Client()), 7260, 210, 2556, 252);
    InsDefaults->setObjectName(QStringLiteral("InsDefaults"));
    InsDefaults->setFocusPolicy(Qt::NoFocus);
    InsDefaults->hide();
    Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral(" Foundation Depth and Volume/Area (Lb) "));
    WindowMetrics::PlaceLabel(Label2, 7230, 0);
    Label2->hide();
    connect(InsDefaults, &QPushButton::clicked, this, [this] { InsDefaults_Click(); });
}

void VESReceptors::StartUp()
{
    StartUpForm();
}

void VESReceptors::SizeWindow()
{
    WindowMetrics::FitFormToScreen(this, 400, 600, 100);
}

int VESReceptors::StoredCount(int index) const
{
    SiteData& site = CurrentProject().site;
    return *ReceptorRows::VapourLists(site).at(static_cast<std::size_t>(index)).count;
}

std::vector<QString> VESReceptors::StoredTexts(int index, int i) const
{
    SiteData& site = CurrentProject().site;
    // `index` is zero-based, so `index + 1` is the class. Index 4 is class 5, which gets the
    // actual texts.
    return ReceptorRows::VapourTexts((*ReceptorRows::VapourLists(site).at(static_cast<std::size_t>(index)).list)[i],
                                     ReceptorRows::IsActual(index + 1));
}

void VESReceptors::ClassChosen(int index)
{
    // Index 0 to 3 hides both widgets; index 4 to 7 shows them.
    const bool actual = ReceptorRows::IsActual(index + 1);
    InsDefaults->setVisible(actual);
    Label2->setVisible(actual);
}

std::int16_t VESReceptors::ValidateGrids(int first, int last)
{
    std::int16_t ok = 0;
    Trapped(Design().okBackForm, [&] {
        for (int c = first; c <= last; ++c)
            if (!ShowFault(c - 1, ReceptorRows::CheckVapour(ClassGrid(c - 1), c).fault)) return;
        ok = 1;
    });
    return ok;
}

void VESReceptors::SaveGridsToGlobals()
{
    StoreClasses(ReceptorRows::VapourLists(CurrentProject().site),
                 [this](int k) { return ReceptorRows::CheckVapour(*Grid1[static_cast<std::size_t>(k)], k + 1); });
}

void VESReceptors::LoadGrids()
{
    // Together the two loops load grids 0 to 7, each once.
    LoadPotentialGrids();
    LoadActualGrids();
}

void VESReceptors::LoadPotentialGrids()
{
    for (int k = 0; k < 4; ++k)
        LoadClassGrid(k);
}

void VESReceptors::LoadActualGrids()
{
    for (int k = 4; k < ReceptorRows::kVapourClasses; ++k)
        LoadClassGrid(k);
}

void VESReceptors::InsDefaults_Click()
{
    // Classes 1 to 4 match neither test, so nothing is written.
    const int cls = CurrentClass() + 1;
    if (cls == 5 || cls == 7) InsertResidentialDefaults();
    if (cls == 6 || cls == 8) InsertNonResidentialDefaults();
}

void VESReceptors::InsertDefaults(int cls)
{
    Trapped(ErrorForm::NumberBlankText, [this, cls] {
        FlexGrid& g = CurrentGrid();
        // Normalized gives row1 ≤ row2 and col1 ≤ col2, so the loop and the column tests work
        // whichever way the user dragged.
        const GridRange sel = g.Selection().Normalized();
        // Any selection that starts left of column 8 is refused as a whole, even if it also covers
        // 8 or 9.
        if (sel.col1 < 8) {
            MsgBox(QStringLiteral("Defaults apply to Foundation Depth and Volume/Area (Lb) only."));
            g.SetFocus();
            return;
        }
        const auto [foundation, volume] = ReceptorRows::FoundationDefaults(cls);
        // For example, selecting columns 8–9 writes both values. Selecting 9 alone writes only the
        // volume. Selecting 8 to 10 writes only the foundation, because col2 is not 9.
        for (int r = sel.row1; r <= sel.row2; ++r) {
            if (sel.col1 == 8) g.SetTextMatrix(r, 8, foundation);
            if (sel.col2 == 9) g.SetTextMatrix(r, 9, volume);
        }
        // Collapses the selection to its top-left cell.
        g.Select(sel.row1, sel.col1);
        g.SetFocus();
    });
}

}  // namespace strativa
