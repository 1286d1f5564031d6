/*
 * Tests how ProjectFile reads project files. Files written by WriteProject from the reset and
 * filled sites are reordered, cut, damaged or built by hand, loaded through Load or ReadProject,
 * and both the site and the LoadReport are checked. Groups and Occurrences split a written file
 * into section occurrences that the cases splice after Header, while RunEdgeCases and the
 * table-driven cases run each body against its own check. The report fields checked (dropped,
 * aborted, cutShort, skippedFields, the problems and the single message) cover each class of
 * error: an element dropped, a value not stored, a load aborted, and a file cut short.
 */
#include "model/projectfile/projectwriter.h"
#include "model/projectfile/sectiontable.h"
#include "projectfiletest.h"
#include "support/sitefixtures.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace strativa::test {
namespace {

using ProjectFile::LoadMessage;
using ProjectFile::WriteProject;

// The occurrences of a site's file, grouped by keyword, in file order within each group.
std::map<QByteArray, std::vector<QByteArray>> Groups(const SiteData& site)
{
    std::map<QByteArray, std::vector<QByteArray>> groups;
    const auto parts = Occurrences(WriteProject(site, kPath));
    // Part 0 is the header and is skipped; the keyword is the text between the opening quote and
    // the next one, and push_back keeps each group in file order.
    for (std::size_t i = 1; i < parts.size(); ++i)
        groups[parts[i].mid(1, parts[i].indexOf('"', 1) - 1)].push_back(parts[i]);
    return groups;
}

QByteArray Header()
{
    return FileOf(HeaderLines());
}

std::vector<QString> Errors(const ProjectFile::LoadReport& report)
{
    // Problems with an empty error text are left out, and the rest keep the report's order.
    std::vector<QString> errors;
    for (const ProjectFile::LoadProblem& p : report.problems)
        if (!p.error.isEmpty()) errors.push_back(p.error);
    return errors;
}

TEST(ProjectReader, AResetFileReadsBackAsTheResetSite)
{
    // A file written from the reset site must load completely with no message and leave every
    // member at its reset value.
    const Loaded loaded = Load(WriteProject(ResetSite(), kPath));
    EXPECT_TRUE(loaded.report.Complete());
    EXPECT_TRUE(loaded.report.messages.empty());
    EXPECT_EQ(Differences(loaded.project.site, ResetSite()), std::vector<std::string>{});
}

TEST(ProjectReader, SectionsInAnyOrderAndStrayTokensBetweenThemReadTheSame)
{
    // Every occurrence in a random order that keeps the elements of each list in their
    // order and the within-1,000-ft answers after the wells they name; stray fields
    // between the sections, and keywords with blanks inside their quotes.
    auto groups = Groups(FilledSite());
    // A fixed seed makes the shuffle the same on every run, so a failure repeats.
    std::mt19937 random(20020517);
    // The stray line mixes a number, a quoted text, a boolean, a lower-case keyword, a bare word,
    // a fraction, an empty field and a keyword with an extra letter; the test expects every field
    // of it to be skipped.
    const QByteArray stray = "12,\"NOT A KEYWORD\",#TRUE#,\"svasoilsampledatapoint\",SVA,-.5,,\"SVADWWRECEPTORX\"\r\n";
    QByteArray file = Header() + stray;
    while (!groups.empty()) {
        std::vector<QByteArray> ready;
        for (const auto& [keyword, parts] : groups)
            if (keyword != "SVAPWSWRECEPTOR1000FT" || !groups.count("SVAPWSWRECEPTOR")) ready.push_back(keyword);
        const QByteArray keyword = ready[random() % ready.size()];
        // Taking the front of the chosen group keeps the elements of each list in their order,
        // whatever order the groups come in.
        QByteArray part = groups[keyword].front();
        groups[keyword].erase(groups[keyword].begin());
        if (groups[keyword].empty()) groups.erase(keyword);
        // About one part in four gets two blanks before and one after its keyword inside the
        // quotes.
        if (random() % 4 == 0) part.replace("\"" + keyword + "\"", "\"  " + keyword + " \"");
        file += part + stray;
    }
    const Loaded loaded = Load(file);
    EXPECT_EQ(loaded.report.dropped, 0);
    EXPECT_FALSE(loaded.report.aborted);
    EXPECT_GT(loaded.report.skippedFields, 0);  // the stray fields are reported, though nothing else is lost
    // Both sides go through AsReadBack, so the comparison covers only what the file carries.
    EXPECT_EQ(Differences(AsReadBack(loaded.project.site), AsReadBack(FilledSite())), std::vector<std::string>{});
}

TEST(ProjectReader, TheDerivedSlotsAreLeftToTheRecomputationAfterTheLoad)
{
    const QByteArray file = WriteProject(FilledSite(), kPath);
    SiteData read = ResetSite();
    // ReadProject alone leaves the derived slots empty, while Load fills them from the same file,
    // so Load recomputes them.
    EXPECT_TRUE(ProjectFile::ReadProject(file, read).Complete());
    EXPECT_EQ(read.SoilSamples[1].ConcText[8], QString());
    EXPECT_EQ(read.GWSamples[1].ConcText[9], QString());
    const Loaded loaded = Load(file);
    EXPECT_NE(loaded.project.site.SoilSamples[1].ConcText[8], QString());
    EXPECT_NE(loaded.project.site.GWSamples[1].ConcText[9], QString());
}

TEST(ProjectReader, WithinThousandFeetAnswersBeforeTheirWellsAreIgnored)
{
    auto groups = Groups(FilledSite());
    // The answer for the second well is placed before both wells, so it is read while there is no
    // well 2.
    const Loaded loaded = Load(Header() + groups["SVAPWSWRECEPTOR1000FT"][1] + groups["SVAPWSWRECEPTOR"][0] +
                               groups["SVAPWSWRECEPTOR"][1]);
    ASSERT_EQ(loaded.project.site.NumPWSWReceptors, 2);
    EXPECT_EQ(FilledSite().PWSWReceptors[2].Within1000Ft, 1);
    // The filled site has 1 here, so the 0 read back shows that the early answer was ignored.
    EXPECT_EQ(loaded.project.site.PWSWReceptors[2].Within1000Ft, 0);
}

// Each case gives a name for the trace, the lines that follow the two header lines, and a check of
// the loaded site.
struct EdgeCase {
    const char* name;
    std::vector<std::string> lines;  // after the header
    std::function<void(const SiteData&)> check;
};

void RunEdgeCases(const std::vector<EdgeCase>& cases)
{
    // Every case must drop no element, not abort and not be cut short, so a check sees only what
    // was stored and what was skipped as fields.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = HeaderLines();
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const Loaded loaded = Load(FileOf(lines));
        EXPECT_EQ(loaded.report.dropped, 0);
        EXPECT_FALSE(loaded.report.aborted);
        EXPECT_FALSE(loaded.report.cutShort);
        c.check(loaded.project.site);
    }
}

