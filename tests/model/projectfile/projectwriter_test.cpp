/*
 * Tests the project-file writer in three ways: by comparing its bytes with a reset-site file built
 * here line by line, by mapping each written occurrence back to its section number through the
 * section table, and by loading a written file and writing it again. Repeat and Append assemble
 * the expected lines in file order, and FileOf turns them into bytes. SectionNumbers and SectionOf
 * split a written file into occurrences with Occurrences. Each test builds its own site or
 * project, so the tests share no state.
 */
#include "model/projectfile/projectwriter.h"
#include "model/projectfile/sectiontable.h"
#include "model/reset.h"
#include "projectfiletest.h"
#include "support/sitefixtures.h"

#include <gtest/gtest.h>
#include <bit>
#include <functional>

namespace strativa::test {
namespace {

using ProjectFile::WriteProject;

// Builds runs such as the 56 empty-string lines that follow each user text keyword in ResetFile.
std::vector<std::string> Repeat(const std::string& line, int times)
{
    return std::vector<std::string>(times, line);
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    // Appends at the end, so the expected lines keep the order in which they were listed.
    lines.insert(lines.end(), more.begin(), more.end());
}

// The file of a reset site, line by line as the format gives it.
QByteArray ResetFile()
{
    // Starts from the shared header lines. The section lines added after it must follow the
    // writer's order exactly, because the test compares whole files byte for byte.
    std::vector<std::string> l = HeaderLines();
    const std::string info = R"("SVASITEIDENTIFICATIONINFO89348",)";
    // Items 20 and 25 hold -1, items 21 and 22 hold 0, and every other item holds the empty text;
    // for example, item 3 gives the keyword, then 3, then "".
    for (int item = 1; item <= 25; ++item) {
        const char* value = item == 20 || item == 25 ? "-1" : item == 21 || item == 22 ? "0" : R"("")";
        l.push_back(info + std::to_string(item) + "," + value);
    }
    Append(l, {R"("SVASVPWLRIDINTERPRANGE")", R"("","","","","","")", R"("SVASVPWLRIDMAPCOORDINATES")",
               R"("","","","","")", R"("SVAPRINTERSHIFTVALUESZZZ")", "0,0,0,0"});
    // Four numbered lines, each ending in two zeros.
    for (int i = 1; i <= 4; ++i)
        l.push_back(R"("SVA97275SOILSOURCESOILGASRESULTS",)" + std::to_string(i) + ",0,0");
    Append(l, {R"("SVA91291SOILGASRECEPTIDMAPPRINTINFO")", R"("","","","","",-1,-1)", R"("SVA02179SGRIDINTERPRANGE")",
               R"("","","","","","")", R"("SVA45783SLCAMINTERPRANGE")", R"("","","","","","")",
               R"("SVA4357943SLCAMMAPCOORDINATES")", R"("","","","","")", R"("SVA43748SOILPLUMEINTERPRANGE")",
               "0,,,,,,", "0,0,0,0,0", R"("SVA85834SOILPLUMEUSERTL")"});
    Append(l, Repeat(R"("")", 56));
    Append(l, {R"("SVA123762GWPLUMEINTERPOLATIONINFO")", "0,,,,,,", "0,0,0,0,0", R"("SVA43754GWPLUMEUSERTLTEXTINFO")"});
    Append(l, Repeat(R"("")", 56));
    Append(l, {R"("SVA84834SOILLEACHRCUSERINFO")", R"(0,"",0,0)"});
    for (int i = 1; i <= 6; ++i)
        l.push_back(R"("GWIRECEPTORSUMMARYUSERINFO84834",)" + std::to_string(i) + R"(,0,"",0,0)");
    Append(l, {R"("SVAGWRECEPTORIDRANGE45739457",0,,,,,,)", R"("SVAGENERALINFOQUESTIONSSCR8484",0,0,0,0,0,0)",
               R"("SVAOTHERGWIRECEPTORQUESTIONS43858s",1,1,1)", R"("SOILGASSOURCEPLOTINDEXS843893",0,0)",
               R"("SVABEDROCKJUSTIFICATION729274","")", R"("NONGRANMONPLANJUSTIFICATION893834","")",
               R"("SVABEDROCKDATAJUSTIFICATION828283043","")", R"("SVAPLASTICWATERLINEQUESTIONS9435",-1,"")",
               R"("SWBDUQUESTIONS192834",1,0)", R"("SWBDUQUESTIONS192834",2,0)"});
    // Six receptor-type lines, numbered 1 to 6, each holding #FALSE#.
    for (int i = 1; i <= 6; ++i)
        l.push_back(R"("SWBDUQUESTIONSRECEPTORTYPES85747",)" + std::to_string(i) + ",#FALSE#");
    // This loop starts at 0, unlike the others, so it gives six lines numbered 0 to 5.
    for (int i = 0; i <= 5; ++i)
        l.push_back(R"("SVASWBGENERALQUESTIONS8re7tre",)" + std::to_string(i) + ",0");
    Append(l, {R"("SVASWBGENERALRECEPTORTYPESPRESENT9349h",1,#FALSE#)",
               R"("SVASWBGENERALRECEPTORTYPESPRESENT9349h",2,#FALSE#)", R"("SVASWBGENERALJUSTIFICATIONS84hfe84",1,"")",
               R"("SVASWBGENERALJUSTIFICATIONS84hfe84",2,"")", R"("767SOILGASSAMPLINGMETHODS88349","")",
               R"("958SOILGASSAMPLOCJUSTIFICATION84830","")"});
    return FileOf(l);
}

TEST(ProjectWriter, WritesAResetSiteAsTheFormatGivesIt)
{
    // Any difference in section order, quoting or line endings fails this equality.
    EXPECT_EQ(WriteProject(ResetSite(), kPath), ResetFile());
}

TEST(ProjectWriter, ANewProjectHoldsNothingOfThePreviousOne)
{
    // The project is first given a filled site and a file name, so the write must match the reset
    // file with nothing of the filled values left after ResetProjectData.
    Project p;
    p.site = FilledSite();
    p.ProjectFileName = QStringLiteral("/old.sva");
    ResetProjectData(p);
    EXPECT_EQ(WriteProject(p.site, kPath), ResetFile());
}

// The section numbers of a file's occurrences, in file order.
std::vector<int> SectionNumbers(const QByteArray& file)
{
    std::vector<int> numbers;
    const auto parts = Occurrences(file);
    // Starts at 1, so the part before the first occurrence is skipped. Each later part opens with
    // a quoted keyword; mid takes the text between the first two quotes, so a part beginning
    // "SWBDUQUESTIONS192834",1,0 yields SWBDUQUESTIONS192834.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const QByteArray keyword = parts[i].mid(1, parts[i].indexOf('"', 1) - 1);
        numbers.push_back(ProjectFile::FindSection(std::string_view(keyword.constData(), keyword.size()))->number);
    }
    return numbers;
}

TEST(ProjectWriter, AResetSiteWritesEverySectionThatEverySiteHas)
{
    const std::vector<int> numbers = SectionNumbers(ResetFile());
    // Only sections that WrittenForEverySite marks must appear; conditional sections may be absent
    // from a reset file.
    for (int n = 1; n <= ProjectFile::kSectionCount; ++n) {
        if (ProjectFile::WrittenForEverySite(n)) {
            EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << "section " << n << " missing";
        }
    }
}

TEST(ProjectWriter, AFilledSiteWritesEverySectionInTheFixedOrder)
{
    const std::vector<int> numbers = SectionNumbers(WriteProject(FilledSite(), kPath));
    // is_sorted allows equal neighbours, so a list section may repeat, but all of its occurrences
    // must sit together and in section-number order.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    for (int n = 1; n <= ProjectFile::kSectionCount; ++n)
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << "section " << n << " missing";
    // One occurrence per element of each list.
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 2), FilledSite().NumSoilSamples);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 10), FilledSite().NumPWSWReceptors);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 53), 1);
}

