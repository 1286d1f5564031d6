#pragma once
// The DXF drawing file every map window exports: one ENTITIES section of polylines,
// circles, lines and texts on named layers, in map coordinates. The writer collects the
// entities in memory and writes the whole file in one go.
//
// The file is one item a line, every line ended by CR LF, in Windows-1252. An item is a
// text, written as it is, or a number in the runtime's print form (PrintText: " 8 ",
// "-.25 "). Group codes are integer items, except the "0" that starts an entity and the
// "66" and "62" codes, which are text items:
//
//    0 / SECTION / 2 / ENTITIES / the entities / 0 / ENDSEC / 0 / EOF
//
// No header, table or block section is written; a layer exists by its name only, and every
// Z is 0. In a text item (a layer name or a label) every control character (CR, LF, TAB
// and the others) becomes a blank, so no label can end its line and forge items, and a
// character outside Windows-1252 becomes "?".

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace strativa {

// A number item with the width it is written in: an integer as its digits, a single with
// at most 7 significant digits, a double with at most 15. Converts from any of the three,
// so a text's position is written as wide as the value handed in.
class DxfNumber {
public:
    DxfNumber(std::int32_t value);
    DxfNumber(float value);
    DxfNumber(double value);

    // The item's characters, all of them ASCII.
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// What writing the file came to: number 0 when it was written, otherwise the runtime error
// number and its description. Nothing is shown to the user here.
struct DxfResult {
    int number = 0;
    QString description;

    bool Written() const { return number == 0; }
};

class DxfWriter {
public:
    // A polyline: its head, one vertex per point in order (a closed line repeats its first
    // point at its end), then its end, which goes on layer "0".
    void PolylineHead(const QString& layer);
    void Vertex(const QString& layer, float x, float y);
    void PolylineEnd();

    void Circle(const QString& layer, float x, float y, float radius);
    // A circle with a colour of its own (group 62), such as the zones drawn in colour 6.
    void ZoneCircle(const QString& layer, std::int32_t colour, float x, float y, float radius);
    void Line(const QString& layer, float x1, float y1, float x2, float y2);
    // A text whose insertion point is the left end of its baseline.
    void Text(const QString& layer, DxfNumber x, DxfNumber y, double height, const QString& text);

    // The whole file: the section frame around the entities written so far.
    QByteArray FileBytes() const;

    // Writes the file at path, replacing one that exists. A failure leaves an existing
    // file as it was and is returned, never raised.
    DxfResult WriteDXFFile(const QString& path) const;

private:
    void Literal(const char* text);
    void Item(const QString& text);
    void Number(const DxfNumber& value);
    void Code(int code);
    void Entity(const char* kind, const QString& layer);
    void Point(int code, const DxfNumber& x, const DxfNumber& y);

    QByteArray entities_;
};

}  // namespace strativa
