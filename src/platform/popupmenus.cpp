#include "platform/popupmenus.h"

#include <cassert>
#include <utility>

namespace strativa {

namespace {
PopupMenus*& Installed()
{
    static PopupMenus* popups = nullptr;
    return popups;
}
}  // namespace

PopupMenus& Popups()
{
    assert(Installed() && "no PopupMenus implementation installed");
    return *Installed();
}

PopupMenus* InstallPopupMenus(PopupMenus* popups)
{
    return std::exchange(Installed(), popups);
}

bool Choosable(const std::vector<PopupItem>& items, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
    const PopupItem& item = items[static_cast<std::size_t>(index)];
    return item.enabled && item.caption != QLatin1String("-");
}

}  // namespace strativa
