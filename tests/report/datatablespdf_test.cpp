// The report's data tables of the report site printed in one report run with the printer's
// own fonts: pages 24, 13, 12, 11 and 10 in the menu's order give one PDF in reading order,
// 10 to 24, landscape but for page 13.

#include "report/tables/gwdatapage.h"
#include "report/tables/receptorlistpage.h"
#include "report/tables/soildatapage.h"
#include "report/tables/soilgasdatapage.h"
#include "report/tables/wssdatapage.h"

#include "processing/pipeline.h"
#include "report/common/reportsection.h"
#include "support/guifixture.h"
#include "support/pdftext.h"
#include "support/reportsite.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using DataTablesPdfTest = ProgramTest;

TEST_F(DataTablesPdfTest, FiveSectionsInOneRunReadInPageOrderWithTheirLabelsAndOrientations)
{
    // The temporary directory and the PDF written into it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // A fresh report site replaces the program's, and the recompute after loading it must report
    // nothing before printing starts.
    site() = ReportSite();
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    // Only one file answer is scripted, so all five sections go into the single file chosen for
    // the collected run.
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    // Every section prints between BeginCollecting and EndCollecting, so the file is checked only
    // after the collection has ended.
    printer.BeginCollecting();
    PrtReceptors::PrintReceptorList();
    PrtSoilGasData::PrintSoilGasData();
    PrtSoilData::PrintSoilData();
    PrtWSSGWData::PrintWSSGWData();
    PrtGwData::PrintGwData();
    printer.EndCollecting();
    // A failing section shows a message, so an empty message list means all five printed.
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    QStringList labels;
    for (const QString& page : pages)
        labels << PrintedPageLabel(page);
    // Each section's pages in turn, labelled with their continuation letters; page 13's
    // sampling texts carry it on to further pages.
    QStringList expectedLabels;
    // For each number in reading order, the labels that start with it from the current position
    // are taken as that section's pages, and PageLabel(number, 0), (number, 1)… are generated in
    // their place. If page 13 spans three pages, its first index is recorded and three labels are
    // generated. The size bound stops the scan at the last page.
    QMap<QString, int> firstPage, lastPage;
    for (const QString& number : {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                  QStringLiteral("13"), QStringLiteral("24")}) {
        firstPage[number] = static_cast<int>(expectedLabels.size());
        for (int n = 0; expectedLabels.size() < labels.size() && labels[expectedLabels.size()].startsWith(number); ++n)
            expectedLabels << ReportSection::PageLabel(number, n);
        lastPage[number] = static_cast<int>(expectedLabels.size()) - 1;
        // Each section must own at least one page; a missing or out-of-order section leaves its
        // run empty.
        EXPECT_GE(lastPage[number], firstPage[number]) << number.toStdString();
    }
    // The labels read must equal the generated sequence, which checks the section order and every
    // continuation letter at once.
    ASSERT_EQ(labels, expectedLabels);
    EXPECT_GT(lastPage[QStringLiteral("13")], firstPage[QStringLiteral("13")]);

    // With -f and -l, pdfinfo prints the size of every page from the first to the last.
    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages.size()), path});
    for (int p = 1; p <= pages.size(); ++p) {
        const bool portrait = labels[p - 1].startsWith(QStringLiteral("13"));
        // Letter size in points: 612 × 792 for page 13's portrait pages, 792 × 612 for the
        // landscape ones.
        const QString size = portrait ? QStringLiteral("612 x 792") : QStringLiteral("792 x 612");
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +%2").arg(p).arg(size))))
            << labels[p - 1].toStdString();
    }

    struct Expected {
        int page;  // the index of the page in the PDF
        std::vector<const char*> texts;
    };
    // The page indices come from firstPage and lastPage, so each check reads a page of the right
    // section wherever the continuations fall. The justification text is looked for on page 13's
    // last page.
    const Expected expected[] = {
        {firstPage[QStringLiteral("10")],
         {"Strativa, Groundwater Analytical Data at Monitoring Wells (ug/L), SVA,V-1.20, LUST-8812", "MW-1", "4,800",
          "Default?"}},
        {firstPage[QStringLiteral("11")],
         {"Strativa, Water Sample Data at Water Supply Wells (ug/L), SVA,V-1.20, LUST-8812", "PWS-1", "1,250.75"}},
        {firstPage[QStringLiteral("12")],
         {"Strativa, Soil Analytical Data (mg/kg), SVA,V-1.20, LUST-8812", "SB-1", "TPH"}},
        {firstPage[QStringLiteral("13")],
         {"Strativa, Soil Gas Analytical Data", "SVA,V-1.20, LUST-8812", "720,000.", "Elevations (ASL)"}},
        {lastPage[QStringLiteral("13")], {"Soil Gas Sampling Location Justification", "utility trenches"}},
        {firstPage[QStringLiteral("24")],
         {"LIST OF RECEPTORS ENTERED", "PWS-2", "YES*", "NO*", "DU-BLR", "YES*: PWSW within 1,000 feet."}},
    };
    for (const Expected& e : expected)
        for (const char* text : e.texts)
            EXPECT_TRUE(pages[e.page].contains(QString::fromLatin1(text))) << e.page << ": " << text;
}

}  // namespace
}  // namespace strativa::test
