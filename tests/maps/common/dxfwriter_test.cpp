/*
 * Checks DxfWriter's output in four ways. A small drawing with one entity of each form must reach
 * disk exactly as FileBytes gives it and as the stored golden file holds it. Each number's item is
 * checked for its printed form. Text and layer items are checked for control characters and the
 * Windows-1252 code page. Failed writes must return their error number and leave the folder as it
 * was. Items, Contents and XItem are the helpers that read the output back.
 */
#include "maps/common/dxfwriter.h"

#include "runtime/errors.h"
#include "support/filesizelimit.h"
#include "support/golden.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// The items of a file: its lines without their CR LF.
QList<QByteArray> Items(const QByteArray& file)
{
    // Splitting on LF leaves an empty last element when the file ends in a line break. For
    // example, "a\r\nb\r\n" splits into "a\r", "b\r" and "".
    QList<QByteArray> items = file.split('\n');
    // Dropping that empty element makes the count equal the number of lines, so the example above
    // gives two items.
    if (!items.isEmpty() && items.back().isEmpty()) items.removeLast();
    // The CR is chopped only where it ends an item, so a lone CR inside a line would stay and show
    // up in a comparison.
    for (QByteArray& item : items)
        if (item.endsWith('\r')) item.chop(1);
    return items;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as the text (missing), so a failed comparison shows that
    // the file was not there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// One entity of each form, with numbers of every width and a label that tries to end its
// line and start an entity of its own.
DxfWriter SmallDrawing()
{
    const float scale = 100;  // feet per inch
    DxfWriter w;
    w.PolylineHead(QStringLiteral("sv_contours"));
    w.Vertex(QStringLiteral("sv_contours"), 10.5f, -20.25f);
    w.Vertex(QStringLiteral("sv_contours"), 0.75f, 1234.567f);
    w.Vertex(QStringLiteral("sv_contours"), -3, 0);
    w.PolylineEnd();
    w.Circle(QStringLiteral("sv_point"), 100, 200, 0.5f);
    w.ZoneCircle(QStringLiteral("sv_200ft"), 6, -12.5f, 7.125f, 200);
    w.Line(QStringLiteral("sv_potrecept"), 0, 0, 150.25f, -0.5f);
    // The height 0.07 * scale is a double. The label holds a tab, a character outside the code
    // page, and CR LF followed by lines that would read as a new CIRCLE entity if written raw.
    w.Text(QStringLiteral("sv_mwtext"), 100.f + 2, 200.f - 2, 0.07 * scale,
           QStringLiteral("MW-1\t\u2265 5 \u00B5g/L\r\n0\r\nCIRCLE"));
    const float top = 3 * scale + 50;
    // top is a float but 0.1 * scale is a double, so the Y reaches the writer as a double near
    // 340; the number cases expect it printed as 340.
    w.Text(QStringLiteral("sv_titles"), 50, top - 0.1 * scale, 0.055 * scale, QStringLiteral("  Strativa, 1234"));
    return w;
}

TEST(DxfWriter, ASmallDrawingIsWrittenByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.dxf"));
    // The drawing is built twice, once to write and once for FileBytes, so the match also shows
    // that building the same drawing gives the same bytes.
    const DxfResult result = SmallDrawing().WriteDXFFile(path);
    ASSERT_TRUE(result.Written()) << result.number << " " << result.description.toStdString();
    const QByteArray file = Contents(path);
    EXPECT_EQ(file, SmallDrawing().FileBytes());
    // The file on disk is compared with the golden file as raw bytes, so CR LF endings and
    // code-page bytes count too.
    EXPECT_TRUE(MatchesGoldenBytes(QStringLiteral("dxf_small_drawing.dxf"), file));
}

// The X item of a text written at x: the line after the 10 code.
QByteArray XItem(DxfNumber x)
{
    DxfWriter w;
    w.Text(QStringLiteral("L"), x, 0, 1, QStringLiteral("t"));
    const QList<QByteArray> items = Items(w.FileBytes());
    // The check pins the 10 code at index 8, so a change in the header's length fails here rather
    // than as a wrong number.
    EXPECT_EQ(items.value(8), " 10 ");
    return items.value(9);
}

TEST(DxfWriter, NumbersInPrintFormWithTheirOwnWidth)
{
    const float scale = 100;
    struct Case {
        const char* name;
        DxfNumber value;
        const char* item;
    };
    // The printed digits depend on the argument's C++ type: a float keeps 7 significant digits and
    // a double 15, with an exponent form past them or below .0001. Non-negative values get a
    // leading blank, and no zero precedes the point. 0.07 * 0.5f and (3 * scale + 50) - 0.1 *
    // scale are doubles, while 3 * scale + 50 stays a float.
    const Case cases[] = {
        {"integer", 8, " 8 "},
        {"integer zero", 0, " 0 "},
        {"single zero", 0.0f, " 0 "},
        {"negative single zero", -0.0f, " 0 "},
        {"half", 0.5f, " .5 "},
        {"negative fraction", -0.25f, "-.25 "},
        {"negative whole", -250.0f, "-250 "},
        {"single rounded to 7 digits", 1234.5678f, " 1234.568 "},
        {"single third", 1.0f / 3, " .3333333 "},
        {"double third", 1.0 / 3, " .333333333333333 "},
        {"largest plain single", 9999999.0f, " 9999999 "},
        {"large single", 12345678.0f, " 1.234568E+07 "},
        {"smallest plain single", 0.0001f, " .0001 "},
        {"small single", 0.00001f, " 1E-05 "},
        {"small negative double", -2.5e-20, "-2.5E-20 "},
        {"large double", 123456789012345.0, " 123456789012345 "},
        {"larger double", 1234567890123456.0, " 1.23456789012346E+15 "},
        {"height at scale 100", 0.07 * scale, " 7 "},  // 7.000000000000001 in binary
        {"level label height at scale 100", 0.055 * scale, " 5.5 "},
        {"height at scale .5", 0.07 * 0.5f, " .035 "},
        {"title as single", 3 * scale + 50, " 350 "},
        {"site line as double", (3 * scale + 50) - 0.1 * scale, " 340 "},
        {"note column", 50 - 3 * scale, "-250 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XItem(c.value), c.item) << c.name;
}

// A text item stays on its one line and in the code page, whatever the label holds; layer
// names are texts too.
TEST(DxfWriter, TextItemsHoldNoControlCharacterAndOnlyWindows1252)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray item;
    };
    // Each control character, CR and LF included, becomes one blank, as does each C1 character
    // from U+0080 to U+009F. A character outside the code page becomes ?, and a surrogate pair
    // counts as one character.
    const Case cases[] = {
        {"plain", QStringLiteral("MW-1(5.2)"), "MW-1(5.2)"},
        {"blanks kept", QStringLiteral("  SS "), "  SS "},
        {"empty", QString(), ""},
        {"line breaks", QStringLiteral("A\r\n0\rB\nC"), "A  0 B C"},
        {"tab, NUL, escape, DEL",
         QStringLiteral("a\tb") + QChar(0) +
             QStringLiteral("c\x1B"
                            "d\x7F"),
         "a b c d "},
        {"C1 controls, not the code page's bytes", QStringLiteral("x\u0085y\u0081z\u009D"), "x y z "},
        {"Windows-1252 characters", QStringLiteral("\u20AC \u00E9 \u2019 \u00FF"), "\x80 \xE9 \x92 \xFF"},
        {"outside Windows-1252", QStringLiteral("\u2265 \u03A3 \u2028"), "? ? ?"},
        {"one mark for a character of two halves", QStringLiteral("a\U0001F600b"), "a?b"},
    };
    for (const Case& c : cases) {
        DxfWriter w;
        // The same string is passed as layer and as label, so one call checks both kinds of item.
        w.Text(c.text, 0, 0, 1, c.text);
        const QList<QByteArray> items = Items(w.FileBytes());
        // The count of 4 + 14 + 4 items stays fixed whatever the text holds, which shows no line
        // break got into the file. The layer value sits at index 7 and the text value at index 17.
        ASSERT_EQ(items.size(), 4 + 14 + 4) << c.name;
        EXPECT_EQ(items[7], c.item) << c.name << " (layer)";
        EXPECT_EQ(items[17], c.item) << c.name << " (text)";
    }
}

TEST(DxfWriter, AFailedWriteIsReturnedAndLeavesTheFileThatWasThere)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("old.dxf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old drawing\r\n");
    }
    // A folder named like a DXF file makes the write target a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dxf")));

    DxfWriter big;
    // 200 circles make the drawing far larger than the 100-byte limit set below, so the write is
    // cut off partway.
    for (int i = 0; i < 200; ++i)
        big.Circle(QStringLiteral("sv_point"), static_cast<float>(i), 0, 0.5f);

    struct Case {
        const char* name;
        QString path;
        int number;
    };
    const Case cases[] = {
        {"a folder that does not exist", dir.filePath(QStringLiteral("none/map.dxf")), err::PathNotFound},
        {"a folder of that name", dir.filePath(QStringLiteral("folder.dxf")), err::PathFileAccess},
        {"a write cut short over an existing file", existing, err::DeviceIO},
    };
    for (const Case& c : cases) {
        DxfResult result;
        {
            FileSizeLimit limit(100);  // the drawing is far larger
            // The limit lives in this block only, so it has ended before the checks and before the
            // full write at the end.
            result = big.WriteDXFFile(c.path);
        }
        EXPECT_EQ(result.number, c.number) << c.name;
        EXPECT_FALSE(result.Written()) << c.name;
        // The description must begin with the standard text for its number; more may follow it.
        EXPECT_TRUE(result.description.startsWith(ErrorDescription(c.number))) << c.name;
    }
    // The cut-off write must leave old.dxf as it was, and no partial or temporary file may stay
    // beside it. The listing, hidden entries included, must hold only the two entries made above.
    EXPECT_EQ(Contents(existing), "old drawing\r\n");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.dxf"))).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder.dxf"), QStringLiteral("old.dxf")}));

    // Without the limit the same existing path is replaced in full, so a later successful write
    // still works after a failed one.
    const DxfResult replaced = big.WriteDXFFile(existing);
    EXPECT_TRUE(replaced.Written());
    EXPECT_EQ(Contents(existing), big.FileBytes());
}

}  // namespace
}  // namespace strativa::test
