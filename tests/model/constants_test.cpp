/*
 * Checks the shared constant tables from Consts(): the version texts, the counts, the name and
 * text arrays and the target-level tables. Name arrays start at index 1, and index 0 stays empty.
 */
#include "model/constants.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(Constants, VersionTextsAndNames)
{
    // Consts() hands back one shared table set, read here by reference.
    const ConstantTables& c = Consts();
    EXPECT_EQ(c.VersionTag, QStringLiteral("SVA,V-1.20"));
    EXPECT_EQ(c.ProgramTitle, QStringLiteral("Strativa, Version 1.20"));
    EXPECT_EQ(c.PathwayEvalFlag, 1);
    EXPECT_EQ(c.NumChemicals, 7);
    EXPECT_EQ(c.NumSoilGasChems, 2);
    EXPECT_EQ(c.NumGWIReceptorTypes, 6);
    EXPECT_TRUE(c.ChemNames[0].isEmpty());
    EXPECT_EQ(c.ChemNames[6], QStringLiteral("TEH-Waste Oil"));
    EXPECT_EQ(c.ChemShortNames[5], QStringLiteral("TEH-D"));
    EXPECT_EQ(c.CorrectiveActionTexts[6], QStringLiteral("6. Notified utility compamy-plastic water line"));
    EXPECT_EQ(c.SLLegend[11], QStringLiteral("N(PE): No action required, based on Preliminary Pathway Evaluation."));
    // Reading past the end of a text table throws RuntimeError rather than returning a value.
    EXPECT_THROW((void)c.CorrectiveActionTexts[14], RuntimeError);
}

TEST(Constants, TargetLevelsThatDecideApplicability)
{
    const ConstantTables& c = Consts();
    struct Case {
        const char* what;
        double actual, expected;
    };
    // Two-index tables take the chemical first and the column second. By the labels, chemical 1 is
    // Benzene, 5 TEH-Diesel, 6 TEH-Waste Oil and 7 Naphthalene.
    const Case cases[] = {
        {"SWB Naphthalene, GU PL", c.SWBTargetLevels(7, 8), -1},
        {"SWB TEH-Waste Oil, GU ASW", c.SWBTargetLevels(6, 7), -1},
        {"SWB Benzene, DU SOL", c.SWBTargetLevels(1, 6), 2},
        {"SWB Benzene, DU C", c.SWBTargetLevels(1, 5), 5},
        {"SWB TEH-Diesel, GU PL", c.SWBTargetLevels(5, 8), 50000000},
        {"SL Xylenes", c.SLTargetLevels[4], -1},
        {"SL TEH-Waste Oil", c.SLTargetLevels[6], -1},
        {"SL Benzene", c.SLTargetLevels[1], 0.54},
        {"GW Benzene, drinking water", c.GWTargetLevels(1, 1), 5},
        {"GW Benzene, non-drinking water", c.GWTargetLevels(1, 2), 290},
        {"GW column 3 not used", c.GWTargetLevels(1, 3), 0},
        {"GW Naphthalene, plastic water line", c.GWTargetLevels(7, 4), 150},
        {"Soil Ethylbenzene, sanitary sewer non-residential", c.SoilTargetLevels(3, 7), -1},
        {"Soil Benzene, confined space residential", c.SoilTargetLevels(1, 4), 1.16f},
        {"Soil gas Benzene", c.SoilGasTargetLevels[1], 600000},
        {"Soil gas Toluene floor", c.SoilGasContourFloors[2], 9203750},
        {"Soil gas Benzene floor", c.SoilGasContourFloors[1], 597000},
        {"Potential residential volume to area", c.ModelConstants.ResVolumeToArea, 6.56f},
        {"Potential non-residential depth to foundation", c.ModelConstants.NonResDepthToFoundation, 9.84f},
    };
    // Each pair is compared as doubles. Single-precision entries such as 1.16f are widened first,
    // so the expected value has to be the same float.
    for (const Case& k : cases)
        EXPECT_EQ(k.actual, k.expected) << k.what;
    // For Xylenes (4) and TEH-Waste Oil (6), every soil column from 4 to 8 holds -1.
    for (int col = 4; col <= 8; ++col) {
        EXPECT_EQ(c.SoilTargetLevels(4, col), -1.0f) << "Xylenes, soil column " << col;
        EXPECT_EQ(c.SoilTargetLevels(6, col), -1.0f) << "TEH-Waste Oil, soil column " << col;
    }
    // Single-precision tables are held as single: 1.16 is the float nearest it, not the double.
    EXPECT_NE(static_cast<double>(c.SoilTargetLevels(1, 4)), 1.16);
}

}  // namespace
}  // namespace strativa
