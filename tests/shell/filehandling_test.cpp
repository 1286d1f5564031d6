/*
 * Tests the main window's Open, Save and Save As buttons through the ProgramTest fixture. dialogs_
 * answers each file dialog from a queue and records each message, and a temporary folder holds the
 * files. Project files come from ProjectFile::WriteProject over FilledSite, some damaged by one
 * byte replacement. Faults are added through FailingCalls, a ByteSourceForTests, special files and
 * progress_. The tests check the caption (kCaption followed by the open file's path),
 * CurrentProject().ProjectFileName, the site and the message texts in order. Throughout, a load
 * that an error ends or that drops data leaves no file name, so a later Save asks where to save
 * instead of writing over the file.
 */
#include "shell/filehandling.h"
#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectwriter.h"
#include "shell/chemtypesrequired.h"
#include "shell/projectload.h"
#include "support/failingcalls.h"
#include "support/guifixture.h"
#include "support/latewriter.h"
#include "support/sitefixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <new>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace strativa::test {
namespace {

// This is the caption with no file open; the path of an open file is appended straight after the
// slash.
const QString kCaption = QStringLiteral("Varn Strativa V1.20/");

class FileCommandsTest : public ProgramTest {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QByteArray Contents(const QString& path) const
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        // A failing ASSERT here leaves only this helper; the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The file of the filled site, saved at `name`, with a section damaged by a replacement.
    QString FilledFile(const QString& name, const QByteArray& from = {}, const QByteArray& to = {}) const
    {
        // The bytes are built for the path they are written to, because the tests later compare
        // Contents with WriteProject for that same path.
        QByteArray bytes = ProjectFile::WriteProject(FilledSite(), PathOf(name));
        if (!from.isEmpty()) {
            EXPECT_TRUE(bytes.contains(from));
            // Only the first occurrence of from is replaced.
            bytes.replace(bytes.indexOf(from), from.size(), to);
        }
        Write(PathOf(name), bytes);
        return PathOf(name);
    }
    void Click(const char* control) { Find(&main(), control)->click(); }
    // Takes every recorded message off dialogs_, checks that each is a plain OK box with the
    // default title, and returns the texts in the order they were shown.
    std::vector<QString> Messages()
    {
        std::vector<QString> texts;
        for (const MessageRequest& m : dialogs_.TakeMessages()) {
            EXPECT_EQ(m.buttons, MsgButtons::OK);
            EXPECT_EQ(m.title, QString::fromLatin1(kDefaultTitle));
            texts.push_back(m.text);
        }
        return texts;
    }

    // QTemporaryDir removes the folder and its files when the fixture ends.
    QTemporaryDir dir_;
};

TEST_F(FileCommandsTest, TheFileButtonsAreEnabled)
{
    for (const char* control : {"cmdFileOpen", "cmdSave", "cmdSaveAs"})
        EXPECT_TRUE(Find(&main(), control)->isEnabled()) << control;
}

TEST_F(FileCommandsTest, SaveOfASiteNeverSavedAsksForANameAndCancelWritesNothing)
{
    // The queued answer cancels the next file dialog.
    dialogs_.CancelFile();
    Click("cmdSave");
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    const FileDialogRequest& asked = dialogs_.fileRequests()[0];
    EXPECT_EQ(asked.filter, QStringLiteral("Strativa (*.sva)|*.sva|All Files (*.*)|*.*"));
    // The filter lists text and pattern pairs separated by |; index 1 picks the first pair, the
    // Strativa files.
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.title, QString());
    EXPECT_EQ(asked.fileName, QString());
    EXPECT_EQ(asked.defaultExt, QString());
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_FALSE(asked.fileMustExist);
    EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());
    EXPECT_EQ(main().windowTitle(), kCaption);
    // A cancelled Save leaves the project without a name and the folder empty.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(FileCommandsTest, SaveAsNamesTheFileThenSaveWritesToItWithoutAsking)
{
    const QString path = PathOf("site.sva");
    Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
    dialogs_.AnswerFile(path);
    Click("cmdSaveAs");
    EXPECT_EQ(main().windowTitle(), kCaption + path);
    EXPECT_EQ(CurrentProject().ProjectFileName, path);
    EXPECT_EQ(site().BedrockGranular, 1);  // the option selected when the save began
    // The file must match, byte for byte, what WriteProject gives for the site at that path.
    EXPECT_EQ(Contents(path), ProjectFile::WriteProject(site(), path));
    EXPECT_TRUE(Contents(path).contains("\r\n\"SVAUSERBEDROCKCATEGORY\",1\r\n"));

    site().SiteInfo.SiteName = QStringLiteral("Second save");
    Click("cmdSave");
    // There is still only one request: Save reuses the name that Save As set, without a dialog.
    EXPECT_EQ(dialogs_.fileRequests().size(), 1u);
    EXPECT_EQ(Contents(path), ProjectFile::WriteProject(site(), path));
}

