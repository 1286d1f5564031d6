#pragma once
// The one rule every stored text follows: no double quote, so no text can break the
// project file's quoted fields.

#include <QString>

namespace strativa::GridTools {

// Every double quote becomes two apostrophes.
QString ReplaceDoubleQuotes(const QString& text);

}  // namespace strativa::GridTools
