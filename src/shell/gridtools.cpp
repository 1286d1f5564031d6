/*
 * Turns each double quote in a text into two single quotes and returns the changed copy.
 */
#include "shell/gridtools.h"

namespace strativa::GridTools {

QString ReplaceDoubleQuotes(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("''"));
    return out;
}

}  // namespace strativa::GridTools
