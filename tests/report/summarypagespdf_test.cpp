// The cover, the checklist, page 5 and page 25 of the report site printed with the printer's
// own fonts in one report run, in the menu's order (25, 5, checklist, cover): one PDF that
// reads cover, checklist, 5 ..., 25 ..., every page portrait Letter.

#include "report/summaries/checklistpage.h"
#include "report/summaries/coverpage.h"
#include "report/summaries/deficienciespage.h"
#include "report/summaries/sitehydropage.h"

#include "processing/pipeline.h"
#include "report/common/reportsection.h"
#include "support/guifixture.h"
#include "support/pdftext.h"
#include "support/reportsite.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using SummaryPagesPdfTest = ProgramTest;

// The page label printed alone on its line near the foot of the page, or nothing.
QString Label(const QString& page)
{
    // Skipping empty parts drops only empty strings between newlines; lines of spaces survive the
    // split and are skipped by the trimmed check below.
    const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const QString line = it->trimmed();
        if (line.isEmpty()) continue;
        // Only the last non-blank line counts. If it is, say, "25b" it is returned; any other text
        // gives an empty result without looking further up the page. The pattern takes one or two
        // digits and an optional lowercase letter.
        return line.contains(QRegularExpression(QStringLiteral("^\\d\\d?[a-z]?$"))) ? line : QString();
    }
    return QString();
}

TEST_F(SummaryPagesPdfTest, FourSectionsInOneRunReadInReportOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    site() = ReportSite();
    // The site's derived data is recomputed before printing, and the test requires the call to
    // return an empty list.
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    site().SiteInfo.SiteName = QStringLiteral("Corner Fuel Stop");
    site().SiteInfo.GWPName = QStringLiteral("R. Lind");
    site().SiteInfo.RiskClass = 1;
    for (int i = 1; i <= 3; ++i) {
        site().GWSamples[i].HydraulicConductivity.Text = QStringLiteral("0.8");
        site().GWSamples[i].TDS.Text = QStringLiteral("450");
    }
    site().BedrockJustificationText = QStringLiteral("Fractured shale below 12 ft.");
    site().BedrockDataJustificationText = QStringLiteral("No diesel or waste oil was stored.");
    // The scripted file dialog answers with this path, so the PDF lands in the temporary
    // directory, which is removed when the test ends.
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    // The four sections print between BeginCollecting and EndCollecting in menu order, yet the
    // checks below expect one PDF that starts with the cover.
    printer.BeginCollecting();
    PrtDeficiencies::PrintDeficiencies();
    PrtSiteHydroBedrockType::PrintSiteHydroBedrockType();
    PrtBedRockCheckList::PrintBedrockChecklist();
    PrtCoverPage::PrtCoverPage();
    printer.EndCollecting();
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    // At least five pages are needed: the cover, two checklist pages, page 5 and page 25, as the
    // checks on indexes 0 to 3 and on the last page assume.
    ASSERT_GE(pages.size(), 5);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Tier 2 Site Cleanup Report, Bedrock")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Corner Fuel Stop")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Strativa, Version 1.20")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("TIER 2 REPORT: BEDROCK CHECKLIST")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("(Continued)")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Computer Disk")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Site Hydrogeology / Bedrock Type Justification")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("SVA,V-1.20, LUST-8812")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Possible Deficiencies")));

    // No label on the cover and the checklist; then 5, 5a, ... and 25, 25a, ...
    QStringList labels;
    for (const QString& page : pages)
        labels << Label(page);
    // The three empty labels stand for the cover and the two checklist pages. For each section the
    // loop takes as many labels as start with its number and appends what PageLabel makes for that
    // position, so a wrong letter or any page after the 25 run fails the final comparison.
    QStringList expected = {QString(), QString(), QString()};
    for (const QString& number : {QStringLiteral("5"), QStringLiteral("25")}) {
        const qsizetype first = expected.size();
        while (expected.size() < labels.size() && labels[expected.size()].startsWith(number))
            expected << ReportSection::PageLabel(number, static_cast<int>(expected.size() - first));
        // Each section must contribute at least one labelled page.
        EXPECT_GT(expected.size(), first) << number.toStdString();
    }
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("Fractured shale below 12 ft.")));

    // With -f and -l, pdfinfo prints a size line for every page; 612 by 792 points is 8.5 by 11
    // inches, portrait Letter.
    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages.size()), path});
    for (int p = 1; p <= pages.size(); ++p)
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +612 x 792").arg(p)))) << p;
}

}  // namespace
}  // namespace strativa::test
