#include "platform/printerdevice.h"

#include "platform/qtdialogs.h"
#include "platform/runtasks.h"

#include "support/failingcalls.h"
#include "support/failingstarts.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <limits>
#include <mutex>
#include <new>
#include <optional>

namespace strativa {
namespace {

// The file a print that fails must leave as it was.
void PutPreviousFile(const QString& path)
{
    QFile previous(path);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly | QIODevice::Truncate));
    previous.write("previous");
}

// The previous file is there as it was, and nothing else is left in its folder.
void ExpectOnlyThePreviousFile(const QString& path)
{
    QFile previous(path);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "previous");
    const QFileInfo info(path);
    EXPECT_EQ(info.dir().entryList(QDir::Files | QDir::Hidden), QStringList{info.fileName()});
}

TEST(PrinterDevice, ResetDropsTheOpenJobAndRestoresTheDefaults)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const QSizeF letter = printer.PrintableAreaTwips();

    // What a test that ends half-way through a report run leaves behind.
    printer.SetDestination(PrintDestination::SystemPrinter);
    printer.BeginCollecting();
    printer.SetOrientation(Orientation::Landscape);
    printer.Page().Print(QStringLiteral("before reset"));
    printer.NewPage();
    printer.Page().SetFontBold(true);
    printer.Page().DrawWidth = 3;
    printer.Page().SetScale(0, 0, 100, 100);
    printer.Page().Print(QStringLiteral("before reset"));

    printer.Reset();
    EXPECT_FALSE(printer.JobOpen());
    EXPECT_EQ(printer.Destination(), PrintDestination::PdfFile);
    EXPECT_EQ(printer.GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(letter, QSizeF(8 * 1440, 10.5 * 1440));
    EXPECT_EQ(printer.PrintableAreaTwips(), letter);
    EXPECT_EQ(printer.Page().ScaleMode(), 1);
    EXPECT_EQ(printer.Page().ScaleWidth(), 8 * 1440);
    EXPECT_EQ(printer.Page().ScaleHeight(), 10.5 * 1440);
    EXPECT_EQ(printer.Page().Font(), FontSpec{});
    EXPECT_EQ(printer.Page().DrawWidth, 1);

    // No report run any more: the next job goes out at its end, alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("after.pdf"));
    dialogs.AnswerFile(path);
    printer.Page().Print(QStringLiteral("after reset"));
    printer.EndDoc();
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("after reset")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("before reset")));
}

TEST(PrinterDevice, ALongDocumentKeepsEveryPagesPlaceOrientationAndText)
{
    // Long enough to be written in page ranges side by side and joined.
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    constexpr int kPages = 150;
    std::vector<RecordedPage> pages;
    for (int i = 1; i <= kPages; ++i) {
        RecordingJob job(11520, 15120, printer.Metrics());
        job.SetOrientation(i % 3 == 0 ? Orientation::Landscape : Orientation::Portrait);
        job.Page().SetFontName(i % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
        job.Page().Print(QStringLiteral("page %1").arg(i));
        job.Page().Line(0, 500, 5000, 500);
        job.EndDoc();
        pages.push_back(job.Jobs()[0][0]);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    QString error;
    ASSERT_TRUE(printer.WritePdf(pages, path, &error)) << error.toStdString();

    const QStringList texts = test::PdfPageTexts(path);
    ASSERT_EQ(texts.size(), kPages);
    const QString info =
        test::RunTool(QStringLiteral("pdfinfo"),
                      {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(kPages), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Strativa\\n")))) << info.toStdString();
    for (int i = 1; i <= kPages; ++i) {
        EXPECT_EQ(texts[i - 1].trimmed(), QStringLiteral("page %1").arg(i));
        const QString size = i % 3 == 0 ? QStringLiteral("792 x 612") : QStringLiteral("612 x 792");
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +%2").arg(i).arg(size)))) << i;
    }
}

// A PDF that cannot be written says which file, in which folder, and why, as a project
// file does; it is written as a project file is, so a sync that fails is reported too and
// any failure before the rename leaves the previous file as it was.
TEST(PrinterDevice, APdfThatCannotBeWrittenNamesTheFileAndTheFolder)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none"));
    dialogs.AnswerFile(QDir(missing).filePath(QStringLiteral("report.pdf")));
    printer.Page().Print(QStringLiteral("a page"));
    printer.EndDoc();
    EXPECT_EQ(
        dialogs.TakeTexts(),
        QStringList{QStringLiteral("The PDF file could not be written: Path not found\n\n\"report.pdf\" could not be "
                                   "saved in the folder \"%1\": the folder does not exist; choose another in the "
                                   "Print to PDF dialog. No file was written.")
                        .arg(QDir::toNativeSeparators(missing))});

    printer.Page().Print(QStringLiteral("a page"));
    const std::vector<RecordedPage> pages{printer.CurrentPage()};
    struct Case {
        const char* name;
        test::Step step;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"the disk does not confirm the file", test::Step::Sync, EIO, "the disk reported a write error"},
        {"the disk is full", test::Step::Write, ENOSPC, "the disk is full"},
        {"the file may not take the name", test::Step::Rename, EPERM, "you have no permission to write there"},
    };
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutPreviousFile(path);
        test::FailingCalls calls(c.step, c.error);
        QString error;
        EXPECT_FALSE(printer.WritePdf(pages, path, &error, calls));
        EXPECT_TRUE(error.contains(QStringLiteral("\"report.pdf\" could not be saved in the folder \"%1\": %2")
                                       .arg(QDir::toNativeSeparators(dir.path()), QLatin1String(c.reason))))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("The previous file is unchanged."))) << error.toStdString();
        ExpectOnlyThePreviousFile(path);
    }
    QString error;
    EXPECT_TRUE(printer.WritePdf(pages, path, &error)) << error.toStdString();
    EXPECT_TRUE(test::PdfPageTexts(path).value(0).contains(QStringLiteral("a page")));
    printer.Reset();
}

