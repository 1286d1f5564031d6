/*
 * Produces the display text of a stored concentration, reformatting only numbers. It leaves "N",
 * empty text and non-numeric text trimmed but otherwise unchanged.
 */
#include "model/concentrationtext.h"

#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

namespace strativa {

QString PrtGwData::FormatConcentration(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed == QLatin1String("N") || trimmed.isEmpty()) return trimmed;
    QString t = trimmed;
    const qsizetype mark = t.indexOf(QLatin1Char('<'));
    // Only the text after the first "<" is parsed, and the mark is put back in front. So "<5"
    // shows as "<5", and "a<5" also becomes "<5".
    if (mark >= 0) t = t.mid(mark + 1);
    if (!IsNumeric(t)) return trimmed;
    try {
        const QString s = Format(ToDouble(t), QStringLiteral("###,###,###,###,###,###,##0.##########"));
        return mark >= 0 ? QLatin1Char('<') + s : s;
    } catch (const RuntimeError& e) {
        if (e.number() != 6) throw;  // only a number past the double range ("1E400") is shown as stored
        return trimmed;
    }
}

}  // namespace strativa
