#pragma once
// The soil gas monitoring plan's comments and justification: one free text, stored at
// OK/Back by the free-text rule. There is no Cancel; the close box is refused.

#include "platform/workingwindow.h"

class QGroupBox;
class QPlainTextEdit;

namespace strativa {

class frmSoilGasMonPlan : public WorkingWindow {
    Q_OBJECT
public:
    frmSoilGasMonPlan();

    QGroupBox* fraComments = nullptr;
    QPlainTextEdit* Text1 = nullptr;

    void StartUp();
    // Stores the text box into SoilGasMPJustificationText.
    void UpdateData();
    void mnuOKBack_Click();
};

}  // namespace strativa
