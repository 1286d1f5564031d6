/*
 * Tests the field codec of project files. FieldWriter turns texts, integers, singles, dates,
 * Booleans and range values into comma-separated Windows-1252 bytes, and FieldReader splits such
 * bytes back into fields and converts each to the type asked for. A field that does not fit its
 * target raises a runtime error whose number the tests check. Written runs a writer over a fresh
 * buffer, and Fields reads a buffer to its end as raw text fields with their quoting. The last
 * tests check that repeated numbers convert as the runtime's SingleText and ToSingle do, and that
 * every byte of the code page survives a round trip.
 */
#include "model/projectfile/codepage.h"
#include "model/projectfile/fieldreader.h"
#include "model/projectfile/fieldwriter.h"
#include "runtime/dates.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "support/raised.h"

#include <gtest/gtest.h>
#include <functional>

namespace strativa::ProjectFile {
namespace {

using test::RaisedNumber;

// Runs `write` on a FieldWriter bound to an empty buffer and returns what the buffer holds once
// `write` has returned, so each case sees only its own bytes.
QByteArray Written(const std::function<void(FieldWriter&)>& write)
{
    QByteArray out;
    FieldWriter w(out);
    write(w);
    return out;
}

TEST(FieldWriter, WritesEachKindOfField)
{
    // The serial number of 17 May 2001, which the date cases write. Adding 0.75, three quarters of
    // a day, gives 18:00:00 in the expected text.
    const double may17 = DateToSerial(QDate(2001, 5, 17));
    struct Case {
        const char* name;
        std::function<void(FieldWriter&)> write;
        QByteArray expected;
    };
    // The comma operator in a lambda chains several writer calls in order. The writer puts a
    // separator between the fields of a line and none before the first, so three calls on one line
    // give "a,b,c".
    const Case cases[] = {
        {"text as held, commas and line breaks included", [](FieldWriter& w) { w.Text(QStringLiteral("a, b\r\nc")); },
         "\"a, b\r\nc\""},
        {"a double quote becomes two apostrophes", [](FieldWriter& w) { w.Text(QStringLiteral("5\" pipe")); },
         "\"5'' pipe\""},
        {"Windows-1252 bytes", [](FieldWriter& w) { w.Text(QStringLiteral("\u20ac \u00e9\u00b5 \u2019\u0178")); },
         "\"\x80 \xE9\xB5 \x92\x9F\""},
        {"a character outside the code page", [](FieldWriter& w) { w.Text(QStringLiteral("\u4e2d\U0001F600x")); },
         "\"??x\""},
        {"integers", [](FieldWriter& w) { w.Integer(-32768), w.Integer(0), w.Integer(2147483647); },
         "-32768,0,2147483647"},
        {"singles in their general text",
         [](FieldWriter& w) {
             // The expected text keeps at most seven significant digits. 12345678 has eight, so it
             // turns to exponent form 1.234568E+07, while 123456.7 fits in seven and stays plain.
             for (float v : {0.f, -999.f, 0.5f, -0.25f, 123456.7f, 1e-6f, 12345678.f, 3.4028235e38f})
                 w.Single(v);
         },
         "0,-999,0.5,-0.25,123456.7,1E-06,1.234568E+07,3.402823E+38"},
        {"a date", [=](FieldWriter& w) { w.Date(may17); }, "#2001-05-17#"},
        {"a date with a time of day", [=](FieldWriter& w) { w.Date(may17 + 0.75); }, "#2001-05-17 18:00:00#"},
        {"the date of day 0", [](FieldWriter& w) { w.Date(0); }, "#1899-12-30#"},
        {"Booleans", [](FieldWriter& w) { w.Boolean(true), w.Boolean(false); }, "#TRUE#,#FALSE#"},
        {"range values: unset, empty, typed",
         [](FieldWriter& w) { w.Range(std::nullopt), w.Range(QString()), w.Range(QStringLiteral("1,000")); },
         ",\"\",\"1,000\""},
        {"unset values at the end of a line", [](FieldWriter& w) { w.Integer(0), w.Range({}), w.Range({}); }, "0,,"},
        {"lines end in CR LF and start without a separator",
         [](FieldWriter& w) { w.Text("KEY"), w.EndLine(), w.Integer(1), w.Integer(2), w.EndLine(); },
         "\"KEY\"\r\n1,2\r\n"},
    };
    // A failing case is named in the failure message by its text.
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.write), c.expected) << c.name;
}

