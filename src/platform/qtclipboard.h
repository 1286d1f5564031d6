#pragma once
// The Clipboard of the running application: the text of QGuiApplication::clipboard().

#include "platform/clipboard.h"

namespace strativa {

class QtClipboard : public Clipboard {
public:
    QString GetText() override;
    void SetText(const QString& text) override;
};

}  // namespace strativa
