/*
 * Appends fields to a byte array owned by the caller. Separate puts a comma before every field
 * except the first on a line, and EndLine adds CR LF and starts a new line. Each typed write emits
 * the form that FieldReader's matching read accepts.
 */
#include "model/projectfile/fieldwriter.h"

#include "model/projectfile/codepage.h"
#include "model/storedtext.h"
#include "runtime/dates.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace strativa::ProjectFile {

void FieldWriter::Separate()
{
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
}

void FieldWriter::Text(QStringView text)
{
    Separate();
    out_ += '"';
    const qsizetype start = out_.size();
    AppendWindows1252(out_, text);
    // Only the character '"' becomes the byte '"'.
    if (std::memchr(out_.constData() + start, '"', static_cast<std::size_t>(out_.size() - start))) {
        out_.truncate(start);
        AppendWindows1252(out_, GridTools::ReplaceDoubleQuotes(text.toString()));
    }
    out_ += '"';
}

void FieldWriter::Text(const char* latin1)
{
    Text(QString::fromLatin1(latin1));
}

void FieldWriter::Integer(std::int64_t value)
{
    Separate();
    char buf[24];
    // 24 bytes are enough for any int64 in decimal, sign included (at most 20 characters).
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out_.append(buf, end - buf);
}

void FieldWriter::Single(float value)
{
    Separate();
    const std::string_view text = singles_.Text(value);
    out_.append(text.data(), static_cast<qsizetype>(text.size()));
}

void FieldWriter::Date(double serial)
{
    Separate();
    const QDate date = SerialToDate(serial);
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "#%04d-%02d-%02d", date.year(), date.month(), date.day());
    // The fraction is rounded to whole seconds. A serial ending in .5 gives 43200 seconds, written
    // as " 12:00:00"; a fraction of 0, or one that rounds up to 86400, writes no time.
    const long long seconds = std::llround((serial - std::floor(serial)) * 86400.0);
    if (seconds > 0 && seconds < 86400)
        n += std::snprintf(buf + n, sizeof buf - n, " %02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                           seconds % 60);
    out_.append(buf, n);
    out_ += '#';
}

void FieldWriter::Boolean(bool value)
{
    Separate();
    out_ += value ? "#TRUE#" : "#FALSE#";
}

void FieldWriter::Range(const RangeValue& value)
{
    if (value)
        Text(*value);
    else
        Separate();  // an empty field: nothing between the separators
}

void FieldWriter::EndLine()
{
    out_ += "\r\n";
    // The next field starts a new line, so it gets no leading comma.
    lineStarted_ = false;
}

}  // namespace strativa::ProjectFile
