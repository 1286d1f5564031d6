/*
 * Builds the DXF entity text in a byte buffer: each public entity call appends its items line by
 * line through a few private writers, and FileBytes wraps the buffer in one ENTITIES section.
 * DxfNumber formats each number once in the runtime's print form. Texts go through Item, which
 * passes printable ASCII as it is, and otherwise blanks control characters and encodes the text as
 * Windows-1252. Writing the file replaces it through the project file layer and turns any
 * exception into a result.
 */
#include "maps/common/dxfwriter.h"

#include "model/projectfile/codepage.h"
#include "model/projectfile/filereplace.h"
#include "runtime/errors.h"
#include "runtime/numbertext.h"

#include <algorithm>
#include <charconv>

namespace strativa {

namespace {

constexpr char kLineEnd[] = "\r\n";

bool IsControl(char16_t c)
{
    // The C0 controls, DEL and the C1 range 0x80..0x9F all count as control characters.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

void AppendLine(QByteArray& out, const char* text)
{
    out += text;
    out += kLineEnd;
}

}  // namespace

DxfNumber::DxfNumber(std::int32_t value) : bytes_(PrintText(value).toLatin1()) {}

DxfNumber::DxfNumber(float value) : bytes_(PrintText(value).toLatin1()) {}

DxfNumber::DxfNumber(double value) : bytes_(PrintText(value).toLatin1()) {}

void DxfWriter::Literal(const char* text)
{
    AppendLine(entities_, text);
}

void DxfWriter::Item(const QString& text)
{
    // Most texts (every layer name) are plain ASCII and go in as they are.
    const bool plain =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (plain) {
        for (const QChar c : text)
            entities_ += static_cast<char>(c.unicode());
        entities_ += kLineEnd;
        return;
    }
    // A copy, so the caller's text is unchanged; control characters become blanks before the
    // encoding.
    QString line = text;
    for (QChar& c : line)
        if (IsControl(c.unicode())) c = QLatin1Char(' ');
    ProjectFile::AppendWindows1252(entities_, line);
    entities_ += kLineEnd;
}

void DxfWriter::Number(const DxfNumber& value)
{
    entities_ += value.Bytes();
    entities_ += kLineEnd;
}

// A group code as an integer item, in the same form as PrintText writes it.
void DxfWriter::Code(int code)
{
    // Sixteen characters hold every digit and the sign of any int.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    // The blanks around the digits give the print form of a non-negative integer, so code 8
    // becomes " 8 ".
    entities_ += ' ';
    entities_.append(digits, end - digits);
    entities_ += ' ';
    entities_ += kLineEnd;
}

// The "0" that starts an entity, its kind and its layer.
void DxfWriter::Entity(const char* kind, const QString& layer)
{
    // The "0" and the entity's kind are written as text lines, not as group code items.
    Literal("0");
    Literal(kind);
    Code(8);
    Item(layer);
}

// A point as codes n, n + 10 and n + 20 with their values; Z is always 0.
void DxfWriter::Point(int code, const DxfNumber& x, const DxfNumber& y)
{
    Code(code);
    Number(x);
    Code(code + 10);
    Number(y);
    Code(code + 20);
    // The Z value is the fixed text " 0 ", not a number item.
    Literal(" 0 ");
}

void DxfWriter::PolylineHead(const QString& layer)
{
    Entity("POLYLINE", layer);
    Literal("66");
    // Group 66 with value 1 says VERTEX entities follow; the head's own point is the origin.
    Literal("   1");  // vertices follow
    Point(10, 0, 0);
}

void DxfWriter::Vertex(const QString& layer, float x, float y)
{
    Entity("VERTEX", layer);
    Point(10, x, y);
}

void DxfWriter::PolylineEnd()
{
    // SEQEND goes on layer "0" whatever the polyline's layer.
    Entity("SEQEND", QStringLiteral("0"));
}

void DxfWriter::Circle(const QString& layer, float x, float y, float radius)
{
    Entity("CIRCLE", layer);
    Point(10, x, y);
    Code(40);
    Number(radius);
}

void DxfWriter::ZoneCircle(const QString& layer, std::int32_t colour, float x, float y, float radius)
{
    Entity("CIRCLE", layer);
    // Like 66, the colour code is a text line; its value is a number item written before the
    // centre.
    Literal("62");
    Number(colour);
    Point(10, x, y);
    Code(40);
    Number(radius);
}

void DxfWriter::Line(const QString& layer, float x1, float y1, float x2, float y2)
{
    Entity("LINE", layer);
    Point(10, x1, y1);
    Point(11, x2, y2);
}

void DxfWriter::Text(const QString& layer, DxfNumber x, DxfNumber y, double height, const QString& text)
{
    Entity("TEXT", layer);
    Point(10, x, y);
    Code(40);
    Number(height);
    Code(1);
    Item(text);
}

QByteArray DxfWriter::FileBytes() const
{
    QByteArray out;
    out.reserve(entities_.size() + 64);
    for (const char* line : {" 0 ", "SECTION", " 2 ", "ENTITIES"})
        AppendLine(out, line);
    out += entities_;
    for (const char* line : {" 0 ", "ENDSEC", " 0 ", "EOF"})
        AppendLine(out, line);
    return out;
}

DxfResult DxfWriter::WriteDXFFile(const QString& path) const
{
    try {
        // The whole file is built in memory before the replace begins.
        ProjectFile::ReplaceFile(path, FileBytes(), ProjectFile::SystemCalls(),
                                 QStringLiteral("in the export's file dialog"));
        return {};
    } catch (const std::exception& e) {
        // Any standard exception, not only a runtime error, is turned into a number and a
        // description for the caller.
        const RuntimeError error = AsRuntimeError(e);
        return {error.number(), error.description()};
    }
}

}  // namespace strativa
