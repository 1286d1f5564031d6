#include "platform/qtdialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace strativa {
namespace {

// Files whose contents tell another type than their names. A dialog that read them to show
// their types would read any file listed or completed there, and a special file such as
// /proc/kmsg blocks its reader for good: the types must follow the names alone.
class FileListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write("mystery", "%PDF-1.4\n");
        Write("plain", "some text\n");
        Write("notes.pdf", "some text\n");
        Write("report.pdf", "%PDF-1.4\n");
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Every list of files that `dialog` keeps (its view's, its completion's) shows each file
    // with the type its name gives.
    void ExpectTypesByName(const QObject& dialog, const char* name) const
    {
        const QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
        EXPECT_FALSE(models.isEmpty()) << name;
        for (QFileSystemModel* model : models) {
            const auto type = [&](const char* file) {
                return model->type(model->index(dir_.filePath(file))).toStdString();
            };
            EXPECT_EQ(type("mystery"), type("plain")) << name;
            EXPECT_EQ(type("notes.pdf"), type("report.pdf")) << name;
            EXPECT_NE(type("notes.pdf"), type("plain")) << name;
        }
    }

    // The file dialog that the printer setup's button beside its file name leaves open, or
    // null. Should the button open a modal dialog, it is closed rather than waited for.
    static QFileDialog* Browse(QPrintDialog& setup)
    {
        auto* browse = setup.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        if (browse == nullptr) return nullptr;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog.start(2000);
        browse->click();
        watchdog.stop();
        return setup.findChild<QFileDialog*>();
    }

    QTemporaryDir dir_;
};

TEST_F(FileListing, TheFileDialogsJudgeAFileByItsNameNeverByItsContents)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("AutoCad DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*");
    request.fileName = dir_.path();
    ExpectTypesByName(*MakeOpenDialog(request, nullptr), "open");
    ExpectTypesByName(*MakeSaveDialog(request, nullptr), "save");

    QPrinter printer;
    ExpectTypesByName(*MakePrinterChoice(printer, dir_.filePath("report.pdf"), nullptr), "printer setup");
}

// The files of one folder opened while it is watched: a dialog that judged a file by its
// contents would open it, and a special file such as /proc/kmsg blocks its reader for good.
class FilesOpened {
public:
    explicit FilesOpened(const QString& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN))
    {
    }
    ~FilesOpened() { ::close(fd_); }
    bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
    // The names of the files opened since the last call (the folder's own listing aside).
    std::string Take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0) names << QFile::decodeName(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names.join(QStringLiteral(", ")).toStdString();
    }

private:
    int fd_;
    int watch_;
};

// A dialog that proposes a file name shows that file selected without reading it: the
// name is handed over only once the dialog judges files by their names.
TEST_F(FileListing, NoFileDialogReadsTheFileItProposes)
{
    FilesOpened opened(dir_.path());
    ASSERT_TRUE(opened.Watching());
    FileDialogRequest request;
    request.filter = QStringLiteral("Strativa (*.sva)|*.sva|All Files (*.*)|*.*");
    request.fileName = dir_.filePath("mystery");
    const auto proposes = [&](QFileDialog& dialog, const char* name) {
        EXPECT_EQ(dialog.selectedFiles(), QStringList{dir_.filePath("mystery")}) << name;
        EXPECT_EQ(opened.Take(), "") << name;
    };
    proposes(*MakeOpenDialog(request, nullptr), "open");
    proposes(*MakeSaveDialog(request, nullptr), "save");

    // The printer setup proposes its file, and its button proposes it once more.
    QPrinter printer;
    const std::unique_ptr<QPrintDialog> setup = MakePrinterChoice(printer, dir_.filePath("mystery"), nullptr);
    EXPECT_EQ(opened.Take(), "") << "printer setup";
    QFileDialog* chooser = Browse(*setup);
    ASSERT_NE(chooser, nullptr);
    proposes(*chooser, "browse");
}

// The printer setup's button beside the file name opens a file dialog of the same kind, and
// the file chosen there becomes the file name.
TEST_F(FileListing, ThePrinterSetupBrowsesForItsFileInTheSameFileDialog)
{
    QPrinter printer;
    const std::unique_ptr<QPrintDialog> setup = MakePrinterChoice(printer, dir_.filePath("report.pdf"), nullptr);
    auto* fileName = setup->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileName, nullptr);
    QFileDialog* chooser = Browse(*setup);
    ASSERT_NE(chooser, nullptr) << "no file dialog left open by the button";
    ExpectTypesByName(*chooser, "browse");
    chooser->selectFile(dir_.filePath("notes.pdf"));
    static_cast<QDialog*>(chooser)->accept();  // as the dialog's Save button does
    EXPECT_EQ(fileName->text(), dir_.filePath("notes.pdf"));
}

}  // namespace
}  // namespace strativa
