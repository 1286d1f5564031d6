// The question windows' answers without a window: how they are kept in the site data
// (values a project file may hold included), the link between the two public water supply
// well questions, and the plastic water line depth checks.

#include "questions/answercodecs.h"
#include "questions/gwingestionanswers.h"
#include "questions/pwlanswers.h"

#include <gtest/gtest.h>
#include <limits>

namespace strativa {
namespace {

TEST(AnswerCodecTest, OneTwoZeroAnswers)
{
    struct Case {
        std::int32_t stored;
        int options;
        int selection;  // as loaded
        std::int32_t storedBack;
    };
    const Case cases[] = {
        {0, 2, -1, 0},
        {1, 2, 0, 1},
        {2, 2, 1, 2},
        // Values only a project file brings: nothing selected, stored back as 0.
        {3, 2, -1, 0},
        {-1, 2, -1, 0},
        {std::numeric_limits<std::int32_t>::max(), 2, -1, 0},
        {std::numeric_limits<std::int32_t>::min(), 2, -1, 0},
        // A group of three options takes 3 as well.
        {3, 3, 2, 3},
        {4, 3, -1, 0},
    };
    for (const Case& c : cases) {
        const int selection = AnswerCodec::Selection(c.stored, c.options);
        EXPECT_EQ(selection, c.selection) << c.stored << " of " << c.options;
        EXPECT_EQ(AnswerCodec::Stored(selection), c.storedBack) << c.stored << " of " << c.options;
    }
}

TEST(AnswerCodecTest, NotFlagsLoadYesFirstOrNoFirst)
{
    struct Case {
        std::int32_t flag;
        bool yesFirst;
        int selection;  // 0 Yes, 1 No
        std::int32_t storedBack;
    };
    const Case cases[] = {
        {0, true, 0, 0},  {1, true, 1, 1},  {2, true, 0, 0},  {-1, true, 0, 0},
        {0, false, 0, 0}, {1, false, 1, 1}, {2, false, 1, 1}, {-1, false, 1, 1},
    };
    for (const Case& c : cases) {
        const int selection = AnswerCodec::FlagSelection(c.flag, c.yesFirst);
        EXPECT_EQ(selection, c.selection) << c.flag << (c.yesFirst ? " yes first" : " no first");
        EXPECT_EQ(AnswerCodec::FlagStored(selection, c.yesFirst), c.storedBack) << c.flag;
    }
    // No selection at all stores the value the pair would load first.
    EXPECT_EQ(AnswerCodec::FlagStored(-1, true), 0);
    EXPECT_EQ(AnswerCodec::FlagStored(-1, false), 1);
}

using G = GWIngestionAnswers;

SiteData Flags(std::int32_t oneMile, std::int32_t within1000Ft)
{
    SiteData site;
    site.PWSWNotPresent1Mile = oneMile;
    site.PWSWNotWithin1000Ft = within1000Ft;
    return site;
}

TEST(GWIngestionAnswersTest, ThePublicWellQuestionsAreLinked)
{
    struct Case {
        std::int32_t oneMile, within1000Ft;  // flags loaded (1 No, 0 Yes)
        G::Pair clicked;
        int option;
        int oneMileAfter, within1000FtAfter;  // selections (0 Yes, 1 No)
    };
    const Case cases[] = {
        // Loaded Yes within 1 mile, No within 1,000 feet.
        {0, 1, G::PWSW, G::kNo, G::kNo, G::kNo},
        {0, 1, G::PWSW1000Ft, G::kYes, G::kYes, G::kYes},
        {0, 1, G::PWSW, G::kYes, G::kYes, G::kNo},  // already selected: nothing else
        {0, 1, G::PWSW1000Ft, G::kNo, G::kYes, G::kNo},
        // Loaded Yes for both.
        {0, 0, G::PWSW, G::kNo, G::kNo, G::kNo},
        {0, 0, G::PWSW1000Ft, G::kNo, G::kYes, G::kNo},
        // Loaded No for both.
        {1, 1, G::PWSW1000Ft, G::kYes, G::kYes, G::kYes},
        {1, 1, G::PWSW, G::kYes, G::kYes, G::kNo},
        // The other pairs touch neither.
        {1, 1, G::DWW, G::kNo, G::kNo, G::kNo},
        {0, 0, G::WWSurvey, G::kYes, G::kYes, G::kYes},
    };
    for (const Case& c : cases) {
        G answers;
        answers.Load(Flags(c.oneMile, c.within1000Ft));
        answers.Select(c.clicked, c.option);
        EXPECT_EQ(answers.Selected(G::PWSW), c.oneMileAfter) << c.oneMile << c.within1000Ft << " click " << c.clicked;
        EXPECT_EQ(answers.Selected(G::PWSW1000Ft), c.within1000FtAfter)
            << c.oneMile << c.within1000Ft << " click " << c.clicked;
    }
}

TEST(GWIngestionAnswersTest, LoadingRunsTheLinkInLoadOrder)
{
    struct Case {
        std::int32_t oneMile, within1000Ft;
        std::int32_t oneMileStored, within1000FtStored;
    };
    const Case cases[] = {
        {0, 1, 0, 1},
        {1, 1, 1, 1},
        {0, 0, 0, 0},
        // No wells within 1 mile but wells within 1,000 feet: the second answer wins.
        {1, 0, 0, 0},
        // Other values load as Yes in the first three pairs, as No in the last four.
        {7, 1, 0, 1},
        {1, -3, 1, 1},
        {7, 7, 0, 1},
    };
    for (const Case& c : cases) {
        G answers;
        answers.Load(Flags(c.oneMile, c.within1000Ft));
        SiteData stored;
        answers.Store(stored);
        EXPECT_EQ(stored.PWSWNotPresent1Mile, c.oneMileStored) << c.oneMile << "," << c.within1000Ft;
        EXPECT_EQ(stored.PWSWNotWithin1000Ft, c.within1000FtStored) << c.oneMile << "," << c.within1000Ft;
    }
}

TEST(GWIngestionAnswersTest, EveryFlagGoesBackToItsOwnPlace)
{
    // Reset values first, then each flag turned over on its own.
    SiteData reset;
    G answers;
    answers.Load(reset);
    SiteData stored;
    stored.DWWNotPresent1000Ft = stored.NDWWNotPresent1000Ft = stored.PWSWNotPresent1Mile = 9;
    stored.PWSWNotWithin1000Ft = stored.WWSurveyNotDone = stored.PWSWSurveyNotDone = 9;
    stored.NoPGWSInstitutionalControl = 9;
    answers.Store(stored);
    for (int p = 0; p < G::kPairs; ++p)
        EXPECT_EQ(stored.*G::Flag(static_cast<G::Pair>(p)), p < 3 ? 0 : 1) << p;

    const std::int32_t others[G::kPairs] = {1, 1, 1, 0, 0, 0, 0};
    for (int p = 0; p < G::kPairs; ++p) {
        if (p == G::PWSW || p == G::PWSW1000Ft) continue;  // linked: above
        SiteData site;
        site.*G::Flag(static_cast<G::Pair>(p)) = others[p];
        G one;
        one.Load(site);
        SiteData back;
        one.Store(back);
        EXPECT_EQ(back, site) << p;
    }
}

TEST(PWLAnswersTest, TypedDepths)
{
    using C = PWLAnswers::DepthCheck;
    struct Case {
        const char* typed;
        C check;
    };
    const Case cases[] = {
        {"", C::Valid},
        {"    ", C::Valid},
        {"12.50", C::Valid},
        {"  12.5  ", C::Valid},
        {"1,234", C::Valid},
        {"1E-3", C::Valid},
        {"0", C::NotPositive},
        {"-0", C::NotPositive},
        {"-3", C::NotPositive},
        {"0.0", C::NotPositive},
        {"12 ft", C::NotANumber},
        {"12abc", C::NotANumber},
        {"abc", C::NotANumber},
        {".", C::NotANumber},
        {"\t12", C::NotANumber},  // only blanks are trimmed
        // A number the single range cannot hold.
        {"1E39", C::NotANumber},
        {"-1E39", C::NotANumber},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PWLAnswers::ValidateDepth(QString::fromLatin1(c.typed)), c.check) << '"' << c.typed << '"';

    EXPECT_EQ(PWLAnswers::DepthMessage(C::NotANumber),
              QStringLiteral("Depth to groundwater cannot be evaluated as a number. Please re-enter."));
    EXPECT_EQ(PWLAnswers::DepthMessage(C::NotPositive), QStringLiteral("Depth to GW must be greater than 0 feet."));
}

TEST(PWLAnswersTest, DataDepthText)
{
    struct Case {
        float depth;
        const char* text;
    };
    const Case cases[] = {
        {-1000.0f, "No Data"},
        {-500.5f, "No Data"},
        {-500.0f, "-500.00"},
        {-499.0f, "-499.00"},
        {-0.25f, "-0.25"},
        {0.0f, "0.00"},
        {0.5f, "0.50"},
        {12.345f, "12.35"},
        {1234.5f, "1,234.50"},
        {123456.7f, "123,456.70"},
        {1.0e9f, "1,000,000,000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PWLAnswers::DataDepthText(c.depth), QString::fromLatin1(c.text)) << c.depth;
}

}  // namespace
}  // namespace strativa