// A Save As that fails keeps the site and the file that was open: the caption still names
// it and Save writes there. A site never saved keeps no name.
TEST_F(FileCommandsTest, ASaveThatFailsShowsTheErrorAndKeepsTheSiteAndItsFile)
{
    // The folder "missing" does not exist, so this Save As fails with error 76.
    const QString path = PathOf("missing/site.sva");
    // The first pass runs with no file open, the second after a successful Save As to open.sva, so
    // both the empty name and a real one are shown to be kept.
    for (const QString& open : {QString(), PathOf("open.sva")}) {
        SCOPED_TRACE(open.toStdString());
        if (!open.isEmpty()) {
            dialogs_.AnswerFile(open);
            Click("cmdSaveAs");
            ASSERT_EQ(Messages(), std::vector<QString>{});
        }
        site().SiteInfo.SiteName = QStringLiteral("Kept");
        dialogs_.AnswerFile(path);
        Click("cmdSaveAs");
        EXPECT_EQ(Messages(),
                  std::vector<QString>{QStringLiteral("76, Path not found\n\n\"site.sva\" could not be saved in "
                                                      "the folder \"%1\": the folder does not exist; choose "
                                                      "another with Save As. No file was written.")
                                           .arg(QDir::toNativeSeparators(PathOf("missing")))});
        EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Kept"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(CurrentProject().ProjectFileName, open);
        EXPECT_EQ(main().windowTitle(), kCaption + open);
    }

    // Save goes on to the file that was open, without asking.
    const std::size_t asked = dialogs_.fileRequests().size();
    Click("cmdSave");
    EXPECT_EQ(Messages(), std::vector<QString>{});
    EXPECT_EQ(dialogs_.fileRequests().size(), asked);
    EXPECT_EQ(Contents(PathOf("open.sva")), ProjectFile::WriteProject(site(), PathOf("open.sva")));

    // A file that has its name, but that the disk did not confirm, holds the site: the
    // project takes its name, and Save writes there again, as its message says.
    const QString unconfirmed = PathOf("unconfirmed.sva");
    {
        // The folder sync step fails with EIO only while this scope lasts, so the file is written
        // but not confirmed, and the later Save runs without the fault.
        FailingCalls calls(Step::FolderSync, EIO);
        const ProjectFile::SystemCallsForTests failing(calls);
        dialogs_.AnswerFile(unconfirmed);
        Click("cmdSaveAs");
    }
    const std::vector<QString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("was written in the folder"))) << messages[0].toStdString();
    // Unlike the failed Save As above, this one gives the project its name.
    EXPECT_EQ(CurrentProject().ProjectFileName, unconfirmed);
    EXPECT_EQ(main().windowTitle(), kCaption + unconfirmed);
    site().SiteInfo.SiteName = QStringLiteral("Saved again");
    Click("cmdSave");
    EXPECT_EQ(Messages(), std::vector<QString>{});
    EXPECT_EQ(Contents(unconfirmed), ProjectFile::WriteProject(site(), unconfirmed));
}

