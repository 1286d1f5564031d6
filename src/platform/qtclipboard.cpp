/*
 * Reads and writes the text of the running application's clipboard through QGuiApplication.
 */
#include "platform/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace strativa {

QString QtClipboard::GetText()
{
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace strativa
