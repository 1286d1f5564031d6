#pragma once
// The data justification window: one free text, why an answer of the general questions
// may not be what the samples suggest. Left only through OK/Back, which stores the text;
// the close box is refused.

#include "platform/workingwindow.h"

class QLabel;
class QPlainTextEdit;

namespace strativa {

class FrmBedrockDataJustification : public WorkingWindow {
    Q_OBJECT
public:
    FrmBedrockDataJustification();

    void StartUp();
    // Stores the text box into BedrockDataJustificationText.
    void UpDate();
    void SetLabel();
    void SizeControls();
    void mnuOKBack_Click();

private:
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};

}  // namespace strativa
