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

}  // namespace strativa
