/*
 * Converts free texts between the stored form, with double quotes replaced and CR LF line ends,
 * and the shown form, with LF line ends.
 */
#include "model/storedtext.h"

namespace strativa {

QString GridTools::ReplaceDoubleQuotes(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("''"));
    return out;
}

namespace {

QString LineBreaksAs(QString text, const QString& lineEnd)
{
    // CR LF goes first so that it becomes one LF, not two; a lone CR then becomes LF as well.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lineEnd != QLatin1String("\n")) text.replace(QLatin1Char('\n'), lineEnd);
    return text;
}

}  // namespace

QString GridTools::StoredFreeText(const QString& text)
{
    QString t = text;
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    // Tabs and line breaks count as blank here, though only spaces are cut from the end.
    bool onlyBlank = true;
    for (const QChar c : t)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            onlyBlank = false;
            break;
        }
    if (onlyBlank) return QString();
    return LineBreaksAs(ReplaceDoubleQuotes(t), QStringLiteral("\r\n"));
}

QString GridTools::ShownFreeText(const QString& stored)
{
    return LineBreaksAs(stored, QStringLiteral("\n"));
}

}  // namespace strativa
