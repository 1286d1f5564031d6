#include "platform/printerdevice.h"

#include "model/projectfile/filereplace.h"
#include "platform/dialogs.h"
#include "platform/pdfjoin.h"
#include "platform/qtdrawing.h"
#include "platform/runtasks.h"
#include "runtime/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

namespace strativa {

namespace {

constexpr float kTwipsPerInch = 1440;
constexpr double kPenDotTwips = 1440.0 / 600.0;  // one dot of a 600-dpi printer

QPageLayout LetterLayout(QPageLayout::Orientation o)
{
    return QPageLayout(QPageSize(QPageSize::Letter), o, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QPageLayout::Orientation ToQt(Orientation o)
{
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

QString DefaultPdfFile(const QString& projectFile)
{
    if (projectFile.isEmpty()) return QDir::home().filePath(QStringLiteral("Strativa.pdf"));
    const QFileInfo project(projectFile);
    return project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
}

PrinterDevice& PrinterDevice::Instance()
{
    // Never destroyed: the printer and its fonts must not outlive the application object.
    static PrinterDevice* device = new PrinterDevice;
    return *device;
}

namespace {
// The metrics the job starts with: created before the job's own members.
std::unique_ptr<QtFontMetrics> MakeReferenceMetrics(std::unique_ptr<QBuffer>& buffer,
                                                    std::unique_ptr<QPdfWriter>& writer)
{
    buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    writer = std::make_unique<QPdfWriter>(buffer.get());
    writer->setResolution(kTwipsPerInch);
    return std::make_unique<QtFontMetrics>(writer.get());
}

QtFontMetrics& ReferenceMetrics()
{
    // Kept for the whole run, like the printer.
    static auto* buffer = new std::unique_ptr<QBuffer>;
    static auto* writer = new std::unique_ptr<QPdfWriter>;
    static QtFontMetrics* metrics = MakeReferenceMetrics(*buffer, *writer).release();
    return *metrics;
}
}  // namespace

PrinterDevice::PrinterDevice()
    : RecordingJob(8 * kTwipsPerInch, 10.5f * kTwipsPerInch, ReferenceMetrics()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    Reset();
}

PrinterDevice::~PrinterDevice() = default;

QPrinter& PrinterDevice::Printer()
{
    return *printer_;
}

void PrinterDevice::SetProjectFile(const QString& projectFile)
{
    // A file the user chose in setup stays chosen for that project only.
    if (projectFile != projectFile_) chosenPdf_.clear();
    projectFile_ = projectFile;
}

QString PrinterDevice::PdfFile() const
{
    return chosenPdf_.isEmpty() ? DefaultPdfFile(projectFile_) : chosenPdf_;
}

bool PrinterDevice::Setup()
{
    if (!Dlg().PrinterSetup({PdfFile()})) return false;
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat || printer_->printerName().isEmpty();
    SetDestination(pdf ? PrintDestination::PdfFile : PrintDestination::SystemPrinter);
    if (pdf && !printer_->outputFileName().isEmpty()) chosenPdf_ = printer_->outputFileName();
    RecordingJob::SetOrientation(printer_->pageLayout().orientation() == QPageLayout::Landscape
                                     ? Orientation::Landscape
                                     : Orientation::Portrait);
    TakePageSize();
    return true;
}

void PrinterDevice::SetDestination(PrintDestination d)
{
    destination_ = d;
    if (d == PrintDestination::SystemPrinter && !printerMetrics_)
        printerMetrics_ = std::make_unique<QtFontMetrics>(printer_.get());
    SetMetrics(Metrics());
}

const FontMetricsSource& PrinterDevice::Metrics() const
{
    if (destination_ == PrintDestination::SystemPrinter && printerMetrics_) return *printerMetrics_;
    return ReferenceMetrics();
}

QSizeF PrinterDevice::PrintableAreaTwips() const
{
    return PrintableRectTwips().size();
}

QSizeF PrinterDevice::SheetTwips() const
{
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(ToQt(GetOrientation()));
    return layout.fullRect(QPageLayout::Inch).size() * kTwipsPerInch;
}

QRectF PrinterDevice::PrintableRectTwips() const
{
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(ToQt(GetOrientation()));
    const QRectF inches = layout.paintRect(QPageLayout::Inch);
    return {inches.topLeft() * kTwipsPerInch, inches.size() * kTwipsPerInch};
}

void PrinterDevice::TakePageSize()
{
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    const QSizeF area = layout.paintRect(QPageLayout::Inch).size() * kTwipsPerInch;
    SetPortraitSize(static_cast<float>(area.width()), static_cast<float>(area.height()));
}

void PrinterDevice::SetOrientation(Orientation o)
{
    RecordingJob::SetOrientation(o);
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(ToQt(o));
    printer_->setPageLayout(layout);
}

void PrinterDevice::Reset()
{
    RecordingJob::Reset();
    collecting_ = false;
    collected_.clear();
    runPdf_.clear();
    printer_->setPageLayout(LetterLayout(QPageLayout::Portrait));
    projectFile_.clear();
    chosenPdf_.clear();
    TakePageSize();
    SetDestination(PrintDestination::PdfFile);
    rendering_ = &SystemRendering();
}

void PrinterDevice::Finished(std::vector<RecordedPage> pages)
{
    if (collecting_)
        collected_.push_back(std::move(pages));
    else
        Deliver(pages, QString());
}

bool PrinterDevice::BeginCollecting()
{
    if (JobOpen()) EndDoc();
    runPdf_.clear();
    if (destination_ == PrintDestination::PdfFile) {
        runPdf_ = AskPdfPath();
        if (runPdf_.isEmpty()) return false;
    }
    collecting_ = true;
    collected_.clear();
    return true;
}

void PrinterDevice::EndCollecting()
{
    if (JobOpen()) EndDoc();
    if (!collecting_) return;
    collecting_ = false;
    std::vector<RecordedPage> pages;
    for (auto job = collected_.rbegin(); job != collected_.rend(); ++job)
        for (RecordedPage& p : *job)
            pages.push_back(std::move(p));
    collected_.clear();
    if (!pages.empty()) Deliver(pages, runPdf_);
    runPdf_.clear();
}

QString PrinterDevice::AskPdfPath()
{
    FileDialogRequest r;
    r.title = QStringLiteral("Print to PDF");
    r.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    r.defaultExt = QStringLiteral("pdf");
    r.fileName = PdfFile();
    const auto path = Dlg().SaveFile(r);
    if (!path) return {};
    if (QFileInfo::exists(*path)) {
        const MsgResult answer = MsgBox(*path + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                                        MsgButtons::YesNo, QStringLiteral("Print to PDF"), 0, MsgIcon::Exclamation);
        if (answer != MsgResult::Yes) return {};
    }
    return *path;
}

void PrinterDevice::Deliver(const std::vector<RecordedPage>& pages, QString path)
{
    QString error;
    if (destination_ == PrintDestination::SystemPrinter) {
        if (!PrintOnSystemPrinter(pages, &error)) MsgBox(QStringLiteral("Printing failed: ") + error);
        return;
    }
    if (path.isEmpty()) path = AskPdfPath();
    if (path.isEmpty()) return;  // the user chose not to write the file
    if (!WritePdf(pages, path, &error, ProjectFile::SystemCalls(), *rendering_))
        MsgBox(QStringLiteral("The PDF file could not be written: ") + error);
}

TaskPool& PdfRendering::Pool()
{
    return TaskPool::Shared();
}

void PdfRendering::DrawPage(std::size_t, const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                            const FontMetricsSource& metrics)
{
    ReplayPage(page, painter, scale, metrics);
}

void PdfRendering::Append(QByteArray& range, const char* bytes, qint64 size)
{
    range.append(bytes, size);
}

void PdfRendering::CheckRoomForFont()
{
    // Far more than loading a font takes: what is taken here is given back at once, and a
    // machine that cannot give it has too little left to lay out a page in any case.
    constexpr std::size_t kFontRoom = std::size_t{64} << 20;
    void* room = std::malloc(kFontRoom);
    if (!room) throw std::bad_alloc();
    std::free(room);
}

PdfRendering& SystemRendering()
{
    static PdfRendering rendering;
    return rendering;
}

namespace {

// Below this many pages a document is written in one piece; above it the pages are written
// in ranges side by side and joined.
constexpr std::size_t kPagesPerRange = 24;

// The bytes of one page range, in memory. Memory that runs out as they grow is not thrown
// through the PDF engine, whose code does not expect it (ended afterwards, it was seen to
// write through a null pointer): the stream notes it and lets its bytes go at once. Once
// any range has failed, every stream lets its bytes go and keeps nothing more, so that the
// engines, as they end their documents, find the memory the failed range held.
class RangeStream : public QIODevice {
public:
    RangeStream(QByteArray& bytes, PdfRendering& rendering, std::atomic<bool>& failed)
        : bytes_(bytes), rendering_(rendering), failed_(failed)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool OutOfMemory() const { return outOfMemory_; }

    // The document is given up: its bytes are let go, and so are those of the other ranges.
    void GiveUp()
    {
        failed_ = true;
        bytes_ = QByteArray();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    // What is not kept is still reported written: the engine goes on to the end of its
    // document as it would, and the document is thrown away.
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed_) {
            if (!bytes_.isNull()) bytes_ = QByteArray();
            return size;
        }
        try {
            rendering_.Append(bytes_, data, size);
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true;
            GiveUp();
        }
        return size;
    }

private:
    QByteArray& bytes_;
    PdfRendering& rendering_;
    std::atomic<bool>& failed_;
    bool outOfMemory_ = false;
};

// A range's font metrics, with each font the range has not used before loaded only once
// there is room for it: the font library writes through the null pointer of an allocation
// that fails. The painter draws with the fonts the metrics load, so measuring a new font's
// ascent and a letter loads it for the page's text before any of it is drawn, and a machine
// short of memory ends the range with bad_alloc instead.
class FontsLoadedWithRoom : public FontMetricsSource {
public:
    FontsLoadedWithRoom(const FontMetricsSource& fonts, PdfRendering& rendering) : fonts_(fonts), rendering_(rendering)
    {
    }
    float TextWidthTwips(const FontSpec& font, const QString& text) const override
    {
        Load(font);
        return fonts_.TextWidthTwips(font, text);
    }
    float LineHeightTwips(const FontSpec& font) const override
    {
        Load(font);
        return fonts_.LineHeightTwips(font);
    }
    float AscentTwips(const FontSpec& font) const override
    {
        Load(font);
        return fonts_.AscentTwips(font);
    }

private:
    void Load(const FontSpec& font) const
    {
        if (std::find(loaded_.begin(), loaded_.end(), font) != loaded_.end()) return;
        rendering_.CheckRoomForFont();
        fonts_.AscentTwips(font);
        fonts_.TextWidthTwips(font, QStringLiteral("A"));
        loaded_.push_back(font);
    }
    const FontMetricsSource& fonts_;
    PdfRendering& rendering_;
    mutable std::vector<FontSpec> loaded_;
};

// Pages [first, last) replayed into one PDF in memory, with metrics of its own (a thread's
// fonts are its own). A range stops before its next page once any range has failed, and
// ends its document into a stream that keeps nothing.
bool RenderRange(const std::vector<RecordedPage>& pages, std::size_t first, std::size_t last, QPageLayout layout,
                 PdfRendering& rendering, std::atomic<bool>& failed, QByteArray* out, QString* error)
{
    RangeStream stream(*out, rendering, failed);
    auto pdf = std::make_unique<QPdfWriter>(&stream);
    pdf->setResolution(kTwipsPerInch);
    pdf->setCreator(QStringLiteral("Strativa"));
    const QtFontMetrics pdfFonts(pdf.get());
    const FontsLoadedWithRoom metrics(pdfFonts, rendering);
    layout.setUnits(QPageLayout::Inch);
    auto painter = std::make_unique<QPainter>();
    try {
        for (std::size_t i = first; i < last && !failed; ++i) {
            layout.setOrientation(ToQt(pages[i].orientation));
            pdf->setPageLayout(layout);
            if (i == first) {
                if (!painter->begin(pdf.get())) {
                    if (error) *error = QStringLiteral("cannot start the PDF");
                    return false;
                }
            } else {
                pdf->newPage();
            }
            rendering.DrawPage(i, pages[i], *painter, {1.0, kPenDotTwips, static_cast<double>(kTwipsPerInch)}, metrics);
        }
        if (painter->isActive()) painter->end();
    } catch (...) {
        // The engine was cut short and is asked nothing more: ended now, it would write the
        // fonts and the tail of a document nobody keeps, and with memory short it was seen
        // to write through a null pointer. It is abandoned, with the little it holds; its
        // painter too, whose destructor would end it.
        stream.GiveUp();
        (void)painter.release();
        (void)pdf.release();
        throw;
    }
    if (stream.OutOfMemory()) throw std::bad_alloc();
    return true;
}

// A document that could not be made or written whole: what went wrong, then the file and its
// folder, as a file that cannot be saved is reported.
QString NotWritten(const QString& path, const QString& what, const QString& reason)
{
    const QFileInfo info(path);
    const QString outcome =
        info.exists() ? QStringLiteral("The previous file is unchanged.") : QStringLiteral("No file was written.");
    return what + QStringLiteral("\n\n\"%1\" could not be saved in the folder \"%2\": %3. %4")
                      .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), reason, outcome);
}

}  // namespace

bool PrinterDevice::RenderPdf(const std::vector<RecordedPage>& pages, QByteArray* document, QString* error,
                              PdfRendering& rendering) const
{
    TaskPool& pool = rendering.Pool();
    const std::size_t ranges =
        std::clamp<std::size_t>(pages.size() / kPagesPerRange, 1, static_cast<std::size_t>(pool.Threads(0)));
    std::vector<QByteArray> parts(ranges);
    std::vector<QString> errors(ranges);
    std::vector<char> done(ranges, 0);
    std::atomic<bool> failed{false};
    const QPageLayout layout = printer_->pageLayout();
    pool.Run(static_cast<int>(ranges), 0, [&](int t) {
        const auto k = static_cast<std::size_t>(t);
        const std::size_t first = pages.size() * k / ranges, last = pages.size() * (k + 1) / ranges;
        try {
            done[k] = RenderRange(pages, first, last, layout, rendering, failed, &parts[k], &errors[k]) ? 1 : 0;
        } catch (...) {
            failed = true;
            throw;
        }
        if (!done[k]) failed = true;
    });
    for (std::size_t k = 0; k < ranges; ++k)
        if (!done[k]) {
            if (error) *error = errors[k];
            return false;
        }
    if (ranges == 1) {
        *document = std::move(parts[0]);
        return true;
    }
    return JoinPdfParts(parts, document, error);
}

bool PrinterDevice::WritePdf(const std::vector<RecordedPage>& pages, const QString& path, QString* error) const
{
    return WritePdf(pages, path, error, ProjectFile::SystemCalls());
}

bool PrinterDevice::WritePdf(const std::vector<RecordedPage>& pages, const QString& path, QString* error,
                             ProjectFile::FileSystemCalls& calls, PdfRendering& rendering) const
{
    bool made = false;
    try {
        QByteArray document;
        QString reason;
        if (!RenderPdf(pages, &document, &reason, rendering)) {
            if (error) *error = NotWritten(path, reason, QStringLiteral("its pages could not be laid out"));
            return false;
        }
        made = true;
        ProjectFile::ReplaceFile(path, document, calls, QStringLiteral("in the Print to PDF dialog"));
    } catch (const std::exception& e) {
        if (!error) return false;
        const RuntimeError failure = AsRuntimeError(e);
        if (failure.number() == err::OutOfMemory)
            *error = NotWritten(path, failure.description(),
                                made ? QStringLiteral("there was not enough memory to write it; close other programs "
                                                      "and print again")
                                     : QStringLiteral("there was not enough memory to lay out its pages; close other "
                                                      "programs and print again"));
        else if (made)
            *error = failure.description();  // the replacement names the file itself
        else
            *error = NotWritten(path, failure.description(), QStringLiteral("its pages could not be laid out"));
        return false;
    }
    return true;
}

bool PrinterDevice::PrintOnSystemPrinter(const std::vector<RecordedPage>& pages, QString* error)
{
    QPainter painter;
    const double dpi = printer_->resolution();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QPageLayout layout = printer_->pageLayout();
        layout.setOrientation(ToQt(pages[i].orientation));
        printer_->setPageLayout(layout);
        if (i == 0) {
            if (!painter.begin(printer_.get())) {
                if (error) *error = QStringLiteral("the printer cannot be started");
                return false;
            }
        } else {
            printer_->newPage();
        }
        ReplayPage(pages[i], painter, {dpi / kTwipsPerInch, kPenDotTwips * dpi / kTwipsPerInch, dpi}, Metrics());
    }
    painter.end();
    return true;
}

}  // namespace strativa
