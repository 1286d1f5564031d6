#pragma once
// A text shortened or wrapped to a printer width.

#include "platform/textmetrics.h"

#include <QString>
#include <QStringList>

namespace strativa {

namespace PrtSLT2ReceptorSummary {

// The text less as many trailing characters as it takes for its width on the printer to be
// below maxWidth; a blank text gives the empty text. Measuring that fails ends the
// shortening where it stands.
QString FitTextToPrintWidth(const TextMetrics& printer, const QString& text, float maxWidth);

}  // namespace PrtSLT2ReceptorSummary

// The lines that print a text of one line within width on the printer: the text alone
// when it fits; otherwise it breaks at the last blank that leaves the line within width,
// the blanks there dropped, and the rest follows on continuation lines, wrapped the same
// way, each beginning with the blanks the text begins with, so that the text keeps its
// indent. A word wider than a whole line breaks after its last character that fits (one
// character at the least). Measuring that fails leaves the rest on the line it is on.
QStringList WrapToPrintWidth(const TextMetrics& printer, const QString& text, float width);

}  // namespace strativa
