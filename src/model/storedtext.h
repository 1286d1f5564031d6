#pragma once
// The one rule every stored text follows: no double quote, so no text can break the
// project file's quoted fields.

#include <QString>

namespace strativa::GridTools {

// Every double quote becomes two apostrophes.
QString ReplaceDoubleQuotes(const QString& text);

// A free text (a justification, a comment) as it is stored: trailing blanks cut; a text of
// nothing but blanks, tabs and line breaks becomes empty; otherwise double quotes become two
// apostrophes and every line break (LF, CR or CR LF) is stored as CR LF.
QString StoredFreeText(const QString& text);
// A stored free text as a multi-line box shows it: every line break as LF.
QString ShownFreeText(const QString& stored);

}  // namespace strativa::GridTools