TEST_F(FileCommandsTest, OpenLoadsTheFileAndShowsItsAnswers)
{
    const QString path = FilledFile(QStringLiteral("filled.sva"));
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    const FileDialogRequest& asked = dialogs_.fileRequests()[0];
    EXPECT_EQ(asked.filter, QStringLiteral("Strativa (*.sva)|*.sva|All Files (*.*)|*.*"));
    // Open's dialog requires that the file and its path exist and does not prompt about
    // overwriting, the opposite of Save's dialog.
    EXPECT_TRUE(asked.fileMustExist);
    EXPECT_TRUE(asked.pathMustExist);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_FALSE(asked.overwritePrompt);

    EXPECT_EQ(main().windowTitle(), kCaption + path);
    EXPECT_EQ(site().NumSoilSamples, FilledSite().NumSoilSamples);
    EXPECT_EQ(site().SiteInfo, FilledSite().SiteInfo);
    auto* general = SingleInstance<ChemTypesRequired>::Loaded();
    // The loaded answers show at once on the general-questions window.
    EXPECT_TRUE(Find(general, "OptBedrockCategory_1")->isChecked());
    EXPECT_TRUE(Find(general, "OptSoilSourceWell_0")->isChecked());
}

TEST_F(FileCommandsTest, OpenRefusesAFileThatIsNoProjectFileAndAsksAgain)
{
    const QString other = PathOf("notes.sva");
    // This header is not a project header. The second queued answer cancels the dialog that Open
    // shows again after its message.
    Write(other, "FILEHEADER,SOMETHING ELSE\r\nVARN-STRATIVA-VERSION 1.20\r\n");
    site().SiteInfo.SiteName = QStringLiteral("Untouched");
    dialogs_.AnswerFile(other);
    dialogs_.CancelFile();
    Click("cmdFileOpen");
    // One request is for the refused file and one more is the request that was cancelled.
    EXPECT_EQ(dialogs_.fileRequests().size(), 2u);
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("The file selected does not appear to be a Strativa data file.")});
    EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Untouched"));
    EXPECT_EQ(main().windowTitle(), kCaption);
}

TEST_F(FileCommandsTest, OpenOfAnEmptyOrMissingFileShowsTheErrorAndLeavesTheSite)
{
    Write(PathOf("empty.sva"), {});
    // An empty file and a missing one each give a numbered error, followed by a line with the
    // path.
    const std::pair<QString, QString> cases[] = {
        {PathOf("empty.sva"), QStringLiteral("62, Input past end of file")},
        {PathOf("gone.sva"), QStringLiteral("53, File not found")},
    };
    for (const auto& [path, message] : cases) {
        site().SiteInfo.SiteName = QStringLiteral("Untouched");
        dialogs_.AnswerFile(path);
        Click("cmdFileOpen");
        EXPECT_EQ(Messages(), std::vector<QString>{message + QLatin1Char('\n') + path});
        // The site stays as it was: nothing that was read replaces it.
        EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Untouched"));
        EXPECT_EQ(main().windowTitle(), kCaption);
    }
}

// A name that is no file on a disk (a named pipe, a device, a socket) is refused before
// anything is read from it: a pipe without a writer would keep its reader waiting for good.
// The message names the file; the open project stays as it was and the dialog asks again.
TEST_F(FileCommandsTest, OpenRefusesWhatIsNoFileWithoutReadingIt)
{
    const QString open = FilledFile(QStringLiteral("open.sva"));
    dialogs_.AnswerFile(open);
    Click("cmdFileOpen");
    ASSERT_EQ(Messages(), std::vector<QString>{});

    const QString pipe = PathOf("pipe.sva"), socketPath = PathOf("socket.sva");
    // The pipe is made with mkfifo, and the socket file by binding a Unix socket to its path;
    // /dev/null serves as the device.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // The name plus its terminating zero must fit in sun_path; the zero-initialised address
    // supplies that zero after the copy.
    ASSERT_LT(socketName.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::pair<QString, QString> cases[] = {
        {pipe, QStringLiteral("a named pipe")},
        {QStringLiteral("/dev/null"), QStringLiteral("a device")},
        {socketPath, QStringLiteral("a socket")},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path.toStdString());
        site().SiteInfo.SiteName = QStringLiteral("Untouched");
        const std::size_t asked = dialogs_.fileRequests().size();
        dialogs_.AnswerFile(path);
        dialogs_.CancelFile();
        {
            const LateWriter writer(pipe);
            Click("cmdFileOpen");
        }
        // Each case makes two requests: the refused name, then the cancel queued after it.
        EXPECT_EQ(dialogs_.fileRequests().size(), asked + 2) << "the dialog is shown again";
        const std::vector<QString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        // The message has kNotAProjectFile on its first line, then the path and the kind of thing
        // it names.
        EXPECT_EQ(messages[0].toStdString(), QStringLiteral("%1\n%2 is %3, not a file on a disk: it is not a Strativa "
                                                            "data file and nothing was read from it.")
                                                 .arg(QString::fromLatin1(FileHandling::kNotAProjectFile), path, kind)
                                                 .toStdString());
        EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Untouched"));
        // The file opened first stays the project's file and stays in the caption.
        EXPECT_EQ(CurrentProject().ProjectFileName, open);
        EXPECT_EQ(main().windowTitle(), kCaption + open);
    }
    ::close(listener);
}

