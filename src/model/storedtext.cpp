#include "model/storedtext.h"

namespace strativa {

QString GridTools::ReplaceDoubleQuotes(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("''"));
    return out;
}

}  // namespace strativa
