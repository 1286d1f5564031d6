#pragma once
// Writes the fields of a sequential file: comma-separated fields, one line per write,
// every line ended by CR LF, characters in Windows-1252.

#include "model/overrides.h"
#include "model/projectfile/numbercache.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace strativa::ProjectFile {

class FieldWriter {
public:
    explicit FieldWriter(QByteArray& out) : out_(out) {}

    // Between double quotes, as held. A double quote cannot be written inside one: it
    // becomes two apostrophes, as the windows store typed text.
    void Text(QStringView text);
    void Text(const char* latin1);
    // Decimal digits, "-" in front when negative.
    void Integer(std::int64_t value);
    // The general single text: at most 7 significant digits, exponent form at the extremes.
    void Single(float value);
    // #yyyy-mm-dd#, with " hh:mm:ss" before the closing mark when the date has a time of day.
    void Date(double serial);
    void Boolean(bool value);  // #TRUE# or #FALSE#
    // A range box's value: its text, or nothing at all when it was never set.
    void Range(const RangeValue& value);
    void EndLine();

private:
    void Separate();

    QByteArray& out_;
    bool lineStarted_ = false;
    SingleTextMemo singles_;
};

}  // namespace strativa::ProjectFile
