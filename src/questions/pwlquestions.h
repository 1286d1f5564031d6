#pragma once
// The plastic water line questions: the shallowest depth to groundwater as the user knows it
// (PWLDepthToGW, trimmed text, empty or a number above 0) beside the one found in the
// groundwater samples, and whether a plastic water line lies within 200 feet
// (PWLPresentAnswer: the chosen option's index, -1 for none).

#include "questions/questionwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace strativa {

class AnswerGroup;

class PWLQuestions : public QuestionWindow {
    Q_OBJECT
public:
    PWLQuestions();

    void StartUp();
    void UpDate() override { SaveAnswers(); }

protected:
    bool CheckAnswers() override { return ValidateDepth(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void LoadAnswers();
    void SizeForm();
    // False (its message shown) when the typed depth may not be stored.
    bool ValidateDepth();
    void SaveAnswers();
    // A double quote never reaches the depth box.
    void Text1_KeyPress(int& keyAscii);

    QLineEdit* Text1 = nullptr;
    QLabel* Label5 = nullptr;
    AnswerGroup* Option1 = nullptr;
    QGroupBox* surveyFrame_ = nullptr;
};

}  // namespace strativa
