// The whole report of the report site as the print menu prints it: every built box ticked,
// Print pressed, one PDF read back: its pages in reading order with their labels, each in
// its own orientation.

#include "report/summaries/frmmainformprintmenu.h"

#include "processing/pipeline.h"
#include "report/common/reportsection.h"
#include "support/guifixture.h"
#include "support/pdftext.h"
#include "support/reportsite.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using ReportPdfTest = ProgramTest;

TEST_F(ReportPdfTest, TheWholeReportInOnePdfFromTheCoverToPage25)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    site() = ReportSite();
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());

    main().show();
    Find(&main(), "CmdMainFormPrintMenu")->click();
    FrmMainFormPrintMenu* menu = SingleInstance<FrmMainFormPrintMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    Find(menu, "CmdSelectAll")->click();
    dialogs_.AnswerFile(path);
    Find(menu, "CmdPrint")->click();
    EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    QStringList labels;
    for (const QString& page : pages)
        labels << PrintedPageLabel(page);
    // The cover and the checklist's two pages carry no label; then each section's pages in
    // turn, with their continuation letters.
    QStringList expected = {QString(), QString(), QString()};
    for (const char* number : {"4", "5", "6", "7", "10", "11", "12", "13", "21", "22", "23", "24", "25"}) {
        const QString n = QString::fromLatin1(number);
        const qsizetype first = expected.size();
        for (int k = 0; expected.size() < labels.size() && labels[expected.size()] == ReportSection::PageLabel(n, k);
             ++k)
            expected << ReportSection::PageLabel(n, k);
        EXPECT_GT(expected.size(), first) << number;
    }
    ASSERT_EQ(labels, expected);

    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages.size()), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages.size()))));
    for (int p = 1; p <= pages.size(); ++p) {
        QString number = labels[p - 1];
        number.remove(QRegularExpression(QStringLiteral("[a-z]$")));
        const bool landscape = QStringList{"6", "10", "11", "12", "24"}.contains(number);
        const QString size = landscape ? QStringLiteral("792 x 612") : QStringLiteral("612 x 792");
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +%2").arg(p).arg(size))))
            << labels[p - 1].toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 rot: +0\\n").arg(p)))) << p;
    }

    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Tier 2 Site Cleanup Report, Bedrock")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("TIER 2 REPORT: BEDROCK CHECKLIST")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("(Continued)")));
    EXPECT_TRUE(pages[labels.indexOf(QStringLiteral("5"))].contains(
        QStringLiteral("Site Hydrogeology / Bedrock Type Justification")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Possible Deficiencies")));

    const QString& dataSummary = pages[labels.indexOf(QStringLiteral("4"))];
    for (const char* text : {"STRATIVA DATA SUMMARY", "SVA,V-1.20, LUST-8812", "Groundwater Maximums",
                             "Soil Gas Maximums", "Surface water bodies present within 200 feet:"})
        EXPECT_TRUE(dataSummary.contains(QString::fromLatin1(text))) << text;
    const QString& prelim = pages[labels.indexOf(QStringLiteral("6"))];
    for (const char* text :
         {"PRELIMINARY PATHWAY EVALUATION REQUIREMENTS", "Soil Vapor Pathway", "Sanitary Sewer Nonresidential(SSNR)"})
        EXPECT_TRUE(prelim.contains(QString::fromLatin1(text))) << text;

    const QString& summary = pages[labels.indexOf(QStringLiteral("7"))];
    for (const char* text : {"STRATIVA, SUMMARY OF PATHWAY EVALUATIONS", "SVA,V-1.20, LUST-8812",
                             "SOIL LEACHING TO GROUNDWATER INGESTION", "Group1"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(text))) << text;
    const qsizetype lastSummary = labels.lastIndexOf(QRegularExpression(QStringLiteral("^7[a-z]?$")));
    EXPECT_TRUE(pages[lastSummary].contains(QStringLiteral("Corrective Actions:")));
    EXPECT_TRUE(pages[lastSummary].contains(QStringLiteral("Conf.: Confirmation Sampling")));
}

}  // namespace
}  // namespace strativa::test
