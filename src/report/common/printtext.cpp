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

}  // namespace strativa
