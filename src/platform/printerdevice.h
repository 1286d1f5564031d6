#pragma once
// The application's one printer. Sections and map windows draw on its page surface; a
// job begins with its first drawing and ends with EndDoc, when its pages go to the
// destination chosen in printer setup: a PDF file (the default) or a system printer.
// During a report run the jobs are collected and written as one PDF in reading order.

#include "platform/printjob.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace strativa::ProjectFile {
class FileSystemCalls;
}

namespace strativa {

class QtFontMetrics;
class TaskPool;
struct ReplayScale;

enum class PrintDestination { PdfFile, SystemPrinter };

// The PDF file a project prints to unless the user chooses another: the project file's
// name with ".pdf" in the project's folder; "Strativa.pdf" in the home folder for a
// project never saved.
QString DefaultPdfFile(const QString& projectFile);

// What rendering a PDF uses besides its pages: the pool whose threads draw its page ranges,
// and the drawing of each page (on the thread that draws the page's range). A test puts its
// own in place, to have memory run out or a thread fail to start as a real machine cannot be
// made to on cue.
class PdfRendering {
public:
    virtual ~PdfRendering() = default;
    virtual TaskPool& Pool();
    virtual void DrawPage(std::size_t index, const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                          const FontMetricsSource& metrics);
    // Adds what the PDF engine writes of a range to the range's bytes in memory.
    virtual void Append(QByteArray& range, const char* bytes, qint64 size);
    // Throws std::bad_alloc unless there is ample memory to load a font: called before a
    // range first uses each font, since the font library does not survive an allocation
    // that fails.
    virtual void CheckRoomForFont();
};

// The program's pool and the page replay.
PdfRendering& SystemRendering();

class PrinterDevice : public RecordingJob {
public:
    static PrinterDevice& Instance();

    // The printer setup dialog (through Dialogs); false when cancelled.
    bool Setup();
    // The project being printed: its name gives the PDF file proposed in setup and when a
    // job is written, until the user chooses another file.
    void SetProjectFile(const QString& projectFile);
    // The PDF file that printer setup and a finished job propose.
    QString PdfFile() const;
    QPrinter& Printer();
    PrintDestination Destination() const { return destination_; }
    void SetDestination(PrintDestination d);

    void SetOrientation(Orientation o) override;
    // Back to the printer the program starts with: no open job, no report run, portrait
    // US Letter with 0.25 in margins, PDF file as the destination.
    void Reset() override;
    // The printable area in twips in the current orientation (US Letter with 0.25 in
    // margins unless the user chose otherwise).
    QSizeF PrintableAreaTwips() const;
    // The whole sheet in twips in the current orientation, and the printable area on it: a
    // page's origin lies at the area's top-left corner, the paper's margins from its edges.
    QSizeF SheetTwips() const;
    QRectF PrintableRectTwips() const;

    // A report run. Its destination is taken first: for a PDF the file is asked for once,
    // with the question before an existing file is replaced; false when the user cancels,
    // and no run begins. The jobs ended until EndCollecting become one document, the last
    // job first, each job's pages in their own order, every page with its own orientation:
    // one PDF file, or one job on the system printer. An open job is closed first, its pages
    // kept; a run that printed nothing writes nothing.
    bool BeginCollecting();
    void EndCollecting();

    // The text measuring of the destination device (twips).
    const FontMetricsSource& Metrics() const;
    // The rendering of the PDF files the printer writes, kept until Reset puts the program's
    // back: a test puts its own in place to see the pages of a report run as they are drawn.
    void SetRendering(PdfRendering& rendering) { rendering_ = &rendering; }

    // Writes pages to a PDF file as the project file is written (ReplaceFile): through a
    // temporary file that is synced before it takes the file's name, so a failure at any
    // step leaves the previous file as it was. False on failure, with a reason that names
    // the file, the folder and what went wrong; memory that runs out while the document is
    // made or written is such a failure.
    bool WritePdf(const std::vector<RecordedPage>& pages, const QString& path, QString* error) const;
    bool WritePdf(const std::vector<RecordedPage>& pages, const QString& path, QString* error,
                  ProjectFile::FileSystemCalls& calls, PdfRendering& rendering = SystemRendering()) const;
    // The PDF document of the pages, made in memory. A long document is written in page
    // ranges side by side, one per processor, on the task pool, and joined in page order;
    // every page as one job would give it. False with the reason when the document cannot be
    // started or joined; memory that runs out on any of the threads is thrown here
    // (std::bad_alloc) once every range has stopped.
    bool RenderPdf(const std::vector<RecordedPage>& pages, QByteArray* document, QString* error,
                   PdfRendering& rendering = SystemRendering()) const;

protected:
    void Finished(std::vector<RecordedPage> pages) override;

private:
    PrinterDevice();
    ~PrinterDevice() override;
    void TakePageSize();
    // To the system printer, or to the PDF file given (asked for when none is given).
    void Deliver(const std::vector<RecordedPage>& pages, QString path);
    bool PrintOnSystemPrinter(const std::vector<RecordedPage>& pages, QString* error);
    QString AskPdfPath();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QtFontMetrics> printerMetrics_;
    PrintDestination destination_ = PrintDestination::PdfFile;
    QString projectFile_;
    QString chosenPdf_;  // the PDF file chosen in setup for this project, if any
    bool collecting_ = false;
    QString runPdf_;  // the PDF file of the report run
    std::vector<std::vector<RecordedPage>> collected_;
    PdfRendering* rendering_ = &SystemRendering();
};

}  // namespace strativa
