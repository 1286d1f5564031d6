#pragma once
// The soil gas questions at the soil sources of Benzene, Toluene, Ethylbenzene and TEH-D:
// sampling completed (SoilGasSamplingCompleted) and target levels not exceeded
// (SoilGasTargetLevelsNotExceeded), rows 1 to 4, each 1 TRUE, 2 FALSE, 0 none. The two
// answers of a row are not linked; Clear empties the second one.

#include "questions/questionwindow.h"

#include <array>

class QGroupBox;

namespace strativa {

class AnswerGroup;

class SoilSoilGasFrm : public QuestionWindow {
    Q_OBJECT
public:
    SoilSoilGasFrm();

    void StartUp();
    // Stores through SaveAnswers' own trap: a failure is reported and the caller goes on.
    void UpDate() override;

    // The help box's text.
    static QString HelpText();

private:
    void BuildLayout();
    void LoadAnswers();
    void SaveAnswers();
    void SizeAndCenterForm();
    void CmdHelp_Click();
    // The four Clear buttons: row k's not-exceeded pair loses its selection.
    void cmdResetExceeded_Click(int k);

    // Element k - 1 holds row k.
    std::array<AnswerGroup*, 4> completed_{};
    std::array<AnswerGroup*, 4> passed_{};
    QGroupBox* lastFrame_ = nullptr;
};

}  // namespace strativa
