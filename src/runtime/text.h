#pragma once
// Text rules of the runtime.

#include <QString>

namespace strativa {

// Remove blanks (character 32) only; tabs and line breaks stay.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// The blank-padded text of the runtime's Space(n); n below zero gives the empty text.
QString Space(int n);

// The text of a one-line box: every line break (CR LF, CR or LF) becomes one blank.
QString OneLineText(const QString& text);
// The text of a multi-line box: every line break (CR LF, CR or LF) becomes CR LF.
QString CrLfText(const QString& text);

}  // namespace strativa
