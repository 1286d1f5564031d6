#pragma once
// Helpers shared by every window that stores what the user typed.

#include <QString>

namespace strativa::GridTools {

// Every double quote becomes two apostrophes, so no stored text can break the project file.
QString ReplaceDoubleQuotes(const QString& text);

}  // namespace strativa::GridTools
