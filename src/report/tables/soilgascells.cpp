/*
 * Gives a soil gas concentration's cell text: a code above 0 replaces the trimmed stored text with
 * the formatted value, and code 2 also puts "<" in front.
 */
#include "report/tables/soilgascells.h"

#include "model/samples.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace strativa {

QString PrtSoilGasData::ConcentrationText(const SoilGasSample& sample, int k)
{
    QString text = Trim(sample.ConcText[k]);
    if (sample.ConcCode[k] > 0) text = Format(sample.ConcValue[k], QStringLiteral("###,###,###,###,###,##0.#"));
    if (sample.ConcCode[k] == 2) text = QLatin1Char('<') + text;
    return text;
}

}  // namespace strativa