// A map placed by a mistyped map coordinate lies miles off the paper: the PDF stays a valid
// file (no number the format cannot hold), and what does reach the page is drawn.
TEST(PrinterDevice, DrawingsFarOffThePageLeaveAValidPdf)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    RecordingJob job(11520, 15120, printer.Metrics());
    Surface& page = job.Page();
    page.CurrentX = 1000;
    page.CurrentY = 3000;
    page.Print(QStringLiteral("on the page"));
    page.DrawWidth = 3;
    page.Line(1000, 1440, 1.0e30f, 1440);  // on the page to far right of it
    page.Line(-1.0e35f, 2880, 1.0e35f, 2880);
    page.Circle(1.0e30f, 1000, 60);
    const float inf = std::numeric_limits<float>::infinity();
    page.Line(1000, 1000, inf, inf);
    page.Line(1000, 1000, std::numeric_limits<float>::quiet_NaN(), 0);
    page.Box(500, 500, 1.0e30f, -1.0e30f);
    page.CurrentX = -1.0e30f;
    page.CurrentY = 100;
    page.Print(QStringLiteral("far off"));
    job.EndDoc();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("far.pdf"));
    QString error;
    ASSERT_TRUE(printer.WritePdf(job.Jobs()[0], path, &error)) << error.toStdString();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardError()).trimmed().toStdString(), "");
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).trimmed().toStdString(), "on the page");
    // Both long lines cross the page from their first point on: at 100 dots per inch, one
    // and two inches below the printable area's top.
    const QImage image = test::PdfFirstPageImage(path);
    const auto darkInRow = [&](int y0) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = y0 - 5; y <= y0 + 5; ++y)
                if (qGray(image.pixel(x, y)) < 100) {
                    ++dark;
                    break;
                }
        return dark;
    };
    const int top = (image.height() - 1050) / 2;  // the printable area, centred on the sheet
    EXPECT_GT(darkInRow(top + 100), 700);
    EXPECT_GT(darkInRow(top + 200), 800);
    printer.Reset();
}

// Rendering on a pool of four threads of which only the first `starts` workers start.
class PoolRendering : public PdfRendering {
public:
    explicit PoolRendering(int starts) : starts_(starts, test::FailingStarts::Failure::NoThread), pool_(4, starts_) {}
    TaskPool& Pool() override { return pool_; }

private:
    test::FailingStarts starts_;
    TaskPool pool_;
};

// A machine short of memory or of threads while a document is rendered: memory that runs out
// as a chosen page is drawn (on whichever thread draws its range), or workers that cannot
// start.
class ShortRendering : public PoolRendering {
public:
    ShortRendering(std::optional<std::size_t> failingPage, int threadStarts)
        : PoolRendering(threadStarts), failingPage_(failingPage)
    {
    }
    void DrawPage(std::size_t index, const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                  const FontMetricsSource& metrics) override
    {
        if (index == failingPage_) throw std::bad_alloc();
        PdfRendering::DrawPage(index, page, painter, scale, metrics);
    }

private:
    std::optional<std::size_t> failingPage_;
};

std::vector<RecordedPage> NumberedPages(int count)
{
    std::vector<RecordedPage> pages;
    for (int i = 1; i <= count; ++i) {
        RecordingJob job(11520, 15120, PrinterDevice::Instance().Metrics());
        job.Page().Print(QStringLiteral("page %1").arg(i));
        job.EndDoc();
        pages.push_back(job.Jobs()[0][0]);
    }
    return pages;
}

