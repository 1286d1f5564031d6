/*
 * Checks how runtime errors are built and reported. ErrorDescription maps an error number to its
 * fixed text, and RuntimeError carries that number and text, and Raise throws one. ErrorMessage
 * joins number, description and an optional prefix in one of several ErrorForm layouts.
 * AsRuntimeError turns any caught std::exception into a RuntimeError, keeping the number and text
 * of one that already is, and mapping library exceptions onto runtime numbers.
 */
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace strativa {
namespace {

// what() must be the decimal number, one blank, then the description, for example "9 Subscript out
// of range"; the last row gives its number as the literal 7.
TEST(RuntimeError, CarriesTheRuntimeDescriptionOfItsNumber)
{
    struct Case {
        int number;
        const char* description;
    };
    const std::vector<Case> cases = {
        {err::Overflow, "Overflow"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::InputPastEndOfFile, "Input past end of file"},
        {err::CancelSelected, "Cancel was selected."},
        {7, "Out of memory"},
    };
    // Each row is checked three ways, so ErrorDescription and the RuntimeError constructor must
    // agree on the text for every number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(ErrorDescription(c.number).toStdString(), c.description);
        const RuntimeError e(c.number);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description().toStdString(), c.description);
        EXPECT_EQ(std::string(e.what()), std::to_string(c.number) + " " + c.description);
    }
}

TEST(RuntimeError, RaiseThrowsTheNumber)
{
    // ADD_FAILURE after Raise runs only if Raise returns normally, so a Raise that throws nothing
    // fails the test instead of passing silently.
    for (int number : {err::Overflow, err::SubscriptOutOfRange, err::TypeMismatch, err::CancelSelected}) {
        SCOPED_TRACE(number);
        try {
            Raise(number);
            ADD_FAILURE() << "nothing was raised";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), number);
            EXPECT_EQ(e.description(), ErrorDescription(number));
        }
    }
}

TEST(ErrorMessage, JoinsNumberAndDescriptionInEachForm)
{
    // prefix is put verbatim before the joined text; the rows that leave it empty show the bare
    // layouts.
    struct Case {
        RuntimeError error;
        ErrorForm form;
        QString prefix;
        const char* expected;
    };
    // One subscript error is reused so the rows differ only in form and prefix: NumberCommaText
    // gives "9, …", NumberBlankText "9 …", TextCommaNumber "…, 9" and Text the description alone.
    const RuntimeError subscript(err::SubscriptOutOfRange);
    const std::vector<Case> cases = {
        {subscript, ErrorForm::NumberCommaText, {}, "9, Subscript out of range"},
        {subscript, ErrorForm::NumberBlankText, {}, "9 Subscript out of range"},
        {subscript, ErrorForm::TextCommaNumber, {}, "Subscript out of range, 9"},
        {subscript, ErrorForm::Text, {}, "Subscript out of range"},
        {subscript, ErrorForm::NumberBlankText, QStringLiteral("GWTransSim.SetGWFPSumBTEX: "),
         "GWTransSim.SetGWFPSumBTEX: 9 Subscript out of range"},
        {subscript, ErrorForm::NumberCommaText, QStringLiteral("Init: "), "Init: 9, Subscript out of range"},
        {subscript, ErrorForm::TextCommaNumber, QStringLiteral("Init: "), "Init: Subscript out of range, 9"},
        {RuntimeError(err::CancelSelected), ErrorForm::TextCommaNumber, {}, "Cancel was selected., 32755"},
        // A description given by the thrower wins over the runtime's own.
        {RuntimeError(err::TypeMismatch, QStringLiteral("Bad site file")),
         ErrorForm::NumberCommaText,
         {},
         "13, Bad site file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ErrorMessage(c.error, c.form, c.prefix).toStdString(), c.expected);
    }
}

TEST(AsRuntimeError, KeepsOursAndMapsTheRest)
{
    struct Case {
        const char* what;
        std::function<void()> raise;
        int number;
        // A row may leave the text open because what AsRuntimeError adds around a foreign message
        // is only partly fixed; the next test pins the part that is.
        const char* description;  // nullptr: only the number is pinned
    };
    // bad_alloc and bad_array_new_length both become 7, "Out of memory"; any other std::exception
    // becomes 51, and a RuntimeError keeps even a number and text the runtime does not define,
    // such as 62 here.
    const std::vector<Case> cases = {
        {"runtime error", [] { Raise(err::SubscriptOutOfRange); }, 9, "Subscript out of range"},
        {"runtime error with its own text", [] { throw RuntimeError(62, QStringLiteral("Site file ends early")); }, 62,
         "Site file ends early"},
        {"out of memory", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
        {"array too long", [] { throw std::bad_array_new_length(); }, 7, "Out of memory"},
        {"other library failure", [] { throw std::runtime_error("disk gone"); }, 51, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Catching const std::exception& lets the RuntimeError rows land here too, which holds
        // only while RuntimeError derives from std::exception.
        try {
            c.raise();
            ADD_FAILURE() << "nothing was raised";
        } catch (const std::exception& e) {
            const RuntimeError r = AsRuntimeError(e);
            EXPECT_EQ(r.number(), c.number);
            if (c.description) {
                EXPECT_EQ(r.description().toStdString(), c.description);
            }
        }
    }
}

// Only containment is checked, so AsRuntimeError may add words around the library's what() text
// but must not drop it.
TEST(AsRuntimeError, OtherFailuresKeepTheirTextInTheDescription)
{
    const RuntimeError r = AsRuntimeError(std::logic_error("index table corrupt"));
    EXPECT_TRUE(r.description().contains(QStringLiteral("index table corrupt"))) << r.description().toStdString();
}

}  // namespace
}  // namespace strativa
