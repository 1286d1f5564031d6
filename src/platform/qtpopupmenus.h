#pragma once
// The PopupMenus of the running application: a QMenu run with exec().

#include "platform/popupmenus.h"

namespace strativa {

class QtPopupMenus : public PopupMenus {
public:
    int Choose(const std::vector<PopupItem>& items, QPoint at) override;
};

}  // namespace strativa
