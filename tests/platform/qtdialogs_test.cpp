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

// The printer setup's button beside the file name opens a file dialog of the same kind, and
// the file chosen there becomes the file name.
TEST_F(FileListing, ThePrinterSetupBrowsesForItsFileInTheSameFileDialog)
{
    QPrinter printer;
    const std::unique_ptr<QPrintDialog> setup = MakePrinterChoice(printer, dir_.filePath("report.pdf"), nullptr);
    auto* browse = setup->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* fileName = setup->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(browse, nullptr);
    ASSERT_NE(fileName, nullptr);

    // Should the button open a modal dialog, it is closed rather than waited for.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    watchdog.start(2000);
    browse->click();
    watchdog.stop();

    auto* chooser = setup->findChild<QFileDialog*>();
    ASSERT_NE(chooser, nullptr) << "no file dialog left open by the button";
    ExpectTypesByName(*chooser, "browse");
    chooser->selectFile(dir_.filePath("notes.pdf"));
    static_cast<QDialog*>(chooser)->accept();  // as the dialog's Save button does
    EXPECT_EQ(fileName->text(), dir_.filePath("notes.pdf"));
}

}  // namespace
}  // namespace strativa
