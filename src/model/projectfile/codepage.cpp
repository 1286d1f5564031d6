/*
 * Converts between QString and Windows-1252 bytes. Bytes below 0x80 and from 0xA0 to 0xFF map to
 * the code point of the same value; 0x80..0x9F go through kHighControls in both directions.
 * Encoding writes one byte per character and turns anything outside the code page into "?", so
 * AppendWindows1252 sizes its buffer up front and then shrinks it.
 */
#include "model/projectfile/codepage.h"

#include <array>

namespace strativa::ProjectFile {

namespace {

// Characters of the bytes 0x80..0x9F; the other bytes are the Latin-1 characters.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char EncodeOutsideLatin1(char16_t c)
{
    // A linear scan of the 32 entries; position i stands for byte 0x80 + i.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

void AppendWindows1252(QByteArray& out, QStringView text)
{
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    // Reserves n bytes, the most the text can take, then writes through a raw pointer.
    out.resize(start + n);
    char* p = out.data() + start;
    qsizetype written = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            p[written++] = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            p[written++] = '?';  // one character outside the code page, one mark
            ++i;
        } else {
            // Units from 0x80 to 0x9F, characters above 0xFF and lone surrogates end up here; any
            // of them not in the table becomes "?".
            p[written++] = EncodeOutsideLatin1(c);
        }
    }
    // The buffer shrinks by one byte for each surrogate pair. For example, a text of three units
    // holding one pair ends up two bytes long.
    out.resize(start + written);
}

QByteArray ToWindows1252(QStringView text)
{
    QByteArray out;
    AppendWindows1252(out, text);
    return out;
}

QString FromWindows1252(std::string_view bytes)
{
    // Exactly one QChar per byte, so the text's length equals the byte count.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* p = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        p[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

}  // namespace strativa::ProjectFile
