/*
 * Holds the rules that move the visual inspection state. A selection changes a stored option and
 * runs the question's rule only when the option actually changes. That rule closes every later
 * question and clears the hints and the result, then either writes a result or opens the next
 * question. Open rebuilds the state from stored codes by replaying selections through these same
 * methods, and Answers turns the state back into those codes.
 */
#include "questions/swbguanswers.h"

#include "runtime/errors.h"

namespace strativa {

// Example: answers 1,1,1,2 fail at question 4; 1,1,1,1,2 fail at question 5; 1,1,2 returns false
// whatever follows.
bool InspectionFailed(const InspectionAnswers& a)
{
    if (a[1] != 1 || a[2] != 1 || a[3] != 1) return false;
    return a[4] == 2 || (a[4] == 1 && a[5] == 2);
}

void VisualInspection::SelectPresence(int option)
{
    if (option < Yes || option > Unknown) Raise(err::SubscriptOutOfRange);
    // Reselecting the current option runs no rule, so the controls keep whatever state they have.
    if (presence == option) return;
    presence = option;
    SetSurveyControls();
}

void VisualInspection::Select(int q, int option)
{
    if (q < 1 || q > kQuestions || option < 0 || option > 1) Raise(err::SubscriptOutOfRange);
    Question& question = questions[static_cast<std::size_t>(q)];
    if (question.selected == option) return;
    question.selected = option;
    SetControlStates(q);
}

void VisualInspection::Tick(int box, bool ticked)
{
    if (box < 0 || box >= kTypes) Raise(err::SubscriptOutOfRange);
    typeTicked[static_cast<std::size_t>(box)] = ticked;
}

void VisualInspection::CloseQuestion(int q)
{
    // A closed question is disabled and has no selection, so Answers reports it as 0.
    questions[static_cast<std::size_t>(q)] = Question{};
}

void VisualInspection::CloseTypes()
{
    typesEnabled = false;
    typeTicked = {};
}

void VisualInspection::SetSurveyControls()
{
    Question& first = questions[1];
    // With No or Unknown, question 1 is first forced to its second option so that its rule writes
    // "Not Evaluated" and closes the later questions; question 1 itself is then cleared and
    // disabled. If it already held that option, the rule is skipped.
    if (presence == No || presence == Unknown) {
        Select(1, 1);
        first = Question{};
        label8.clear();
    } else if (presence == Yes) {
        // With Yes, question 1 opens on its second option, which shows the required hint until the
        // user answers it.
        first.enabled = true;
        Select(1, 1);
    }
}

void VisualInspection::SetControlStates(int q)
{
    if (q < 1 || q > kQuestions) Raise(err::SubscriptOutOfRange);
    const int selected = questions[static_cast<std::size_t>(q)].selected;
    // The first option's row, then the second's (only one of them can be selected).
    for (int option = 0; option <= 1; ++option) {
        if (selected != option) continue;
        const bool second = option == 1;
        // Any selection closes every later question first, so changing an early answer discards
        // every answer after it.
        for (int later = q + 1; later <= kQuestions; ++later)
            CloseQuestion(later);
        if (q <= 4) label6.clear();
        if (q == 1) label8.clear();
        if (q <= 3) label9Shown = q == 3 && second;
        label4.clear();
        CloseTypes();

        const auto open = [this](int next) { questions[static_cast<std::size_t>(next)].enabled = true; };
        // Example: question 4 on its first option opens question 5 with the lab "Required" hint
        // and shows "Continue". On its second option it shows "Failed" and enables the type boxes.
        switch (q) {
            case 1:
                if (second) {
                    label8 = kRequired;
                    label4 = kNotEvaluated;
                } else {
                    label4 = kContinue;
                    open(2);
                }
                break;
            case 2:
            case 3:
                label4 = second ? kPassed : kContinue;
                if (!second) open(q + 1);
                break;
            case 4:
                if (second) {
                    label4 = kFailed;
                    typesEnabled = true;
                } else {
                    open(5);
                    label6 = kLabRequired;
                    label4 = kContinue;
                }
                break;
            case 5:
                label4 = second ? kFailed : kPassed;
                if (second) typesEnabled = true;
                break;
        }
    }
}

void VisualInspection::Open(std::int32_t present, const InspectionAnswers& answers,
                            const std::array<bool, kTypes + 1>& typesFailed)
{
    if (present == 1)
        SelectPresence(Yes);
    else if (present == 2)
        SelectPresence(No);
    else
        SelectPresence(Unknown);
    if (presence != Yes) {
        label8.clear();
        return;
    }
    // Replay stops at the first answer that is neither 1 nor 2. A stored 2 for question 1 matches
    // the option SetSurveyControls has already chosen, so it runs nothing.
    for (int q = 1; q <= kQuestions; ++q) {
        const std::int32_t a = answers[static_cast<std::size_t>(q)];
        if (a != 1 && a != 2) {
            if (q == 1) Select(1, 1);
            break;
        }
        Select(q, a - 1);
    }
    // Types are ticked after the replay because each rule run calls CloseTypes, which would untick
    // them.
    for (int i = 1; i <= kTypes; ++i)
        if (typesFailed[static_cast<std::size_t>(i)]) Tick(i - 1, true);
}

InspectionAnswers VisualInspection::Answers() const
{
    InspectionAnswers a{};
    for (int q = 1; q <= kQuestions; ++q) {
        const int selected = questions[static_cast<std::size_t>(q)].selected;
        // Option 0 is stored as 1, option 1 as 2, and no selection as 0.
        a[static_cast<std::size_t>(q)] = selected == 0 ? 1 : selected == 1 ? 2 : 0;
    }
    return a;
}

}  // namespace strativa
