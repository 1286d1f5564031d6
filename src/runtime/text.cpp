/*
 * Implements the runtime's blank-only trimming, Space padding and line-break rewriting.
 * OneLineText and CrLfText share one scan, which counts CR LF, a lone CR and a lone LF each as a
 * single break.
 */
#include "runtime/text.h"

namespace strativa {

QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString Trim(const QString& text)
{
    return LTrim(RTrim(text));
}

QString Space(int n)
{
    // Zero and negative counts both give the empty text.
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

namespace {
// The text with each CR LF, lone CR and lone LF replaced by `lineBreak`.
QString ReplaceLineBreaks(const QString& text, QLatin1String lineBreak)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            // A CR followed by LF is consumed as one break, so "a\r\nb" gives "a b" in
            // OneLineText, not two blanks.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            out += lineBreak;
        } else if (c == QLatin1Char('\n')) {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

QString OneLineText(const QString& text)
{
    // Text with no CR or LF is returned as it stands without the scan.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
    return ReplaceLineBreaks(text, QLatin1String(" "));
}

QString CrLfText(const QString& text)
{
    return ReplaceLineBreaks(text, QLatin1String("\r\n"));
}

}  // namespace strativa
