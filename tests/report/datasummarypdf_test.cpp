// The data summary and the preliminary evaluation page of the report site printed in one
// report run with the printer's own fonts: page 6 and then item 4, as the menu prints them
// from the last page to the first, give one PDF that reads 4, 4a, 6, portrait but for 6.

#include "report/summaries/datasummarypage.h"
#include "report/summaries/prelimevalpage.h"

#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/pdftext.h"
#include "support/reportsite.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using SummaryPagesPdfTest = ProgramTest;

TEST_F(SummaryPagesPdfTest, Item4AndPage6ReadBackInReadingOrder)
{
    // The temporary directory and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    site() = ReportSite();
    // Derived data must be rebuilt for the loaded site, and an empty result means no problems were
    // reported.
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    site().AnsGWEncountered = 1;
    site().WWSurveyNotDone = 0;
    site().SWBGUPresent = 1;
    site().SWBGUTypesFailed[1] = 1;
    site().SWBSheenJustification =
        QStringLiteral("The film on the ditch broke into plates when stirred: iron bacteria, not petroleum.");
    site().SWBLabTestJustification = QStringLiteral("The laboratory found no petroleum hydrocarbons in the film.");
    // The scripted file dialog answers the printer's save request with this path.
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    // Both print calls go into one collection, and the PDF exists only once EndCollecting writes
    // it.
    printer.BeginCollecting();
    PrtPrelimEval::PrintPrelimEval();
    PrtStrativaDataSummary::PrintDataSummary();
    printer.EndCollecting();
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    QStringList labels;
    for (const QString& page : pages)
        labels << PrintedPageLabel(page);
    // Labels are read from each page's own text, in the PDF's page order.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("4"), QStringLiteral("4a"), QStringLiteral("6")}));

    // pdfinfo with -f 1 -l 3 lists each page's size in points: 612 x 792 is letter portrait, and
    // 792 x 612 is the same page turned.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("3"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +612 x 792"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +612 x 792"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +792 x 612"))));

    struct Expected {
        int page;
        std::vector<const char*> texts;
    };
    // Each text only has to appear somewhere in its page's extracted text, as a substring.
    const Expected expected[] = {
        {0,
         {"STRATIVA DATA SUMMARY", "SVA,V-1.20, LUST-8812", "GW Encountered: YES", "Groundwater Maximums",
          "Soil Maximums", "Soil Gas Maximums", "Soil Sources: Soil Gas", "Maximum Hydraulic Conductivity (K):",
          "Water supply well survey within 1,000 feet: YES", "General use type(s): ASW", "TEH-WO"}},
        {1,
         {"Surface Water Visual Inspection", "SVA,V-1.20, LUST-8812",
          "Justification: Sheen or Residue Not Associated with UST Site", "iron bacteria",
          "Justification: Laboratory Testing Interpretation", "no petroleum hydrocarbons"}},
        {2,
         {"PRELIMINARY PATHWAY EVALUATION REQUIREMENTS", "SVA,V-1.20, LUST-8812", "Drinking Water Wells",
          "Soil Vapor Pathway", "Sanitary Sewer Nonresidential(SSNR)", "PSG: Passed soil gas at soil source."}},
    };
    for (const Expected& e : expected)
        for (const char* text : e.texts)
            EXPECT_TRUE(pages[e.page].contains(QString::fromLatin1(text))) << e.page << ": " << text;
}

}  // namespace
}  // namespace strativa::test
