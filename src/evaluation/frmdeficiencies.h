#pragma once
// The deficiencies window: the list of possible deficiencies or inconsistencies in the
// entered data, one line under another, for the user to check the report against.
// Nothing in it is stored.

#include "evaluation/evaluationwindow.h"
#include "runtime/vbarray.h"

#include <QString>

class QPlainTextEdit;

namespace strativa {

class FrmDeficiencies : public EvaluationWindow {
    Q_OBJECT
public:
    FrmDeficiencies();

    void StartUp();
    void LoadLabel();
    void LoadDeficiencies(const VbArray<QString>& lines);

    // The list as the text box shows it: lines 1 to the last, each followed by CR LF.
    static QString DeficiencyText(const VbArray<QString>& lines);

private:
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};

}  // namespace strativa