TEST(ProjectReader, KeywordsAreExactAndEverythingElseIsSkipped)
{
    RunEdgeCases({
        {"a keyword in lower case is not one",
         {R"("svadwwnotpresent1000ft")", R"("svasoilsampledatapoint")", R"(1,"key","label")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.DWWNotPresent1000Ft, 0);
             EXPECT_EQ(s.NumSoilSamples, 0);
         }},
        {"blanks around a keyword inside its quotes",
         {R"(" SVADWWNOTPRESENT1000FT  ")"},
         [](const SiteData& s) { EXPECT_EQ(s.DWWNotPresent1000Ft, 1); }},
        {"the flags",
         {R"("SVANDWWNOTPRESENT1000FT")", R"("SVAPWSWNOTPRESENT1MILE")", R"("SVAPWSW1000FEET")",
          R"("SVAUSERSLCORRECTIVEACTIONTIER1YES")", R"("SVAUSERSAYSGWSOURCEWELL")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.NDWWNotPresent1000Ft, 1);
             EXPECT_EQ(s.PWSWNotPresent1Mile, 1);
             EXPECT_EQ(s.PWSWNotWithin1000Ft, 0);
             EXPECT_EQ(s.UserSLCorrectiveActionTier1Flag, 0);
             EXPECT_EQ(s.GWSourceWellAnswer, 0);
             EXPECT_EQ(s.GeneralOptions.OptSoilSourceWell, 0);
         }},
        {"fields are read whatever lines they stand on",
         {R"("SVADWWRECEPTOR","k","W1")", R"("d",0,1)", "2,1,2"},
         [](const SiteData& s) {
             ASSERT_EQ(s.NumDWWReceptors, 1);
             // Eight fields spread over three lines still make one receptor.
             EXPECT_EQ(s.DWWReceptors[1], (ReceptorRecord{"k", "W1", "d", 0, 0, 0, 1, 2, 1, 2}));
         }},
        {"a bedrock category other than 0 or 1 changes nothing",
         {R"("SVAUSERBEDROCKCATEGORY",2)"},
         [](const SiteData& s) { EXPECT_EQ(s.BedrockGranular, 0); }},
        {"granular",
         {R"("SVAUSERBEDROCKCATEGORY",1)"},
         [](const SiteData& s) {
             EXPECT_EQ(s.BedrockGranular, 1);
             EXPECT_EQ(s.GeneralOptions.OptBedrockCategory, 1);
         }},
        {"a site item number outside 1..25 reads nothing",
         {R"("SVASITEIDENTIFICATIONINFO89348",26,"SVADWWNOTPRESENT1000FT")",
          R"("SVASITEIDENTIFICATIONINFO89348",3,"Main St.")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.DWWNotPresent1000Ft, 1);  // the value left unread was a keyword
             // Item 3 of the same keyword lands in SiteName, so the item number picks the site
             // info field.
             EXPECT_EQ(s.SiteInfo.SiteName, QStringLiteral("Main St."));
         }},
    });
}

