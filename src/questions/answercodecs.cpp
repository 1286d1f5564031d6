/*
 * Translates between option-button selections and the integers the site data holds, both for
 * 1-based stored answers and for the Yes/No "not" flags.
 */
#include "questions/answercodecs.h"

namespace strativa::AnswerCodec {

int Selection(std::int32_t stored, int options)
{
    if (stored >= 1 && stored <= options) return static_cast<int>(stored) - 1;
    return -1;
}

std::int32_t Stored(int selection)
{
    return selection >= 0 ? selection + 1 : 0;
}

int FlagSelection(std::int32_t flag, bool yesFirst)
{
    if (yesFirst) return flag == 1 ? 1 : 0;
    return flag == 0 ? 0 : 1;
}

std::int32_t FlagStored(int selection, bool yesFirst)
{
    // With no selection (-1), a Yes-first pair stores 0 here and a No-first pair stores 1 below.
    if (yesFirst) return selection == 1 ? 1 : 0;
    return selection == 0 ? 0 : 1;
}

}  // namespace strativa::AnswerCodec
