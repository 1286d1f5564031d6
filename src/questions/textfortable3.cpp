/*
 * Shows two free-text fields, one for the soil gas sampling methods and one for the sampling
 * location justification, each under its instruction label. StartUp loads both stored texts, sizes
 * the form and stacks labels and boxes to fill it, then hides the main window. OK/Back stores both
 * texts and shuts the window. Cancel shuts it without storing, after a Yes confirmation.
 */
#include "questions/textfortable3.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/windowlayout.h"
#include "questions/justificationbox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa {

namespace WM = WindowMetrics;

// The title is left empty here and set in StartUp.
TextForTable3::TextForTable3() : WorkingWindow(QStringLiteral("TextForTable3"), QString())
{
    Label1 = JustificationBox::AddInstruction(Client(), QStringLiteral("Label1"), QString());
    txtbox1 = JustificationBox::Add(Client(), QStringLiteral("txtbox1"));
    Label2 = JustificationBox::AddInstruction(Client(), QStringLiteral("Label2"), QString());
    txtbox2 = JustificationBox::Add(Client(), QStringLiteral("txtbox2"));
    AddMenuCommand(QStringLiteral("mnuCancel"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void TextForTable3::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        const SiteData& s = CurrentProject().site;
        const QString methods = s.SoilGasSamplingMethods;
        const QString locations = s.SoilGasSampLocJustification;
        WM::FitFormToScreen(this, 400, 600, 100);
        const double width = WM::InnerWidth(this) - 150;
        Label1->setText(
            QStringLiteral("SOIL GAS SAMPLING METHODS: Describe the soil gas sampling methods and explain "
                           "why the methods provide representative samples.") +
            QStringLiteral(" Attach construction diagrams for each soil vapor monitoring well (Appendix 27)."));
        Label2->setText(
            QStringLiteral("SOIL GAS SAMPLING LOCATION JUSTIFICATION: Explain why the location of the "
                           "vapor samples are adequate for defining the soil gas plume."));
        // The labels get their width first, so that their wrapped heights are known when
        // SizeControls divides the remaining height.
        WM::PlaceLabel(Label1, 50, 0, width);
        WM::PlaceLabel(Label2, 50, 0, width);
        SizeControls();
        JustificationBox::ShowStored(txtbox1, methods);
        JustificationBox::ShowStored(txtbox2, locations);
        setWindowTitle(QStringLiteral("Soil Gas Sampling: Methods/Location (page 13)"));
        show();
        HideMainWindow();
    });
}

void TextForTable3::SizeControls()
{
    const double width = WM::InnerWidth(this) - 150;
    // Four 50 gaps use 200, and the rest is split between the two boxes. Example: an inner height
    // of 6000 with labels 600 and 400 high gives (6000 - 1000 - 200) / 2 = 2400 for each box.
    const double boxHeight = (WM::InnerHeight(this) - WM::Height(Label1) - WM::Height(Label2) - 200) / 2;
    WM::PlaceLabel(Label1, 50, 0, width);
    // Each item starts 50 below the one above it, so the second label and box follow the first
    // box's actual bottom.
    WM::Place(txtbox1, 50, WM::Bottom(Label1) + 50, width, boxHeight);
    WM::PlaceLabel(Label2, 50, WM::Bottom(txtbox1) + 50, width);
    WM::Place(txtbox2, 50, WM::Bottom(Label2) + 50, width, boxHeight);
}

void TextForTable3::SaveTexts()
{
    SiteData& s = CurrentProject().site;
    s.SoilGasSamplingMethods = JustificationBox::TextToStore(txtbox1);
    s.SoilGasSampLocJustification = JustificationBox::TextToStore(txtbox2);
}

void TextForTable3::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // Both texts are stored before ShutDown closes the window.
        SaveTexts();
        ShutDown();
    });
}

void TextForTable3::mnuCancel_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // Only a Yes answer closes the window, and nothing is stored, so the edits are dropped.
        // Any other answer leaves the window open with the edits in place.
        if (MsgBox(QStringLiteral("Would you like to ignore your changes and exit this form?"), MsgButtons::YesNo,
                   QStringLiteral("Confirm Cancel"), 1) == MsgResult::Yes)
            ShutDown();
    });
}

}  // namespace strativa