TEST(ProjectReader, IndicesOutsideTheirBoundsStoreNothing)
{
    // One well, so a valid within-1,000-ft answer names position 1 and a flag of 0 or 1.
    const std::string well = R"("SVAPWSWRECEPTOR")"
                             "\r\n"
                             R"("W1","W1","",0,1,2,1,2)";
    RunEdgeCases({
        {"within 1,000 ft: position 0, past the wells, flag 2, then a good one",
         {well, R"("SVAPWSWRECEPTOR1000FT")", "0,1", R"("SVAPWSWRECEPTOR1000FT")", "2,1", R"("SVAPWSWRECEPTOR1000FT")",
          "1,2", R"("SVAPWSWRECEPTOR1000FT")", "1,1"},
         [](const SiteData& s) {
             ASSERT_EQ(s.NumPWSWReceptors, 1);
             // Position 0, position 2, past the one well, and flag 2 each store nothing; only the
             // last answer sets the flag.
             EXPECT_EQ(s.PWSWReceptors[1].Within1000Ft, 1);
         }},
        {"soil ignore lists 0 and 8 store nothing, 7 does",
         {R"("SVASOILSAMPLEDATAIGNORE",0,"k0")", R"("SVASOILSAMPLEDATAIGNORE",8,"k8")",
          R"("SVASOILSAMPLEDATAIGNORE",7,"k7")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SoilIgnoreLists.UBound(), 7);
             EXPECT_EQ(s.SoilIgnoreLists[7].Count, 1);
             // List 7 takes the key in its slot 1, and its Count becomes 1.
             EXPECT_EQ(s.SoilIgnoreLists[7].SampleKeys[1], QStringLiteral("k7"));
         }},
        {"groundwater ignore list 8 is the free-product column, 9 is none",
         {R"("SVAGWSAMPLEDATAIGNORE",8,"fp")", R"("SVAGWSAMPLEDATAIGNORE",9,"x")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.GWIgnoreLists[8].Count, 1);
             EXPECT_EQ(s.GWIgnoreLists.UBound(), 8);
         }},
        {"designated-use answer 5 does not grow the answers",
         {R"("SWBDUQUESTIONS192834",5,1)", R"("SWBDUQUESTIONS192834",2,1)"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SWBDUAnswers.UBound(), 2);
             EXPECT_EQ(s.SWBDUAnswers[2], 1);
         }},
        {"receptor types 0 and 7 are none, 6 is one",
         {R"("SWBDUQUESTIONSRECEPTORTYPES85747",0,#TRUE#)", R"("SWBDUQUESTIONSRECEPTORTYPES85747",7,#TRUE#)",
          R"("SWBDUQUESTIONSRECEPTORTYPES85747",6,#TRUE#)"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SWBDUTypesPresent.UBound(), 6);
             EXPECT_EQ(s.SWBDUTypesPresent[0], 0);
             // A #TRUE# field is stored as -1; index 0 keeps 0.
             EXPECT_EQ(s.SWBDUTypesPresent[6], -1);
         }},
        {"general-use index 0 is the presence answer, 6 is none",
         {R"("SVASWBGENERALQUESTIONS8re7tre",0,3)", R"("SVASWBGENERALQUESTIONS8re7tre",6,1)",
          R"("SVASWBGENERALRECEPTORTYPESPRESENT9349h",3,#TRUE#)"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SWBGUPresent, 3);
             EXPECT_EQ(s.SWBGUAnswers.UBound(), 5);
             EXPECT_EQ(s.SWBGUTypesFailed.UBound(), 2);
         }},
        {"justification 3 is dropped",
         {R"("SVASWBGENERALJUSTIFICATIONS84hfe84",3,"lost")", R"("SVASWBGENERALJUSTIFICATIONS84hfe84",2,"kept")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SWBSheenJustification, QString());
             EXPECT_EQ(s.SWBLabTestJustification, QStringLiteral("kept"));
         }},
        {"vapour question 5 and soil gas result 0 store nothing",
         {R"("SVA97966VESRECEPTORQUESTION",5,1)", R"("SVA97275SOILSOURCESOILGASRESULTS",0,1,1)",
          R"("SVA97966VESRECEPTORQUESTION",4,2)"},
         [](const SiteData& s) {
             EXPECT_EQ(s.VESQAnswers.UBound(), 4);
             EXPECT_EQ(s.VESQAnswers[4], 2);
             EXPECT_EQ(s.SoilGasSamplingCompleted[0], 0);
         }},
        {"a well pair with another role or chemical is skipped",
         {R"("SVARECEPTTANDGWELLSINFO11508","k",3,3,1,1,2)", R"("SVARECEPTTANDGWELLSINFO11508","k",3,1,8,1,2)",
          R"("SVARECEPTTANDGWELLSINFO11508","k",3,1,0,1,2)", R"("SVARECEPTTANDGWELLSINFO11508","k",3,2,7,1,2)"},
         [](const SiteData& s) {
             // Of the four pairs only the last passes: the first has role 3, the second chemical
             // 8, the third chemical 0.
             ASSERT_EQ(s.GWIReceptorWellPairs.UBound(), 1);
             EXPECT_EQ(s.GWIReceptorWellPairs[1], (ReceptorWellPair{QStringLiteral("k"), 3, 2, 7, 1, 2}));
         }},
    });
}

