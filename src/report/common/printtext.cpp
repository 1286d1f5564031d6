#include "report/common/printtext.h"

#include "runtime/errors.h"
#include "runtime/text.h"

namespace strativa {

QString PrtSLT2ReceptorSummary::FitTextToPrintWidth(const TextMetrics& printer, const QString& text, float maxWidth)
{
    if (Trim(text).isEmpty()) return QString();
    QString t = text;
    try {
        while (!t.isEmpty() && printer.TextWidth(t) >= maxWidth)
            t.chop(t.size() > 1 && t.back().isLowSurrogate() ? 2 : 1);
    } catch (const RuntimeError& e) {
        if (e.number() != err::PrinterError) throw;
        // No measure: the text as shortened so far.
    }
    return t;
}

QStringList WrapToPrintWidth(const TextMetrics& printer, const QString& text, float width)
{
    const QString indent = text.left(text.size() - LTrim(text).size());
    auto fits = [&](const QString& line) { return !(printer.TextWidth(line) > width); };
    QStringList lines;
    QString line = text;
    try {
        while (!fits(line)) {
            // The last blank after the indent whose line before it fits.
            qsizetype cut = 0;
            for (qsizetype b = line.indexOf(QLatin1Char(' '), indent.size()); b >= 0 && fits(RTrim(line.left(b)));
                 b = line.indexOf(QLatin1Char(' '), b + 1))
                cut = b;
            if (cut == 0) {  // a word wider than the line: as much of it as fits
                cut = indent.size() + 1;
                while (cut < line.size() && fits(line.left(cut + 1)))
                    ++cut;
                if (cut < line.size() && line[cut].isLowSurrogate()) cut += cut > indent.size() + 1 ? -1 : 1;
            }
            const QString rest = LTrim(line.mid(cut));
            if (rest.isEmpty()) break;  // only blanks past the width
            lines << RTrim(line.left(cut));
            line = indent + rest;
        }
    } catch (const RuntimeError& e) {
        if (e.number() != err::PrinterError) throw;
        // No measure: the rest as it stands.
    }
    lines << line;
    return lines;
}

}  // namespace strativa