// Memory that runs out while a page is drawn, on the calling thread or on a worker, ends the
// writing with the file's name and the reason; the previous file stays as it was, nothing
// else is left in its folder, and the next document is written.
TEST(PrinterDevice, APdfForWhichMemoryRunsOutIsNotWrittenAndThePreviousFileStays)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const std::vector<RecordedPage> shortDocument = NumberedPages(3), longDocument = NumberedPages(100);
    struct Case {
        const char* name;
        const std::vector<RecordedPage>& pages;
        std::size_t failingPage;
        bool previous;
    };
    const Case cases[] = {
        {"a short document, drawn on the calling thread", shortDocument, 1, true},
        {"the first range of a long one", longDocument, 0, true},
        {"the last range of a long one", longDocument, 99, true},
        {"a new file", longDocument, 60, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.previous) PutPreviousFile(path);
        ShortRendering rendering(c.failingPage, 3);
        QString error;
        EXPECT_FALSE(printer.WritePdf(c.pages, path, &error, ProjectFile::SystemCalls(), rendering));
        EXPECT_EQ(error, QStringLiteral("Out of memory\n\n\"report.pdf\" could not be saved in the folder \"%1\": "
                                        "there was not enough memory to lay out its pages; close other programs and "
                                        "print again. %2")
                             .arg(QDir::toNativeSeparators(dir.path()),
                                  c.previous ? QStringLiteral("The previous file is unchanged.")
                                             : QStringLiteral("No file was written.")));
        if (c.previous) {
            ExpectOnlyThePreviousFile(path);
        } else {
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        }
    }
    QString error;
    ASSERT_TRUE(printer.WritePdf(longDocument, path, &error)) << error.toStdString();
    EXPECT_EQ(test::PdfPageTexts(path).size(), 100);
}

// Memory that runs out as a range's bytes grow in memory, in the PDF engine's own writing:
// the engine is not left to carry the failure. Nothing more is kept of that range (its
// document is ended into a stream that keeps nothing), no page is started after the failure
// is seen, the document is not written and the previous file stays; the next document is
// written whole.
class GrowthFailing : public PoolRendering {
public:
    explicit GrowthFailing(int failingAppend) : PoolRendering(3), failingAppend_(failingAppend) {}
    void DrawPage(std::size_t index, const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                  const FontMetricsSource& metrics) override
    {
        ++drawn;
        PdfRendering::DrawPage(index, page, painter, scale, metrics);
    }
    void Append(QByteArray& range, const char* bytes, qint64 size) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (&range == failedRange_) {
            ++appendedAfterFailure;
        } else if (++appends_ == failingAppend_) {
            failed = true;
            failedRange_ = &range;
            throw std::bad_alloc();
        }
        PdfRendering::Append(range, bytes, size);
    }
    std::atomic<int> drawn{0};
    bool failed = false;
    int appendedAfterFailure = 0;

private:
    std::mutex mutex_;
    int failingAppend_;
    int appends_ = 0;
    const QByteArray* failedRange_ = nullptr;
};

TEST(PrinterDevice, MemoryThatRunsOutAsARangeGrowsGivesUpEveryRangeAndKeepsThePreviousFile)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const std::vector<RecordedPage> shortDocument = NumberedPages(3), longDocument = NumberedPages(100);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    struct Case {
        const char* name;
        const std::vector<RecordedPage>& pages;
        int failingAppend;
    };
    const Case cases[] = {
        {"a short document, its first write", shortDocument, 1},
        {"a short document, a later write", shortDocument, 5},
        {"a long one, early", longDocument, 3},
        {"a long one, well into its pages", longDocument, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutPreviousFile(path);
        GrowthFailing rendering(c.failingAppend);
        QString error;
        EXPECT_FALSE(printer.WritePdf(c.pages, path, &error, ProjectFile::SystemCalls(), rendering));
        EXPECT_TRUE(rendering.failed);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Out of memory\n\n\"report.pdf\" could not be saved")))
            << error.toStdString();
        EXPECT_EQ(rendering.appendedAfterFailure, 0);
        EXPECT_LT(rendering.drawn.load(), static_cast<int>(c.pages.size()));
        ExpectOnlyThePreviousFile(path);
    }
    QString error;
    ASSERT_TRUE(printer.WritePdf(longDocument, path, &error)) << error.toStdString();
    EXPECT_EQ(test::PdfPageTexts(path).size(), 100);
}

