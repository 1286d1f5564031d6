// Pages 22 and 23 of the map site printed in one report run with the printer's own fonts:
// one PDF in reading order, each page portrait with its label.

#include "plans/nongranplanpage.h"
#include "plans/wssplanpage.h"

#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using PlanPagesPdfTest = ProgramTest;

bool HasWord(const QString& page, const QString& word)
{
    return page.contains(
        QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)")));
}

TEST_F(PlanPagesPdfTest, PagesTwentyTwoAndTwentyThreeInOneRunReadInPageOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    site() = MapSite();
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    const MWPointRecord& mw3 = CurrentProject().derived.MWPoints[3];
    site().NonGranNotMonitoredXY.Redim(1);
    site().NonGranNotMonitoredXY[1] = XYPoint{mw3.X, mw3.Y};
    site().NonGranMonPlanJustification = QStringLiteral("MW-3 lies under the new canopy.");
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    printer.BeginCollecting();
    // The report prints from its last page to its first.
    PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan();
    PrtNonGranGWMonPlan::PrtNonGranGWMonPlan();
    printer.EndCollecting();
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    const QString& plan = pages[0];
    EXPECT_TRUE(plan.contains(QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan and Risk")));
    EXPECT_TRUE(plan.contains(QStringLiteral("SVA,V-1.20, LUST-42")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("22")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("MW-12")));
    EXPECT_TRUE(HasWord(plan, QStringLiteral("NO")));
    EXPECT_TRUE(plan.contains(QStringLiteral("MW-3 lies under the new canopy.")));
    const QString& wells = pages[1];
    EXPECT_TRUE(wells.contains(QStringLiteral("Water Supply Wells, Water Monitoring Plan")));
    EXPECT_TRUE(wells.contains(QStringLiteral("SVA,V-1.20, LUST-42")));
    EXPECT_TRUE(HasWord(wells, QStringLiteral("23")));
    for (const char* label : {"DW-1", "IW-1", "PWS-1"})
        EXPECT_TRUE(HasWord(wells, QString::fromLatin1(label))) << label;
    EXPECT_TRUE(wells.contains(QStringLiteral("YES*: PWSW within 1,000 feet.")));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +612 x 792"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +612 x 792"))));
}

}  // namespace
}  // namespace strativa::test
