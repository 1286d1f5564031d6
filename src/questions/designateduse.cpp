/*
 * Keeps the designated-use answers as plain fields and applies the window's dependency rules in
 * SetControlStates, which the two Select methods call only when their answer changes; Open
 * rebuilds the state from stored answers through the same rules.
 */
#include "questions/designateduse.h"

#include "questions/answercodecs.h"
#include "runtime/errors.h"

#include <algorithm>

namespace strativa {

void DesignatedUse::SelectSurvey(int option)
{
    if (option != Yes && option != No) Raise(err::SubscriptOutOfRange);
    if (survey == option) return;
    survey = option;
    SetControlStates(1);
    surveyRequired = survey == No;
}

void DesignatedUse::SelectPresence(int option)
{
    if (option != Yes && option != No) Raise(err::SubscriptOutOfRange);
    if (presence == option) return;
    presence = option;
    SetControlStates(2);
}

void DesignatedUse::Tick(int box, bool ticked)
{
    if (box < 0 || box >= kTypes) Raise(err::SubscriptOutOfRange);
    typeTicked[static_cast<std::size_t>(box)] = ticked;
}

void DesignatedUse::CloseTypes()
{
    typesEnabled = false;
    typeTicked = {};
}

void DesignatedUse::SetControlStates(int which)
{
    if (which == 1) {
        // Any answer to the survey clears presence; only YES lets it be answered.
        presence = None;
        presenceEnabled = survey == Yes;
        CloseTypes();
        surveyRequired = survey == No;
    } else if (which == 2) {
        typeTicked = {};
        typesEnabled = presence == Yes;
    }
}

void DesignatedUse::Open(std::int32_t surveyAnswer, std::int32_t presenceAnswer,
                         const VbArray<std::int16_t>& typesPresent)
{
    // Starting from No runs the survey rule once, so presence is cleared and disabled and the
    // boxes closed even when no survey answer is stored; a stored 2 then changes nothing, and a
    // stored 1 switches to Yes and reruns the rule.
    SelectSurvey(No);
    if (const int s = AnswerCodec::Selection(surveyAnswer); s >= 0) SelectSurvey(s);
    if (const int p = AnswerCodec::Selection(presenceAnswer); p >= 0) SelectPresence(p);
    // The boxes are filled after SelectPresence, whose rule clears them; flag i (1..6) ticks box
    // i-1.
    for (int i = 1; i <= kTypes; ++i)
        typeTicked[static_cast<std::size_t>(i - 1)] = typesPresent[i] != 0;
}

std::int32_t DesignatedUse::SurveyAnswer() const
{
    return AnswerCodec::Stored(survey);
}

std::int32_t DesignatedUse::PresenceAnswer() const
{
    return AnswerCodec::Stored(presence);
}

bool DesignatedUse::TypesMissing() const
{
    return presence == Yes && std::none_of(typeTicked.begin(), typeTicked.end(), [](bool t) { return t; });
}

}  // namespace strativa
