/*
 * Parses one field at a time from a byte view that FieldReader does not own. Next finds the
 * field's bounds, marks it quoted or cut, and consumes its separator; Value turns a cut field into
 * error 62. Each typed read then converts the bytes: text through the code page, numbers through
 * the NumberMemo and CInt, CLng or CSng, dates with a strict parser, and booleans and range values
 * by their marks.
 */
#include "model/projectfile/fieldreader.h"

#include "model/projectfile/codepage.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/rounding.h"

namespace strativa::ProjectFile {

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Reads a run of 1..maxDigits digits; false when there is none.
bool Digits(std::string_view s, std::size_t& i, int maxDigits, int& value)
{
    int n = 0;
    value = 0;
    while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
        // At most four digits are taken, so the value stays below 10000 and cannot overflow.
        value = value * 10 + (s[i++] - '0');
        ++n;
    }
    return n > 0;
}

bool Expect(std::string_view s, std::size_t& i, char c)
{
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

// "yyyy-mm-dd" with an optional " hh:mm:ss", as the serial day number.
bool ParseFileDate(std::string_view s, double& serial)
{
    std::size_t i = 0;
    int y = 0, m = 0, d = 0;
    // Requiring i == 4 after the year demands exactly four year digits; a three-digit year fails
    // here.
    if (!Digits(s, i, 4, y) || i != 4 || !Expect(s, i, '-') || !Digits(s, i, 2, m) || !Expect(s, i, '-') ||
        !Digits(s, i, 2, d))
        return false;
    const QDate date(y, m, d);
    // Years below 100 are refused even when QDate accepts them.
    if (!date.isValid() || y < 100) return false;
    serial = DateToSerial(date);
    if (i == s.size()) return true;
    int h = 0, min = 0, sec = 0;
    if (!Expect(s, i, ' ')) return false;
    // Any further blanks after the first one are skipped before the hour.
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (!Digits(s, i, 2, h) || !Expect(s, i, ':') || !Digits(s, i, 2, min) || !Expect(s, i, ':') ||
        !Digits(s, i, 2, sec) || i != s.size() || h > 23 || min > 59 || sec > 59)
        return false;
    // The time adds the day's fraction: 12:00:00 adds 43200 / 86400 = 0.5 to the serial.
    serial += (h * 3600 + min * 60 + sec) / 86400.0;
    return true;
}

std::string_view Unwrap(std::string_view s, char mark)
{
    // A field without both marks gives an empty view, which ParseFileDate then rejects because no
    // digits are found.
    if (s.size() < 2 || s.front() != mark || s.back() != mark) return {};
    return s.substr(1, s.size() - 2);
}

}  // namespace

std::string_view TrimBlanks(std::string_view bytes)
{
    while (!bytes.empty() && bytes.front() == ' ')
        bytes.remove_prefix(1);
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.remove_suffix(1);
    return bytes;
}

// Consumes the separator that ends a field: a comma, or one line end (CR LF, CR or LF).
void FieldReader::EndField()
{
    if (AtEnd()) return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        // CR LF counts as one separator; a bare CR or LF also counts as one. Two line ends in a
        // row therefore yield an empty field.
        if (!AtEnd() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

Field FieldReader::Next()
{
    // Calling Next at the end raises error 62 instead of returning an empty field.
    if (AtEnd()) Raise(err::InputPastEndOfFile);
    while (!AtEnd() && data_[pos_] == ' ')
        ++pos_;
    Field field;
    if (!AtEnd() && data_[pos_] == '"') {
        const std::size_t start = ++pos_;
        const std::size_t close = data_.find('"', start);
        // With no closing quote, the field runs to the end of the data and is marked cut.
        // EndedInsideText reports this afterwards.
        const std::size_t end = close == std::string_view::npos ? data_.size() : close;
        if (close == std::string_view::npos) endedInsideText_ = true;
        field = {data_.substr(start, end - start), true, close == std::string_view::npos};
        pos_ = end == data_.size() ? end : end + 1;
        // Anything between the closing quote and the separator is not part of the field.
        while (!AtEnd() && data_[pos_] != ',' && !IsLineEnd(data_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (!AtEnd() && data_[pos_] != ',' && !IsLineEnd(data_[pos_]))
            ++pos_;
        // An unquoted field counts as cut only when it reaches the very end of the data and the
        // reader was built with LastField::MayBeCut.
        field = {TrimBlanks(data_.substr(start, pos_ - start)), false, AtEnd() && last_ == LastField::MayBeCut};
    }
    EndField();
    return field;
}

Field FieldReader::Value()
{
    const Field f = Next();
    if (f.cut) Raise(err::InputPastEndOfFile);
    return f;
}

QString FieldReader::ReadText()
{
    return FromWindows1252(Value().bytes);
}

double FieldReader::ReadNumber()
{
    const Field f = Value();
    // A quoted field or an empty field is not a number, so both raise error 13 before the memo is
    // asked.
    if (f.quoted || f.bytes.empty()) Raise(err::TypeMismatch);
    return numbers_.Value(f.bytes);
}

std::int16_t FieldReader::ReadInt16()
{
    return CInt(ReadNumber());
}

std::int32_t FieldReader::ReadInt32()
{
    return CLng(ReadNumber());
}

float FieldReader::ReadSingle()
{
    return CSng(ReadNumber());
}

double FieldReader::ReadDate()
{
    const Field f = Value();
    double serial = 0;
    // The bytes must be the full "#...#" form, unquoted; anything ParseFileDate rejects raises
    // error 13.
    if (f.quoted || !ParseFileDate(Unwrap(f.bytes, '#'), serial)) Raise(err::TypeMismatch);
    return serial;
}

bool FieldReader::ReadBoolean()
{
    const Field f = Value();
    // Only the exact marks match, compared after the outer blanks are trimmed; "#true#" raises
    // error 13.
    if (!f.quoted && f.bytes == "#TRUE#") return true;
    if (!f.quoted && f.bytes == "#FALSE#") return false;
    Raise(err::TypeMismatch);
}

RangeValue FieldReader::ReadRange()
{
    const Field f = Value();
    // Only an empty unquoted field means no value; a quoted "" gives an empty text. This matches
    // what FieldWriter::Range writes for each case.
    if (!f.quoted && f.bytes.empty()) return std::nullopt;
    return FromWindows1252(f.bytes);
}

}  // namespace strativa::ProjectFile
