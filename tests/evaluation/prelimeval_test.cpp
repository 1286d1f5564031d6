/*
 * Tests PrelimEval::PreliminaryEvaluation, which fills a table of 13 pathway rows with a status, a
 * comment and, for the soil vapour rows, six per-chemical marks. Tests set site answers and sample
 * maxima with the evalsites helpers, run the evaluation through Evaluate, and read rows by the
 * RowId numbers. Soil gas samples go in as raw site data, and the evaluation derives the locations
 * itself. A failure comes back through the message callback and leaves only the rows built before
 * it.
 */
#include "evaluation/prelimeval.h"

#include "evalsites.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

#include <cmath>

namespace strativa {
namespace {

using test::SetGWMax;
using test::SetSoilMax;

// Chemical indices used as subscripts into the maxima helpers and ChemTexts.
constexpr int kBenzene = 1, kToluene = 2, kEthylbenzene = 3;
// Row numbers in the evaluation table for the pathways these tests read; rows 2, 3, 11 and 12 have
// no name here.
enum RowId {
    kDWW = 1,
    kPWL = 4,
    kSWBDesignated = 5,
    kSWBGeneral = 6,
    kVapour = 7,
    kLeaching = 8,
    kSoilPWL = 9,
    kCSR = 10,
    kSSNR = 13
};

VbArray<PathwayEvalRow> Evaluate(Project& p, std::vector<QString>* messages = nullptr)
{
    VbArray<PathwayEvalRow> rows;
    // Filled with 20 rows first, so that the 13-row results also show the table is resized.
    rows.Redim(20);  // whatever the caller held goes
    // Messages are collected when the caller asks for them; otherwise any message fails the test.
    PrelimEval::PreliminaryEvaluation(p, rows, [&](const QString& m) {
        if (messages)
            messages->push_back(m);
        else
            ADD_FAILURE() << m.toStdString();
    });
    return rows;
}

std::string Comment(const VbArray<PathwayEvalRow>& rows, int row)
{
    return rows[row].Comment.toStdString();
}

// Joins the six chemical marks in chemical order with "|", e.g. "NSC|NSC|N/A|N/A|NSC|N/A".
std::string Marks(const PathwayEvalRow& row)
{
    std::string out;
    for (int c = 1; c <= 6; ++c)
        out += (c > 1 ? "|" : "") + row.ChemTexts[c].toStdString();
    return out;
}

// With no data every row has status 1. The three well rows ask for receptors to be entered, and
// the data rows report which data is missing.
TEST(PreliminaryEvaluation, AProjectWithoutSamples)
{
    Project p;
    const VbArray<PathwayEvalRow> rows = Evaluate(p);
    ASSERT_EQ(rows.UBound(), 13);
    const char* expected[][2] = {
        {"Drinking Water Wells", "Identify and enter all drinking water wells within 1,000* feet."},
        {"Non-Drinking Water Wells", "Identify and enter all non-drinking water wells within 1,000* feet."},
        {"Public Water Supply Wells", "Identify and enter all public water supply wells within 1* mile."},
        {"GW to Plastic Water Line", "ERROR: No groundwater data."},
        {"GW to SWB: Designated", "ERROR: No groundwater data."},
        {"GW to SWB: General", "ERROR: No groundwater data."},
        {"Groundwater Vapor (Soil Gas)", "ERROR: No soil gas data."},
        {"Soil Leaching", "ERROR: No soil data."},
        {"Soil to Plastic Water Line", "ERROR: No soil data."},
        {"Confined Space Residential(CSR)", "Generate Receptor ID plume for Soil Vapor to CSR."},
        {"Confined Space Nonresidential(CSNR)", "Generate Receptor ID plume for Soil Vapor to CSNR."},
        {"Sanitary Sewer Residential(SSR)", "Generate Receptor ID plume for Soil Vapor to SSR."},
        {"Sanitary Sewer Nonresidential(SSNR)", "Generate Receptor ID plume for Soil Vapor to SSNR."},
    };
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(rows[r].PathwayId, r);
        EXPECT_EQ(rows[r].Status, 1) << r;
        EXPECT_EQ(rows[r].PathwayName.toStdString(), expected[r - 1][0]);
        EXPECT_EQ(Comment(rows, r), expected[r - 1][1]);
        // Only the four soil vapour rows, 10 to 13, carry six chemical marks.
        EXPECT_EQ(rows[r].ChemTexts.UBound(), r >= kCSR ? 6 : 0) << r;
    }
    for (int r = kCSR; r <= kSSNR; ++r) {
        EXPECT_EQ(rows[r].GenerateReceptorID, "NO SOIL DATA") << r;
        EXPECT_EQ(rows[r].FailedSoilGas, "NO") << r;
        // The SSNR row differs from the other three only in its third chemical, which reads "N/A".
        EXPECT_EQ(Marks(rows[r]), r == kSSNR ? "NSC|NSC|N/A|N/A|NSC|N/A" : "NSC|NSC|NSC|N/A|NSC|N/A") << r;
    }
}

// Depth is read from text: the test expects "19.999" and 1E+40 to count as deep, while "19.99" and
// the non-numeric "shallow" go on to the maxima test. Empty or blank text is an error.
TEST(PreliminaryEvaluation, GroundwaterToPlasticWaterLineByDepthThenMaxima)
{
    struct Case {
        const char* depth;
        float benzeneMax;
        int status;
        const char* comment;
    } cases[] = {
        {"20", 900, 0, "Depth to groundwater >= 20 feet."},
        {"19.999", 900, 0, "Depth to groundwater >= 20 feet."},
        {" 1E+40 ", 900, 0, "Depth to groundwater >= 20 feet."},  // beyond the single range: deep
        {"19.99", 900, 1, "Generate Receptor ID plume. Identify and enter receptors."},
        {"19.99", 290, 0, "All groundwater maximums <= target levels."},  // plain test, equal
        {"shallow", 290.00003f, 1, "Generate Receptor ID plume. Identify and enter receptors."},
        {"", 900, 1, "Error: Need to enter depth to GW in PWL Questions."},
        {"   ", 900, 1, "Error: Need to enter depth to GW in PWL Questions."},
    };
    for (const Case& c : cases) {
        Project p;
        p.site.PWLDepthToGW = QString::fromLatin1(c.depth);
        SetGWMax(p, kBenzene, c.benzeneMax);
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        EXPECT_EQ(rows[kPWL].Status, c.status) << c.depth << " " << c.benzeneMax;
        EXPECT_EQ(Comment(rows, kPWL), c.comment) << c.depth << " " << c.benzeneMax;
    }
    // A large maximum for chemical 7 alone still counts as no groundwater data for this row.
    Project naphthaleneOnly;
    SetGWMax(naphthaleneOnly, 7, 1e6f);
    EXPECT_EQ(Comment(Evaluate(naphthaleneOnly), kPWL), "ERROR: No groundwater data.");
}

TEST(PreliminaryEvaluation, SoilMarginsAreTakenAsSingle)
{
    // The edges are formed in double and then cast to float; the expected results flip only at the
    // next float above each edge.
    const float pwlEdge = static_cast<float>(1.8 + 0.005);     // Benzene, plastic water line
    const float leachEdge = static_cast<float>(0.54 + 0.001);  // Benzene, soil leaching default
    struct Case {
        float benzene;
        int soilPWLStatus;
        const char* csr;  // CSR level 1.16
        bool leachingFlagsSWB;
    } cases[] = {
        {pwlEdge, 0, "Fail", true},
        {std::nextafter(pwlEdge, 10.0f), 1, "Fail", true},
        {leachEdge, 0, "Pass", false},
        {std::nextafter(leachEdge, 10.0f), 0, "Pass", true},
        {static_cast<float>(1.16 + 0.005), 0, "Pass", true},
    };
    for (const Case& c : cases) {
        Project p;
        SetSoilMax(p, kBenzene, c.benzene);
        SetGWMax(p, kToluene, 1);  // groundwater data, far below every surface water level
        p.site.SWBDUAnswers[1] = 1;
        p.site.SWBDUTypesPresent[3] = 1;  // B(LR)
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        EXPECT_EQ(rows[kSoilPWL].Status, c.soilPWLStatus) << c.benzene;
        EXPECT_EQ(Comment(rows, kSoilPWL), c.soilPWLStatus ? "Generate Receptor ID plume. Identify and enter receptors."
                                                           : "Soil maximums <= target levels.")
            << c.benzene;
        EXPECT_EQ(rows[kCSR].ChemTexts[kBenzene].toStdString(), c.csr) << c.benzene;
        EXPECT_EQ(rows[kCSR].GenerateReceptorID, QString(c.csr) == "Fail" ? "YES" : "NO") << c.benzene;
        EXPECT_EQ(Comment(rows, kSWBDesignated),
                  c.leachingFlagsSWB ? "Generate Receptor ID plume for, B(LR). Identify and enter receptors."
                                     : "Groundwater and soil maximums <= target levels.")
            << c.benzene;
        // In every case the leaching row has status 1 and points to the pathway evaluation.
        EXPECT_EQ(rows[kLeaching].Status, 1);
        EXPECT_EQ(Comment(rows, kLeaching),
                  "No Receptor ID plume. Do pathway evaluation. If risk is H, generate Soil Leaching Corrective "
                  "Action Map.");
    }
}

// Types 1 and 5 are named B(CW) and C in the comments below. An answer of 2 to the first question
// means the survey was not done, and 2 to the second means no water bodies within 500 ft. C passes
// at 5.01 and fails at 5.02.
TEST(PreliminaryEvaluation, DesignatedUseSurfaceWater)
{
    struct Case {
        const char* name;
        bool granular, soil;
        int survey, present;
        float benzeneGW;
        int status;
        const char* comment;
    } cases[] = {
        {"no soil data", false, false, 1, 1, 1, 1, "ERROR: No soil data."},
        {"survey not done", false, true, 2, 1, 1, 1, "ERROR: Designated Use surface water body survey is required."},
        {"none within 500 ft", false, true, 1, 2, 1, 0, "No designated use receptors identified within 500 feet."},
        {"B(CW) and C flagged", false, true, 1, 1, 713.02f, 1,
         "Generate Receptor ID plume for, B(CW), C. Identify and enter receptors."},
        {"C at its level plus margin", false, true, 1, 1, 5.01f, 0, "Groundwater and soil maximums <= target levels."},
        {"C just above", false, true, 1, 1, 5.02f, 1,
         "Generate Receptor ID plume for, C. Identify and enter receptors."},
        {"granular without soil data", true, false, 1, 1, 1, 0, "Groundwater maximums <= target levels."},
    };
    for (const Case& c : cases) {
        Project p;
        p.site.GeneralOptions.OptBedrockCategory = c.granular ? 1 : 0;
        if (c.soil) SetSoilMax(p, kToluene, 0.1f);
        SetGWMax(p, kBenzene, c.benzeneGW);
        p.site.SWBDUAnswers[1] = c.survey;
        p.site.SWBDUAnswers[2] = c.present;
        p.site.SWBDUTypesPresent[1] = 1;
        p.site.SWBDUTypesPresent[5] = 1;
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        EXPECT_EQ(rows[kSWBDesignated].Status, c.status) << c.name;
        EXPECT_EQ(Comment(rows, kSWBDesignated), c.comment) << c.name;
    }
}

// SWBGUPresent of 1 leads to the five inspection answers, 2 means none within 200 ft, and any
// other value is an error. A 0 in answers 2 to 5 marks them incomplete. A 2 in answer 4 or 5 sends
// the row to the maxima, which flag only PL.
TEST(PreliminaryEvaluation, GeneralUseSurfaceWaterByVisualInspectionThenMaxima)
{
    struct Case {
        int present;
        int a[5];
        int status;
        const char* comment;
    } cases[] = {
        {0, {1, 1, 1, 1, 1}, 1, "ERROR: You need to answer SWB: General use question(s)."},
        {3, {1, 1, 1, 1, 1}, 1, "ERROR: You need to answer SWB: General use question(s)."},
        {2, {1, 1, 1, 1, 1}, 0, "No surface water bodies within 200 feet."},
        {1, {2, 2, 1, 1, 1}, 1, "ERROR: You must perform a visual inspection of surface water bodies."},
        {1, {0, 2, 1, 1, 1}, 0, "Visual inspection passed."},
        {1, {1, 0, 1, 1, 1}, 1, "ERROR: Please complete visual inspection questions."},
        {1, {1, 1, 0, 1, 1}, 1, "ERROR: Please complete visual inspection questions."},
        {1, {1, 1, 2, 1, 1}, 0, "Visual inspection passed (justification required)."},
        {1, {1, 1, 1, 0, 1}, 1, "ERROR: Please complete visual inspection questions."},
        {1, {1, 1, 1, 1, 0}, 1, "ERROR: Please complete visual inspection questions."},
        {1, {1, 1, 1, 1, 1}, 0, "Visual inspection passed (justification required)."},
        {1, {1, 1, 1, 1, 2}, 1, "Generate Receptor ID plume for, PL. Identify and enter receptors."},
        {1, {1, 1, 1, 2, 0}, 1, "Generate Receptor ID plume for, PL. Identify and enter receptors."},
    };
    for (const Case& c : cases) {
        Project p;
        SetSoilMax(p, kToluene, 0.1f);
        SetGWMax(p, kBenzene, 11000.02f);  // above the pond level 11,000, below the other class
        p.site.SWBGUPresent = c.present;
        for (int i = 1; i <= 5; ++i)
            p.site.SWBGUAnswers[i] = c.a[i - 1];
        p.site.SWBGUTypesFailed[1] = 1;
        p.site.SWBGUTypesFailed[2] = 1;
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        EXPECT_EQ(rows[kSWBGeneral].Status, c.status) << c.comment;
        EXPECT_EQ(Comment(rows, kSWBGeneral), c.comment) << c.present << c.a[0] << c.a[1] << c.a[2] << c.a[3] << c.a[4];
    }
}

TEST(PreliminaryEvaluation, GroundwaterVapourFromTheSoilGasRecomputedFirst)
{
    // The sample date shared by every case.
    const double d = test::Day(2021, 3, 1);
    struct Case {
        const char* name;
        std::vector<SoilGasSample> samples;
        int status;
        const char* comment;
    } cases[] = {
        {"no Toluene value", {test::GasAt("SG-1", d, 0, 0, "5", "N")}, 1, "ERROR: No soil gas sample data for, T"},
        {"no value at all", {test::GasAt("SG-1", d, 0, 0, "N", "N")}, 1, "ERROR: No soil gas sample data for, B, T"},
        {"at the levels",
         {test::GasAt("SG-1", d, 0, 0, "600,000", "9,250,000")},
         0,
         "Soil gas maximums are <= target levels for B and T."},
        {"Benzene above",
         {test::GasAt("SG-1", d, 0, 0, "600,001", "1")},
         1,
         "Generate Receptor ID plume. Identify and enter receptors."},
    };
    for (const Case& c : cases) {
        Project p;
        test::SetSoilGasSamples(p.site, c.samples);
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        EXPECT_EQ(rows[kVapour].Status, c.status) << c.name;
        EXPECT_EQ(Comment(rows, kVapour), c.comment) << c.name;
        // The single sample is turned into one location before the vapour row is judged.
        EXPECT_EQ(p.derived.NumSoilGasLocations, 1) << c.name;
    }
}

// The pair index selects the chemical answered (1 benzene, 3 ethylbenzene, 4 TEH-D). An answer of
// 1 to "not exceeded" adds "/PSG" and 2 adds "/FSG" to that chemical's mark. A benzene pass is the
// only case where the CSR row needs no Receptor ID plume.
TEST(PreliminaryEvaluation, SoilGasAtTheSourceMarksTheSoilVapourRows)
{
    struct Case {
        const char* name;
        int pair, completed, notExceeded;
        const char *failedSoilGas, *csrMarks, *ssnrMarks, *generate;
    } cases[] = {
        {"none", 1, 0, 0, "NO", "Fail|Pass|NSC|N/A|NSC|N/A", "Pass|Pass|N/A|N/A|NSC|N/A", "YES"},
        {"Benzene passed", 1, 1, 1, "NO", "Fail/PSG|Pass|NSC|N/A|NSC|N/A", "Pass/PSG|Pass|N/A|N/A|NSC|N/A", "NO"},
        {"Benzene failed", 1, 1, 2, "YES", "Fail/FSG|Pass|NSC|N/A|NSC|N/A", "Pass/FSG|Pass|N/A|N/A|NSC|N/A", "YES"},
        {"Ethylbenzene failed", 3, 1, 2, "YES", "Fail|Pass|NSC/FSG|N/A|NSC|N/A", "Pass|Pass|N/A|N/A|NSC|N/A", "YES"},
        {"TEH-D passed", 4, 1, 1, "NO", "Fail|Pass|NSC|N/A|NSC/PSG|N/A", "Pass|Pass|N/A|N/A|NSC/PSG|N/A", "YES"},
    };
    for (const Case& c : cases) {
        Project p;
        SetSoilMax(p, kBenzene, 2.0f);  // above CSR 1.16, below SSNR 4.38
        SetSoilMax(p, kToluene, 1.0f);
        p.site.SoilGasSamplingCompleted[c.pair] = c.completed;
        p.site.SoilGasTargetLevelsNotExceeded[c.pair] = c.notExceeded;
        const VbArray<PathwayEvalRow> rows = Evaluate(p);
        for (int r = kCSR; r <= kSSNR; ++r)
            EXPECT_EQ(rows[r].FailedSoilGas.toStdString(), c.failedSoilGas) << c.name << " row " << r;
        EXPECT_EQ(Marks(rows[kCSR]), c.csrMarks) << c.name;
        EXPECT_EQ(Marks(rows[kSSNR]), c.ssnrMarks) << c.name;
        EXPECT_EQ(rows[kCSR].GenerateReceptorID.toStdString(), c.generate) << c.name;
        EXPECT_EQ(rows[kSSNR].GenerateReceptorID, "NO") << c.name;
        EXPECT_EQ(rows[kCSR].Status, 1) << c.name;
    }
}

// Only two general-use answers exist, so reading the third raises a subscript error. The error is
// reported with the routine name and error number 9, and the table keeps rows 1 to 6.
TEST(PreliminaryEvaluation, AFailureIsReportedAndTheRowsSoFarStay)
{
    Project p;
    SetSoilMax(p, kToluene, 0.1f);
    SetGWMax(p, kBenzene, 1);
    p.site.SWBGUPresent = 1;
    p.site.SWBGUAnswers.Redim(2);  // answers 3 to 5 missing
    p.site.SWBGUAnswers[1] = 1;
    p.site.SWBGUAnswers[2] = 1;
    std::vector<QString> messages;
    const VbArray<PathwayEvalRow> rows = Evaluate(p, &messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "PrelimEval.PreliminaryEvaluation, Subscript out of range, 9");
    EXPECT_EQ(rows.UBound(), kSWBGeneral);
}

}  // namespace
}  // namespace strativa
