#pragma once
// Reads the fields of a sequential file one at a time, as the writer's counterpart:
// a line end separates fields exactly as a comma does; blanks before a field are
// skipped; a quoted field runs to the next double quote, commas and line breaks
// included; any other field runs to the next comma or line end, trailing blanks dropped.
// A field that does not fit the type asked for raises error 13, a number outside the
// type's range error 6, a read past the end error 62. A field that the end of the data
// may have cut off is no value: reading it is a read past the end. That is a quoted field
// without its closing quote and, in data whose writer ends every field with a separator
// (LastField::MayBeCut), an unquoted field that runs into the end of the data.

#include "model/overrides.h"
#include "model/projectfile/numbercache.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <string_view>

namespace strativa::ProjectFile {

struct Field {
    std::string_view bytes;  // the field's characters, without quotes or outer blanks
    bool quoted = false;
    bool cut = false;  // it ran into the end of the data and may have lost characters there
};

// Whether the end of the data ends a field whole, or may have cut it off.
enum class LastField { Whole, MayBeCut };

class FieldReader {
public:
    // The reader keeps a view of the bytes: they must outlive it.
    explicit FieldReader(QByteArrayView data, LastField last = LastField::Whole)
        : data_(data.data(), static_cast<std::size_t>(data.size())), last_(last)
    {
    }
    explicit FieldReader(QByteArray&&) = delete;

    // True when no character is left.
    bool AtEnd() const { return pos_ >= data_.size(); }
    // True once a quoted field has run into the end of the data without its closing quote.
    bool EndedInsideText() const { return endedInsideText_; }
    Field Next();

    QString ReadText();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    float ReadSingle();
    double ReadDate();  // the serial day number, with the time of day as its fraction
    bool ReadBoolean();
    // A quoted field gives its text, an empty field no value, any other its characters.
    RangeValue ReadRange();

    std::size_t Position() const { return pos_; }

private:
    double ReadNumber();
    Field Value();  // the next field, which must be whole
    void EndField();

    std::string_view data_;
    LastField last_;
    std::size_t pos_ = 0;
    bool endedInsideText_ = false;
    NumberMemo numbers_;
};

// The field less blanks at both ends (for comparing keywords).
std::string_view TrimBlanks(std::string_view bytes);

}  // namespace strativa::ProjectFile
