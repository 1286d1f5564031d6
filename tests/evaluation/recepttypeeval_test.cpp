/*
 * Runs the receptor-type requirement evaluation on a fresh Project for each case and reads back
 * its cells by chemical and column. Each test sets only the inputs it needs: soil maxima through
 * test::SetSoilMax, the soil gas answers, or the institutional-control answer. It then evaluates a
 * copy through Evaluated and checks a chemical's Mark, Required, TLState, TL and FSG. Chemical 0
 * holds each column's summary, and Marks joins a whole column so that one comparison covers every
 * chemical.
 */
#include "evaluation/recepttypeeval.h"

#include "evalsites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

constexpr int kBenzene = 1, kToluene = 2, kEthylbenzene = 3, kXylenes = 4, kTEHD = 5;

// Soil gas answers at the soil source: pair 1..4 for Benzene, Toluene, Ethylbenzene, TEH-D.
void SoilGas(Project& p, int pair, int completed, int notExceeded)
{
    // Completed reads 1 for yes and 2 for no. NotExceeded reads 1 for passed, 2 for failed and 0
    // for unanswered, as the cases below use them.
    p.site.SoilGasSamplingCompleted[pair] = completed;
    p.site.SoilGasTargetLevelsNotExceeded[pair] = notExceeded;
}

const ReceptTypeEvalRecord& Cell(const Project& p, int chemical, int column)
{
    return p.results.ReceptTypeEval[chemical].Column[column];
}

// Chemical 0 comes first with no separator before it, so a column reads as "N|NSC|NSC|..." with
// the summary leading.
QString Marks(const Project& p, int column)
{
    QString out;
    for (int c = 0; c <= NumChemicals; ++c)
        out += (c ? QStringLiteral("|") : QString()) + Cell(p, c, column).Mark;
    return out;
}

// Takes the Project by value and returns the evaluated copy, so each case starts from its own
// state.
Project Evaluated(Project p)
{
    SVReceptTypeEvalReqr::EvaluateReceptorTypeRequirements(p, {});
    return p;
}

TEST(ReceptorTypeRequirements, WithoutSoilSamplesNothingIsRequired)
{
    const Project p = Evaluated(Project{});
    EXPECT_EQ(Marks(p, kCSRColumn), "N|NSC|NSC|NSC|N/A|NSC|N/A|NSC");
    EXPECT_EQ(Marks(p, kSSNRColumn), "N|NSC|NSC|N/A|N/A|NSC|N/A|NSC");  // Ethylbenzene N/A here
    EXPECT_EQ(Marks(p, kPWLColumn), "N|NSC|NSC|NSC|N/A|NSC|N/A|NSC");
    // No cell in any column, the summary included, is required when no chemical has soil data.
    for (int col = kCSRColumn; col <= kPWLColumn; ++col)
        for (int c = 0; c <= NumChemicals; ++c)
            EXPECT_EQ(Cell(p, c, col).Required, 0) << c << "," << col;
}

TEST(ReceptorTypeRequirements, SoilMaximumAgainstTheColumnLevelWithoutMargin)
{
    struct Case {
        float benzene;
        int state;
        const char* mark;
        int required;
    } cases[] = {
        {1.16f, 3, "SS<STL", 0},  // equal to the CSR level
        {1.1600001f, 4, "X", 1},
        {0.5f, 3, "SS<STL", 0},
    };
    // 1.16 is Benzene's CSR level. A maximum equal to it gives state 3 and SS<STL, but the next
    // single above it already gives state 4 and X, so there is no margin. Any required chemical
    // turns the summary to X.
    for (const Case& c : cases) {
        Project p;
        test::SetSoilMax(p, kBenzene, c.benzene);
        p = Evaluated(std::move(p));
        EXPECT_EQ(Cell(p, kBenzene, kCSRColumn).TLState, c.state) << c.benzene;
        EXPECT_EQ(Cell(p, kBenzene, kCSRColumn).Mark, QString::fromLatin1(c.mark)) << c.benzene;
        EXPECT_EQ(Cell(p, kBenzene, kCSRColumn).Required, c.required) << c.benzene;
        EXPECT_EQ(Cell(p, 0, kCSRColumn).Mark, c.required ? "X" : "N") << c.benzene;
        EXPECT_FLOAT_EQ(Cell(p, kBenzene, kCSRColumn).TL, 1.16f);
    }
}

