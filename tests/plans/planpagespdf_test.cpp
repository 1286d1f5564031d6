// Pages 21, 22 and 23 of the map site printed in one report run with the printer's own
// fonts: one PDF in reading order, each page portrait US Letter with its label, the letters
// of the continuation pages starting afresh in every section.

#include "plans/nongranplanpage.h"
#include "plans/soilgasplanpage.h"
#include "plans/wssplanpage.h"
#include "report/common/reportsection.h"

#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using PlanPagesPdfTest = ProgramTest;

bool HasWord(const QString& page, const QString& word)
{
    return page.contains(
        QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)")));
}

// Paragraphs of one line each, "<prefix> 1" to "<prefix> n".
QString Lines(const QString& prefix, int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << prefix + QStringLiteral(" ") + QString::number(i);
    return lines.join(QStringLiteral("\r\n"));
}

// The label at the foot of the page: the last word of its text.
bool EndsWithLabel(const QString& page, const QString& label)
{
    return page.contains(
        QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(label) + QStringLiteral("\\s*$")));
}

TEST_F(PlanPagesPdfTest, PagesTwentyOneToTwentyThreeInOneRunReadInPageOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    site() = MapSite();
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    const MWPointRecord& mw3 = CurrentProject().derived.MWPoints[3];
    site().NonGranNotMonitoredXY.Redim(1);
    site().NonGranNotMonitoredXY[1] = XYPoint{mw3.X, mw3.Y};
    // Sixty more lines run the justification over to a second page.
    site().NonGranMonPlanJustification =
        QStringLiteral("MW-3 lies under the new canopy.\r\n") + Lines(QStringLiteral("canopy note"), 60);
    // A hundred comment lines fill one page and most of the next: the summary table starts
    // on a third page.
    site().SoilGasMPJustificationText =
        QStringLiteral("Probes ring the former tank pit.\r\n\r\n") + Lines(QStringLiteral("probe note"), 100);
    site().SoilGasMPSumRows.Redim(2);
    site().SoilGasMPSumRows[1] = SoilGasMPRow{.Receptor = QStringLiteral("house"),
                                              .Frequency = QStringLiteral("monthly"),
                                              .Location = QStringLiteral("SG-1")};
    site().SoilGasMPSumRows[2] = SoilGasMPRow{.Receptor = QStringLiteral("garage"),
                                              .Frequency = QStringLiteral("quarterly"),
                                              .Location = QStringLiteral("SG-2")};
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    printer.BeginCollecting();
    // The report prints from its last page to its first.
    PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan();
    PrtNonGranGWMonPlan::PrtNonGranGWMonPlan();
    PrtSoilGasMonPlanSum::PrintSoilGasMonPlan();
    printer.EndCollecting();
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    const QStringList labels = {QStringLiteral("21"), QStringLiteral("21a"), QStringLiteral("21b"),
                                QStringLiteral("22"), QStringLiteral("22a"), QStringLiteral("23")};
    ASSERT_EQ(pages.size(), labels.size());
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("SVA,V-1.20, LUST-42"))) << "page " << i + 1;
        EXPECT_TRUE(EndsWithLabel(pages[i], labels[i]))
            << "page " << i + 1 << " lacks label " << labels[i].toStdString();
    }

    EXPECT_TRUE(pages[0].contains(QStringLiteral("Soil Gas Monitoring Plan Comments/Justification")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Probes ring the former tank pit.")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("probe note 100")));
    const QString& table = pages[2];
    EXPECT_TRUE(table.contains(QStringLiteral("Soil Gas Monitoring Plan Summary Table")));
    for (const char* location : {"SG-1", "SG-2"})
        EXPECT_TRUE(HasWord(table, QString::fromLatin1(location))) << location;

    const QString& plan = pages[3];
    EXPECT_TRUE(plan.contains(QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan and Risk")));
    EXPECT_TRUE(plan.contains(QStringLiteral("SVA,V-1.20, LUST-42")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("22")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("MW-12")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("NO")));
    EXPECT_TRUE(plan.contains(QStringLiteral("MW-3 lies under the new canopy.")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("canopy note 60")));
    const QString& wells = pages[5];
    EXPECT_TRUE(wells.contains(QStringLiteral("Water Supply Wells, Water Monitoring Plan")));
    EXPECT_TRUE(wells.contains(QStringLiteral("SVA,V-1.20, LUST-42")));
    EXPECT_TRUE(HasWord(wells, QStringLiteral("23")));
    for (const char* label : {"DW-1", "IW-1", "PWS-1"})
        EXPECT_TRUE(HasWord(wells, QString::fromLatin1(label))) << label;
    EXPECT_TRUE(wells.contains(QStringLiteral("YES*: PWSW within 1,000 feet.")));

    // Portrait US Letter, unrotated, on every page.
    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages.size()), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages.size()))));
    for (int i = 1; i <= pages.size(); ++i) {
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +612 x 792").arg(i)))) << i;
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 rot: +0\\n").arg(i)))) << i;
    }
}

}  // namespace
}  // namespace strativa::test
