/*
 * Checks the text each code set gives for sample codes, including codes just outside a set, which
 * give an empty string.
 */
#include "evaluation/classcodes.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(ClassCodes, TextsOfEveryCodeSetAndNothingOutsideThem)
{
    // Each case pairs a text function with one code and the exact text it must return.
    struct Case {
        QString (*text)(int);
        int code;
        const char* expected;
    } cases[] = {
        {GWIClass::Text, -1, "N/A"},
        {GWIClass::Text, 0, "NE"},
        {GWIClass::Text, 5, "CNE"},
        {GWIClass::Text, 6, ""},
        {GWIClass::Text, -2, ""},
        {SLClass::Text, 0, "N/A"},
        {SLClass::Text, 2, "H"},
        {SLClass::Text, 3, "N"},
        {VaporClass::Text, -1, "N/A"},
        {VaporClass::Text, 3, "<3D.P."},
        {ReceptorType::Name, 1, "PGWS"},
        {ReceptorType::Name, 4, "PWL"},
        {ReceptorType::Name, 5, "B(CW)"},
        {ReceptorType::Name, 12, "GU(PL)"},
        {ReceptorType::Name, 22, "PWSW"},
        {ReceptorType::Name, 13, ""},
        {CurrentRiskText, 0, ""},
        {CurrentRiskText, 3, "H"},
        {CurrentRiskText, 4, ""},
        {YesNoText, 1, "YES"},
        {YesNoText, 2, "NO"},
    };
    // The code is streamed so a failing case can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code).toStdString(), c.expected) << c.code;
}

}  // namespace
}  // namespace strativa
