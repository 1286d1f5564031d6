#pragma once
// A text shortened to a printer width.

#include "platform/textmetrics.h"

#include <QString>

namespace strativa {

namespace PrtSLT2ReceptorSummary {

// The text less as many trailing characters as it takes for its width on the printer to be
// below maxWidth; a blank text gives the empty text. Measuring that fails ends the
// shortening where it stands.
QString FitTextToPrintWidth(const TextMetrics& printer, const QString& text, float maxWidth);

}  // namespace PrtSLT2ReceptorSummary

}  // namespace strativa
