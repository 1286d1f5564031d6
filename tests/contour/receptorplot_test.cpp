/*
 * Checks BuildReceptorPlotTables, which spreads a site's receptor lists over a potential and an
 * actual table of 16 classes each. It copies each receptor's label and end points, flags it as a
 * point or a line by its length, and reports each table's largest class count. Some lists reach
 * only one of the tables, and the public supply wells reach neither.
 */
#include "contour/receptorplot.h"

#include "model/sitedata.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Appends one receptor to a 1-based list: the count grows first, then RedimPreserve keeps the
// entries before the new one.
template <class Record>
void Add(std::int16_t& count, VbArray<Record>& list, const char* label, float x1, float y1, float x2, float y2)
{
    ++count;
    list.RedimPreserve(count);
    Record& r = list[count];
    r.ShortLabel = QString::fromLatin1(label);
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
}

TEST(ReceptorPlotTablesTest, ClassesPointsAndLinesAndLargestCounts)
{
    SiteData site;
    // The three lengths mark the cut: 3.0 and 2.83 ft count as points, 3.01 ft as a line.
    Add(site.NumPWLReceptors, site.PWLReceptorList, "PWL1", 0, 0, 3, 0);      // 3.0 ft: a point
    Add(site.NumPWLReceptors, site.PWLReceptorList, "PWL2", 0, 0, 3.01f, 0);  // a line
    Add(site.NumPWLReceptors, site.PWLReceptorList, "PWL3", 10, 10, 12, 12);  // 2.83 ft: a point
    Add(site.NumDWWReceptors, site.DWWReceptors, "DW1", 500, 600, 500, 600);
    Add(site.NumPWSWReceptors, site.PWSWReceptors, "PWS1", 1, 1, 1, 1);  // in neither table
    Add(site.NumPCSRReceptors, site.PCSRReceptors, "P1", 0, 0, 100, 0);
    Add(site.NumPCSRReceptors, site.PCSRReceptors, "P2", 5, 5, 5, 5);
    Add(site.NumASSNRReceptors, site.ASSNRReceptors, "A1", 0, 0, 0, 50);
    Add(site.NumSWBGUPLReceptors, site.SWBGUPLReceptors, "S1", 0, 0, 40, 30);

    ReceptorPlotTable potential, actual;
    // Both start at -1, so the test shows that the build writes them.
    std::int16_t maxPotential = -1, maxActual = -1;
    RcptIDTools::BuildReceptorPlotTables(site, potential, actual, maxPotential, maxActual);
    EXPECT_EQ(potential.UBound(), 16);
    EXPECT_EQ(actual.UBound(), 16);
    // 2 is the two entries of potential class 4, and 3 is the three entries of actual class 8.
    EXPECT_EQ(maxPotential, 2);
    EXPECT_EQ(maxActual, 3);

    const ReceptorPlotClass& pwl = actual[8];
    ASSERT_EQ(pwl.Count, 3);
    EXPECT_EQ(pwl.ID[2], QStringLiteral("PWL2"));
    EXPECT_EQ(pwl.IsPoint[1], 1);
    EXPECT_EQ(pwl.IsPoint[2], 0);
    EXPECT_EQ(pwl.IsPoint[3], 1);
    EXPECT_EQ(pwl.X2[2], 3.01f);
    EXPECT_EQ(actual[1].IsPoint[1], 1) << "a well is a point";
    EXPECT_EQ(actual[7].IsPoint[1], 0);
    EXPECT_EQ(actual[16].ID[1], QStringLiteral("S1"));
    EXPECT_EQ(potential[4].Count, 2);
    EXPECT_EQ(potential[4].IsPoint[1], 0);
    EXPECT_EQ(potential[4].IsPoint[2], 1);
    // The classes a table does not hold stay empty, the public supply wells among them.
    for (int k : {1, 2, 3, 8, 9, 16})
        EXPECT_EQ(potential[k].Count, 0) << k;
    for (int k : {3, 4, 5, 6, 9, 15})
        EXPECT_EQ(actual[k].Count, 0) << k;
    EXPECT_EQ(actual[3].ID.UBound(), 0);

    // No receptors at all: both counts 0.
    RcptIDTools::BuildReceptorPlotTables(SiteData{}, potential, actual, maxPotential, maxActual);
    EXPECT_EQ(maxPotential, 0);
    EXPECT_EQ(maxActual, 0);
    EXPECT_EQ(actual[8].Count, 0);
}

}  // namespace
}  // namespace strativa
