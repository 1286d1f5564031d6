#pragma once
// A section's fields are described once, as a layout over a record, and run two ways:
// with Put the layout writes the record, with Get it reads it. So the reader always
// reads the fields in the order, number and kind in which the writer writes them.
//
//   template <class IO, class R> void Layout(IO& io, R& r) { Line(io, r, &R::Code, &R::Text, &R::Value); }
//
// The writer passes a const record, the reader a record to fill. Field() takes the kind of
// the file's field from the member's type: int16 and int32 integers, a single, a text, a
// range value, and a double, which the file holds only as a date. Booleans, stored as
// int16, are named with Bool().

#include "model/projectfile/fieldreader.h"
#include "model/projectfile/fieldwriter.h"
#include "runtime/errors.h"

#include <cstdint>
#include <type_traits>

namespace strativa::ProjectFile {

enum class Width { Bits16, Bits32 };

class Put {
public:
    explicit Put(FieldWriter& w) : w_(w) {}

    template <class T>
    void I16(const T& v)
    {
        static_assert(std::is_same_v<T, std::int16_t>, "a 16-bit field");
        w_.Integer(v);
    }
    template <class T>
    void I32(const T& v)
    {
        static_assert(std::is_same_v<T, std::int32_t>, "a 32-bit field");
        w_.Integer(v);
    }
    void Sng(const float& v) { w_.Single(v); }
    void Text(const QString& v) { w_.Text(v); }
    void Date(const double& v) { w_.Date(v); }
    void Bool(const std::int16_t& v) { w_.Boolean(v != 0); }
    void Range(const RangeValue& v) { w_.Range(v); }
    void Field(const std::int16_t& v) { I16(v); }
    void Field(const std::int32_t& v) { I32(v); }
    void Field(const float& v) { Sng(v); }
    void Field(const double& v) { Date(v); }
    void Field(const QString& v) { Text(v); }
    void Field(const RangeValue& v) { Range(v); }
    // An index that the layout's loop supplies; the reader checks it against lo..hi.
    void Index(const int& i, Width, int, int) { w_.Integer(i); }
    void EndLine() { w_.EndLine(); }

private:
    FieldWriter& w_;
};

class Get {
public:
    explicit Get(FieldReader& r) : r_(r) {}

    void I16(std::int16_t& v) { v = r_.ReadInt16(); }
    void I32(std::int32_t& v) { v = r_.ReadInt32(); }
    void Sng(float& v) { v = r_.ReadSingle(); }
    void Text(QString& v) { v = r_.ReadText(); }
    void Date(double& v) { v = r_.ReadDate(); }
    void Bool(std::int16_t& v) { v = r_.ReadBoolean() ? -1 : 0; }
    void Range(RangeValue& v) { v = r_.ReadRange(); }
    void Field(std::int16_t& v) { I16(v); }
    void Field(std::int32_t& v) { I32(v); }
    void Field(float& v) { Sng(v); }
    void Field(double& v) { Date(v); }
    void Field(QString& v) { Text(v); }
    void Field(RangeValue& v) { Range(v); }
    // Reads the index; outside lo..hi it is error 9, as a subscript out of range.
    void Index(int& i, Width width, int lo, int hi)
    {
        i = width == Width::Bits16 ? r_.ReadInt16() : r_.ReadInt32();
        if (i < lo || i > hi) Raise(err::SubscriptOutOfRange);
    }
    void EndLine() {}

private:
    FieldReader& r_;
};

// The members' fields, in the order given.
template <class IO, class R, class... Member>
void Fields(IO& io, R& r, Member... members)
{
    (io.Field(r.*members), ...);
}

// The same, then the line end.
template <class IO, class R, class... Member>
void Line(IO& io, R& r, Member... members)
{
    Fields(io, r, members...);
    io.EndLine();
}

}  // namespace strativa::ProjectFile
