/*
 * Checks GWtoSWB::GetSWBVisualInspectionStatus against a table of cases, each a SWBGUPresent
 * value, five answers and the sentence expected. Each case fills a fresh SiteData and compares the
 * returned text with the case's sentence. The cases follow the rules that the test name says are
 * tried in turn, and an empty string is expected when none of them holds, as for a fifth answer of
 * 3.
 */
#include "evaluation/swbvisual.h"

#include "evalsites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(SWBVisualInspection, TheFirstRuleThatHoldsGivesTheSentence)
{
    struct Case {
        int present;
        int a[5];
        const char* expected;
    } cases[] = {
        {0, {1, 1, 1, 1, 1}, "You need to answer SWB: General use question(s)."},
        {3, {2, 2, 2, 2, 2}, "You need to answer SWB: General use question(s)."},
        {2, {2, 0, 0, 0, 0}, "No surface water bodies within 200 feet."},
        {1, {2, 2, 0, 0, 0}, "Visual inspection of surface water bodies required."},
        {1, {0, 2, 0, 0, 0}, "Visual inspection passed."},  // an unanswered first statement goes on
        {1, {0, 0, 0, 0, 0}, "Please complete visual inspection questions."},
        {1, {1, 1, 0, 0, 0}, "Please complete visual inspection questions."},
        {1, {1, 1, 2, 0, 0}, "Visual inspection passed (justification required)."},
        {1, {1, 1, 1, 0, 0}, "Please complete visual inspection questions."},
        {1, {1, 1, 1, 2, 1}, "Visual Inspection FAILED."},
        {1, {1, 1, 1, 1, 0}, "Please complete visual inspection questions."},
        {1, {1, 1, 1, 1, 1}, "Visual inspection passed (justification required)."},
        {1, {1, 1, 1, 1, 2}, "Visual Inspection FAILED."},
        {1, {1, 1, 1, 1, 3}, ""},
    };
    for (const Case& c : cases) {
        SiteData s;
        s.SWBGUPresent = c.present;
        // SWBGUAnswers is indexed from 1, so a[0] lands in slot 1 and a[4] in slot 5.
        for (int i = 1; i <= 5; ++i)
            s.SWBGUAnswers[i] = c.a[i - 1];
        // The message prints the present value and the five answers run together, for example "1:
        // 11112", so a failing row can be found in the table.
        EXPECT_EQ(GWtoSWB::GetSWBVisualInspectionStatus(s), QString::fromLatin1(c.expected))
            << c.present << ": " << c.a[0] << c.a[1] << c.a[2] << c.a[3] << c.a[4];
    }
}

}  // namespace
}  // namespace strativa
