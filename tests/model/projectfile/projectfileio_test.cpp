/*
 * Tests saving and loading project files on a real disk. ReplaceFile writes new contents to a
 * temporary file beside the target and renames it over the target. FailingCalls and
 * InterleavedCalls replace the system calls, either to make one step fail or to run another save
 * in the middle of a save. The tests check the error number, the wording of the message, that the
 * previous file survives, and which temporary leftovers remain. Later tests cover the list bound
 * of SaveProject, the round trip of a whole site, the reading helpers' error numbers, header
 * recognition, refusal of oversized and non-regular files, and loads that run out of memory.
 */
#include "model/projectfile/projectfileio.h"
#include "model/listbound.h"
#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectwriter.h"
#include "projectfiletest.h"
#include "support/failingalloc.h"
#include "support/failingcalls.h"
#include "support/filesizelimit.h"
#include "support/latewriter.h"
#include "support/raised.h"
#include "support/sitefixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <new>
#include <utility>

namespace strativa::test {
namespace {

using namespace ProjectFile;

// Each test gets its own temporary folder. The helpers below read and write files in it by name.
class ProjectFileOnDisk : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        // An ASSERT inside this void helper ends only the helper, not the test that called it.
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Contents(const QString& name) const
    {
        QFile f(PathOf(name));
        // A missing file reads as "(missing)", so a comparison with expected contents fails and
        // shows why, instead of matching an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList Entries() const
    {
        // Hidden files are listed because leftovers begin with a dot. The names are sorted so that
        // a list compares with a sorted expectation.
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The description of the error that `f` raises ("" when none).
    static QString Raised(const std::function<void()>& f, int& number)
    {
        // The number is reset first, so a call that raises nothing reports 0 and an empty
        // description. Only RuntimeError is caught; any other exception leaves the test.
        number = 0;
        try {
            f();
        } catch (const RuntimeError& e) {
            number = e.number();
            return e.description();
        }
        return {};
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ProjectFileOnDisk, AFailureBeforeTheRenameKeepsThePreviousFileAndSaysWhereAndWhy)
{
    struct Case {
        const char* name;
        Step step;
        int error;
        int number;
        const char* reason;
    };
    // Each case names the step that fails, the errno injected there, the runtime number expected,
    // and a fragment of the reason. The access cases and the rename case share a number but give
    // different reasons.
    const Case cases[] = {
        {"a file that may not be written", Step::Access, EACCES, 70, "the file is read-only; save under another name"},
        {"a file on a disk mounted read-only", Step::Access, EROFS, 70, "the disk is read-only; save on another disk"},
        {"write on a full disk", Step::Write, ENOSPC, 61, "the disk is full"},
        {"sync with an I/O error", Step::Sync, EIO, 57, "the disk reported a write error"},
        {"sync on a full disk", Step::Sync, ENOSPC, 61, "the disk is full"},
        {"close with an I/O error", Step::Close, EIO, 57, "the disk reported a write error"},
        {"rename refused", Step::Rename, EACCES, 70, "you have no permission to write there"},
    };
    for (const Case& c : cases) {
        // Every case starts from the same previous file. FailingCalls makes only the named step
        // fail.
        Write("site.sva", "previous");
        FailingCalls calls(c.step, c.error);
        int number = 0;
        const QString description = Raised([&] { ReplaceFile(PathOf("site.sva"), "new contents", calls); }, number);
        EXPECT_EQ(number, c.number) << c.name;
        // The description starts with the general text for its number and a blank line. The
        // details after it name the file and its folder in native separators.
        EXPECT_TRUE(description.startsWith(ErrorDescription(c.number) + "\n\n")) << c.name;
        EXPECT_TRUE(description.contains("\"site.sva\"")) << c.name;
        EXPECT_TRUE(description.contains(QDir::toNativeSeparators(dir_.path()))) << c.name;
        EXPECT_TRUE(description.contains(QLatin1String(c.reason))) << c.name << ": " << description.toStdString();
        EXPECT_TRUE(description.contains("The previous file is unchanged.")) << c.name;
        EXPECT_EQ(Contents("site.sva"), "previous") << c.name;
        // No temporary file is left beside the target after a failure before the rename.
        EXPECT_EQ(Entries(), QStringList{"site.sva"}) << c.name;
    }
}

// Each dialog that chooses a name passes how another one is chosen there: the message ends
// with it, and blames the folder, not the file, when no other name there would do either.
TEST_F(ProjectFileOnDisk, AFailureNamesItsRealCauseAndWhatToDoInTheDialogThatChoseTheName)
{
    struct Case {
        const char* name;
        std::initializer_list<Step> steps;
        int error;
        int number;
        const char* reason;
    };
    // When both the file and its folder refuse access, the reason blames the folder. A failed
    // create, whether EACCES or ENOENT as in /proc, blames the folder too, since no other name
    // there would work either.
    const Case cases[] = {
        {"a read-only file",
         {Step::Access},
         EACCES,
         70,
         "the file is read-only; save under another name in the dialog"},
        {"a read-only file in a folder that cannot be written",
         {Step::Access, Step::FolderAccess},
         EACCES,
         70,
         "the folder cannot be written; save in another folder in the dialog"},
        {"a folder that refuses a new file",
         {Step::Open},
         EACCES,
         70,
         "the folder cannot be written; save in another folder in the dialog"},
        {"a folder that holds no new file (as /proc)",
         {Step::Open},
         ENOENT,
         70,
         "the folder cannot be written; save in another folder in the dialog"},
        {"a disk mounted read-only",
         {Step::Access},
         EROFS,
         70,
         "the disk is read-only; save on another disk in the dialog"},
        {"a full disk",
         {Step::Write},
         ENOSPC,
         61,
         "the disk is full; free some space or save on another disk in the dialog"},
        {"a file larger than the disk allows",
         {Step::Write},
         EFBIG,
         57,
         "the file is larger than the disk allows; save on another disk in the dialog"},
        {"a write error", {Step::Sync}, EIO, 57, "the disk reported a write error; save on another disk in the dialog"},
        {"a rename refused",
         {Step::Rename},
         EACCES,
         70,
         "you have no permission to write there; save in another folder in the dialog"},
    };
    for (const Case& c : cases) {
        Write("site.sva", "previous");
        FailingCalls calls(c.steps, c.error);
        int number = 0;
        const QString description =
            Raised([&] { ReplaceFile(PathOf("site.sva"), "new contents", calls, "in the dialog"); }, number);
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_TRUE(description.contains(QLatin1String(c.reason) + ". The previous file is unchanged."))
            << c.name << ": " << description.toStdString();
        EXPECT_EQ(Contents("site.sva"), "previous") << c.name;
        EXPECT_EQ(Entries(), QStringList{"site.sva"}) << c.name;
    }

    // The system's own folder of process files exists, but holds no file of ours.
    int number = 0;
    // The real system calls run against /proc, where no file can be created. No file existed
    // there, so the message says no file was written instead of saying the previous file is
    // unchanged.
    const QString description =
        Raised([&] { ReplaceFile("/proc/r.pdf", "new contents", SystemCalls(), "in the dialog"); }, number);
    EXPECT_EQ(number, 70);
    EXPECT_TRUE(
        description.contains("\"r.pdf\" could not be saved in the folder \"/proc\": the folder cannot be "
                             "written; save in another folder in the dialog. No file was written."))
        << description.toStdString();
}

TEST_F(ProjectFileOnDisk, AFolderThatCannotBeSyncedIsReportedThoughTheFileIsInPlace)
{
    Write("site.sva", "previous");
    // The folder sync comes after the rename, so the new contents are already in place when the
    // error is raised.
    FailingCalls calls(Step::FolderSync, EIO);
    int number = 0;
    const QString description = Raised([&] { ReplaceFile(PathOf("site.sva"), "new contents", calls); }, number);
    // The same failure run again shows that the raised type is UnconfirmedReplacement.
    FailingCalls again(Step::FolderSync, EIO);
    EXPECT_THROW(ReplaceFile(PathOf("site.sva"), "new contents", again), UnconfirmedReplacement);
    EXPECT_EQ(number, 57);
    EXPECT_TRUE(description.contains("was written in the folder")) << description.toStdString();
    EXPECT_EQ(Contents("site.sva"), "new contents");
    EXPECT_EQ(Entries(), QStringList{"site.sva"});
}

TEST_F(ProjectFileOnDisk, ASaveRemovesTheLeftoversOfInterruptedSavesOfThatFileOnly)
{
    Write("site.sva", "previous");
    // Each interrupted save leaves its own temporary file behind, so 20 runs leave 20 leftovers
    // with distinct names, 21 entries in all.
    for (int i = 0; i < 20; ++i) {
        FailingCalls interrupted(Step::Rename, EIO, true);
        int number = 0;
        Raised([&] { ReplaceFile(PathOf("site.sva"), "partial", interrupted); }, number);
        ASSERT_EQ(number, 57);
    }
    const QStringList left = Entries();
    ASSERT_EQ(left.size(), 21);
    for (const QString& entry : left)
        EXPECT_TRUE(entry == "site.sva" || IsSaveLeftover(entry, "site.sva")) << entry.toStdString();

    // Files that look like leftovers but are not the program's, or not of this file.
    const QStringList others = {
        ".site.sva.strativa-save-AbC12",
        ".site.sva.strativa-save-AbC1234",
        ".site.sva.strativa-save-AbC-23",
        ".other.sva.strativa-save-AbC123",
        "site.sva.strativa-save-AbC123",
        "site.sva.AbC123",
        ".site.sva.AbC123",
        ".site.sva.strativa-save-AbC123.bak",
    };
    for (const QString& other : others)
        Write(other, "not ours");
    // A folder whose name has the leftover shape must be kept as well.
    QDir(dir_.path()).mkdir(".site.sva.strativa-save-Folder");

    // A plain save with the real calls removes the 20 leftovers and nothing else.
    ReplaceFile(PathOf("site.sva"), "new contents");
    EXPECT_EQ(Contents("site.sva"), "new contents");
    QStringList expected = others;
    expected << "site.sva";
    expected.sort();
    EXPECT_EQ(Entries(), expected);
    for (const QString& other : others)
        EXPECT_EQ(Contents(other), "not ours") << other.toStdString();
    EXPECT_TRUE(QDir(dir_.filePath(".site.sva.strativa-save-Folder")).exists());
}

// A name that the disk takes (at most 255 bytes) can be saved under itself, though the
// temporary name beside it would be longer: a shorter one stands in where the usual one
// does not fit, and is known as a leftover of that file.
TEST_F(ProjectFileOnDisk, ANameOfUpTo255BytesIsSavedAndItsLeftoversAreRemoved)
{
    struct Case {
        const char* name;
        QString fileName;
        bool usualTemporary;
    };
    // The usual temporary name adds a leading dot, ".strativa-save-" and six characters, which is
    // 1 + 15 + 6 = 22 bytes. So 233 + 22 = 255 just fits, and 234 does not. In the last case each
    // é takes two bytes in UTF-8, giving 250 + 4 = 254 bytes in 129 characters.
    const Case cases[] = {
        {"233 bytes: the usual temporary name just fits", QString(229, 'a') + ".sva", true},
        {"234 bytes", QString(230, 'b') + ".sva", false},
        {"255 bytes", QString(251, 'c') + ".sva", false},
        {"254 bytes in 129 letters", QString(125, QChar(0xE9)) + ".sva", false},
    };
    for (const Case& c : cases) {
        // Each case starts in an empty folder, so the counts below cover only this name.
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        Write(c.fileName, "previous");
        const QString path = PathOf(c.fileName);
        for (int i = 0; i < 3; ++i) {
            FailingCalls interrupted(Step::Rename, EIO, true);
            int number = 0;
            const QString description = Raised([&] { ReplaceFile(path, "partial", interrupted); }, number);
            EXPECT_EQ(number, 57) << c.name << ": " << description.toStdString();
        }
        const QStringList left = Entries();
        EXPECT_EQ(left.size(), 4) << c.name;
        for (const QString& entry : left) {
            if (entry == c.fileName) continue;
            EXPECT_TRUE(IsSaveLeftover(entry, c.fileName)) << c.name;
            // Whether the entry has the usual form must match the case. A name of 234 bytes or
            // more must use the shorter form.
            EXPECT_EQ(entry.startsWith("." + c.fileName + ".strativa-save-"), c.usualTemporary) << c.name;
        }

        int number = 0;
        const QString description = Raised([&] { ReplaceFile(path, "new contents"); }, number);
        // Comparing as std::string prints the description when a save raises unexpectedly.
        EXPECT_EQ(description.toStdString(), "") << c.name;
        EXPECT_EQ(Contents(c.fileName), "new contents") << c.name;
        EXPECT_EQ(Entries(), QStringList{c.fileName}) << c.name;
    }
}

// Two long names alike in all but their ends: the leftovers of each are its own.
TEST_F(ProjectFileOnDisk, TheLeftoversOfTwoLongNamesAlikeAreToldApart)
{
    // Each name is 248 bytes, too long for the usual temporary name, and the two differ only near
    // their ends. The shorter form must still keep their leftovers apart.
    const QString one = QString(240, 'x') + "-one.sva", two = QString(240, 'x') + "-two.sva";
    for (const QString& name : {one, two}) {
        Write(name, "previous");
        FailingCalls interrupted(Step::Rename, EIO, true);
        int number = 0;
        Raised([&] { ReplaceFile(PathOf(name), "partial", interrupted); }, number);
        ASSERT_EQ(number, 57);
    }
    QStringList leftovers = Entries();
    leftovers.removeAll(one);
    leftovers.removeAll(two);
    ASSERT_EQ(leftovers.size(), 2);
    // Decides which leftover belongs to which name without relying on sort order. The address
    // comparison below tells which element this reference bound to.
    const QString& ofOne = IsSaveLeftover(leftovers[0], one) ? leftovers[0] : leftovers[1];
    const QString& ofTwo = &ofOne == &leftovers[0] ? leftovers[1] : leftovers[0];
    EXPECT_TRUE(IsSaveLeftover(ofOne, one));
    EXPECT_FALSE(IsSaveLeftover(ofOne, two));
    EXPECT_TRUE(IsSaveLeftover(ofTwo, two));
    EXPECT_FALSE(IsSaveLeftover(ofTwo, one));

    ReplaceFile(PathOf(one), "new contents");
    // Saving one name removes only its own leftover, and the other's stays.
    QStringList expected{one, two, ofTwo};
    expected.sort();
    EXPECT_EQ(Entries(), expected);
}

// The system's calls, except that the first lock, write or rename runs `meanwhile` before
// it: what another program does to the folder while the file is written.
class InterleavedCalls : public FileSystemCalls {
public:
    enum class At { Lock, Write, Rename };
    // `meanwhile` receives the path of the temporary file the save created.
    InterleavedCalls(At at, std::function<void(const QByteArray& temporary)> meanwhile)
        : at_(at), meanwhile_(std::move(meanwhile))
    {
    }
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = FileSystemCalls::Open(path, flags, mode);
        // A file opened with O_CREAT is the save's temporary file, so its path is remembered for
        // `meanwhile`.
        if ((flags & O_CREAT) != 0) temporary_ = path;
        return fd;
    }
    int Lock(int fd, int operation) override
    {
        if (at_ == At::Lock) Meanwhile();
        return FileSystemCalls::Lock(fd, operation);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (at_ == At::Write) Meanwhile();
        return FileSystemCalls::Write(fd, data, size);
    }
    int Rename(const char* from, const char* to) override
    {
        if (at_ == At::Rename) Meanwhile();
        return FileSystemCalls::Rename(from, to);
    }

private:
    void Meanwhile()
    {
        // std::exchange clears the callback before it runs, so it runs once even if the chosen
        // call is made again.
        if (auto meanwhile = std::exchange(meanwhile_, nullptr)) meanwhile(temporary_);
    }

    At at_;
    std::function<void(const QByteArray&)> meanwhile_;
    QByteArray temporary_;
};

// Two instances of the program save one file at once: neither takes the temporary file of
// the other for a leftover, both saves succeed, and the file holds what the last one wrote.
// The second save runs to its end before the first has locked the file it has just created,
// while the first is written, or after the first has closed its file, before the rename.
TEST_F(ProjectFileOnDisk, TwoSavesOfOneFileAtOnceBothSucceed)
{
    using At = InterleavedCalls::At;
    // Covers the three points where the second save can run: before the lock, during the write,
    // and just before the rename.
    for (const At at : {At::Lock, At::Write, At::Rename}) {
        SCOPED_TRACE(at == At::Lock ? "before locked" : at == At::Write ? "while written" : "before renamed");
        Write("site.sva", "previous");
        QString second;
        // The second save uses the real calls and runs to its end inside one call of the first.
        InterleavedCalls first(at, [&](const QByteArray&) {
            int number = 0;
            second = Raised([&] { ReplaceFile(PathOf("site.sva"), "second"); }, number);
        });
        int number = 0;
        const QString description = Raised([&] { ReplaceFile(PathOf("site.sva"), "first", first); }, number);
        EXPECT_EQ(description.toStdString(), "");
        EXPECT_EQ(second.toStdString(), "");
        // The first save's rename comes last, so its contents win. Neither save removed the
        // other's temporary as a leftover.
        EXPECT_EQ(Contents("site.sva"), "first");
        EXPECT_EQ(Entries(), QStringList{"site.sva"});
    }
}

// Where the disk has no locks, a save in progress cannot be told from an interrupted one:
// the save succeeds and keeps the leftovers.
TEST_F(ProjectFileOnDisk, OnADiskWithoutLocksASaveKeepsTheLeftovers)
{
    // Both errno values stand for a disk whose lock call fails.
    for (const int error : {ENOLCK, EINVAL}) {
        Write("site.sva", "previous");
        FailingCalls interrupted(Step::Rename, EIO, true);
        int number = 0;
        Raised([&] { ReplaceFile(PathOf("site.sva"), "partial", interrupted); }, number);
        ASSERT_EQ(number, 57);
        const QStringList left = Entries();
        ASSERT_EQ(left.size(), 2);

        // Only the lock fails. The save still succeeds but removes no leftovers, since it cannot
        // tell whether another save owns them.
        FailingCalls noLocks(Step::Lock, error);
        const QString description = Raised([&] { ReplaceFile(PathOf("site.sva"), "new contents", noLocks); }, number);
        EXPECT_EQ(description.toStdString(), "");
        EXPECT_EQ(Contents("site.sva"), "new contents");
        EXPECT_EQ(Entries(), left);

        // A save where locks work removes the leftovers kept above.
        ReplaceFile(PathOf("site.sva"), "new contents");
        EXPECT_EQ(Entries(), QStringList{"site.sva"});
    }
}

TEST_F(ProjectFileOnDisk, ATemporaryFileRemovedByAnotherProgramIsNamedAsTheCause)
{
    Write("site.sva", "previous");
    InterleavedCalls calls(InterleavedCalls::At::Write,
                           [](const QByteArray& temporary) { ASSERT_EQ(::unlink(temporary.constData()), 0); });
    int number = 0;
    const QString description = Raised([&] { ReplaceFile(PathOf("site.sva"), "new contents", calls); }, number);
    EXPECT_EQ(number, 75);
    EXPECT_TRUE(
        description.contains(": the file being written was removed by another program; save again. The "
                             "previous file is unchanged."))
        << description.toStdString();
    EXPECT_EQ(Contents("site.sva"), "previous");
    // The target keeps its old contents, and no file is left besides it.
    EXPECT_EQ(Entries(), QStringList{"site.sva"});
}

TEST_F(ProjectFileOnDisk, TheReplacedFileKeepsItsPermissionsAndItsLinks)
{
    Write("site.sva", "previous");
    // Sets mode 0640, a mode the save must carry over to the replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("site.sva")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(PathOf("site.sva"), PathOf("link.sva")));
    // Saving through the symbolic link replaces the file it points to and leaves the link itself
    // in place.
    ReplaceFile(PathOf("link.sva"), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("site.sva")).constData(), &st), 0);
    // Masking with 07777 keeps only the permission bits and drops the file type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents("site.sva"), "new contents");
    EXPECT_TRUE(QFileInfo(PathOf("link.sva")).isSymLink());
}

TEST_F(ProjectFileOnDisk, ASaveThatFailsPartWayLeavesThePreviousFileAsItWas)
{
    SaveProject(ResetSite(), PathOf("site.sva"));
    const QByteArray before = Contents("site.sva");
    {
        // FileSizeLimit stops writes past the reset site's size plus 100 bytes. The save fails
        // part way with 57, raised from the system's write error.
        FileSizeLimit limit(before.size() + 100);  // the filled site is far larger
        EXPECT_EQ(RaisedNumber([&] { SaveProject(FilledSite(), PathOf("site.sva")); }), 57);
    }
    EXPECT_EQ(Contents("site.sva"), before);
    EXPECT_EQ(Entries(), QStringList{"site.sva"});  // no temporary left

    SaveProject(FilledSite(), PathOf("site.sva"));
    // After the limit's scope ends, the same save succeeds. Its bytes equal what WriteProject
    // produces for the site.
    EXPECT_EQ(Contents("site.sva"), WriteProject(FilledSite(), PathOf("site.sva")));
}

// Every list the writer writes is held to the bound the reader keeps to: a longer one is
// refused before anything is written, the file on disk stays as it was; one at the bound
// is written and opens whole.
TEST_F(ProjectFileOnDisk, AListTheReaderWouldRefuseIsNeverWritten)
{
    struct Case {
        const char* list;
        std::function<void(SiteData&, int)> fill;
        std::function<int(const SiteData&)> count;
    } cases[] = {
        {"receptor and well pair",
         [](SiteData& s, int n) {
             s.GWIReceptorWellPairs.Redim(n);
             for (ReceptorWellPair& pair : s.GWIReceptorWellPairs)
                 pair = ReceptorWellPair{QStringLiteral("K"), 2, 1, 1, 3.5f, 4};
         },
         [](const SiteData& s) { return s.GWIReceptorWellPairs.UBound(); }},
        {"plastic water line user entry",
         [](SiteData& s, int n) {
             s.SVPWLUserInputs.Redim(n);
             // This list also keeps its own count, which is set along with its size.
             s.NumSVPWLUserInputs = n;
         },
         [](const SiteData& s) { return s.NumSVPWLUserInputs; }},
        {"vapour risk user entry", [](SiteData& s, int n) { s.VaporRiskUserEntries.Redim(n); },
         [](const SiteData& s) { return s.VaporRiskUserEntries.UBound(); }},
        {"granular reclassification user entry", [](SiteData& s, int n) { s.GWIGranReclassUserInfo.Redim(n); },
         [](const SiteData& s) { return s.GWIGranReclassUserInfo.UBound(); }},
        {"non-granular point not monitored", [](SiteData& s, int n) { s.NonGranNotMonitoredXY.Redim(n); },
         [](const SiteData& s) { return s.NonGranNotMonitoredXY.UBound(); }},
        {"water supply well user entry", [](SiteData& s, int n) { s.WSSUserRiskInfo.Redim(n); },
         [](const SiteData& s) { return s.WSSUserRiskInfo.UBound(); }},
        {"soil gas monitoring plan row", [](SiteData& s, int n) { s.SoilGasMPSumRows.Redim(n); },
         [](const SiteData& s) { return s.SoilGasMPSumRows.UBound(); }},
    };
    SaveProject(ResetSite(), PathOf("site.sva"));
    const QByteArray before = Contents("site.sva");
    for (const Case& c : cases) {
        SiteData site = ResetSite();
        // One past the bound: the expected message shows the bound is 32,767, so 32,768 entries
        // are refused.
        c.fill(site, kMaxListCount + 1);
        int number = 0;
        EXPECT_EQ(Raised([&] { SaveProject(site, PathOf("site.sva")); }, number),
                  QStringLiteral("Overflow: the %1 list would hold 32,768 entries; a project holds at most 32,767 in a "
                                 "list, so nothing was changed.")
                      .arg(QLatin1String(c.list)));
        EXPECT_EQ(number, err::Overflow) << c.list;
        EXPECT_EQ(Contents("site.sva"), before) << c.list;
        EXPECT_EQ(Entries(), QStringList{"site.sva"}) << c.list;

        // Refills the same site at exactly the bound, which must save and load whole.
        c.fill(site, kMaxListCount);
        SaveProject(site, PathOf("full.sva"));
        Project project;
        EXPECT_TRUE(LoadProject(project, PathOf("full.sva")).Complete()) << c.list;
        EXPECT_EQ(c.count(project.site), kMaxListCount) << c.list;
        // Removing the file lets the next case write it anew.
        ASSERT_TRUE(QFile::remove(PathOf("full.sva")));
    }
}

// A field that the writer skips or rounds, and the reader then misses in the same way,
// would still write the same bytes twice: the site read back is compared field by field.
TEST_F(ProjectFileOnDisk, ASavedSiteOpensWithEveryFieldAsItWas)
{
    const SiteData site = DistinctSite();
    SaveProject(site, PathOf("site.sva"));
    Project project;
    const LoadReport report = LoadProject(project, PathOf("site.sva"));
    EXPECT_EQ(report.messages, std::vector<QString>{});
    EXPECT_FALSE(report.aborted);
    EXPECT_EQ(Differences(AsReadBack(project.site), AsReadBack(site)), std::vector<std::string>{});
}

TEST_F(ProjectFileOnDisk, FileErrorsCarryTheRuntimeNumbers)
{
    Write("empty.sva", QByteArray());
    QDir(dir_.path()).mkdir("folder.sva");
    struct Case {
        const char* name;
        std::function<void()> call;
        int error;
    };
    // Each failure maps to its own runtime number. A missing file and a file in a missing folder
    // give different numbers.
    const Case cases[] = {
        {"save into a missing folder", [&] { SaveBytes(PathOf("none/site.sva"), "x"); }, 76},
        {"save over a folder", [&] { SaveBytes(PathOf("folder.sva"), "x"); }, 75},
        {"first line of a missing file", [&] { ReadFirstLine(PathOf("none.sva")); }, 53},
        {"first line of a file in a missing folder", [&] { ReadFirstLine(PathOf("none/site.sva")); }, 76},
        {"first line of a folder", [&] { ReadFirstLine(PathOf("folder.sva")); }, 75},
        {"first line of an empty file", [&] { ReadFirstLine(PathOf("empty.sva")); }, 62},
        {"all of a missing file", [&] { ReadAllBytes(PathOf("none.sva"), 100); }, 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedNumber(c.call), c.error) << c.name;
}

TEST_F(ProjectFileOnDisk, TheFirstLineEndsAtItsLineEnd)
{
    // A line ends at CR LF, LF or CR, and blanks around it are kept. A line longer than 4096 bytes
    // is cut to its first 4096.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {" varn-strativa-version 1.20 \r\nsecond", " varn-strativa-version 1.20 "},
        {"one\nVARN", "one"},
        {"one\rVARN", "one"},
        {"\r\nVARN", ""},
        {"no line end", "no line end"},
        {QByteArray(100000, 'x') + "\r\n", QByteArray(4096, 'x')},  // judged by its beginning
    };
    for (const auto& [bytes, line] : cases) {
        Write("f.sva", bytes);
        EXPECT_EQ(ReadFirstLine(PathOf("f.sva")), line);
    }
}

TEST(ProjectHeader, TheFirstLineTrimmedAndUpperCasedNamesTheVersion)
{
    struct Case {
        QByteArray line;
        bool accepted;
    };
    // The quoted header row is accepted, and so is the bare marker with blanks or any version
    // after it. A space in place of the dash, or a header without the marker, is refused.
    const Case cases[] = {
        {"\"FILEHEADER\",\"VARN-STRATIVA-VERSION 1.20\"", true},
        {"   varn-strativa-version   ", true},
        {"VARN-STRATIVA-VERSION 9", true},
        {"VARN-STRATIVA VERSION", false},
        {"\"FILEHEADER\"", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsProjectHeader(c.line), c.accepted) << c.line.toStdString();
}

TEST_F(ProjectFileOnDisk, ALoadOfAFileThatCannotBeReadKeepsNoName)
{
    Project project;
    project.site = FilledSite();
    // The load fails on a missing file. Its one message gives the path, then the runtime number
    // and text, then a note that the name is dropped.
    const LoadReport report = LoadProject(project, PathOf("none.sva"));
    EXPECT_EQ(report.messages, std::vector<QString>{QStringLiteral("The file %1 could not be read to its end.\n"
                                                                   "53, File not found\n"
                                                                   "The project keeps no file name: Save will ask "
                                                                   "where to save it.")
                                                        .arg(PathOf("none.sva"))});
    EXPECT_TRUE(report.aborted);
    EXPECT_EQ(project.ProjectFileName, QString());
    // The filled site is reset rather than kept after the failed read.
    EXPECT_EQ(Differences(project.site, ResetSite()), std::vector<std::string>{});
}

// A file larger than a full site can be is refused from its size alone: nothing of it is
// read (the file is sparse: its size costs no disk), and the project stays as it was.
TEST_F(ProjectFileOnDisk, AFileLargerThanAnySiteIsRefusedBeforeItIsRead)
{
    Write("huge.sva", "\"FILEHEADER\",\"VARN-STRATIVA-VERSION 1.20\"\r\n");
    // 1,150,000,000 bytes, larger than the 536,870,912 the message gives as the bound.
    const qint64 size = qint64{1150} * 1000 * 1000;
    ASSERT_TRUE(QFile::resize(PathOf("huge.sva"), size));
    // ReadAllBytes refuses the file from its size by throwing FileTooLarge.
    EXPECT_THROW(ReadAllBytes(PathOf("huge.sva"), kMaxProjectFileBytes), FileTooLarge);

    Project project;
    project.site = FilledSite();
    project.ProjectFileName = QStringLiteral("kept.sva");
    const LoadReport report = LoadProject(project, PathOf("huge.sva"));
    EXPECT_EQ(report.messages,
              std::vector<QString>{QStringLiteral("The file %1 holds 1,150,000,000 bytes: a Strativa project file is "
                                                  "never larger than 536,870,912 bytes. It was not opened.")
                                       .arg(PathOf("huge.sva"))});
    // Unlike a read that fails part way, this refusal keeps the project's name and site.
    EXPECT_EQ(project.ProjectFileName, QStringLiteral("kept.sva"));
    EXPECT_EQ(Differences(project.site, FilledSite()), std::vector<std::string>{});
}

// A name that is no file on a disk is refused before it is opened: a named pipe without a
// writer would keep its reader waiting for good. A load of it leaves the project as it was.
TEST_F(ProjectFileOnDisk, WhatIsNoFileIsRefusedBeforeItIsOpened)
{
    const QString pipe = PathOf("pipe.sva");
    // Creates a named pipe in the test folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<QString, QString> names[] = {{pipe, QStringLiteral("a named pipe")},
                                                 {QStringLiteral("/dev/null"), QStringLiteral("a device")}};
    for (const auto& [path, kind] : names) {
        SCOPED_TRACE(path.toStdString());
        const LateWriter writer(pipe);
        // Returns the kind a NotARegularFile reports, the what() of any other exception, or
        // "(read)" when the read returned. One comparison then shows which of these happened.
        const auto refused = [&](const std::function<void()>& read) {
            try {
                read();
            } catch (const NotARegularFile& e) {
                EXPECT_EQ(e.number(), err::PathFileAccess);
                return e.kind.toStdString();
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
            return std::string("(read)");
        };
        EXPECT_EQ(refused([&] { ReadFirstLine(path); }), kind.toStdString());
        EXPECT_EQ(refused([&] { ReadAllBytes(path, 100); }), kind.toStdString());

        Project project;
        project.site = FilledSite();
        project.ProjectFileName = QStringLiteral("kept.sva");
        const LoadReport report = LoadProject(project, path);
        // The load is aborted, and its one message says what the path is.
        EXPECT_TRUE(report.aborted);
        EXPECT_EQ(report.messages,
                  std::vector<QString>{QStringLiteral("%1 is %2, not a file on a disk: it is not a "
                                                      "Strativa data file and nothing was read from it.")
                                           .arg(path, kind)});
        EXPECT_EQ(project.ProjectFileName, QStringLiteral("kept.sva"));
        EXPECT_EQ(Differences(project.site, FilledSite()), std::vector<std::string>{});
    }
}

// Whatever ends a load, out of memory included, ends it as an aborted load without a name.
TEST_F(ProjectFileOnDisk, MemoryRunningOutWhileReadingEndsTheLoadWithoutAName)
{
    Write("site.sva", WriteProject(FilledSite(), PathOf("site.sva")));
    // Reading the file throws std::bad_alloc. The load reports it as "7, Out of memory".
    const ByteSourceForTests failing([](const QString&, qint64) -> QByteArray { throw std::bad_alloc(); });
    Project project;
    const LoadReport report = LoadProject(project, PathOf("site.sva"));
    EXPECT_TRUE(report.aborted);
    ASSERT_FALSE(report.messages.empty());
    EXPECT_TRUE(report.messages[0].contains(QStringLiteral("\n7, Out of memory\n")))
        << report.messages[0].toStdString();
    EXPECT_EQ(project.ProjectFileName, QString());
    // The aborted load drops the name and leaves the site reset.
    EXPECT_EQ(Differences(project.site, ResetSite()), std::vector<std::string>{});
}

// Memory that runs out at any allocation of the recomputation after a load ends it with
// one message, and leaves the derived data empty, never half built (a handled step used to
// report it and the next step failed on what it had left).
TEST(ProjectLoad, MemoryRunningOutInTheRecomputationEndsItWithOneMessageAndNoDerivedData)
{
    const QByteArray file = WriteProject(FilledSite(), kPath);
    Project whole;
    std::int64_t start = -1;
    // The first call of the callback during the load records the allocation count. Counting from
    // there to the end gives the number of allocations the recomputation can fail at.
    const auto first = [&](const QString&) {
        if (start < 0) start = Allocations();
    };
    ASSERT_EQ(LoadProjectBytes(whole, kPath, file, first).messages, std::vector<QString>{});
    const std::int64_t allocations = Allocations() - start;
    ASSERT_GT(allocations, 100);
    DerivedData empty;
    ResetDerivedData(empty);
    // The whole load must build derived data, so an empty result below can only come from the
    // failure.
    ASSERT_FALSE(whole.derived == empty);
    const std::vector<QString> expected{
        QStringLiteral("7, Out of memory\n\nThe data derived from the samples could not be computed and are left "
                       "empty. Open the file again when more memory is free.")};
    int failed = 0;
    // The step grows as 1 + n/64: it is 1 up to n = 63, then 2 from 64, so 64 is followed by 66.
    // Early allocations are all tried and later ones sampled.
    for (std::int64_t n = 1; n <= allocations; n += 1 + n / 64) {
        Project project;
        bool armed = false;
        const LoadReport report = LoadProjectBytes(project, kPath, file, [&](const QString&) {
            // The failure is armed only on the first callback, the same point where the count
            // started, so n counts the same allocations as above.
            if (!armed) FailAllocation(n);
            armed = true;
        });
        StopFailingAllocations();
        // An n past the allocations this load makes fails nothing and is skipped.
        if (!AllocationFailed()) continue;
        ++failed;
        EXPECT_EQ(report.messages, expected) << "allocation " << n;
        EXPECT_TRUE(project.derived == empty) << "allocation " << n;
        EXPECT_EQ(project.ProjectFileName, kPath);  // the site itself was read whole
    }
    // At least 100 of the tried points must really have failed an allocation.
    EXPECT_GT(failed, 100);
}

}  // namespace
}  // namespace strativa::test
