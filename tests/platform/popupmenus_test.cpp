/*
 * Checks which pop-up menu items can be chosen, and the scripted pop-up menus and clipboard that
 * tests install. The script answers each menu by caption or by dismissal, records the captions and
 * place of each menu offered, and fails the test on a menu or answer it did not expect. A scripted
 * clipboard starts empty and gives back the previous one when it goes.
 */
#include "platform/popupmenus.h"
#include "platform/clipboard.h"
#include "support/scriptedinput.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace strativa {
namespace {

// Item 1 is a separator, caption "-", and item 2 is disabled, so only indexes 0 and 3 can be
// chosen.
std::vector<PopupItem> EditMenu()
{
    return {{QStringLiteral("Copy"), true, QString()},
            {QStringLiteral("-"), true, QString()},
            {QStringLiteral("Paste"), false, QString()},
            {QStringLiteral("Insert Rows"), true, QString()}};
}

TEST(Choosable, OnlyEnabledItemsInRangeThatAreNoSeparator)
{
    const struct {
        int index;
        bool choosable;
    } cases[] = {{-1, false}, {0, true}, {1, false}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Choosable(EditMenu(), c.index), c.choosable) << "index " << c.index;
}

TEST(ScriptedPopupMenus, AnswersByCaptionAndRecordsWhatWasOffered)
{
    test::ScriptedPopupMenus popups;
    popups.AnswerChoice(QStringLiteral("Insert Rows"));
    popups.AnswerDismiss();
    // Insert Rows is at index 3; the second menu is dismissed, which gives -1.
    EXPECT_EQ(Popups().Choose(EditMenu(), QPoint(10, 20)), 3);
    EXPECT_EQ(Popups().Choose(EditMenu(), QPoint(30, 40)), -1);
    const QStringList captions = {"Copy", "-", "Paste", "Insert Rows"};
    EXPECT_EQ(popups.offered(), (std::vector<QStringList>{captions, captions}));
    EXPECT_EQ(popups.places(), (std::vector<QPoint>{{10, 20}, {30, 40}}));
}

TEST(ScriptedPopupMenus, AMenuOrItemTheScriptDidNotExpectFailsTheTest)
{
    // EXPECT_NONFATAL_FAILURE passes only if the block raises a nonfatal failure whose message
    // contains the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPopupMenus popups;
            EXPECT_EQ(Popups().Choose(EditMenu(), QPoint()), -1);
        },
        "unexpected pop-up menu");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPopupMenus popups;
            popups.AnswerChoice(QStringLiteral("Paste"));
            EXPECT_EQ(Popups().Choose(EditMenu(), QPoint()), -1);
        },
        "not offered or disabled: Paste");
    // An answer still left in the script when it is destroyed is a failure of its own.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPopupMenus popups;
            popups.AnswerDismiss();
        },
        "left unused");
}

TEST(ScriptedClipboard, HoldsTheTextAndPutsBackThePreviousClipboard)
{
    test::ScriptedClipboard outer;
    SystemClipboard().SetText(QStringLiteral("outer"));
    {
        test::ScriptedClipboard inner;
        // The inner clipboard starts empty, not with the outer one's text.
        EXPECT_EQ(SystemClipboard().GetText(), QString());
        SystemClipboard().SetText(QStringLiteral("a\tb\r"));
        EXPECT_EQ(inner.GetText(), QStringLiteral("a\tb\r"));
    }
    EXPECT_EQ(SystemClipboard().GetText(), QStringLiteral("outer"));
}

}  // namespace
}  // namespace strativa