TEST(ReceptorTypeRequirements, SoilGasAtTheSourceReleasesOrMarksTheVapourColumns)
{
    // Only a completed sampling (1) that passed (1) releases the vapour columns as N(SG). A failed
    // answer marks X (FSG) without requiring anything when the soil is at or below the level or
    // absent, and it requires the column when the soil is above. An unanswered or uncompleted
    // sampling leaves the plain soil result, and the PWL column ignores soil gas.
    struct Case {
        const char* name;
        float benzeneMax;  // < 0: no soil data
        int completed, notExceeded;
        const char* vapourMark;
        int required, fsg, failed;
        const char* summary;
        const char* pwlMark;
    } cases[] = {
        {"passed above the level", 5.0f, 1, 1, "N(SG)", 0, 0, 0, "N", "X"},
        {"failed above the level", 5.0f, 1, 2, "X", 1, 0, 1, "X", "X"},
        {"failed at or below the level", 1.0f, 1, 2, "X (FSG)", 0, 1, 1, "X", "SS<STL"},
        {"failed without soil data", -1, 1, 2, "X (FSG)", 0, 1, 1, "X", "NSC"},
        {"completed, result unanswered", 5.0f, 1, 0, "X", 1, 0, 0, "X", "X"},
        {"not completed but passed", 5.0f, 2, 1, "X", 1, 0, 0, "X", "X"},
    };
    for (const Case& c : cases) {
        Project p;
        if (c.benzeneMax >= 0) test::SetSoilMax(p, kBenzene, c.benzeneMax);
        SoilGas(p, 1, c.completed, c.notExceeded);
        p = Evaluated(std::move(p));
        for (int col = kCSRColumn; col <= kSSNRColumn; ++col) {
            const ReceptTypeEvalRecord& cell = Cell(p, kBenzene, col);
            EXPECT_EQ(cell.Mark, QString::fromLatin1(c.vapourMark)) << c.name << " column " << col;
            EXPECT_EQ(cell.Required, c.required) << c.name << " column " << col;
            EXPECT_EQ(cell.FSG, c.fsg) << c.name << " column " << col;
            EXPECT_EQ(Cell(p, 0, col).Mark, QString::fromLatin1(c.summary)) << c.name << " column " << col;
        }
        EXPECT_EQ(Cell(p, kBenzene, kPWLColumn).Mark, QString::fromLatin1(c.pwlMark)) << c.name;
        EXPECT_EQ(p.results.SoilGasFailed[kBenzene], c.failed) << c.name;
    }
}

TEST(ReceptorTypeRequirements, SoilGasAnswersBelongToBenzeneTolueneEthylbenzeneAndTEHD)
{
    Project p;
    for (int pair = 1; pair <= 4; ++pair)
        SoilGas(p, pair, 1, 2);
    p = Evaluated(std::move(p));
    // Pairs 1 to 4 land on chemicals 1, 2, 3 and 5; Xylenes and chemicals 6 and 7 get no soil gas
    // answer.
    const int expected[] = {0, 1, 1, 1, 0, 1, 0, 0};
    for (int c = 0; c <= NumChemicals; ++c)
        EXPECT_EQ(p.results.SoilGasFailed[c], expected[c]) << c;
    EXPECT_EQ(Cell(p, kXylenes, kCSRColumn).Mark, "N/A");
    EXPECT_EQ(Cell(p, kTEHD, kCSRColumn).Mark, "X (FSG)");
    EXPECT_EQ(Cell(p, kEthylbenzene, kSSNRColumn).Mark, "N/A");  // not applicable wins over the soil gas
}

TEST(ReceptorTypeRequirements, InstitutionalControlReleasesTheVapourColumnsOnly)
{
    Project p;
    test::SetSoilMax(p, kBenzene, 100.0f);
    test::SetSoilMax(p, kToluene, 1000.0f);
    // This is the institutional control of the test's name. It turns every cell of both vapour
    // columns, summary included, to NAR(IC), even for chemicals without soil data.
    p.site.VESQAnswers[4] = 1;
    SoilGas(p, 2, 1, 2);
    p.results.SoilGasFailed[kBenzene] = 1;  // left by an earlier evaluation
    p = Evaluated(std::move(p));
    EXPECT_EQ(Marks(p, kCSRColumn), "NAR|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)");
    EXPECT_EQ(Marks(p, kSSNRColumn), "NAR|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)|NAR(IC)");
    EXPECT_EQ(Cell(p, kBenzene, kCSRColumn).Required, 0);
    // The PWL column is still judged from the soil maxima, so Benzene and Toluene stay X.
    EXPECT_EQ(Marks(p, kPWLColumn), "X|X|X|NSC|N/A|NSC|N/A|NSC");
    // The failed-soil-gas flags follow the current answers, not the earlier evaluation.
    EXPECT_EQ(p.results.SoilGasFailed[kBenzene], 0);
    EXPECT_EQ(p.results.SoilGasFailed[kToluene], 1);
}

}  // namespace
}  // namespace strativa
