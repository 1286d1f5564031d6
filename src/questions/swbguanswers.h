#pragma once
// The controls of the surface water visual inspection as a state: the presence question,
// the five inspection questions (each open or closed, with its selection), the failed-type
// boxes, the result text and the red hints. Each question either decides the inspection or
// opens the next one. Selecting an option runs the question's rule only when the option
// becomes selected; clearing runs nothing. The window only shows this state.

#include <QString>
#include <array>
#include <cstdint>

namespace strativa {

// Answers 1..5 as stored (element 0 unused): 0 none, 1 the first option, 2 the second.
using InspectionAnswers = std::array<std::int32_t, 6>;

// The inspection has failed: questions 1 to 3 answered with their first option, and
// question 4 "False", or question 4 "True" and question 5 "False". These are the states in
// which at least one failed type must be ticked.
bool InspectionFailed(const InspectionAnswers& answers);

class VisualInspection {
public:
    static constexpr int kQuestions = 5;
    static constexpr int kTypes = 2;

    static inline const QString kContinue = QStringLiteral("Visual Inspection: Continue");
    static inline const QString kNotEvaluated = QStringLiteral("Visual Inspection: Not Evaluated");
    static inline const QString kPassed = QStringLiteral("Visual Inspection: Passed");
    static inline const QString kFailed = QStringLiteral("Visual Inspection: Failed");
    static inline const QString kRequired = QStringLiteral("Visual Inspection is Required");
    static inline const QString kLabRequired = QStringLiteral("Required");

    // Presence options: 0 "Yes", 1 "No", 2 "Unknown".
    enum Presence { None = -1, Yes = 0, No = 1, Unknown = 2 };

    struct Question {
        int selected = -1;  // 0 the first option, 1 the second, -1 none
        bool enabled = false;
        bool operator==(const Question&) const = default;
    };

    int presence = None;
    std::array<Question, kQuestions + 1> questions{};  // 1..5 used
    bool typesEnabled = false;
    std::array<bool, kTypes> typeTicked{};  // box 0 "Other", box 1 "Pond or Lake"
    QString label4;                         // the result
    QString label6;                         // beside question 5
    QString label8;                         // beside question 1
    bool label9Shown = false;               // "Justification Required." beside question 3

    // A selection by the user or in code: the rule runs when the option becomes selected.
    void SelectPresence(int option);
    void Select(int question, int option);
    void Tick(int box, bool ticked);

    // The rules themselves, as the selections run them.
    void SetSurveyControls();
    void SetControlStates(int question);

    // The window opening on stored data: the presence option from `present` (1 "Yes", 2 "No",
    // 0, 3 and anything else "Unknown"), and with "Yes" the answers replayed in question
    // order until one is neither 1 nor 2, then the types ticked from `typesFailed` (1..2).
    void Open(std::int32_t present, const InspectionAnswers& answers, const std::array<bool, kTypes + 1>& typesFailed);

    // The answers as the options hold them (closed questions 0).
    InspectionAnswers Answers() const;
    bool Failed() const { return InspectionFailed(Answers()); }

    bool operator==(const VisualInspection&) const = default;

private:
    void CloseQuestion(int q);
    void CloseTypes();
};

}  // namespace strativa
