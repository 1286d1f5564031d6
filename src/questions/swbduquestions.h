#pragma once
// The designated-use surface water questions: the survey, the presence of designated-use
// bodies within 500 feet and the six designated uses present. Next opens the general-use
// questions.

#include "questions/designateduse.h"
#include "questions/questionwindow.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace strativa {

class AnswerGroup;

class SWBDUQuestions : public QuestionWindow {
    Q_OBJECT
public:
    SWBDUQuestions();

    void StartUp();
    void UpDate() override { SaveAnswers(); }

    static inline const QString kTypesMissing = QStringLiteral(
        "You have chosen YES for Designated Use surface water bodies present within 500 feet. Please check the "
        "type(s) of designated uses present.");

protected:
    bool CheckAnswers() override { return ValidateAnswers(); }

private:
    void BuildLayout();
    void SizeForm();
    void SaveAnswers();
    bool ValidateAnswers();
    void Option1_Click(int option);
    void Option2_Click(int option);
    // The controls as the state has them.
    void ShowState();

    DesignatedUse state_;
    AnswerGroup* option1_ = nullptr;
    AnswerGroup* option2_ = nullptr;
    std::array<QCheckBox*, DesignatedUse::kTypes> check1_{};
    QLabel* label3_ = nullptr;
    QGroupBox* presenceFrame_ = nullptr;
};

}  // namespace strativa
