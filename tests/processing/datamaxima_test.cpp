/*
 * Checks DataMaxima::StackControls, which lays out three labels and grids one under another in
 * twips for a given inner width and height, optionally taking the sizes a font needs.
 */
#include "processing/datamaxima.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

using DataMaxima::Stack;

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
        // The bottom margin always fits; below the design height the upper grids shrink to make
        // room for it.
        EXPECT_LE(Bottom(s) + 100, std::max(c.innerHeight, 5985)) << c.what;
        EXPECT_EQ(s.gridWidth[0], c.width) << c.what;
        // At design width the soil gas grid is 30 twips wider than the others; once narrowed, all
        // share one width.
        EXPECT_EQ(s.gridWidth[2], c.width == 8595 ? 8625 : c.width) << c.what;
    }
}

// Where the window's font needs more than the design, the labels and grids grow and the
// stack follows them down; where it needs less, the design stands.
TEST(DataMaximaStack, WhatTheFontNeedsGrowsTheStack)
{
    DataMaxima::Needs needs;
    needs.label = 240;
    needs.grid[0] = 2600;
    // A need below the design is ignored, so this grid keeps 2085.
    needs.grid[1] = 2000;  // less than the design's 2085
    needs.grid[2] = 1200;
    const Stack s = DataMaxima::StackControls(12000, 9000, needs);
    EXPECT_EQ(s.lblGroundwater.height, 240);
    // A 240-high label pushes the first grid down to 30 plus 240.
    EXPECT_EQ(s.grdGW.top, 270);
    EXPECT_EQ(s.grdGW.height, 2600);
    EXPECT_EQ(s.lblSoil.top, 270 + 2600 + 10);
    EXPECT_EQ(s.grdSoil.top, 2880 + 240);
    EXPECT_EQ(s.grdSoil.height, 2085);
    EXPECT_EQ(s.grdSoilGas.top, 3120 + 2085 + 10 + 240);
    EXPECT_EQ(s.grdSoilGas.height, 1200);
    EXPECT_EQ(DataMaxima::Bottom(s), 5455 + 1200);
}

}  // namespace
}  // namespace strativa::test
