#pragma once
// The vapour to enclosed space questions: four TRUE/FALSE answers in VESQAnswers (1 TRUE,
// 2 FALSE, 0 none). Answer 3 (groundwater vapour) is never shown but passes through. A TRUE
// institutional control shows its documentation note.

#include "questions/questionwindow.h"

#include <array>

class QGroupBox;
class QLabel;

namespace strativa {

class AnswerGroup;

class VESQuestionsFrm : public QuestionWindow {
    Q_OBJECT
public:
    VESQuestionsFrm();

    void StartUp();
    void UpDate() override { SaveAnswers(); }

private:
    void BuildLayout();
    void LoadAnswers();
    void SaveAnswers();
    void SizeAndCenterForm();
    void Option3_Click();
    void Option4_Click();

    // Element k - 1 holds answer k.
    std::array<AnswerGroup*, 4> options_{};
    // Element 0 the note of answer 4, element 1 that of answer 3.
    std::array<QLabel*, 2> label6_{};
    QGroupBox* soilVaporFrame_ = nullptr;
};

}  // namespace strativa
