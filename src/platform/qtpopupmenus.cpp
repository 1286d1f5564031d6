/*
 * Shows the items as a popup menu at a point and returns the index of the item chosen, or -1 when
 * none is.
 */
#include "platform/qtpopupmenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace strativa {

int QtPopupMenus::Choose(const std::vector<PopupItem>& items, QPoint at)
{
    QMenu menu(QApplication::activeWindow());
    std::vector<QAction*> actions;
    actions.reserve(items.size());
    for (const PopupItem& item : items) {
        // A menu shows what follows a TAB in a caption as its shortcut, right-aligned.
        QAction* action = item.caption == QLatin1String("-") ? menu.addSeparator()
                          : item.shortcut.isEmpty()          ? menu.addAction(item.caption)
                                                    : menu.addAction(item.caption + QLatin1Char('\t') + item.shortcut);
        action->setEnabled(item.enabled);
        // Every item, separators included, adds one action, so an action's place in actions is its
        // item's index.
        actions.push_back(action);
    }
    // exec waits until the menu closes and gives null when it is dismissed, which matches no
    // action.
    const QAction* chosen = menu.exec(at);
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) return static_cast<int>(i);
    return -1;
}

}  // namespace strativa