TEST(ProjectReader, SectionsCompleteTheirRecords)
{
    RunEdgeCases({
        {"a print placement read is marked saved",
         {R"("GWRECEPTORIDPRINTPARAMETERSKEVB93823")", R"("x","y","b","l","s")"},
         [](const SiteData& s) {
             // Texts read in the order x, y, b, l, s land in the record in another order, and the
             // trailing 1 marks it saved although the file holds no such field.
             EXPECT_EQ(s.GWRIDPrintParameters, (MapPrintParameters{"s", "x", "y", "l", "b", 1}));
         }},
        {"a soil gas range read is marked saved",
         {R"("SVA74837SGUSERCONTOURINTERPRANGES")", R"("1",,"","4","5","6")"},
         [](const SiteData& s) {
             EXPECT_EQ(s.SGRangeSettings.RangeSaved, 1);
             // An empty field between commas reads as no value, an empty quoted text as an empty
             // value.
             EXPECT_EQ(s.SGRangeSettings.MinX, RangeValue(QStringLiteral("1")));
             EXPECT_EQ(s.SGRangeSettings.MaxX, std::nullopt);
             EXPECT_EQ(s.SGRangeSettings.MinY, RangeValue(QString()));
             EXPECT_EQ(s.SGRangeSettings.YSpacing, RangeValue(QStringLiteral("6")));
         }},
        {"order A and order B come back to the same boxes",
         {R"("SVA45783SLCAMINTERPRANGE")", R"("minx","maxx","dx","miny","maxy","dy")",
          R"("SVAGWRECEPTORIDRANGE45739457",1,"minx","maxx","miny","maxy","dx","dy")"},
         [](const SiteData& s) {
             // The SLCAM section lists dx third and the groundwater receptor range lists it fifth
             // after a leading 1, yet both end up in XSpacing, and miny in MinY.
             for (auto* r : {&s.SLCAMInterpRange.XSpacing, &s.GWRIDRangeSettings.XSpacing})
                 EXPECT_EQ(*r, RangeValue(QStringLiteral("dx")));
             for (auto* r : {&s.SLCAMInterpRange.MinY, &s.GWRIDRangeSettings.MinY})
                 EXPECT_EQ(*r, RangeValue(QStringLiteral("miny")));
         }},
        {"a justification of blanks is not stored",
         {R"("SVASOILGASMPJUSTIFICATION71051")", R"("   ")"},
         [](const SiteData& s) { EXPECT_EQ(s.SoilGasMPJustificationText, QString()); }},
        {"granular user entries keep their end points at 0",
         {R"("GWIGRANRECLASSUSERINFO854395",3,"W1100.5-20.25",1,"done",2,0)"},
         [](const SiteData& s) {
             ASSERT_EQ(s.GWIGranReclassUserInfo.UBound(), 1);
             // Six fields in the file fill the entry, and its four end points stay 0.
             EXPECT_EQ(s.GWIGranReclassUserInfo[1],
                       (RiskUserEntry{3, QStringLiteral("W1100.5-20.25"), 0, 0, 0, 0, 1, "done", 2, 0}));
         }},
    });
}

// One occurrence of a section of the filled site's file, damaged by a replacement.
QByteArray Damaged(const QByteArray& occurrence, const QByteArray& from, const QByteArray& to)
{
    // The expectation catches a replacement source the occurrence lacks, so a changed fixture
    // cannot leave a case undamaged; only the first match is replaced.
    EXPECT_TRUE(occurrence.contains(from)) << from.toStdString();
    QByteArray out = occurrence;
    const qsizetype at = out.indexOf(from);
    return out.replace(at, from.size(), to);
}

