#include "platform/qtdialogs.h"

#include "platform/printerdevice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace strativa {

namespace {

// A message is never shown under the hourglass: the arrow is pushed for its duration.
class ArrowWhileShown {
public:
    ArrowWhileShown() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileShown() { QApplication::restoreOverrideCursor(); }
};

QWidget* Parent()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon ToQt(MsgIcon icon)
{
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QFileDialog::Options Options(const FileDialogRequest& r)
{
    QFileDialog::Options o;
    if (!r.overwritePrompt) o |= QFileDialog::DontConfirmOverwrite;
    return o;
}

// The icons and types of the files that a dialog lists or completes, judged by a file's
// name and kind alone. Qt's own provider asks the MIME database, which reads a file whose
// name tells nothing, on the window thread: a special file such as /proc/kmsg blocks that
// read, and with it the program, for good.
class NameOnlyIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        // Folders, drives, links and devices are told apart by their kind.
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType type = mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeDatabase mimeTypes_;
};

QAbstractFileIconProvider* ListingIcons()
{
    static NameOnlyIcons icons;
    return &icons;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& r, QWidget* parent)
{
    // A dialog built with a file's name judges that file at once, with Qt's own provider:
    // it is built on the file's folder and is handed the file only once it has ours.
    QString folder = r.fileName, file;
    if (const QFileInfo proposed(r.fileName); !r.fileName.isEmpty() && !proposed.isDir()) {
        folder = QFileInfo(proposed.absolutePath()).isDir() ? proposed.absolutePath() : QString();
        file = proposed.fileName();
    }
    const QStringList filters = QtFilters(r.filter);
    auto dialog = std::make_unique<QFileDialog>(parent, r.title, folder, filters.join(QStringLiteral(";;")));
    dialog->setIconProvider(ListingIcons());  // before any file is listed or proposed
    if (!file.isEmpty()) dialog->selectFile(file);
    dialog->setOptions(Options(r));
    const QString selected = filters.value(r.filterIndex - 1);
    if (!selected.isEmpty()) dialog->selectNameFilter(selected);
    return dialog;
}

// The first file chosen in the dialog; nothing when it is cancelled.
std::optional<QString> Chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

QStringList QtFilters(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString desc = parts[i];
        out << (desc.contains(QLatin1Char('(')) ? desc : desc + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out;
}

MsgResult QtDialogs::Message(const MessageRequest& r)
{
    ArrowWhileShown arrow;
    QMessageBox box(ToQt(r.icon), r.title, r.text, QMessageBox::NoButton, Parent());
    QList<QPair<QMessageBox::StandardButton, MsgResult>> buttons;
    switch (r.buttons) {
        case MsgButtons::OK:
            buttons = {{QMessageBox::Ok, MsgResult::OK}};
            break;
        case MsgButtons::OKCancel:
            buttons = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
        case MsgButtons::YesNo:
            buttons = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
            break;
        case MsgButtons::YesNoCancel:
            buttons = {{QMessageBox::Yes, MsgResult::Yes},
                       {QMessageBox::No, MsgResult::No},
                       {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
    }
    for (const auto& b : buttons)
        box.addButton(b.first);
    const int def = qBound(0, r.defaultButton, static_cast<int>(buttons.size()) - 1);
    box.setDefaultButton(buttons[def].first);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.first == clicked) return b.second;
    // Escape or the close box: the box's cancelling answer.
    if (r.buttons == MsgButtons::OK) return MsgResult::OK;
    if (r.buttons == MsgButtons::YesNo) return MsgResult::No;
    return MsgResult::Cancel;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(const FileDialogRequest& r, QWidget* parent)
{
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(r, parent);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const FileDialogRequest& r, QWidget* parent)
{
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(r, parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    return dialog;
}

std::optional<QString> QtDialogs::OpenFile(const FileDialogRequest& r)
{
    ArrowWhileShown arrow;
    return Chosen(*MakeOpenDialog(r, Parent()));
}

std::optional<QString> QtDialogs::SaveFile(const FileDialogRequest& r)
{
    ArrowWhileShown arrow;
    std::optional<QString> path = Chosen(*MakeSaveDialog(r, Parent()));
    if (path && !r.defaultExt.isEmpty() && QFileInfo(*path).suffix().isEmpty())
        *path += QLatin1Char('.') + r.defaultExt;
    return path;
}

namespace {

// The printer choice's file name box completes from a list of files of its own, and the
// button beside it browses in a file dialog of Qt's making: the list is given the same
// icons as ours, and the button opens our save dialog instead, as Qt's would be: the file
// chosen there becomes the file name, and the destination a file.
void ListFilesAsOurDialogs(QPrintDialog& choice)
{
    for (QFileSystemModel* files : choice.findChildren<QFileSystemModel*>())
        files->setIconProvider(ListingIcons());
    auto* browse = choice.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* fileName = choice.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* destinations = choice.findChild<QComboBox*>(QStringLiteral("printers"));
    if (browse == nullptr || fileName == nullptr) return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &choice, [&choice, fileName, destinations] {
        FileDialogRequest request;
        request.title = QStringLiteral("Print To File ...");
        request.fileName = fileName->text();
        QFileDialog* chooser = MakeSaveDialog(request, &choice).release();
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(chooser, &QFileDialog::fileSelected, &choice, [fileName, destinations](const QString& file) {
            fileName->setText(file);
            if (destinations != nullptr) destinations->setCurrentIndex(destinations->count() - 1);  // to a file
        });
        chooser->open();
    });
}

}  // namespace

std::unique_ptr<QPrintDialog> MakePrinterChoice(QPrinter& printer, const QString& pdfFile, QWidget* parent)
{
    // The dialog shows the printer's output file, and without one a name of its own
    // ("print.pdf" in the home folder).
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        printer.setOutputFileName(pdfFile);
    printer.setDocName(QFileInfo(pdfFile).completeBaseName());  // the name proposed on a switch to a file
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Printer Setup Dialog"));
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    ListFilesAsOurDialogs(*dialog);
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    return dialog;
}

bool QtDialogs::PrinterSetup(const PrinterSetupRequest& request)
{
    ArrowWhileShown arrow;
    const std::unique_ptr<QPrintDialog> dialog =
        MakePrinterChoice(PrinterDevice::Instance().Printer(), request.pdfFile, Parent());
    return dialog->exec() == QDialog::Accepted;
}

}  // namespace strativa
