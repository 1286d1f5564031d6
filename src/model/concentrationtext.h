#pragma once
// The printed form of a stored concentration, shared by the data windows, the maps and the
// printed pages.

#include <QString>

namespace strativa::PrtGwData {

// "N" and the empty text as they are, a leading "<" kept, a number formatted
// "###,###,###,###,###,###,##0.##########" (a whole number keeps its point: "12."); any
// other text, and a number too large to format, trimmed of blanks.
QString FormatConcentration(const QString& text);

}  // namespace strativa::PrtGwData
