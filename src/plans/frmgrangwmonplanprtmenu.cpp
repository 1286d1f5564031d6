/*
 * Builds the print menu. The constructor places the buttons and the first check box, then
 * Form_Load calls Initialize, which stacks one box per plan column below it, and fixes the client
 * size. StartUp captions every box with its well count and shows the menu. Send To Printer turns
 * the boxes into a selection and prints the current project's plan. Close, a user close and an
 * error all hide the window rather than unload it.
 */
#include "plans/frmgrangwmonplanprtmenu.h"

#include "model/constants.h"
#include "model/project.h"
#include "plans/granplan.h"
#include "plans/prtgrangwmonplan.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// The client area in twips; Form_Load fixes the window to this size.
constexpr double kInnerWidth = 6015, kInnerHeight = 3870;  // twips
// The vertical space in twips between one check box's bottom and the next box's top.
constexpr double kBoxGap = 100;

}  // namespace

FrmGranGWMonPlanPrtMenu::FrmGranGWMonPlanPrtMenu()
    : WorkingWindow(QStringLiteral("FrmGranGWMonPlanPrtMenu"), QStringLiteral("Granular Monitoring Plan, Print Menu"))
{
    CmdSendToPrinter = PlaceTwips(new QPushButton(QStringLiteral("Send To Printer"), Client()), 270, 45, 1860, 330);
    CmdSendToPrinter->setObjectName(QStringLiteral("CmdSendToPrinter"));
    CmdClose = PlaceTwips(new QPushButton(QStringLiteral("Close"), Client()), 2385, 45, 1410, 330);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    auto* first = new QCheckBox(Client());
    first->setObjectName(QStringLiteral("ChkChem_0"));
    // As high as the style needs to show a caption whole.
    PlaceTwips(first, 225, 540, 3030, std::max(195.0, PixelsToTwipsY(first->sizeHint().height())));
    // Element 0, the Summary box, sets the left edge; each later box copies the width and height
    // of the box above it.
    ChkChem.push_back(first);
    connect(CmdSendToPrinter, &QPushButton::clicked, this, [this] { CmdSendToPrinter_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void FrmGranGWMonPlanPrtMenu::Form_Load()
{
    Initialize();
    centralWidget()->setFixedSize(TwipsToPixelsX(kInnerWidth), TwipsToPixelsY(kInnerHeight));
    adjustSize();
}

void FrmGranGWMonPlanPrtMenu::Initialize()
{
    ChkChem[0]->setText(QStringLiteral("Summary"));
    for (int i = 1; i <= kGranPlanLastColumn; ++i) {
        const QCheckBox* above = ChkChem.back();
        auto* box = new QCheckBox(Consts().ChemNames[i], Client());
        box->setObjectName(QStringLiteral("ChkChem_%1").arg(i));
        // Each new box goes below the last one added, so box i's top is box 0's top plus i times
        // (height + 100).
        PlaceTwips(box, WM::Left(ChkChem[0]), WM::Top(above) + WM::Height(above) + kBoxGap, WM::Width(above),
                   WM::Height(above));
        box->setVisible(true);
        ChkChem.push_back(box);
    }
}

void FrmGranGWMonPlanPrtMenu::StartUp(const VbArray<std::int32_t>& counts)
{
    Guarded(ErrorForm::TextCommaNumber, [&] {
        // counts must have an element for every box index; the captions are rebuilt on each call,
        // so they follow the plan as it is now.
        ChkChem[0]->setText(QStringLiteral("Summary (") + QString::number(counts[0]) + QStringLiteral(" wells)"));
        for (int i = 1; i < static_cast<int>(ChkChem.size()); ++i)
            ChkChem[static_cast<std::size_t>(i)]->setText(Consts().ChemNames[i] + QStringLiteral(" (") +
                                                          QString::number(counts[i]) + QStringLiteral(" wells)"));
        WM::CentreOnScreen(this);
        show();
        raise();
    });
}

void FrmGranGWMonPlanPrtMenu::CmdSendToPrinter_Click()
{
    RunReported(ErrorForm::TextCommaNumber, [this] {
        BusyCursor busy(this);
        VbArray<std::int32_t> selection(kGranPlanLastColumn);
        // Element i is 1 when box i is checked, with element 0 the Summary; the loop stops at the
        // box count or the plan's last column, whichever is lower.
        for (int i = 0; i < static_cast<int>(ChkChem.size()) && i <= kGranPlanLastColumn; ++i)
            selection[i] = ChkChem[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
        PrtGranGWMonPlan::PrintGranGWMonPlan(PrinterDevice::Instance(), CurrentProject(), selection);
    });
}

void FrmGranGWMonPlanPrtMenu::cmdClose_Click()
{
    hide();
}

bool FrmGranGWMonPlanPrtMenu::Form_QueryUnload(bool byUser)
{
    // Only a close started by the user is turned into a hide, which keeps the check marks; any
    // other close returns false.
    if (!byUser) return false;
    hide();
    return true;
}

void FrmGranGWMonPlanPrtMenu::AfterError()
{
    hide();
}

}  // namespace strativa
