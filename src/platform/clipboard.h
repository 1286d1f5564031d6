#pragma once
// The system clipboard as plain text. The application installs the Qt implementation;
// tests install a scripted one that holds a string. The interface needs QtCore only, so
// grid logic in the core can take the text without a GUI header.

#include "platform/installed.h"

#include <QString>

namespace strativa {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text; empty when it holds none.
    virtual QString GetText() = 0;
    virtual void SetText(const QString& text) = 0;
};

// The installed implementation. Installing replaces the previous one, which is returned
// (neither is owned).
inline Clipboard& SystemClipboard()
{
    return Installed<Clipboard>::Get();
}
inline Clipboard* InstallClipboard(Clipboard* clipboard)
{
    return Installed<Clipboard>::Install(clipboard);
}

}  // namespace strativa
