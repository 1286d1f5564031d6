#pragma once
// Reading a written PDF back in tests: the output of the poppler tools.

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace strativa::test {

// The standard output of a tool that must finish with exit code 0.
inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF, in page order, laid out as printed.
inline QStringList PdfPageTexts(const QString& path)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// A PDF's first page as pixels at 100 dots per inch.
inline QImage PdfFirstPageImage(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A word of a PDF page as pdftotext -bbox finds it: its box in points from the sheet's
// top-left corner, and the size of the sheet it is on.
struct PdfWord {
    int page = 0;  // from 1
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double pageWidth = 0, pageHeight = 0;
};

// Every word of a PDF, page by page.
inline std::vector<PdfWord> PdfWords(const QString& path)
{
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    const QString xml = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<PdfWord> words;
    int page = 0;
    double width = 0, height = 0;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            ++page;
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
            continue;
        }
        words.push_back({page, m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toDouble(), m.captured(6).toDouble(), width, height});
    }
    return words;
}

// The page label of a report page's text: the last line that holds only a page number of one
// or two digits, with its continuation letter if any.
inline QString PrintedPageLabel(const QString& page)
{
    static const QRegularExpression label(QStringLiteral("^\\d\\d?[a-z]?$"));
    const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const QString line = it->trimmed();
        if (label.match(line).hasMatch()) return line;
    }
    return QString();
}

}  // namespace strativa::test
