/*
 * Shows the deficiency list in a read-only, non-wrapping text box under an explanatory label.
 * StartUp does all its work under the error guard. It sizes the window, sets the label, gets the
 * lines from Deficiencies::GetDeficiencies and loads them. Only then does it show this window and
 * hide the main one. LoadDeficiencies places the text box below the label, so LoadLabel has to run
 * first.
 */
#include "evaluation/frmdeficiencies.h"

#include "evaluation/deficiencies.h"
#include "evaluation/results.h"
#include "model/project.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "runtime/errors.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa {

namespace WM = WindowMetrics;

FrmDeficiencies::FrmDeficiencies()
    : EvaluationWindow(QStringLiteral("FrmDeficiencies"), QStringLiteral("Possible Deficiencies"),
                       QStringLiteral("mnuOKBack"))
{
    Label1 = AddLabel("Label1", QString());
    Label1->setWordWrap(true);
    Text1 = new QPlainTextEdit(Client());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void FrmDeficiencies::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        WM::SizeToWorkArea(this, 200, 200, 50);
        LoadLabel();
        const VbArray<QString> lines = Deficiencies::GetDeficiencies(CurrentProject(), Processing::MessageBoxes());
        LoadDeficiencies(lines);
        show();
        HideMainWindow();
    });
}

void FrmDeficiencies::LoadLabel()
{
    Label1->setText(QStringLiteral("The following is a list of \"Possible\" deficiencies, or inconsistencies.") +
                    QStringLiteral(" You should check your report against this information."));
    WM::PlaceLabel(Label1, 0, 0, WM::InnerWidth(this) - 0 - 100);
}

QString FrmDeficiencies::DeficiencyText(const VbArray<QString>& lines)
{
    QString text;
    for (int i = 1; i <= lines.UBound(); ++i)
        text += lines[i] + QStringLiteral("\r\n");
    return text;
}

void FrmDeficiencies::LoadDeficiencies(const VbArray<QString>& lines)
{
    // Depends on where the label ended up, so the label must be placed before this runs.
    const double top = WM::Bottom(Label1) + 100;
    WM::Place(Text1, 100, top, WM::InnerWidth(this) - 100 - 100, WM::InnerHeight(this) - top - 100);
    QString text = DeficiencyText(lines);
    // The CR LF joins become plain line feeds for the editor: lines "A" and "B" give "A\nB\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

}  // namespace strativa