TEST(FieldWriter, ADateOutsideTheCalendarIsAnError)
{
    // A serial of 1e12 days lies far beyond any date the calendar holds, so Date raises Overflow
    // instead of writing.
    EXPECT_EQ(RaisedNumber([] { Written([](FieldWriter& w) { w.Date(1e12); }); }), err::Overflow);
}

// The fields of a text, each read as text, with whether it was quoted.
std::vector<std::pair<QString, bool>> Fields(const QByteArray& bytes)
{
    // Reads until AtEnd and converts each field's bytes from Windows-1252. The quoted flag lets
    // the cases tell a quoted empty text from an empty unquoted field.
    FieldReader r(bytes);
    std::vector<std::pair<QString, bool>> fields;
    while (!r.AtEnd()) {
        const Field f = r.Next();
        fields.emplace_back(FromWindows1252(f.bytes), f.quoted);
    }
    return fields;
}

TEST(FieldReader, SplitsFieldsAtCommasAndLineEnds)
{
    using F = std::vector<std::pair<QString, bool>>;
    struct Case {
        const char* name;
        QByteArray bytes;
        F expected;
    };
    // A line end separates as a comma does, so "1,2\r\n3" gives three fields. A quoted field runs
    // to its closing quote whatever commas or line ends it holds, and without a closing quote it
    // runs to the end of the input.
    const Case cases[] = {
        {"CR LF, LF and CR each end a line", "a\r\nb\nc\rd", {{"a", false}, {"b", false}, {"c", false}, {"d", false}}},
        {"a line end separates as a comma does", "1,2\r\n3", {{"1", false}, {"2", false}, {"3", false}}},
        {"blanks before a field skipped, trailing blanks dropped",
         "  12  ,  \"  x  \"  ",
         {{"12", false}, {"  x  ", true}}},
        {"quoted text keeps commas and line breaks", "\"a,b\r\nc\",d", {{"a,b\r\nc", true}, {"d", false}}},
        {"the separator after the closing quote is consumed", "\"a\"\r\n\"b\"", {{"a", true}, {"b", true}}},
        {"characters after the closing quote are skipped", "\"a\"xyz,b", {{"a", true}, {"b", false}}},
        {"empty fields", "0,,\r\n,", {{"0", false}, {"", false}, {"", false}, {"", false}}},
        {"an unterminated quote runs to the end", "\"abc,\r\ndef", {{"abc,\r\ndef", true}}},
        {"Windows-1252 bytes", "\"\x80\x81\xE9\"", {{QStringLiteral("\u20ac\u0081\u00e9"), true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fields(c.bytes), c.expected) << c.name;
}

TEST(FieldReader, ReadsNumbersDatesAndBooleans)
{
    // The numbers come in forms the reader must accept: a leading dot, an exponent, and blanks
    // around the digits. -1.5E+07 read as an int32 gives -15000000.
    FieldReader r(QByteArrayView(
        ".5,-.25,5E-3,12,-1.5E+07,  7  ,12.5,#2001-05-17#,#2001-05-17 06:00:00#,#TRUE#,#FALSE#,\"\",x\r\n"));
    EXPECT_EQ(r.ReadSingle(), 0.5f);
    EXPECT_EQ(r.ReadSingle(), -0.25f);
    EXPECT_EQ(r.ReadSingle(), 0.005f);
    EXPECT_EQ(r.ReadInt16(), 12);
    EXPECT_EQ(r.ReadInt32(), -15000000);
    EXPECT_EQ(r.ReadInt16(), 7);
    EXPECT_EQ(r.ReadInt16(), 12);  // half to even
    EXPECT_EQ(r.ReadDate(), DateToSerial(QDate(2001, 5, 17)));
    EXPECT_EQ(r.ReadDate(), DateToSerial(QDate(2001, 5, 17)) + 0.25);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadRange(), RangeValue(QString()));  // a quoted empty text is a text
    EXPECT_EQ(r.ReadRange(), RangeValue(QStringLiteral("x")));
    EXPECT_TRUE(r.AtEnd());

    // An empty field before a comma and one before the line end both read as unset. Compare the
    // quoted "" above, which reads as an empty text.
    FieldReader unset(QByteArrayView(",\r\n"));
    EXPECT_EQ(unset.ReadRange(), std::nullopt);
    EXPECT_EQ(unset.ReadRange(), std::nullopt);
}

TEST(FieldReader, AFieldThatDoesNotFitItsTargetIsAnError)
{
    struct Case {
        QByteArray bytes;
        std::function<void(FieldReader&)> read;
        int error;
    };
    const auto int16 = [](FieldReader& r) { r.ReadInt16(); };
    const auto int32 = [](FieldReader& r) { r.ReadInt32(); };
    const auto single = [](FieldReader& r) { r.ReadSingle(); };
    const auto date = [](FieldReader& r) { r.ReadDate(); };
    const auto boolean = [](FieldReader& r) { r.ReadBoolean(); };
    const auto text = [](FieldReader& r) { r.ReadText(); };
    // Unquoted words, a quoted number, an empty field and two numbers in one field do not convert.
    // 32768 is one past the int16 maximum and 1E39 is past the float maximum near 3.4E38, so both
    // overflow. A date needs the ISO form between # signs with a real day and hour. A Boolean must
    // be exactly #TRUE# or #FALSE#.
    const Case cases[] = {
        {"abc", int16, err::TypeMismatch},
        {"\"12\"", int16, err::TypeMismatch},
        {",", int32, err::TypeMismatch},
        {"1 2", int32, err::TypeMismatch},
        {"NaN", single, err::TypeMismatch},
        {"32768", int16, err::Overflow},
        {"-32769", int16, err::Overflow},
        {"2147483648", int32, err::Overflow},
        {"1E39", single, err::Overflow},
        {"1E400", single, err::Overflow},
        {"#2001-02-30#", date, err::TypeMismatch},
        {"#05/17/2001#", date, err::TypeMismatch},
        {"2001-05-17", date, err::TypeMismatch},
        {"#2001-05-17 25:00:00#", date, err::TypeMismatch},
        {"\"#2001-05-17#\"", date, err::TypeMismatch},
        {"TRUE", boolean, err::TypeMismatch},
        {"#true#", boolean, err::TypeMismatch},
        {"-1", boolean, err::TypeMismatch},
        {"", text, err::InputPastEndOfFile},
    };
    // Each case gets a fresh reader, so no position or error carries over from one case to the
    // next.
    for (const Case& c : cases)
        EXPECT_EQ(RaisedNumber([&] {
                      FieldReader r(c.bytes);
                      c.read(r);
                  }),
                  c.error)
            << c.bytes.toStdString();
}

TEST(FieldReader, AReadPastTheEndIsAnError)
{
    // The CR LF is consumed with the only field, so AtEnd is true after one read and a further
    // read raises InputPastEndOfFile.
    FieldReader r(QByteArrayView("1\r\n"));
    EXPECT_EQ(r.ReadInt16(), 1);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(RaisedNumber([&] { r.ReadText(); }), err::InputPastEndOfFile);
}

// The writer and the reader keep the texts and values of numbers they met; whatever the
// order and however many numbers share a slot, each comes out as the runtime converts it.
TEST(FieldCodec, RepeatedNumbersConvertAsTheRuntimeDoes)
{
    std::vector<float> values;
    // i % 7919 visits each of 7919 values two or three times over 20000 steps, and each value
    // returns only after thousands of others.
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<float>(i % 7919) * 0.37f - 1000.f);
    // Negative zero equals zero as a float, yet its expected text comes from SingleText just as
    // every other value's does. Zero and -999 also repeat here at the end.
    values.insert(values.end(), {0.f, -0.f, 1e-6f, -999.f, 0.f, -999.f, 3.4028235e38f});
    QByteArray expected, line;
    for (float v : values)
        expected += (expected.isEmpty() ? "" : ",") + SingleText(v).toLatin1();
    FieldWriter w(line);
    for (float v : values)
        w.Single(v);
    EXPECT_EQ(line, expected);

    // Two fields that are not numbers follow the written values, then a valid one.
    line += ",abc,abc,1.5";
    FieldReader r(line);
    for (float v : values)
        EXPECT_EQ(r.ReadSingle(), ToSingle(SingleText(v)));
    EXPECT_EQ(RaisedNumber([&] { r.ReadSingle(); }), err::TypeMismatch);
    EXPECT_EQ(RaisedNumber([&] { r.ReadSingle(); }), err::TypeMismatch);  // a failure is not kept
    // The two failed reads still moved past their fields, so the next read gets 1.5.
    EXPECT_EQ(r.ReadSingle(), 1.5f);
}

TEST(Windows1252, EveryByteReadsBackAsItWasWritten)
{
    QByteArray all;
    // The bytes run from 0 to 255 in order, so index b of the decoded text is the character read
    // for byte b.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = FromWindows1252(std::string_view(all.constData(), all.size()));
    // Every one of the 256 bytes comes back unchanged. This includes bytes such as 0x81, which the
    // reader test above reads as U+0081.
    EXPECT_EQ(ToWindows1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
}

}  // namespace
}  // namespace strativa::ProjectFile
