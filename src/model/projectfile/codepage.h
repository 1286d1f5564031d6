#pragma once
// The project file's 8-bit code page, Windows-1252: one byte per character. The bytes
// that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, so every byte reads back as it was written.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace strativa::ProjectFile {

// Appends the text's bytes; a character the code page cannot hold becomes "?".
void AppendWindows1252(QByteArray& out, QStringView text);
QByteArray ToWindows1252(QStringView text);

QString FromWindows1252(std::string_view bytes);

}  // namespace strativa::ProjectFile
