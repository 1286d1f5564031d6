/*
 * Builds the water supply well window on the shared receptor grid frame, with three well classes
 * each holding its own grid and ReceptorRows layout, chosen through a combo box. Class index k
 * runs from 0 to 2 in WellLists order, and that same index selects the stored list, the grid, the
 * title and the WellKind. OK/Back checks the grids, then the water-sample window's data and
 * duplicate samples, and may ask the user about duplicates. It then builds all three lists, stores
 * the samples, swaps the lists into the site and closes both windows.
 */
#include "entry/receptors/frmgwireceptors.h"

#include "entry/receptors/receptorrows.h"
#include "entry/samples/lwssgwdata.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QComboBox>

namespace strativa {

namespace {

using ReceptorRows::WellKind;

// Differs from the frame's defaults in its error message forms, in having no Cancel command, in
// showing no busy cursor on a class switch, and in grids stretched to the window width with the
// first grid at its own left edge.
ReceptorFormDesign WellDesign()
{
    ReceptorFormDesign d;
    d.name = QStringLiteral("FrmGWIReceptors");
    d.caption = QStringLiteral("Strativa, Water Supply Wells");
    d.hintName = QStringLiteral("Label4");
    d.hint = QStringLiteral("F2 (Edit)");
    d.hintAt = {2940, 60, 585, 255};
    d.editBoxAt = {3600, 60, 2295, 285};
    d.comboName = QStringLiteral("CmboGWIReceptors");
    d.comboAt = {45, 45, 2805, 315};
    d.gridAt = {90, 45 + 315 + 10};
    d.insertPanelAt = {1485, 1035};
    d.countDigitsOnly = true;
    d.hasCancel = false;
    d.okBackCaption = QStringLiteral("OK/Back");
    d.busyOnSwitch = false;
    d.startUpForm = ErrorForm::TextCommaNumber;
    d.gridsFillWidth = true;
    d.firstGridLeft = 120;
    d.switchForm = ErrorForm::TextCommaNumber;
    d.okBackForm = ErrorForm::TextCommaNumber;
    d.entryForm = ErrorForm::NumberCommaText;
    d.headingSample = QStringLiteral("VF\r\nVF");
    d.rightMargin = 100;
    d.bottomMargin = 100;
    return d;
}

// The vector position is the class index used by the grids, StoredCount and CheckWells, so it is
// cast straight back to WellKind elsewhere.
std::vector<ReceptorClass> WellClasses()
{
    std::vector<ReceptorClass> classes;
    for (int k = 0; k < ReceptorRows::kWellKinds; ++k)
        classes.push_back({ReceptorRows::WellTitles().at(k), &ReceptorRows::WellLayout(static_cast<WellKind>(k))});
    return classes;
}

QString DuplicateQuestion()
{
    return QStringLiteral(
        "Duplicate data can cause problems with risk classification for Water Supply Wells. You should delete "
        "identical samples. If the samples are not truly identical, change the label on one of the samples so the "
        "software does not see the samples as identical (based on Label, date, x and y location, and concentrations "
        "for BTEX, TEH-D, TEH-WO). Do you want to check the Groundwater data? Click Yes to stay in the Groundwater "
        "Ingestion Receptors/Water Supply Groundwater Data forms, No to continue and exit the forms.");
}

}  // namespace

FrmGWIReceptors::FrmGWIReceptors() : ReceptorGridForm(WellDesign(), WellClasses()) {}

// Width is the work area less 200 twips and height half the work area less 100, centred across the
// whole screen. For example, a screen and work area both 19200 twips wide give a width of 19000
// and a left edge of (19200 - 19000) / 2 = 100.
void FrmGWIReceptors::SizeWindow()
{
    namespace WM = WindowMetrics;
    const QRect work = WorkAreaTwips();
    const double width = work.width() - 200;
    WM::SizeWindow(this, width, work.height() / 2.0 - 100, (ScreenSizeTwips().width() - width) / 2, 100);
}

void FrmGWIReceptors::StartUp()
{
    // A false result means StartUpForm has already reported its failure, so nothing more is done
    // here.
    if (!StartUpForm()) return;
    // The water samples below, from this window's bottom edge to the bottom of the work area.
    // The edge is read back: the window was kept inside the work area and rounded to pixels,
    // and its frame counts, whether the window manager has drawn it yet or not.
    float top = static_cast<float>(PixelsToTwipsY(WindowMetrics::OuterRect(this).bottom() + 1));
    std::int16_t mode = 1;
    if (!SingleInstance<LWSSGWData>::Get().StartUp(mode, top)) {
        // Its message was shown; without the water samples this window must store nothing.
        ShowMainWindow();
        Unload();
    }
}

// index is the class index, and at() throws for anything outside the three lists. The count is
// read through the pointer into the current site, so it reflects the site at the moment of the
// call.
int FrmGWIReceptors::StoredCount(int index) const
{
    SiteData& site = CurrentProject().site;
    return *ReceptorRows::WellLists(site).at(static_cast<std::size_t>(index)).count;
}

// i comes from LoadClassGrid counting from 1 and is used unchanged as the stored list's index.
std::vector<QString> FrmGWIReceptors::StoredTexts(int index, int i) const
{
    SiteData& site = CurrentProject().site;
    return ReceptorRows::WellTexts((*ReceptorRows::WellLists(site).at(static_cast<std::size_t>(index)).list)[i],
                                   static_cast<WellKind>(index));
}

void FrmGWIReceptors::ValidateGrids(std::int16_t& ok)
{
    // Set before the trapped block so that an error raised inside it also leaves ok at 0.
    ok = 0;
    Trapped(ErrorForm::NumberCommaText, [&] {
        // Grids are checked in class order, and the first one with a fault is brought up and
        // reported by ShowFault, which ends the loop.
        for (int k = 0; k < ReceptorRows::kWellKinds; ++k)
            if (!ShowFault(
                    k, ReceptorRows::CheckWells(*Grid1[static_cast<std::size_t>(k)], static_cast<WellKind>(k)).fault))
                return;
        ok = 1;
    });
}

bool FrmGWIReceptors::ValidateAll()
{
    std::int16_t ok = 0;
    ValidateGrids(ok);
    return ok == 1;
}

// Runs CheckWells again on each grid instead of reusing ValidateGrids' results. Pointers are taken
// only after records is filled, because further push_back calls could move the earlier vectors.
std::vector<VbArray<ReceptorRecord>> FrmGWIReceptors::BuildWellLists() const
{
    std::vector<std::vector<ReceptorRecord>> records;
    for (int k = 0; k < ReceptorRows::kWellKinds; ++k)
        records.push_back(
            ReceptorRows::CheckWells(*Grid1[static_cast<std::size_t>(k)], static_cast<WellKind>(k)).records);
    std::vector<const std::vector<ReceptorRecord>*> built;
    for (const std::vector<ReceptorRecord>& r : records)
        built.push_back(&r);
    return BuildLists(built);
}

void FrmGWIReceptors::SaveGridsToGlobals()
{
    // All three lists are built before any is swapped in, so a failure while building leaves the
    // site's lists as they were.
    std::vector<VbArray<ReceptorRecord>> lists = BuildWellLists();
    SwapLists(ReceptorRows::WellLists(CurrentProject().site), lists);
}

void FrmGWIReceptors::mnuOKBack_Click()
{
    // water is null when the water-sample window is not loaded, and then every sample step is
    // skipped so only the well grids are checked and stored.
    LWSSGWData* water = SingleInstance<LWSSGWData>::Loaded();
    bool stored = false;
    Trapped(ErrorForm::TextCommaNumber, QStringLiteral("FrmGWIReceptors.OKBack, "), [&] {
        BusyCursor busy(this);
        std::int16_t ok = 0;
        ValidateGrids(ok);
        if (ok != 1) return;
        std::int16_t dataOK = 0;
        if (water) water->DataCheck(dataOK);
        if (water && dataOK != 1) return;
        std::int16_t found = 0;
        QString message;
        // A false return from the duplicate check ends OK/Back with nothing stored. found 1 means
        // duplicates were reported in message.
        if (water && !water->DuplicateDataCheck(found, message)) return;
        if (found == 1) {
            // The busy pointer is lifted before the question. Answering Yes returns to the forms
            // with nothing stored, and No carries on with the store.
            busy.Restore();
            if (MsgBox(message + QStringLiteral("\r\n") + DuplicateQuestion(), MsgButtons::YesNo,
                       QStringLiteral("Possible Duplicate (identical) data")) == MsgResult::Yes)
                return;
        }
        // Every list is built before any is stored: a failure up to the water samples' store
        // leaves both windows open and the site as it was.
        std::vector<VbArray<ReceptorRecord>> lists = BuildWellLists();
        // The samples are stored before the wells, so if their store fails the built well lists
        // are dropped and the site is not changed.
        if (water && !water->UpdateGWData()) return;
        SwapLists(ReceptorRows::WellLists(CurrentProject().site), lists);
        stored = true;
    });
    // Only a completed store closes the windows, the water-sample window first and then this one.
    if (!stored) return;
    if (water) water->ShutDown();
    ShutDown();
}

}  // namespace strativa