TEST_F(FileCommandsTest, ALoadThatAnErrorEndsKeepsWhatWasReadButNotTheFileName)
{
    // Replacing the number 9.84 with text makes the vapour receptor V1 record fail with a type
    // mismatch, which ends the load.
    const QString path = FilledFile(QStringLiteral("damaged.sva"), ",9.84,", ",deep,");
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    const std::vector<QString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(", vapour receptor V1: 13, Type mismatch\n")))
        << messages[0].toStdString();
    EXPECT_EQ(site().SiteInfo, FilledSite().SiteInfo);  // read before the vapour receptors
    EXPECT_EQ(site().NumSWBDUBCWReceptors, 0);          // after them
    EXPECT_EQ(main().windowTitle(), kCaption);
    EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());

    // Save now asks for a name rather than writing the partial site over the file.
    const QByteArray damaged = Contents(path);
    dialogs_.CancelFile();
    Click("cmdSave");
    // A second file request shows that Save asked rather than writing, and the cancel leaves the
    // damaged bytes as they were.
    EXPECT_EQ(dialogs_.fileRequests().size(), 2u);
    EXPECT_EQ(Contents(path), damaged);
}

TEST_F(FileCommandsTest, ADroppedSampleIsReportedAndTheLoadGoesOn)
{
    // The sample's value becomes text, so that one groundwater sample is dropped. The load goes
    // on, as the print mask read after it shows.
    const QString path = FilledFile(QStringLiteral("sample.sva"), "\r\n1,\"990\",990", "\r\n1,\"990\",abc");
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    const std::vector<QString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(", groundwater sample MW-1 02/03/2002: 13 Type mismatch\n")))
        << messages[0].toStdString();
    // There is one sample fewer than in the filled site: only the damaged sample is gone.
    EXPECT_EQ(site().NumGWSamples, FilledSite().NumGWSamples - 1);
    EXPECT_EQ(site().SGRIDReceptorPrintMask, FilledSite().SGRIDReceptorPrintMask);
    // What was dropped is not saved over the file without a word: the project keeps no name.
    EXPECT_EQ(main().windowTitle(), kCaption);
    EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());
}