TEST(ProjectReader, EachErrorClassDoesWhatItSays)
{
    auto g = Groups(FilledSite());
    const QByteArray later = g["SVADWWNOTPRESENT1000FT"][0];  // read only when the load goes on
    struct Case {
        const char* name;
        QByteArray body;
        std::vector<QString> errors;  // of the problems reported, in file order
        bool aborted;
        std::function<void(const SiteData&)> check;
    };
    // A dropped element's error has no comma after its number, while the errors of an aborted load
    // have one.
    const Case cases[] = {
        {"drop with message: a soil chemical numbered 9",
         g["SVASOILSAMPLEDATAPOINT"][0] + Damaged(g["SVASOILSAMPLEDATAPOINT"][1], "\r\n3,", "\r\n9,") +
             g["SVASOILSAMPLEDATAPOINT"][2] + later,
         {QStringLiteral("9 Subscript out of range")},
         false,
         [](const SiteData& s) {
             // The middle one of three samples is dropped, the two around it become 1 and 2, and
             // the load goes on to read the later flag.
             ASSERT_EQ(s.NumSoilSamples, 2);
             EXPECT_EQ(s.SoilSamples.UBound(), 2);
             EXPECT_EQ(s.SoilSamples[1].Label, QStringLiteral("bh-1"));
             EXPECT_EQ(s.SoilSamples[2].Label, QStringLiteral("bh-3"));
             EXPECT_EQ(s.DWWNotPresent1000Ft, 1);
         }},
        {"drop with message: a groundwater number that is no number",
         Damaged(g["SVAGROUNDWATERSAMPLEDATA"][0], "\r\n1,\"990\",990", "\r\n1,\"990\",abc") +
             g["SVAGROUNDWATERSAMPLEDATA"][1] + later,
         {QStringLiteral("13 Type mismatch")},
         false,
         [](const SiteData& s) {
             ASSERT_EQ(s.NumGWSamples, 1);
             EXPECT_EQ(s.GWSamples[1].Label, QStringLiteral("MW-2"));
         }},
        {"drop with message: a water-supply-well sample cut short by the end of the file",
         g["SVAWATERSUPPLYWELLGROUNDWATERSAMPLEDATA8574"][0] +
             g["SVAWATERSUPPLYWELLGROUNDWATERSAMPLEDATA8574"][1].left(60),
         {QStringLiteral("62 Input past end of file")},
         false,
         [](const SiteData& s) { EXPECT_EQ(s.NumWSSSamples, 1); }},
        {"drop silently: a soil gas sample and a drinking water well",
         Damaged(g["SVASOILGASSAMPLEDATAPOINT8483"][0], "#2003-07-14#", "#2003-07-32#") +
             g["SVASOILGASSAMPLEDATAPOINT8483"][1] + Damaged(g["SVADWWRECEPTOR"][0], ",100.5,", ",1E40,") +
             g["SVADWWRECEPTOR"][1] + later,
         {QStringLiteral("13 Type mismatch"), QStringLiteral("6 Overflow")},  // reported, though silent once
         false,
         [](const SiteData& s) {
             // An impossible day in the date and a coordinate of 1E40, too large for a single,
             // each drop their element; the other element of each list is kept.
             ASSERT_EQ(s.NumSoilGasSamples, 1);
             EXPECT_EQ(s.SoilGasSamples[1].SampleID, QStringLiteral("sg-2"));
             ASSERT_EQ(s.NumDWWReceptors, 1);
             EXPECT_EQ(s.DWWReceptors[1].ShortLabel, QStringLiteral("W2"));
         }},
        {"keep silently: a plastic water line, soil gas results and user entries store nothing",
         Damaged(g["SVA45709PWLRECEPTOR"][0], ",100.5,", ",x,") + g["SVA45709PWLRECEPTOR"][1] +
             Damaged(g["SVA97275SOILSOURCESOILGASRESULTS"][0], ",1,1,2", ",1,1,#TRUE#") +
             Damaged(g["SVA05418SVPWLRISKSUMUSERRECEPTINFO"][0], ",3,1,1", ",3,1,70000") + later +
             g["573WSSUSERRISKINFO84892"][0].left(40),
         {QStringLiteral("13 Type mismatch"), QStringLiteral("13 Type mismatch"), QStringLiteral("6 Overflow"),
          QStringLiteral("62 Input past end of file")},
         false,
         [](const SiteData& s) {
             // The damaged elements are kept but their bad values are not stored, and the WSS user
             // entry cut at 40 bytes adds no element.
             ASSERT_EQ(s.NumPWLReceptors, 1);
             EXPECT_EQ(s.PWLReceptorList[1].ShortLabel, QStringLiteral("W2"));
             EXPECT_EQ(s.SoilGasSamplingCompleted[1], 0);
             EXPECT_EQ(s.NumSVPWLUserInputs, 0);
             EXPECT_EQ(s.WSSUserRiskInfo.UBound(), 0);
             EXPECT_EQ(s.DWWNotPresent1000Ft, 1);
         }},
        {"abort: a broken vapour receptor ends the load, what came before stays",
         g["SVAUSERBEDROCKCATEGORY"][0] + g["SVA32812PCSRRECEPTOR"][0] +
             Damaged(g["SVA32812PCSRRECEPTOR"][1], ",9.84,", ",deep,") + later,
         {QStringLiteral("13, Type mismatch")},
         true,
         [](const SiteData& s) {
             // The first receptor stays and the second aborts the load, so the later flag is never
             // read.
             ASSERT_EQ(s.NumPCSRReceptors, 1);
             EXPECT_EQ(s.PCSRReceptors.UBound(), 1);
             EXPECT_EQ(s.BedrockGranular, 1);
             EXPECT_EQ(s.GeneralOptions.OptBedrockCategory, 1);  // recomputed from what was read
             EXPECT_EQ(s.DWWNotPresent1000Ft, 0);
         }},
        {"abort: a contour level mask for chemical 9",
         QByteArray("\"SVA74359SOILCONTOURDEFAULTARGETLEVELINDEX\",9,1\r\n") + later,
         {QStringLiteral("9, Subscript out of range")},
         true,
         [](const SiteData& s) { EXPECT_EQ(s.DWWNotPresent1000Ft, 0); }},
        {"abort: receptor type 7 of the user columns",
         QByteArray("\"GWIRECEPTORSUMMARYUSERINFO84834\",7,1,\"x\",1,1\r\n") + later,
         {QStringLiteral("9, Subscript out of range")},
         true,
         [](const SiteData&) {}},
        {"abort: a 16-bit answer out of its range",
         QByteArray("\"SVAGENERALINFOQUESTIONSSCR8484\",1,2,1,40000,1,2\r\n") + later,
         {QStringLiteral("6, Overflow")},
         true,
         [](const SiteData& s) { EXPECT_EQ(s.AnsTEHDieselRequired, 0); }},
        {"abort: user contour levels cut short leave no level read",
         g["SVA85834SOILPLUMEUSERTL"][0].left(200),
         {QStringLiteral("62, Input past end of file")},
         true,
         [](const SiteData& s) { EXPECT_EQ(s.SoilPlumeUserLevels(0, 1), QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is loaded after the same two header lines.
        const Loaded loaded = Load(Header() + c.body);
        EXPECT_EQ(Errors(loaded.report), c.errors)
            << QStringList(c.errors.begin(), c.errors.end()).join('|').toStdString()
            << " expected, read: " << LoadMessage(kPath, loaded.report).toStdString();
        EXPECT_EQ(loaded.report.aborted, c.aborted);
        EXPECT_EQ(loaded.report.messages.size(), 1u);  // one message, whatever was lost
        // A load that lost anything leaves the project without a file name.
        EXPECT_EQ(loaded.project.ProjectFileName, QString());
        c.check(loaded.project.site);
    }
}

TEST(ProjectReader, AHeaderCutShortEndsTheLoad)
{
    // A file with only the first header line and an empty file both abort with the end-of-file
    // error.
    for (const QByteArray& bytes : {QByteArray("\"FILEHEADER\",\"VARN-STRATIVA-VERSION 1.20\"\r\n"), QByteArray()}) {
        const Loaded loaded = Load(bytes);
        EXPECT_EQ(Errors(loaded.report), std::vector<QString>{QStringLiteral("62, Input past end of file")});
        EXPECT_TRUE(loaded.report.aborted);
    }
}

TEST(ProjectReader, NoListGrowsPast32767Elements)
{
    QByteArray file = Header();
    const QByteArray point = "\"545NONGRANULARNOTRISKCLASSMONITORLOCATION534\",1,2\r\n";
    // 32768 points is one more than a list can hold; the last one aborts with Overflow, so the
    // flag after them is never read.
    for (int i = 0; i < 32768; ++i)
        file += point;
    const Loaded loaded = Load(file + "\"SVADWWNOTPRESENT1000FT\"\r\n");
    EXPECT_EQ(Errors(loaded.report), std::vector<QString>{QStringLiteral("6, Overflow")});
    EXPECT_TRUE(loaded.report.aborted);
    EXPECT_EQ(loaded.project.site.NonGranNotRiskClassXY.UBound(), 32767);
    EXPECT_EQ(loaded.project.site.DWWNotPresent1000Ft, 0);
}

}  // namespace
}  // namespace strativa::test

namespace strativa::test {
namespace {

const QByteArray kFirstLine = "\"FILEHEADER\",\"VARN-STRATIVA-VERSION 1.20\"\r\n";
// The last line of every message for a file that lost anything.
const QString kNoName = QStringLiteral("The project keeps no file name: Save will ask where to save it.");

// One damaged file each: what the load reports, in its one message, and what it keeps.
TEST(ProjectReader, ALoadThatLostAnythingSaysWhatInOneMessageAndKeepsNoName)
{
    const QByteArray sample = Groups(FilledSite())["SVAGROUNDWATERSAMPLEDATA"][0];
    struct Case {
        const char* name;
        QByteArray file;
        std::vector<QString> lines;  // of the message, after its first line
        std::function<void(const SiteData&)> check;
    };
    const Case cases[] = {
        {"a groundwater X that is no number",
         Header() + Damaged(sample, "\r\n1,\"10\",10\r\n", "\r\n1,\"10\",1x\r\n") + "\"SVADWWNOTPRESENT1000FT\"\r\n",
         {QStringLiteral("1 element dropped, 53 fields (198 bytes) skipped."),
          QStringLiteral("line 3, groundwater sample MW-1 02/03/2002: 13 Type mismatch"), kNoName},
         [](const SiteData& s) {
             EXPECT_EQ(s.NumGWSamples, 0);
             EXPECT_EQ(s.DWWNotPresent1000Ft, 1);
         }},
        {"binary junk after a good first line",
         kFirstLine + QByteArray("\x00\x01\xfe,\x80\x81 binary,\x02\r\n\xff\"\x7f\r\n", 22),
         {QStringLiteral("3 fields (18 bytes) skipped."),
          QString::fromUtf8("line 2, 3 fields skipped: \"\xE2\x82\xAC  binary,   \xC3\xBF\"\""), kNoName},
         [](const SiteData& s) { EXPECT_EQ(Differences(s, ResetSite()), std::vector<std::string>{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.file);
        EXPECT_FALSE(loaded.report.Complete());
        ASSERT_FALSE(loaded.report.messages.empty());
        QStringList lines = loaded.report.messages.front().split(QLatin1Char('\n'));
        // The first line of the message names the file through kPath, and the remaining lines are
        // compared as a list.
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("Not everything in the file %1 could be read.").arg(kPath));
        EXPECT_EQ(std::vector<QString>(lines.begin(), lines.end()), c.lines)
            << loaded.report.messages.front().toStdString();
        EXPECT_EQ(loaded.project.ProjectFileName, QString());
        c.check(loaded.project.site);
    }
}

// A file cut inside a line: nothing of that line is kept (a value may have lost its last
// digits), and the message says which line was cut and what was being read there.
TEST(ProjectReader, AFileCutInsideALineKeepsNothingOfItAndSaysWhereItWasCut)
{
    const QByteArray sample = Groups(FilledSite())["SVAGROUNDWATERSAMPLEDATA"][0];
    // Chopping three bytes off this ending removes the "1" and the CR LF, so the last value reads
    // as 7 where the file gives 71.
    ASSERT_TRUE(sample.endsWith("\r\n7,1,\"71\",71\r\n"));
    const QByteArray bedrock = "\"SVAUSERBEDROCKCATEGORY\",1\r\n";
    const QByteArray justification = "\"SVABEDROCKJUSTIFICATION729274\",\"The bedrock, at\r\n";
    const QString notEverything = QStringLiteral("Not everything in the file %1 could be read.").arg(kPath);
    const QString notToItsEnd = QStringLiteral("The file %1 could not be read to its end.").arg(kPath);
    struct Case {
        const char* name;
        QByteArray file;
        std::vector<QString> lines;  // of the message
        std::function<void(const SiteData&)> check;
    };
    const Case cases[] = {
        {"a groundwater sample's last value cut from 71 to 7",
         Header() + bedrock + sample.chopped(3),
         {notEverything,
          QStringLiteral("1 element dropped, the file ends cut short in line 23, in the groundwater sample MW-1 "
                         "02/03/2002."),
          QStringLiteral("line 4, groundwater sample MW-1 02/03/2002: 62 Input past end of file"), kNoName},
         [](const SiteData& s) {
             EXPECT_EQ(s.NumGWSamples, 0);
             EXPECT_EQ(s.GWSamples.UBound(), 0);
             EXPECT_EQ(s.BedrockGranular, 1);
         }},
        {"a section's line without its line end",
         Header() + bedrock.chopped(2),
         {notToItsEnd, QStringLiteral("the file ends cut short in line 3, in the bedrock category."),
          QStringLiteral("line 3, bedrock category: 62, Input past end of file"), kNoName},
         [](const SiteData& s) { EXPECT_EQ(s.BedrockGranular, 0); }},
        {"inside a quoted text, after a line break of it",
         Header() + bedrock + justification + "its top",
         {notToItsEnd, QStringLiteral("the file ends cut short in line 5, in the bedrock justification."),
          QStringLiteral("line 4, bedrock justification: 62, Input past end of file"), kNoName},
         [](const SiteData& s) {
             EXPECT_EQ(s.BedrockGranular, 1);
             EXPECT_EQ(s.BedrockJustificationText, QString());
         }},
        {"inside a quoted text, at a line break of it",
         Header() + bedrock + justification,
         {notToItsEnd, QStringLiteral("the file ends cut short after line 4, in the bedrock justification."),
          QStringLiteral("line 4, bedrock justification: 62, Input past end of file"), kNoName},
         [](const SiteData& s) { EXPECT_EQ(s.BedrockJustificationText, QString()); }},
        {"between the CR and the LF of the last line end: the line is whole",
         Header() + bedrock.chopped(1),
         {notEverything, QStringLiteral("the file ends cut short in line 3."), kNoName},
         [](const SiteData& s) { EXPECT_EQ(s.BedrockGranular, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.file);
        EXPECT_TRUE(loaded.report.cutShort);
        ASSERT_FALSE(loaded.report.messages.empty());
        const QStringList lines = loaded.report.messages.front().split(QLatin1Char('\n'));
        EXPECT_EQ(std::vector<QString>(lines.begin(), lines.end()), c.lines)
            << loaded.report.messages.front().toStdString();
        EXPECT_EQ(loaded.project.ProjectFileName, QString());
        c.check(loaded.project.site);
    }
}

// The occurrences of a file after its header, with their section numbers.
std::vector<std::pair<int, QByteArray>> NumberedOccurrences(const QByteArray& file)
{
    // Part 0 is skipped as the header; every other part starts at a keyword that Occurrences found
    // with FindSection, so the lookup here finds it again.
    std::vector<std::pair<int, QByteArray>> numbered;
    const auto parts = Occurrences(file);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const QByteArray keyword = parts[i].mid(1, parts[i].indexOf('"', 1) - 1);
        numbered.emplace_back(ProjectFile::FindSection(std::string_view(keyword.constData(), keyword.size()))->number,
                              parts[i]);
    }
    return numbered;
}

// The writer writes every section in one order, some for every site: a file of this
// version that ends at a line end before one of those was cut short. Only a prefix that
// ends where a section ends after the last of them (the soil gas sampling location
// justification) can read as complete.
TEST(ProjectReader, AFileThatEndsBeforeASectionOfEverySiteWasCutShort)
{
    const QByteArray file = WriteProject(FilledSite(), kPath);
    const auto numbered = NumberedOccurrences(file);
    std::set<qsizetype> completeEnds;
    // The running end starts after the header; an end counts as complete only after a section
    // numbered 79 or higher.
    qsizetype end = Occurrences(file)[0].size();
    for (const auto& [number, part] : numbered) {
        end += part.size();
        if (number >= 79) completeEnds.insert(end);
    }
    // The last complete end must be the whole file, so the full file reads as complete.
    ASSERT_EQ(*completeEnds.rbegin(), file.size());
    int reported = 0;
    // Every prefix, from 0 bytes to the whole file, is read into a fresh reset site, and only the
    // ends collected above may report Complete.
    for (qsizetype size = 0; size <= file.size(); ++size) {
        SiteData site = ResetSite();
        const bool complete = ProjectFile::ReadProject(QByteArrayView(file).first(size), site).Complete();
        ASSERT_EQ(complete, completeEnds.count(size) == 1) << "prefix of " << size << " bytes";
        reported += complete ? 0 : 1;
    }
    // Every other prefix must have been reported: file size + 1 prefixes minus the complete ones.
    EXPECT_EQ(reported, file.size() + 1 - static_cast<int>(completeEnds.size()));

    // The message of a file that ends after its site identification.
    QByteArray afterSiteInfo = Occurrences(file)[0];
    // Header plus the site identification section only, so the message names its last line and the
    // next section that every file has.
    for (const auto& [number, part] : numbered)
        if (number == 1) afterSiteInfo += part;
    const Loaded loaded = Load(afterSiteInfo);
    ASSERT_EQ(loaded.report.messages.size(), 1u);
    EXPECT_EQ(loaded.report.messages[0].split(QLatin1Char('\n')).value(1),
              QStringLiteral("the file ends cut short after line %1, before the receptor identification map range.")
                  .arg(afterSiteInfo.count("\r\n")));
    EXPECT_EQ(loaded.project.ProjectFileName, QString());
}

// Files that the writer of this version did not write in one go may lack sections: an
// older version's, or one whose sections were put together in another order or without
// one of every site's sections before its last. They read as complete.
TEST(ProjectReader, FilesOfOtherVersionsOrPutTogetherOtherwiseMayLackSections)
{
    const QByteArray file = WriteProject(FilledSite(), kPath);
    const QByteArray header = Occurrences(file)[0];
    QByteArray upTo60, upTo60Without18, after20;
    for (const auto& [number, part] : NumberedOccurrences(file)) {
        // Only sections numbered up to 60 are kept; such a prefix is incomplete under this
        // version's header, as the assertion below shows.
        if (number > 60) continue;
        upTo60 += part;
        if (number != 18) upTo60Without18 += part;
        if (number == 20) after20 = part;
    }
    ASSERT_FALSE(after20.isEmpty());
    QByteArray olderHeader = header;
    olderHeader.replace("VARN-STRATIVA-VERSION 1.20", "VARN-STRATIVA-VERSION 1.10");
    SiteData cut = ResetSite();
    ASSERT_FALSE(ProjectFile::ReadProject(header + upTo60, cut).Complete());
    // The same prefix is complete under an older version's header, without section 18, or with
    // section 20 repeated after sections that follow it.
    for (const QByteArray& taken : {olderHeader + upTo60, header + upTo60Without18, header + upTo60 + after20}) {
        SiteData site = ResetSite();
        const ProjectFile::LoadReport report = ProjectFile::ReadProject(taken, site);
        EXPECT_TRUE(report.Complete()) << LoadMessage(kPath, report).toStdString();
    }
}

TEST(ProjectReader, ManyBrokenElementsMakeOneMessageThatListsTheFirstTen)
{
    QByteArray file = Header();
    // Each broken element is a keyword line followed by x, a type mismatch; the report lists only
    // kListed problems while problemCount counts all.
    const int broken = 100000;
    for (int i = 0; i < broken; ++i)
        file += "\"SVAGROUNDWATERSAMPLEDATA\"\r\nx\r\n";
    const Loaded loaded = Load(file);
    EXPECT_EQ(loaded.report.dropped, broken);
    EXPECT_EQ(loaded.report.problemCount, broken);
    ASSERT_EQ(loaded.report.problems.size(), ProjectFile::LoadReport::kListed);
    EXPECT_EQ(loaded.report.problems[9], (ProjectFile::LoadProblem{21, "groundwater sample", "13 Type mismatch"}));
    ASSERT_EQ(loaded.report.messages.size(), 1u);
    // 100000 broken elements minus the 10 listed leave 99990 for the closing line.
    EXPECT_TRUE(loaded.report.messages[0].contains(QStringLiteral("\n... and 99990 more.\n")));
}

// Every prefix of a file: only one that ends where a section ends reads as complete (the
// header alone is no section: a file of this version always has some).
TEST(ProjectReader, EveryPrefixOfAFileThatIsNoWholeSectionIsReported)
{
    const auto g = Groups(FilledSite());
    const QByteArray file = Header() + g.at("SVAGROUNDWATERSAMPLEDATA")[0] + g.at("SVAUSERBEDROCKCATEGORY")[0] +
                            g.at("SVABEDROCKJUSTIFICATION729274")[0] + g.at("SVADWWNOTPRESENT1000FT")[0] +
                            g.at("SVA85834SOILPLUMEUSERTL")[0];
    std::set<qsizetype> ends;
    qsizetype end = 0;
    for (const QByteArray& part : Occurrences(file))
        if ((end += part.size()) > Header().size()) ends.insert(end);
    // Every prefix is read into a fresh reset site, and only those ending at a collected end may
    // report Complete.
    for (qsizetype size = 0; size <= file.size(); ++size) {
        SiteData site = ResetSite();
        const bool complete = ProjectFile::ReadProject(QByteArrayView(file).first(size), site).Complete();
        ASSERT_EQ(complete, ends.count(size) == 1) << "prefix of " << size << " bytes";
    }
}

}  // namespace
}  // namespace strativa::test
