#pragma once
// Reading a written PDF back in tests: the output of the poppler tools.

#include <gtest/gtest.h>
#include <QProcess>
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

}  // namespace strativa::test
