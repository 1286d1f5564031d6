/*
 * Scripted clipboard and pop-up menus. Each constructor installs its object and keeps what the
 * install call returns, and the destructor installs that again, so these objects must be destroyed
 * in the reverse order of their creation. Each menu is answered by caption from a queue and
 * recorded along with where it was shown.
 */
#include "support/scriptedinput.h"

#include <gtest/gtest.h>

namespace strativa::test {

ScriptedClipboard::ScriptedClipboard() : previous_(InstallClipboard(this)) {}

ScriptedClipboard::~ScriptedClipboard()
{
    InstallClipboard(previous_);
}

ScriptedPopupMenus::ScriptedPopupMenus() : previous_(InstallPopupMenus(this)) {}

ScriptedPopupMenus::~ScriptedPopupMenus()
{
    EXPECT_TRUE(ScriptUsed()) << "scripted menu choices left unused";
    InstallPopupMenus(previous_);
}

int ScriptedPopupMenus::Choose(const std::vector<PopupItem>& items, QPoint at)
{
    QStringList captions;
    for (const PopupItem& item : items)
        captions << item.caption;
    offered_.push_back(captions);
    places_.push_back(at);
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected pop-up menu: " << captions.join(QStringLiteral(" | ")).toStdString();
        return -1;
    }
    const std::optional<QString> answer = answers_.front();
    answers_.pop_front();
    if (!answer) return -1;
    // indexOf gives -1 for a caption that was not offered. Choosable then judges the index, and a
    // rejected one fails the test and returns -1, the same as a dismissal.
    const int index = static_cast<int>(captions.indexOf(*answer));
    if (!Choosable(items, index)) {
        ADD_FAILURE() << "menu item not offered or disabled: " << answer->toStdString();
        return -1;
    }
    return index;
}

}  // namespace strativa::test
