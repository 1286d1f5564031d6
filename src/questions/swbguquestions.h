#pragma once
// The general-use surface water questions, the last of the question chain: presence of
// surface water bodies within 200 feet and, with "Yes", the visual inspection of those
// bodies, the types for which it failed and two justification texts, each edited in a panel
// that takes the place of the questions. Left only through OK/BACK.

#include "questions/questionwindow.h"
#include "questions/swbguanswers.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace strativa {

class AnswerGroup;

class SWBGUQuestions : public QuestionWindow {
    Q_OBJECT
public:
    SWBGUQuestions();

    void StartUp();
    void UpDate() override { SaveAnswers(); }

    static inline const QString kTypesMissing = QStringLiteral(
        "Visual Inspection has failed. Selected the type(s) of surface water bodies for which visual inspection "
        "failed.");

    void cmdJustification_Click() { OpenPanel(0); }
    void cmdLabTestJustify_Click() { OpenPanel(1); }
    void cmdClose_Click();

protected:
    bool CheckAnswers() override { return GetWorkingAnswers(); }

private:
    void BuildLayout();
    QGroupBox* AddFrame(const char* name, const QString& caption, double top, double height);
    AnswerGroup* AddQuestion(QGroupBox* frame, const char* label, const QString& text, const char* group,
                             const QString& first, const QString& second);
    void SizeForm();
    bool GetWorkingAnswers();
    void SaveAnswers();
    void OpenPanel(int which);
    void OptionClick(int question, int option);
    void Option6_Click(int option);
    // The controls as the inspection state has them.
    void ShowState();

    VisualInspection state_;
    std::array<QGroupBox*, 7> frames_{};                                    // frame1, Frame3 .. Frame8
    std::array<AnswerGroup*, VisualInspection::kQuestions + 1> options_{};  // Option1 .. Option5
    AnswerGroup* option6_ = nullptr;
    std::array<QCheckBox*, VisualInspection::kTypes> check1_{};
    QLabel* label4_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    std::array<QPlainTextEdit*, 2> txtJustification_{};
    std::array<QLabel*, 2> panelCaptions_{};  // Label10, lblLabTestJustify
    QPushButton* cmdClose_ = nullptr;
    QAction* mnuOKBack_ = nullptr;
};

}  // namespace strativa
