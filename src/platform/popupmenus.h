#pragma once
// Pop-up (context) menus. A window offers its items and gets back the one chosen, so no
// test waits on a menu's event loop: the application installs the Qt implementation,
// tests install a scripted one that records what was offered and answers from a script.

#include "platform/installed.h"

#include <QPoint>
#include <QString>
#include <vector>

namespace strativa {

struct PopupItem {
    QString caption;  // "-" draws a separator line
    bool enabled = true;
    QString shortcut;  // the keys that run the same command, shown right of the caption
};

class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    // Shows the items at a point on the screen (pixels) and waits for the user: the index
    // of the chosen item, or -1 when the menu is dismissed without a choice.
    virtual int Choose(const std::vector<PopupItem>& items, QPoint at) = 0;
};

// The installed implementation. Installing replaces the previous one, which is returned
// (neither is owned).
inline PopupMenus& Popups()
{
    return Installed<PopupMenus>::Get();
}
inline PopupMenus* InstallPopupMenus(PopupMenus* popups)
{
    return Installed<PopupMenus>::Install(popups);
}

// True when index names an item that can be chosen: in range, enabled, no separator.
bool Choosable(const std::vector<PopupItem>& items, int index);

}  // namespace strativa
