#pragma once
// The soil gas sampling window: two free texts, how the soil gas samples were taken and
// why their locations are adequate. OK/Back stores both; Cancel, once confirmed, leaves
// without storing either. The close box is refused.

#include "platform/workingwindow.h"

class QLabel;
class QPlainTextEdit;

namespace strativa {

class TextForTable3 : public WorkingWindow {
    Q_OBJECT
public:
    TextForTable3();

    void StartUp();
    void mnuCancel_Click();
    void mnuOKBack_Click();

private:
    // Both boxes into their texts in the site data.
    void SaveTexts();
    void SizeControls();

    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtbox1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtbox2 = nullptr;
};

}  // namespace strativa
