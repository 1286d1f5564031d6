/*
 * Shows and stores the soil gas monitoring plan's free-text justification. StartUp sizes the
 * window, fits the frame and text box to it and shows any stored text that is not blank; OK/Back
 * writes the box back into the site, then closes.
 */
#include "plans/frmsoilgasmonplan.h"

#include "model/project.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/justificationbox.h"
#include "runtime/text.h"

#include <QGroupBox>
#include <QPlainTextEdit>

namespace strativa {

namespace WM = WindowMetrics;

frmSoilGasMonPlan::frmSoilGasMonPlan()
    : WorkingWindow(QStringLiteral("frmSoilGasMonPlan"),
                    QStringLiteral("Soil Gas Monitoring Plan Comments/Justification (Report Page 21)"))
{
    fraComments = new QGroupBox(QStringLiteral("Soil Gas Monitoring Plan Comments/Justification"), Client());
    fraComments->setObjectName(QStringLiteral("fraComments"));
    Text1 = JustificationBox::Add(fraComments, QStringLiteral("Text1"));
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void frmSoilGasMonPlan::StartUp()
{
    Guarded(ErrorForm::NumberBlankText, [this] {
        const QRect work = WorkAreaTwips();
        // The window is 400 twips smaller than the work area each way and offset by 200, so a
        // 200-twip band shows all round it.
        WM::SizeWindow(this, work.width() - 400, work.height() - 400, work.left() + 200, work.top() + 200);
        constexpr double frameLeft = 0, frameTop = 60;
        const double frameWidth = WM::InnerWidth(this) - frameLeft - 150;
        const double frameHeight = WM::InnerHeight(this) - frameTop - 200;
        PlaceTwips(fraComments, frameLeft, frameTop, frameWidth, frameHeight);
        // The box sits at 100, 300 inside the frame with 100 twips to spare on the right and at
        // the bottom; a frame 8000 wide gives a box 7800 wide.
        PlaceTwips(Text1, 100, 300, frameWidth - 100 - 100, frameHeight - 300 - 100);
        Text1->clear();
        const QString& stored = CurrentProject().site.SoilGasMPJustificationText;
        // A stored text of only blanks leaves the box empty.
        if (!Trim(stored).isEmpty()) JustificationBox::ShowStored(Text1, stored);
        show();
        HideMainWindow();
        Text1->setFocus();
    });
}

void frmSoilGasMonPlan::UpdateData()
{
    CurrentProject().site.SoilGasMPJustificationText = JustificationBox::TextToStore(Text1);
}

void frmSoilGasMonPlan::mnuOKBack_Click()
{
    Guarded(ErrorForm::NumberBlankText, [this] {
        // The text is stored before ShutDown, and a failure is reported through Guarded.
        UpdateData();
        ShutDown();
    });
}

}  // namespace strativa
