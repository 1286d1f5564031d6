#pragma once
// The bedrock justification window: above the free text, read-only, the table of the
// hydraulic conductivity and dissolved solids measured at the wells, rebuilt from the
// samples at every opening. Left only through OK/Back, which stores the text; the close
// box is refused.

#include "platform/workingwindow.h"

class QLabel;
class QPlainTextEdit;

namespace strativa {

class FrmBedrockJustification : public WorkingWindow {
    Q_OBJECT
public:
    FrmBedrockJustification();

    void StartUp();
    void SetLabel();
    void SizeControls();
    // Stores the text box into BedrockJustificationText.
    void UpDate();
    void InitializeGrid();
    void mnuOKBack_Click();

private:
    QLabel* LblKTDSTable = nullptr;
    FlexGrid* GrdKTDS = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* TxtBedrockJustify = nullptr;
};

}  // namespace strativa
