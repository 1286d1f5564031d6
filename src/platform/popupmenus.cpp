/*
 * Tells whether a pop-up item index can be chosen: in range, enabled, not a "-" separator.
 */
#include "platform/popupmenus.h"

namespace strativa {

bool Choosable(const std::vector<PopupItem>& items, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
    const PopupItem& item = items[static_cast<std::size_t>(index)];
    return item.enabled && item.caption != QLatin1String("-");
}

}  // namespace strativa
