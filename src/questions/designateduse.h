#pragma once
// The designated-use questions as a state: the survey answer, the presence answer (which
// can be given only after a YES to the survey) and the six designated-use boxes (which can
// be ticked only after a YES to presence). Every answer to the survey clears the presence
// answer and the boxes; every answer to presence clears the boxes. A selection runs its
// rule only when the option becomes selected.

#include "runtime/vbarray.h"

#include <array>
#include <cstdint>

namespace strativa {

class DesignatedUse {
public:
    static constexpr int kTypes = 6;
    enum Option { None = -1, Yes = 0, No = 1 };

    int survey = None;    // Option1
    int presence = None;  // Option2
    bool presenceEnabled = true;
    std::array<bool, kTypes> typeTicked{};  // Check1(0..5)
    bool typesEnabled = true;
    bool surveyRequired = false;  // "Survey Required" shown

    void SelectSurvey(int option);
    void SelectPresence(int option);
    void Tick(int box, bool ticked);
    // The rule of the pair that was answered: 1 the survey, 2 presence.
    void SetControlStates(int which);

    // The window opening on stored answers (1 YES, 2 NO) and flags (1..6).
    void Open(std::int32_t surveyAnswer, std::int32_t presenceAnswer, const VbArray<std::int16_t>& typesPresent);
    std::int32_t SurveyAnswer() const;
    std::int32_t PresenceAnswer() const;
    // Presence YES with no box ticked: the answers cannot be stored.
    bool TypesMissing() const;

    bool operator==(const DesignatedUse&) const = default;

private:
    void CloseTypes();
};

}  // namespace strativa
