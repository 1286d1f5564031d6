/*
 * Shows one instruction label over a text box holding the site's data justification text, sized to
 * the screen at startup; the OK/Back command writes the text back through UpDate and shuts the
 * window.
 */
#include "questions/frmbedrockdatajustification.h"

#include "model/project.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/justificationbox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

QString Instruction()
{
    return QStringLiteral("STRATIVA DATA JUSTIFICATION SECTION: Justification must be provided if diesel and/or") +
           QStringLiteral(
               " waste oil was stored at the site and the answer given for the following questions is \"No\":") +
           QStringLiteral(" \"TEH-diesel required?\" and/or \"TEH-waste oil required?\".") +
           QStringLiteral(" Justification must also be provided if the answer to \"Groundwater encountered?\" was") +
           QStringLiteral(" \"No\" or anytime an answer given may not be obvious to the VEWB.");
}

}  // namespace

FrmBedrockDataJustification::FrmBedrockDataJustification()
    : WorkingWindow(QStringLiteral("FrmBedrockDataJustification"),
                    QStringLiteral("Strativa, Data Justification Section"))
{
    // The label starts empty; SetLabel gives it its text and width before SizeControls reads its
    // size.
    Label1 = JustificationBox::AddInstruction(Client(), QStringLiteral("Label1"), QString());
    Text1 = JustificationBox::Add(Client(), QStringLiteral("Text1"));
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void FrmBedrockDataJustification::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // 0.95 of the work area, in the middle of the screen.
        const QRect work = WorkAreaTwips();
        const QSize screen = ScreenSizeTwips();
        const double width = 0.95 * work.width();
        const double height = 0.95 * work.height();
        WM::SizeWindow(this, width, height, (screen.width() - width) / 2, (screen.height() - height) / 2);
        // SetLabel must come before SizeControls, which places the text box below the label's
        // bottom.
        SetLabel();
        SizeControls();
        JustificationBox::ShowStored(Text1, CurrentProject().site.BedrockDataJustificationText);
        show();
        HideMainWindow();
        Text1->setFocus();
    });
}

void FrmBedrockDataJustification::UpDate()
{
    CurrentProject().site.BedrockDataJustificationText = JustificationBox::TextToStore(Text1);
}

void FrmBedrockDataJustification::SetLabel()
{
    Label1->setText(Instruction());
    // Keeps the label's current top and leaves a 150 twip margin on the left and 100 on the right.
    WM::PlaceLabel(Label1, 150, WM::Top(Label1), WM::InnerWidth(this) - 250);
}

void FrmBedrockDataJustification::SizeControls()
{
    WM::PlaceLabel(Label1, 150, 0, WM::Width(Label1));
    const double top = WM::Bottom(Label1) + 50;
    // The text box starts 50 below the label, has 150 margins left and right and ends 150 above
    // the inner bottom.
    WM::Place(Text1, 150, top, WM::InnerWidth(this) - 300, WM::InnerHeight(this) - 150 - top);
}

void FrmBedrockDataJustification::mnuOKBack_Click()
{
    StoreAndShutDown(ErrorForm::TextCommaNumber, [this] { UpDate(); });
}

}  // namespace strativa