// One damaged file per case: one message that names the file, the site as the file left
// it, no file name in the caption, and Save asks where to save.
TEST_F(FileCommandsTest, ADamagedFileIsNeverSavedOverWithoutAsking)
{
    const QByteArray good = ProjectFile::WriteProject(FilledSite(), PathOf("x.sva"));
    // The first line of a good file, with its line end, for the cases that need a valid start.
    const QByteArray firstLine = good.left(good.indexOf('\n') + 1);
    struct Case {
        const char* name;
        QByteArray bytes;                            // the file, when it is written as it is
        qint64 sparseSize = 0;                       // or the size of a file of zeros
        std::function<QByteArray(qint64)> source{};  // or what reading it gives
        QString expected;                            // a line of the one message
        std::function<void(const SiteData&)> check{};
    };
    // Each case builds its file one way: bytes written as they are, a file of zeros of sparseSize
    // bytes after a good first line, or a source that replaces reading. The cut cases either keep
    // the opening quote and two characters of MW-1, or drop the final CR LF. In the second case
    // the message names the last line, whose number is the count of line ends in the good file.
    const Case cases[] = {
        {"bad number",
         QByteArray(good).replace("\r\n1,\"10\",10\r\n", "\r\n1,\"10\",1x\r\n"),
         0,
         {},
         QStringLiteral("groundwater sample MW-1 02/03/2002: 13 Type mismatch"),
         [](const SiteData& s) { EXPECT_EQ(s.NumGWSamples, FilledSite().NumGWSamples - 1); }},
        {"junk after a good first line",
         firstLine + QByteArray("\x01\x02,\xff\xfe junk\r\n\x03\r\n"),
         0,
         {},
         QStringLiteral("2 fields (12 bytes) skipped."),
         [](const SiteData& s) { EXPECT_EQ(s.NumGWSamples, 0); }},
        {"cut inside a text",
         good.left(good.indexOf("\"MW-1\"") + 3),
         0,
         {},
         QStringLiteral("the file ends cut short")},
        {"cut before its last line end",
         good.chopped(2),
         0,
         {},
         QStringLiteral("the file ends cut short in line %1.").arg(good.count("\r\n"))},
        {"huge", {}, qint64{1150} * 1000 * 1000, {}, QStringLiteral("holds 1,150,000,000 bytes")},
        {"memory runs out while reading", good, 0, [](qint64) -> QByteArray { throw std::bad_alloc(); },
         QStringLiteral("7, Out of memory")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QString::fromLatin1(c.name) + QStringLiteral(".sva"));
        if (c.sparseSize > 0) {
            Write(path, firstLine);
            ASSERT_TRUE(QFile::resize(path, c.sparseSize));  // no block is written
        } else {
            Write(path, c.bytes);
        }
        std::optional<ProjectFile::ByteSourceForTests> source;
        // The optional source is emplaced only for cases that give one. It lasts until the end of
        // the iteration, so it covers the Open click.
        if (c.source) source.emplace([&c](const QString&, qint64 max) { return c.source(max); });
        dialogs_.AnswerFile(path);
        Click("cmdFileOpen");
        const std::vector<QString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        // Every message must name the file as well as carry its case's line.
        EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.expected)) << messages[0].toStdString();
        EXPECT_EQ(main().windowTitle(), kCaption);
        EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());
        if (c.check) c.check(site());

        const std::size_t asked = dialogs_.fileRequests().size();
        dialogs_.CancelFile();
        Click("cmdSave");
        EXPECT_EQ(dialogs_.fileRequests().size(), asked + 1);
        // The damaged file keeps its size: the cancelled Save wrote nothing over it.
        EXPECT_EQ(QFileInfo(path).size(), c.sparseSize > 0 ? c.sparseSize : c.bytes.size());
    }
}

TEST_F(FileCommandsTest, ALongLoadShowsItsStepsThenTheMessagesInTheirOrder)
{
    const QString path = FilledFile(QStringLiteral("sample.sva"), "\r\n1,\"990\",990", "\r\n1,\"990\",abc");
    // With tick 0 the log holds only the message. With 1000 it also holds every recompute step,
    // each with its repaint, and a hide before the message.
    for (const qint64 tick : {0, 1000}) {
        progress_.SetTick(tick);
        dialogs_.AnswerFile(path);
        Click("cmdFileOpen");
        const std::vector<QString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << "the load's one message";
        EXPECT_TRUE(messages[0].contains(QStringLiteral("13 Type mismatch"))) << messages[0].toStdString();
        std::vector<QString> log = progress_.TakeLog();
        ASSERT_FALSE(log.empty());
        // The message is logged last, after the progress box is hidden.
        EXPECT_EQ(log.back(), QStringLiteral("message: ") + messages[0]);
        log.pop_back();
        if (tick == 0) {
            EXPECT_TRUE(log.empty()) << log[0].toStdString();  // a quick load shows nothing
            continue;
        }
        // Every step of the recompute from the first on, each with the windows repainted,
        // and the box gone before the message.
        ASSERT_EQ(log.size(), 2 * 15 + 1u);
        EXPECT_EQ(log[0], QStringLiteral("show: Groundwater sum of BTEX"));
        EXPECT_EQ(log[28], QStringLiteral("show: Water supply well series"));
        for (std::size_t i = 0; i + 1 < log.size(); i += 2) {
            EXPECT_TRUE(log[i].startsWith(QStringLiteral("show: "))) << i;
            EXPECT_EQ(log[i + 1], QStringLiteral("paint")) << i;
        }
        EXPECT_EQ(log.back(), QStringLiteral("hide"));
        EXPECT_EQ(site().NumGWSamples, FilledSite().NumGWSamples - 1);
    }
}

}  // namespace
}  // namespace strativa::test