TEST(ProjectWriter, AFilledSiteReadsBackFieldByFieldAndWritesTheSameBytes)
{
    const SiteData site = FilledSite();
    const QByteArray first = WriteProject(site, kPath);
    const Loaded loaded = Load(first);
    // A clean load must report no messages and must not abort. Every field compared through
    // AsReadBack must then match, the rewrite must give the same bytes, and the loaded file name
    // must be the path passed to WriteProject.
    EXPECT_TRUE(loaded.report.messages.empty());
    EXPECT_FALSE(loaded.report.aborted);
    EXPECT_EQ(Differences(AsReadBack(loaded.project.site), AsReadBack(site)), std::vector<std::string>{});
    EXPECT_EQ(WriteProject(loaded.project.site, kPath), first);
    EXPECT_EQ(loaded.project.ProjectFileName, kPath);
}

// Singles with no 7-digit text of their own: the text written the first time is written
// again after a read.
TEST(ProjectWriter, SinglesWithoutATextOfTheirOwnWriteTheSameTextAfterARead)
{
    SiteData site = ResetSite();
    // Each float is set from its bit pattern, so the exact value goes through the writer. Reading
    // the written text back must give a value that writes the same text again.
    site.PrinterShiftXPortrait = std::bit_cast<float>(0x6e013f3bu);   // 1.00000018E+28
    site.PrinterShiftYPortrait = std::bit_cast<float>(0xee013f3au);   // -1.00000006E+28
    site.PrinterShiftXLandscape = std::bit_cast<float>(0x006ce3f0u);  // 1.00000022E-38
    site.PrinterShiftYLandscape = std::bit_cast<float>(0x806ce3efu);  // -1.00000008E-38
    const QByteArray first = WriteProject(site, kPath);
    const Loaded loaded = Load(first);
    EXPECT_TRUE(loaded.report.messages.empty());
    EXPECT_EQ(WriteProject(loaded.project.site, kPath), first);
}