// A font is loaded only when there is room for it: the library that loads fonts does not
// survive memory that runs out. Each range asks before its first use of each of its fonts (its
// fonts are its own), and a machine without the room ends the run as memory that runs out
// anywhere else does.
class FontRoomRendering : public PoolRendering {
public:
    explicit FontRoomRendering(int failingCheck) : PoolRendering(3), failingCheck_(failingCheck) {}
    void CheckRoomForFont() override
    {
        if (++checks == failingCheck_) throw std::bad_alloc();
    }
    std::atomic<int> checks{0};

private:
    int failingCheck_;
};

TEST(PrinterDevice, NoFontIsLoadedWithoutRoomForIt)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const std::vector<RecordedPage> pages = NumberedPages(100);  // four ranges, one font each
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        FontRoomRendering rendering(0);
        QString error;
        ASSERT_TRUE(printer.WritePdf(pages, path, &error, ProjectFile::SystemCalls(), rendering))
            << error.toStdString();
        EXPECT_EQ(rendering.checks.load(), 4);
    }
    for (const int failing : {1, 4}) {
        SCOPED_TRACE(failing);
        PutPreviousFile(path);
        FontRoomRendering rendering(failing);
        QString error;
        EXPECT_FALSE(printer.WritePdf(pages, path, &error, ProjectFile::SystemCalls(), rendering));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Out of memory\n\n\"report.pdf\" could not be saved")))
            << error.toStdString();
        ExpectOnlyThePreviousFile(path);
    }
}

// Workers that cannot start leave the ranges to the threads there are: the document is the
// same, every page in its place.
TEST(PrinterDevice, ALongDocumentIsWrittenWhenNoWorkerCanStart)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const std::vector<RecordedPage> pages = NumberedPages(100);
    QTemporaryDir dir;
    for (const int starts : {0, 1}) {
        SCOPED_TRACE(starts);
        const QString path = dir.filePath(QStringLiteral("starts%1.pdf").arg(starts));
        ShortRendering rendering(std::nullopt, starts);
        QString error;
        ASSERT_TRUE(printer.WritePdf(pages, path, &error, ProjectFile::SystemCalls(), rendering))
            << error.toStdString();
        EXPECT_EQ(rendering.Pool().Workers(), starts);
        const QStringList texts = test::PdfPageTexts(path);
        ASSERT_EQ(texts.size(), 100);
        for (int i = 1; i <= 100; ++i)
            EXPECT_EQ(texts[i - 1].trimmed(), QStringLiteral("page %1").arg(i));
    }
}

TEST(PrinterDevice, PdfFileIsNamedAfterTheProject)
{
    struct Case {
        QString project;
        QString pdf;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("/sites/ames/station 12.sva"), QStringLiteral("/sites/ames/station 12.pdf")},
        {QStringLiteral("/sites/two.dots.sva"), QStringLiteral("/sites/two.dots.pdf")},
        {QStringLiteral("/sites/noext"), QStringLiteral("/sites/noext.pdf")},
        {QString(), QDir::home().filePath(QStringLiteral("Strativa.pdf"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project.toStdString());
        EXPECT_EQ(DefaultPdfFile(c.project), c.pdf);
    }
}

TEST(PrinterDevice, SetupProposesTheProjectsPdfAndKeepsTheChoiceForThatProject)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    printer.SetProjectFile(QStringLiteral("/sites/ames.sva"));
    dialogs.AnswerPrinterSetup(true);
    printer.Printer().setOutputFileName(QStringLiteral("/out/chosen.pdf"));  // what the user picks
    EXPECT_TRUE(printer.Setup());
    ASSERT_EQ(dialogs.printerRequests().size(), 1u);
    EXPECT_EQ(dialogs.printerRequests()[0].pdfFile, QStringLiteral("/sites/ames.pdf"));
    EXPECT_EQ(printer.PdfFile(), QStringLiteral("/out/chosen.pdf"));
    printer.SetProjectFile(QStringLiteral("/sites/ames.sva"));
    EXPECT_EQ(printer.PdfFile(), QStringLiteral("/out/chosen.pdf"));
    printer.SetProjectFile(QStringLiteral("/sites/boone.sva"));  // another project
    EXPECT_EQ(printer.PdfFile(), QStringLiteral("/sites/boone.pdf"));
    printer.Reset();
}

TEST(PrinterDevice, PrinterChoiceConfirmsWithoutPrinting)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = QStringLiteral("/sites/ames.pdf");
    const auto dialog = MakePrinterChoice(printer, pdf, nullptr);
    dialog->show();  // the dialog fills its fields when shown
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* b : buttons->buttons())
        EXPECT_FALSE(b->text().contains(QStringLiteral("Print"))) << b->text().toStdString();
    ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(printer.outputFileName(), pdf);
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    dialog->hide();
}

}  // namespace
}  // namespace strativa
