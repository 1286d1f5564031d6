#pragma once
// Text forms shared by the printed pages, the maps and the data windows: the printed form
// of a stored concentration, and a text shortened to a printer width.

#include "platform/textmetrics.h"

#include <QString>

namespace strativa {

namespace PrtGwData {

// "N" and the empty text as they are, a leading "<" kept, a number formatted
// "###,###,###,###,###,###,##0.##########" (a whole number keeps its point: "12."); any
// other text trimmed of blanks.
QString FormatConcentration(const QString& text);

}  // namespace PrtGwData

namespace PrtSLT2ReceptorSummary {

// The text less as many trailing characters as it takes for its width on the printer to be
// below maxWidth; a blank text gives the empty text. Measuring that fails ends the
// shortening where it stands.
QString FitTextToPrintWidth(const TextMetrics& printer, const QString& text, float maxWidth);

}  // namespace PrtSLT2ReceptorSummary

}  // namespace strativa