// The occurrences of one section in the file of a site.
QByteArray SectionOf(const SiteData& site, const char* keyword)
{
    QByteArray out;
    // The keyword is matched together with its closing quote, so a keyword that is only the start
    // of a longer keyword does not match.
    const QByteArray quoted = QByteArray("\"") + keyword + "\"";
    for (const QByteArray& part : Occurrences(WriteProject(site, kPath)))
        if (part.startsWith(quoted)) out += part;
    return out;
}

TEST(ProjectWriter, ConditionalSectionsAreWrittenOnlyWhenTheirRuleSaysSo)
{
    // name labels a failure, change edits a reset site, and expected holds the exact lines of the
    // section, where an empty list means the section must not be written.
    struct Case {
        const char* name;
        std::function<void(SiteData&)> change;
        const char* keyword;
        std::vector<std::string> expected;
    };
    const auto nothing = [](SiteData&) {};
    const Case cases[] = {
        {"non-granular: no category", nothing, "SVAUSERBEDROCKCATEGORY", {}},
        {"granular",
         [](SiteData& s) { s.BedrockGranular = 1; },
         "SVAUSERBEDROCKCATEGORY",
         {R"("SVAUSERBEDROCKCATEGORY",1)"}},
        {"drinking water wells not present",
         [](SiteData& s) { s.DWWNotPresent1000Ft = 1; },
         "SVADWWNOTPRESENT1000FT",
         {R"("SVADWWNOTPRESENT1000FT")"}},
        {"public wells within 1,000 ft: no", nothing, "SVAPWSW1000FEET", {}},
        {"public wells within 1,000 ft: yes",
         [](SiteData& s) { s.PWSWNotWithin1000Ft = 0; },
         "SVAPWSW1000FEET",
         {R"("SVAPWSW1000FEET")"}},
        {"soil leaching tier 1 flag",
         [](SiteData& s) { s.UserSLCorrectiveActionTier1Flag = 0; },
         "SVAUSERSLCORRECTIVEACTIONTIER1YES",
         {R"("SVAUSERSLCORRECTIVEACTIONTIER1YES")"}},
        {"soil source well",
         [](SiteData& s) { s.GWSourceWellAnswer = 0; },
         "SVAUSERSAYSGWSOURCEWELL",
         {R"("SVAUSERSAYSGWSOURCEWELL")"}},
        {"print settings never saved", nothing, "SVA82534GWCONTOURPRINTPARAMETERS", {}},
        {"print settings saved, in their own order",
         [](SiteData& s) {
             // Set in struct order, but the expected line writes x, y, bottom, left, scale, and
             // the trailing 2 does not appear in it.
             s.GWPlumePrintSettings = {QStringLiteral("scale"), QStringLiteral("x"),      QStringLiteral("y"),
                                       QStringLiteral("left"),  QStringLiteral("bottom"), 2};
         },
         "SVA82534GWCONTOURPRINTPARAMETERS",
         {R"("SVA82534GWCONTOURPRINTPARAMETERS")", R"("x","y","bottom","left","scale")"}},
        {"soil gas range not saved", nothing, "SVA74837SGUSERCONTOURINTERPRANGES", {}},
        {"soil gas range saved, in order B",
         [](SiteData& s) {
             // The expected line puts MinX first and XSpacing fifth of six fields; unset fields
             // are written as nothing between the commas, without quotes.
             s.SGRangeSettings.RangeSaved = 1;
             s.SGRangeSettings.MinX = QStringLiteral("1");
             s.SGRangeSettings.XSpacing = QStringLiteral("5");
         },
         "SVA74837SGUSERCONTOURINTERPRANGES",
         {R"("SVA74837SGUSERCONTOURINTERPRANGES")", R"("1",,,,"5",)"}},
        {"a justification of blanks only",
         [](SiteData& s) { s.SoilGasMPJustificationText = QStringLiteral("   "); },
         "SVASOILGASMPJUSTIFICATION71051",
         {}},
        {"a justification, trimmed",
         [](SiteData& s) { s.SoilGasMPJustificationText = QStringLiteral("  see map  "); },
         "SVASOILGASMPJUSTIFICATION71051",
         {R"("SVASOILGASMPJUSTIFICATION71051")", R"("see map")"}},
        {"only answered vapour questions",
         [](SiteData& s) { s.VESQAnswers[3] = 2; },
         "SVA97966VESRECEPTORQUESTION",
         {R"("SVA97966VESRECEPTORQUESTION",3,2)"}},
        {"only ticked contour levels",
         [](SiteData& s) { s.GWPlumeUserLevelMask[7] = 5; },
         "SVA73745GWCONTOURUSERTARGETLEVELINDEX",
         {R"("SVA73745GWCONTOURUSERTARGETLEVELINDEX",7,5)"}},
        {"public water supply wells, then their within-1,000-ft answers",
         [](SiteData& s) {
             s.NumPWSWReceptors = 2;
             s.PWSWReceptors.Redim(2);
             s.PWSWReceptors[1].Within1000Ft = 1;
         },
         "SVAPWSWRECEPTOR1000FT",
         {R"("SVAPWSWRECEPTOR1000FT")", "1,1", R"("SVAPWSWRECEPTOR1000FT")", "2,0"}},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh reset site, so one case's change cannot affect another
        // case's expected output.
        SiteData site = ResetSite();
        c.change(site);
        EXPECT_EQ(SectionOf(site, c.keyword), FileOf(c.expected)) << c.name;
    }
}

TEST(ProjectWriter, ADoubleQuoteThatSlippedIntoATextCannotBreakTheFile)
{
    SiteData site = ResetSite();
    // As the expected line shows, each double quote is written as two single quotes; a city of one
    // quote becomes ''.
    site.SiteInfo.SiteName = QStringLiteral("The \"Corner\" Station");
    site.SiteInfo.SiteCity = QStringLiteral("\"");
    const QByteArray file = WriteProject(site, kPath);
    // The CRLF on both sides makes the match cover one whole line of item 3.
    EXPECT_TRUE(file.contains("\r\n\"SVASITEIDENTIFICATIONINFO89348\",3,\"The ''Corner'' Station\"\r\n"));
    const Loaded loaded = Load(file);
    EXPECT_FALSE(loaded.report.aborted);
    EXPECT_EQ(loaded.project.site.SiteInfo.SiteName, QStringLiteral("The ''Corner'' Station"));
    EXPECT_EQ(loaded.project.site.SiteInfo.SiteCity, QStringLiteral("''"));
    // The address stays empty after the load, so the replaced quote in the city did not spill into
    // the next field.
    EXPECT_EQ(loaded.project.site.SiteInfo.SiteAddress, QString());
}

}  // namespace
}  // namespace strativa::test
