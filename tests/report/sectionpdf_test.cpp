// Two short sections printed in one report run end up in one PDF, in reading order, each
// page with its own orientation and label.

#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "report/common/runsection.h"
#include "support/guifixture.h"
#include "support/pdftext.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>

namespace strativa::test {
namespace {

using SectionPdfTest = ProgramTest;

// A data-table-like section: a heading with the site tag and the label, then rows that
// break the page when they pass the bottom limit.
void PrintTable(PrintJob& printer, const QString& page, Orientation orientation, int rows)
{
    // RunSection hands this lambda a ReportSection on the printer. Columns are set before SetUp,
    // and the heading is redrawn after every BreakPage, so each page carries its own title and
    // page label.
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) {
        // With a 1 cm left edge and three 3 cm columns, the edges come out at 567, 2,268, 3,969
        // and 5,670 twips.
        s.SetColumns(1, {3, 3, 3});
        // The 1,000 twip margin puts the bottom limit 1,000 above the height of the page in the
        // chosen orientation.
        s.SetUp(orientation, 1000);
        auto heading = [&] {
            s.P().SetFontName(QStringLiteral("Times New Roman"));
            s.P().SetFontSize(11);
            s.P().SetFontBold(true);
            s.P().CurrentY = 0;
            s.PrintInCell(s.Left(),
                          QStringLiteral("Table ") + page + QStringLiteral(", ") + SiteTag(CurrentProject().site), true,
                          0);
            s.P().SetFontBold(false);
            // The label sits 250 below the bottom limit, in the margin the rows never enter,
            // centred between the table's outer edges.
            s.PrintLabel(s.PageLabel(page), (s.Left() + s.Right()) / 2, s.BottomLimit() + 250);
            // Rows start at 600, below the title line.
            s.P().CurrentY = 600;
        };
        heading();
        for (int r = 1; r <= rows; ++r) {
            // Each row is padded 25 twips above and below its text, and its box runs from the old
            // CurrentY to 25 below the printed line.
            const float top = s.P().CurrentY;
            s.P().CurrentY = top + 25;
            s.PrintInCell(s.X(0), QStringLiteral("row %1").arg(r), true);
            s.BoxRow(top, s.P().CurrentY + 25);
            s.P().CurrentY += 25;
            // Only a row with another row after it can break the page, so the last row never opens
            // an empty page. PastBottom is strict, so a row ending exactly on the limit keeps its
            // page.
            if (r < rows && s.PastBottom(s.P().CurrentY)) {
                s.BreakPage();
                heading();
            }
        }
        // Each section ends its own document; the test then expects the collected sections to come
        // out as one file.
        s.Printer().EndDoc();
    });
}

TEST_F(SectionPdfTest, ReportRunWritesOnePdfInReadingOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // The LUST number shows up in the site tag printed in every heading.
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    // The scripted dialogs answer the file prompt with this path.
    dialogs_.AnswerFile(path);

    PrinterDevice& printer = PrinterDevice::Instance();
    // Sections printed between BeginCollecting and EndCollecting are expected to end up in one
    // PDF.
    printer.BeginCollecting();
    // The report prints from its last page to its first.
    PrintTable(printer, QStringLiteral("11"), Orientation::Portrait, 3);
    PrintTable(printer, QStringLiteral("10"), Orientation::Landscape, 40);
    printer.EndCollecting();
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    // Table 11 with 3 rows fits on one portrait page, and table 10 with 40 landscape rows breaks
    // once: 10, 10a, 11.
    ASSERT_EQ(pages.size(), 3);
    const char* labels[] = {"10", "10a", "11"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("SVA,V-1.20, LUST-42"))) << i;
        const QString label = QString::fromLatin1(labels[i]);
        // The label must stand alone between blanks or line ends, so "10" is not found inside
        // "10a".
        EXPECT_TRUE(
            pages[i].contains(QRegularExpression(QStringLiteral("(^|\\s)") + label + QStringLiteral("(\\s|$)"))))
            << "page " << i + 1 << " lacks label " << labels[i];
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("row 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("row 40")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Table 11")));

    // pdfinfo gives page sizes in points; 792 x 612 is a landscape letter page and 612 x 792 a
    // portrait one.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("3"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +792 x 612"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +792 x 612"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +612 x 792"))));
}

TEST_F(SectionPdfTest, PagesPastTheThirtiethContinuationCarryReadableLabels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    dialogs_.AnswerFile(path);
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.BeginCollecting();
    // 1,100 landscape rows run the label well past the letters, into the hyphen-numbered
    // continuations.
    PrintTable(printer, QStringLiteral("10"), Orientation::Landscape, 1100);
    printer.EndCollecting();

    const QStringList pages = PdfPageTexts(path);
    // Page p carries continuation p - 1, so page 27 is "10z" and page 32 is "10-31".
    ASSERT_GE(pages.size(), 34);
    // The 31st page is the 30th continuation, the last with a character of its own.
    const std::pair<int, const char*> labels[] = {{27, "10z"}, {31, "10~"}, {32, "10-31"}, {34, "10-33"}};
    for (const auto& [page, label] : labels)
        EXPECT_TRUE(pages[page - 1].contains(QRegularExpression(
            QStringLiteral("(^|\\s)") + QRegularExpression::escape(QLatin1String(label)) + QStringLiteral("(\\s|$)"))))
            << "page " << page << " lacks the label " << label;
}

TEST_F(SectionPdfTest, AFailingSectionReportsOnceAndKeepsItsPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("failed.pdf"));
    dialogs_.AnswerFile(path);
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.BeginCollecting();
    PrintTable(printer, QStringLiteral("11"), Orientation::Portrait, 2);
    // The body throws after drawing one line; the test expects exactly one message and the line
    // drawn before the throw to remain in the PDF.
    RunSection(printer, SectionErrorForm::ErrorDuringPrinting, false, [](ReportSection& s) {
        s.SetUp(Orientation::Portrait, 1000);
        s.P().Print(QStringLiteral("drawn before the fault"));
        throw RuntimeError(9);
    });
    printer.EndCollecting();
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The message joins the form's caption, a text for the error number, and the number itself.
    EXPECT_EQ(shown[0].text, QStringLiteral("Error during printing, Subscript out of range, 9"));
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("drawn before the fault")));
    EXPECT_TRUE(text.contains(QStringLiteral("Table 11")));
}

TEST_F(SectionPdfTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    // No collecting is opened here, so the lone section is expected to ask about the existing file
    // itself.
    PrinterDevice& printer = PrinterDevice::Instance();

    dialogs_.AnswerFile(path);
    // Answering No must leave the old bytes in place; the question has Yes and No buttons with the
    // first as default.
    dialogs_.AnswerMessage(MsgResult::No);
    PrintTable(printer, QStringLiteral("12"), Orientation::Portrait, 1);
    auto asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 0);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    old.close();

    dialogs_.AnswerFile(path);
    dialogs_.AnswerMessage(MsgResult::Yes);
    PrintTable(printer, QStringLiteral("12"), Orientation::Portrait, 1);
    // The overwrite question is taken and dropped so it cannot count in later checks.
    dialogs_.TakeMessages();
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains(QStringLiteral("Table 12")));
}

}  // namespace
}  // namespace strativa::test
