#pragma once
// Reading a written PDF back in tests: the output of the poppler tools.

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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
