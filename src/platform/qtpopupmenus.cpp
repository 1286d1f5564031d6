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
        QAction* action = item.caption == QLatin1String("-") ? menu.addSeparator() : menu.addAction(item.caption);
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    const QAction* chosen = menu.exec(at);
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) return static_cast<int>(i);
    return -1;
}

}  // namespace strativa
