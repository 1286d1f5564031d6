#include "report/common/printtext.h"

#include "runtime/format.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <exception>

namespace strativa {

QString PrtGwData::FormatConcentration(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed == QLatin1String("N") || trimmed.isEmpty()) return trimmed;
    QString t = trimmed;
    const qsizetype mark = t.indexOf(QLatin1Char('<'));
    if (mark >= 0) t = t.mid(mark + 1);
    if (!IsNumeric(t)) return trimmed;
    try {
        const QString s = Format(ToDouble(t), QStringLiteral("###,###,###,###,###,###,##0.##########"));
        return mark >= 0 ? QLatin1Char('<') + s : s;
    } catch (const std::exception&) {
        return trimmed;
    }
}

QString PrtSLT2ReceptorSummary::FitTextToPrintWidth(const TextMetrics& printer, const QString& text, float maxWidth)
{
    if (Trim(text).isEmpty()) return QString();
    QString t = text;
    try {
        while (!t.isEmpty() && printer.TextWidth(t) >= maxWidth)
            t.chop(t.size() > 1 && t.back().isLowSurrogate() ? 2 : 1);
    } catch (const std::exception&) {
        // No measure: the text as shortened so far.
    }
    return t;
}

}  // namespace strativa
