/*
 * Writes recorded pages as text and compares text or raw bytes with golden files, reporting the
 * first lines that differ. RecordedText turns every drawing operation into one line through OpLine
 * and the small formatters above it. CompareWithGolden compares the line lists that Lines gives,
 * so a CR before LF and a last line end do not count. CompareBytesWithGolden compares bytes
 * exactly and uses ByteLines only to say where they differ. With update set, both write through
 * WriteGolden instead of comparing.
 */
#include "support/golden.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <utility>

namespace strativa::test {

namespace {

// The shortest text that reads back as the same single.
QString Number(float value)
{
    // to_chars without a format gives that shortest form, so 1020.6f prints as 1020.6 and not as
    // its longer decimal expansion; it writes no terminator, so the end pointer it returns gives
    // the length.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString Point(float x, float y)
{
    return Number(x) + QLatin1Char(' ') + Number(y);
}

// Red first, as colours are usually written; the model keeps red in the low byte.
QString Colour(std::int32_t color)
{
    // Each byte becomes two lowercase hex digits padded with 0: a colour whose bytes from low to
    // high are ff, 00 and 10, as RGB(255, 0, 16) gives, prints as #ff0010.
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QString StyleName(int style, std::initializer_list<const char*> names)
{
    // The style indexes the list, so pen style 1 gives dash and fill style 6 gives cross; a
    // negative or unlisted style prints as style<n>, so a new value still shows in the text.
    if (style >= 0 && style < static_cast<int>(names.size())) return QLatin1String(names.begin()[style]);
    return QStringLiteral("style%1").arg(style);
}

QString Pen(const PenSpec& pen)
{
    return QStringLiteral("pen %1 %2 %3")
        .arg(Colour(pen.color))
        .arg(pen.width)
        .arg(StyleName(pen.style, {"solid", "dash", "dot", "dash-dot", "dash-dot-dot", "transparent", "inside-solid"}));
}

QString Fill(const FillSpec& fill)
{
    return QStringLiteral("fill %1 %2")
        .arg(Colour(fill.color))
        .arg(StyleName(fill.style, {"solid", "transparent", "horizontal", "vertical", "upward-diagonal",
                                    "downward-diagonal", "cross", "diagonal-cross"}));
}

// Quoted, with quotes, backslashes and control characters escaped, so a text stays on its line.
QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        // Quote and backslash are tested first and get a backslash in front; a control character
        // or DEL becomes \xNN, so a tab prints as \x09 and no text can split an operation over two
        // lines.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString Font(const FontSpec& font)
{
    QString out = Quoted(font.name) + QLatin1Char(' ') + Number(font.size);
    if (font.bold) out += QStringLiteral(" bold");
    if (font.italic) out += QStringLiteral(" italic");
    if (font.underline) out += QStringLiteral(" underline");
    if (font.strikethrough) out += QStringLiteral(" strikethrough");
    return out;
}

QString OpLine(const DrawOp& op)
{
    // A circle keeps its radius in x2; a kind outside the four still gives a line, so the
    // operation is not lost from the count.
    switch (op.kind) {
        case DrawOp::Kind::Text:
            return QStringLiteral("text %1 %2 %3 %4")
                .arg(Point(op.x1, op.y1), Font(op.font), Colour(op.pen.color), Quoted(op.text));
        case DrawOp::Kind::Line:
            return QStringLiteral("line %1 %2 %3").arg(Point(op.x1, op.y1), Point(op.x2, op.y2), Pen(op.pen));
        case DrawOp::Kind::Box:
            return QStringLiteral("box %1 %2 %3 %4")
                .arg(Point(op.x1, op.y1), Point(op.x2, op.y2), Pen(op.pen), Fill(op.fill));
        case DrawOp::Kind::Circle:
            return QStringLiteral("circle %1 r %2 %3 %4")
                .arg(Point(op.x1, op.y1), Number(op.x2), Pen(op.pen), Fill(op.fill));
    }
    return QStringLiteral("unknown operation");
}

QStringList Lines(const QString& text)
{
    // Splitting on LF and then chopping a trailing CR makes CRLF and LF texts compare equal; the
    // empty piece after a final LF is dropped, so text ending in a line end gives the same lines
    // as text without it.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

constexpr int kLinesShown = 5;

// The lines of a file as they are, each with its line end; bytes that would not print are escaped.
QStringList ByteLines(const QByteArray& bytes)
{
    // Every byte that is not printable ASCII, and the backslash itself, becomes \xNN, so an escape
    // in the output can only come from this loop. CR and LF show as \r and \n, and LF also ends
    // the line, so a lost CR shows on the line it belonged to.
    QStringList lines;
    QString line;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u == '\r')
            line += QStringLiteral("\\r");
        else if (u == '\n')
            line += QStringLiteral("\\n");
        else if (u < 0x20 || u >= 0x7F || u == '\\')
            line += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            line += QLatin1Char(b);
        if (u == '\n') lines.append(std::exchange(line, QString()));
    }
    // Bytes after the last LF form a last line of their own, so a missing last line end shows as a
    // difference on that line.
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

::testing::AssertionResult FirstDifferences(const QString& path, const QStringList& expected, const QStringList& actual)
{
    // Lines are compared by index up to the longer list, a missing line standing as end of file or
    // end of recording. At most kLinesShown differing lines go into the message, numbered from 1.
    // Success comes back when no line differs, which is how texts that differ only in line ends
    // pass.
    auto result = ::testing::AssertionFailure();
    result << path.toStdString() << " differs from what was recorded"
           << " (after a deliberate change, rerun with STRATIVA_UPDATE_GOLDEN=1 and review the diff):";
    int shown = 0;
    const int count = static_cast<int>(std::max(expected.size(), actual.size()));
    for (int i = 0; i < count && shown < kLinesShown; ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("(end of file)");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("(end of recording)");
        if (want == got) continue;
        result << "\n  line " << i + 1 << "\n    expected: " << want.toStdString()
               << "\n    recorded: " << got.toStdString();
        ++shown;
    }
    if (shown == 0) return ::testing::AssertionSuccess();
    return result;
}

::testing::AssertionResult WriteGolden(const QString& dir, const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // the old golden file as it was; an update run passes without comparing anything, its message
    // naming the rewritten file.
    QSaveFile file(path);
    if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
    return ::testing::AssertionSuccess() << "rewrote " << path.toStdString();
}

}  // namespace

QString RecordedText(const std::vector<RecordedPage>& pages)
{
    QString out;
    // Pages are numbered from 1, and a page without operations is its header line alone.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const RecordedPage& page = pages[p];
        out += QStringLiteral("page %1 %2 %3\n")
                   .arg(p + 1)
                   .arg(page.orientation == Orientation::Landscape ? QStringLiteral("landscape")
                                                                   : QStringLiteral("portrait"))
                   .arg(Point(page.widthTwips, page.heightTwips));
        for (const DrawOp& op : page.ops)
            out += OpLine(op) + QLatin1Char('\n');
    }
    return out;
}

::testing::AssertionResult CompareWithGolden(const QString& dir, const QString& name, const QString& text, bool update)
{
    const QString path = QDir(dir).filePath(name + QStringLiteral(".txt"));
    if (update) return WriteGolden(dir, path, text.toUtf8());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "no golden file " << path.toStdString()
               << "; run the test with STRATIVA_UPDATE_GOLDEN=1 to create it, then review it before committing";
    return FirstDifferences(path, Lines(QString::fromUtf8(file.readAll())), Lines(text));
}

::testing::AssertionResult CompareBytesWithGolden(const QString& dir, const QString& fileName, const QByteArray& bytes,
                                                  bool update)
{
    const QString path = QDir(dir).filePath(fileName);
    // The file name is used as given, extension included; equal bytes pass at once, and only a
    // difference is split into lines to show where.
    if (update) return WriteGolden(dir, path, bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "no golden file " << path.toStdString()
               << "; run the test with STRATIVA_UPDATE_GOLDEN=1 to create it, then review it before committing";
    const QByteArray expected = file.readAll();
    if (expected == bytes) return ::testing::AssertionSuccess();
    return FirstDifferences(path, ByteLines(expected), ByteLines(bytes));
}

::testing::AssertionResult MatchesGolden(const QString& name, const QString& text)
{
    // Only the exact value 1 rewrites; any other value, or none, compares.
    return CompareWithGolden(QStringLiteral(STRATIVA_GOLDEN_DIR), name, text,
                             qEnvironmentVariable("STRATIVA_UPDATE_GOLDEN") == QStringLiteral("1"));
}

::testing::AssertionResult MatchesGoldenBytes(const QString& fileName, const QByteArray& bytes)
{
    return CompareBytesWithGolden(QStringLiteral(STRATIVA_GOLDEN_DIR), fileName, bytes,
                                  qEnvironmentVariable("STRATIVA_UPDATE_GOLDEN") == QStringLiteral("1"));
}

}  // namespace strativa::test
