#include "shell/filehandling.h"
#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectwriter.h"
#include "shell/chemtypesrequired.h"
#include "support/guifixture.h"
#include "support/sitefixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

const QString kCaption = QStringLiteral("Varn Strativa V1.20/");

class FileCommandsTest : public ProgramTest {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QByteArray Contents(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The file of the filled site, saved at `name`, with a section damaged by a replacement.
    QString FilledFile(const QString& name, const QByteArray& from = {}, const QByteArray& to = {}) const
    {
        QByteArray bytes = ProjectFile::WriteProject(FilledSite(), PathOf(name));
        if (!from.isEmpty()) {
            EXPECT_TRUE(bytes.contains(from));
            bytes.replace(bytes.indexOf(from), from.size(), to);
        }
        Write(PathOf(name), bytes);
        return PathOf(name);
    }
    void Click(const char* control) { Find(&main(), control)->click(); }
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

    QTemporaryDir dir_;
};

TEST_F(FileCommandsTest, TheFileButtonsAreEnabled)
{
    for (const char* control : {"cmdFileOpen", "cmdSave", "cmdSaveAs"})
        EXPECT_TRUE(Find(&main(), control)->isEnabled()) << control;
}

TEST_F(FileCommandsTest, SaveOfASiteNeverSavedAsksForANameAndCancelWritesNothing)
{
    dialogs_.CancelFile();
    Click("cmdSave");
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    const FileDialogRequest& asked = dialogs_.fileRequests()[0];
    EXPECT_EQ(asked.filter, QStringLiteral("Strativa (*.sva)|*.sva|All Files (*.*)|*.*"));
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.title, QString());
    EXPECT_EQ(asked.fileName, QString());
    EXPECT_EQ(asked.defaultExt, QString());
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_FALSE(asked.fileMustExist);
    EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());
    EXPECT_EQ(main().windowTitle(), kCaption);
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
    EXPECT_EQ(Contents(path), ProjectFile::WriteProject(site(), path));
    EXPECT_TRUE(Contents(path).contains("\r\n\"SVAUSERBEDROCKCATEGORY\",1\r\n"));

    site().SiteInfo.SiteName = QStringLiteral("Second save");
    Click("cmdSave");
    EXPECT_EQ(dialogs_.fileRequests().size(), 1u);
    EXPECT_EQ(Contents(path), ProjectFile::WriteProject(site(), path));
}

TEST_F(FileCommandsTest, ASaveThatFailsShowsTheErrorAndKeepsTheSite)
{
    const QString path = PathOf("missing/site.sva");
    site().SiteInfo.SiteName = QStringLiteral("Kept");
    dialogs_.AnswerFile(path);
    Click("cmdSaveAs");
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("76, Path not found\n\n\"site.sva\" could not be saved in "
                                                  "the folder \"%1\": the folder does not exist; choose "
                                                  "another with Save As. No file was written.")
                                       .arg(QDir::toNativeSeparators(PathOf("missing")))});
    EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Kept"));
    EXPECT_EQ(main().windowTitle(), kCaption + path);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(FileCommandsTest, OpenLoadsTheFileAndShowsItsAnswers)
{
    const QString path = FilledFile(QStringLiteral("filled.sva"));
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    const FileDialogRequest& asked = dialogs_.fileRequests()[0];
    EXPECT_EQ(asked.filter, QStringLiteral("Strativa (*.sva)|*.sva|All Files (*.*)|*.*"));
    EXPECT_TRUE(asked.fileMustExist);
    EXPECT_TRUE(asked.pathMustExist);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_FALSE(asked.overwritePrompt);

    EXPECT_EQ(main().windowTitle(), kCaption + path);
    EXPECT_EQ(site().NumSoilSamples, FilledSite().NumSoilSamples);
    EXPECT_EQ(site().SiteInfo, FilledSite().SiteInfo);
    auto* general = SingleInstance<ChemTypesRequired>::Loaded();
    EXPECT_TRUE(Find(general, "OptBedrockCategory_1")->isChecked());
    EXPECT_TRUE(Find(general, "OptSoilSourceWell_0")->isChecked());
}

TEST_F(FileCommandsTest, OpenRefusesAFileThatIsNoProjectFileAndAsksAgain)
{
    const QString other = PathOf("notes.sva");
    Write(other, "FILEHEADER,SOMETHING ELSE\r\nVARN-STRATIVA-VERSION 1.20\r\n");
    site().SiteInfo.SiteName = QStringLiteral("Untouched");
    dialogs_.AnswerFile(other);
    dialogs_.CancelFile();
    Click("cmdFileOpen");
    EXPECT_EQ(dialogs_.fileRequests().size(), 2u);
    EXPECT_EQ(Messages(),
              std::vector<QString>{QStringLiteral("The file selected does not appear to be a Strativa data file.")});
    EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Untouched"));
    EXPECT_EQ(main().windowTitle(), kCaption);
}

TEST_F(FileCommandsTest, OpenOfAnEmptyOrMissingFileShowsTheErrorAndLeavesTheSite)
{
    Write(PathOf("empty.sva"), {});
    const std::pair<QString, QString> cases[] = {
        {PathOf("empty.sva"), QStringLiteral("62, Input past end of file")},
        {PathOf("gone.sva"), QStringLiteral("53, File not found")},
    };
    for (const auto& [path, message] : cases) {
        site().SiteInfo.SiteName = QStringLiteral("Untouched");
        dialogs_.AnswerFile(path);
        Click("cmdFileOpen");
        EXPECT_EQ(Messages(), std::vector<QString>{message});
        EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Untouched"));
        EXPECT_EQ(main().windowTitle(), kCaption);
    }
}

TEST_F(FileCommandsTest, ALoadThatAnErrorEndsKeepsWhatWasReadButNotTheFileName)
{
    const QString path = FilledFile(QStringLiteral("damaged.sva"), ",9.84,", ",deep,");
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("13, Type mismatch")});
    EXPECT_EQ(site().SiteInfo, FilledSite().SiteInfo);  // read before the vapour receptors
    EXPECT_EQ(site().NumSWBDUBCWReceptors, 0);          // after them
    EXPECT_EQ(main().windowTitle(), kCaption);
    EXPECT_TRUE(CurrentProject().ProjectFileName.isEmpty());

    // Save now asks for a name rather than writing the partial site over the file.
    const QByteArray damaged = Contents(path);
    dialogs_.CancelFile();
    Click("cmdSave");
    EXPECT_EQ(dialogs_.fileRequests().size(), 2u);
    EXPECT_EQ(Contents(path), damaged);
}

TEST_F(FileCommandsTest, ADroppedSampleIsReportedAndTheLoadGoesOn)
{
    const QString path = FilledFile(QStringLiteral("sample.sva"), "\r\n1,\"990\",990", "\r\n1,\"990\",abc");
    dialogs_.AnswerFile(path);
    Click("cmdFileOpen");
    EXPECT_EQ(Messages(), std::vector<QString>{QStringLiteral("13 Type mismatch")});
    EXPECT_EQ(site().NumGWSamples, FilledSite().NumGWSamples - 1);
    EXPECT_EQ(site().SGRIDReceptorPrintMask, FilledSite().SGRIDReceptorPrintMask);
    EXPECT_EQ(main().windowTitle(), kCaption + path);
}

}  // namespace
}  // namespace strativa::test
