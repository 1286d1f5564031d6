#pragma once
// The groundwater ingestion questions: seven Yes/No answers kept as "not" flags in the site
// data, the two public water supply well questions linked (GWIngestionAnswers). The
// institutional-control pair is never shown; its flag passes through unchanged.

#include "questions/gwingestionanswers.h"
#include "questions/questionwindow.h"

#include <array>

namespace strativa {

class AnswerGroup;

class FrmGWIngestionQuestions : public QuestionWindow {
    Q_OBJECT
public:
    FrmGWIngestionQuestions();

    void StartUp();
    void UpDate() override;

private:
    void BuildLayout();
    // A click on an option of a pair (the user's, or a selection while loading).
    void Option_Click(GWIngestionAnswers::Pair pair, int option);
    // The option buttons as the answers hold them.
    void ShowAnswers();

    GWIngestionAnswers answers_;
    std::array<AnswerGroup*, GWIngestionAnswers::kPairs> groups_{};
    bool showing_ = false;
};

}  // namespace strativa
