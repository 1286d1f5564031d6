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

#include <map>
#include <mutex>

namespace strativa::test {
namespace {

// The recorded pages of the PDF, each kept as it is drawn into the document, by its place there.
class KeptPages : public PdfRendering {
public:
    void DrawPage(std::size_t index, const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                  const FontMetricsSource& metrics) override
    {
        {
            const std::lock_guard lock(mutex_);
            if (pages_.size() <= index) pages_.resize(index + 1);
            pages_[index] = page;
        }
        PdfRendering::DrawPage(index, page, painter, scale, metrics);
    }
    const std::vector<RecordedPage>& Pages() const { return pages_; }

private:
    std::mutex mutex_;
    std::vector<RecordedPage> pages_;
};

class ReportPdfTest : public ProgramTest {
protected:
    // The report site's whole report printed from the print menu into path.
    void PrintWholeReport(const QString& path)
    {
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
    }

    // The sheet and its printable area in points, landscape (true) and portrait (false).
    static std::map<bool, std::pair<QSizeF, QRectF>> SheetsAndAreas()
    {
        PrinterDevice& printer = PrinterDevice::Instance();
        std::map<bool, std::pair<QSizeF, QRectF>> areas;
        for (const Orientation o : {Orientation::Portrait, Orientation::Landscape}) {
            printer.SetOrientation(o);
            const QRectF area = printer.PrintableRectTwips();
            areas[o == Orientation::Landscape] = {printer.SheetTwips() / 20,
                                                  QRectF(area.topLeft() / 20, area.size() / 20)};
        }
        printer.Reset();
        return areas;
    }

    static QString Describe(const PdfWord& w)
    {
        return QStringLiteral("page %1: \"%2\" at %3..%4 x %5..%6")
            .arg(w.page)
            .arg(w.text)
            .arg(w.xMin)
            .arg(w.xMax)
            .arg(w.yMin)
            .arg(w.yMax);
    }

    static constexpr double kSlack = 0.5;  // points: the PDF's glyph boxes against the printer's measure
};

TEST_F(ReportPdfTest, TheWholeReportInOnePdfFromTheCoverToPage25)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_NO_FATAL_FAILURE(PrintWholeReport(path));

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

// Every word of every page lies inside the printable area of its sheet, in either
// orientation: nothing is lost past the paper's margins.
TEST_F(ReportPdfTest, NoWordOfTheWholeReportLiesBeyondThePrintableArea)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_NO_FATAL_FAILURE(PrintWholeReport(path));

    const std::map<bool, std::pair<QSizeF, QRectF>> areas = SheetsAndAreas();

    const std::vector<PdfWord> words = PdfWords(path);
    ASSERT_GT(words.size(), 1000u);
    QStringList outside;
    for (const PdfWord& w : words) {
        const auto& [sheet, area] = areas.at(w.pageWidth > w.pageHeight);
        ASSERT_NEAR(w.pageWidth, sheet.width(), 1) << w.page;
        ASSERT_NEAR(w.pageHeight, sheet.height(), 1) << w.page;
        if (w.xMin < area.left() - kSlack || w.xMax > area.right() + kSlack || w.yMin < area.top() - kSlack ||
            w.yMax > area.bottom() + kSlack)
            outside << Describe(w);
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
}

// Every word of every page stays between the vertical rules of the report, the column rules
// of its tables and the edges of its frames: a word that a rule runs through has crossed
// into the next column. A rule runs through a word when its x lies inside the word's box and
// its length overlaps the word's height, each by more than the slack.
TEST_F(ReportPdfTest, NoWordOfTheWholeReportCrossesAColumnRule)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    KeptPages kept;
    PrinterDevice::Instance().SetRendering(kept);
    ASSERT_NO_FATAL_FAILURE(PrintWholeReport(path));
    const std::map<bool, std::pair<QSizeF, QRectF>> areas = SheetsAndAreas();  // puts the rendering back too

    // The vertical rules of each page in points on its sheet: lines and the sides of boxes.
    struct Rule {
        double x, yMin, yMax;
    };
    std::vector<std::vector<Rule>> rules;
    for (const RecordedPage& page : kept.Pages()) {
        const QPointF origin = areas.at(page.orientation == Orientation::Landscape).second.topLeft();
        std::vector<Rule>& onPage = rules.emplace_back();
        auto add = [&](float x, float y1, float y2) {
            onPage.push_back(
                {origin.x() + x / 20.0, origin.y() + std::min(y1, y2) / 20.0, origin.y() + std::max(y1, y2) / 20.0});
        };
        for (const DrawOp& op : page.ops) {
            if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2 && op.y1 != op.y2) add(op.x1, op.y1, op.y2);
            if (op.kind == DrawOp::Kind::Box) {
                add(op.x1, op.y1, op.y2);
                add(op.x2, op.y1, op.y2);
            }
        }
    }

    const std::vector<PdfWord> words = PdfWords(path);
    ASSERT_GT(words.size(), 1000u);
    ASSERT_EQ(rules.size(), static_cast<std::size_t>(words.back().page));
    QStringList crossing;
    for (const PdfWord& w : words)
        for (const Rule& r : rules[static_cast<std::size_t>(w.page - 1)])
            if (w.xMin + kSlack < r.x && r.x < w.xMax - kSlack && w.yMin + kSlack < r.yMax &&
                r.yMin < w.yMax - kSlack) {
                crossing << Describe(w) + QStringLiteral(", rule at %1").arg(r.x);
                break;
            }
    EXPECT_TRUE(crossing.isEmpty()) << crossing.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace strativa::test
