#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectwriter.h"
#include "projectfiletest.h"
#include "support/raised.h"
#include "support/sitefixtures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

namespace strativa::test {
namespace {

using namespace ProjectFile;

class ProjectFileOnDisk : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Contents(const QString& name) const
    {
        QFile f(PathOf(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir dir_;
};

// While alive, no file of the process may grow past `bytes`: a write beyond fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(ProjectFileOnDisk, ASaveThatFailsPartWayLeavesThePreviousFileAsItWas)
{
    SaveProject(ResetSite(), PathOf("site.sva"));
    const QByteArray before = Contents("site.sva");
    {
        FileSizeLimit limit(before.size() + 100);  // the filled site is far larger
        EXPECT_EQ(RaisedNumber([&] { SaveProject(FilledSite(), PathOf("site.sva")); }), 57);
    }
    EXPECT_EQ(Contents("site.sva"), before);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"site.sva"});  // no temporary left

    SaveProject(FilledSite(), PathOf("site.sva"));
    EXPECT_EQ(Contents("site.sva"), WriteProject(FilledSite(), PathOf("site.sva")));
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
    const Case cases[] = {
        {"save into a missing folder", [&] { SaveBytes(PathOf("none/site.sva"), "x"); }, 76},
        {"save over a folder", [&] { SaveBytes(PathOf("folder.sva"), "x"); }, 75},
        {"first line of a missing file", [&] { ReadFirstLine(PathOf("none.sva")); }, 53},
        {"first line of a file in a missing folder", [&] { ReadFirstLine(PathOf("none/site.sva")); }, 76},
        {"first line of a folder", [&] { ReadFirstLine(PathOf("folder.sva")); }, 75},
        {"first line of an empty file", [&] { ReadFirstLine(PathOf("empty.sva")); }, 62},
        {"all of a missing file", [&] { ReadAllBytes(PathOf("none.sva")); }, 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedNumber(c.call), c.error) << c.name;
}

TEST_F(ProjectFileOnDisk, TheFirstLineEndsAtItsLineEnd)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {" varn-strativa-version 1.20 \r\nsecond", " varn-strativa-version 1.20 "},
        {"one\nVARN", "one"},
        {"one\rVARN", "one"},
        {"\r\nVARN", ""},
        {"no line end", "no line end"},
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
    const LoadReport report = LoadProject(project, PathOf("none.sva"));
    EXPECT_EQ(report.messages, std::vector<QString>{QStringLiteral("53, File not found")});
    EXPECT_TRUE(report.aborted);
    EXPECT_EQ(project.ProjectFileName, QString());
    EXPECT_EQ(Differences(project.site, ResetSite()), std::vector<std::string>{});
}

}  // namespace
}  // namespace strativa::test
