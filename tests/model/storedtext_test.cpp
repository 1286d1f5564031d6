// The store rule of free texts and of typed texts: what a justification or a label becomes
// in the site data, and how a multi-line box shows a stored text again.

#include "model/storedtext.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(StoredText, FreeTextsKeepTheirLinesAndLoseWhatCannotBeStored)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"", ""},
        {"   \t\r\n  \n", ""},                                       // nothing but blanks, tabs and line breaks
        {"well \"A\"   ", "well ''A''"},                             // trailing blanks cut, quotes made apostrophes
        {"one\ntwo\rthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour"},  // every line break stored as CR LF
        {"  lead and tab\t", "  lead and tab\t"},                    // leading blanks and a trailing tab kept
        {"line\r\n\r\n", "line\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridTools::StoredFreeText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.stored)) << c.typed;
}

TEST(StoredText, AStoredTextShowsWithItsLineBreaksAndStoresBackUnchanged)
{
    const QString stored = QStringLiteral("first\r\nsecond ''x''\r\nthird");
    const QString shown = GridTools::ShownFreeText(stored);
    EXPECT_EQ(shown, QStringLiteral("first\nsecond ''x''\nthird"));
    EXPECT_EQ(GridTools::StoredFreeText(shown), stored);
}

}  // namespace
}  // namespace strativa
