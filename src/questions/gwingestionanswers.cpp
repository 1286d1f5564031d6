/*
 * Holds the seven selections and applies the public water supply link in Select; Load and Store
 * convert through Flag and AnswerCodec.
 */
#include "questions/gwingestionanswers.h"

#include "questions/answercodecs.h"

namespace strativa {

std::int32_t SiteData::*GWIngestionAnswers::Flag(Pair pair)
{
    // Ordered as the Pair enum, which indexes it.
    static constexpr std::int32_t SiteData::*flags[kPairs] = {
        &SiteData::DWWNotPresent1000Ft,        &SiteData::NDWWNotPresent1000Ft, &SiteData::PWSWNotPresent1Mile,
        &SiteData::PWSWNotWithin1000Ft,        &SiteData::WWSurveyNotDone,      &SiteData::PWSWSurveyNotDone,
        &SiteData::NoPGWSInstitutionalControl,
    };
    return flags[pair];
}

void GWIngestionAnswers::Select(Pair pair, int option)
{
    if (option != kYes && option != kNo) return;
    const bool becomes = selected_[pair] != option;
    selected_[pair] = option;
    if (!becomes) return;
    // Neither rule can trigger the other back: the 1 mile No sets 1,000 feet to No, whose rule
    // fires only on Yes.
    if (pair == PWSW && selected_[PWSW] == kNo) Select(PWSW1000Ft, kNo);
    if (pair == PWSW1000Ft && selected_[PWSW1000Ft] == kYes) Select(PWSW, kYes);
}

void GWIngestionAnswers::Load(const SiteData& site)
{
    for (int p = 0; p < kPairs; ++p) {
        const auto pair = static_cast<Pair>(p);
        const bool yesFirst = YesFirst(pair);
        // E.g. with a 1 mile flag of 1 and a 1,000 feet flag of 0, PWSW loads Yes then No, setting
        // 1,000 feet to No; that pair then loads Yes from its 0 flag, which sets PWSW back to Yes.
        Select(pair, yesFirst ? kYes : kNo);
        const int loaded = AnswerCodec::FlagSelection(site.*Flag(pair), yesFirst);
        if (loaded != selected_[pair]) Select(pair, loaded);
    }
}

void GWIngestionAnswers::Store(SiteData& site) const
{
    for (int p = 0; p < kPairs; ++p) {
        const auto pair = static_cast<Pair>(p);
        site.*Flag(pair) = AnswerCodec::FlagStored(selected_[pair], YesFirst(pair));
    }
}

}  // namespace strativa
