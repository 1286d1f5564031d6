#include "processing/datamaxima.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

using DataMaxima::Stack;

int Bottom(const Stack& s)
{
    return s.grdSoilGas.top + s.grdSoilGas.height;
}

TEST(DataMaximaStack, DesignSizesFitAndOverflowShortensTheUpperGrids)
{
    struct Case {
        const char* what;
        int innerWidth, innerHeight;
        int gwHeight, soilHeight, soilLabelTop, soilGasTop;
        int width;
    };
    // Design: labels 195 high, GrdGW 240 + 2055, 10 apart; the stack ends at 5885.
    const Case cases[] = {
        {"room to spare", 12000, 9000, 2055, 2085, 2305, 4790, 8595},
        {"exactly the stack and its margin", 12000, 5985, 2055, 2085, 2305, 4790, 8595},
        {"1000 twips short: 500 off each", 12000, 4985, 1555, 1585, 1805, 3790, 8595},
        {"an odd overflow of 1001", 12000, 4984, 1554, 1584, 1804, 3788, 8595},
        {"narrow: every grid at the inner width less 100", 8000, 9000, 2055, 2085, 2305, 4790, 7900},
    };
    for (const Case& c : cases) {
        const Stack s = DataMaxima::StackControls(c.innerWidth, c.innerHeight);
        EXPECT_EQ(s.lblGroundwater.top, 30) << c.what;
        EXPECT_EQ(s.grdGW.top, 240) << c.what;
        EXPECT_EQ(s.grdGW.height, c.gwHeight) << c.what;
        EXPECT_EQ(s.grdSoil.height, c.soilHeight) << c.what;
        EXPECT_EQ(s.lblSoil.top, c.soilLabelTop) << c.what;
        EXPECT_EQ(s.grdSoil.top, c.soilLabelTop + 195) << c.what;
        EXPECT_EQ(s.grdSoilGas.top, c.soilGasTop) << c.what;
        EXPECT_EQ(s.grdSoilGas.height, 1095) << c.what;
        EXPECT_LE(Bottom(s) + 100, std::max(c.innerHeight, 5985)) << c.what;
        EXPECT_EQ(s.gridWidth[0], c.width) << c.what;
        EXPECT_EQ(s.gridWidth[2], c.width == 8595 ? 8625 : c.width) << c.what;
    }
}

}  // namespace
}  // namespace strativa::test
