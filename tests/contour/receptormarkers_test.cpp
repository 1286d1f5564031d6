/*
 * Checks the receptor marker widgets of a picture. LoadReceptorMarkers creates hidden label, line
 * and circle markers for a potential and an actual set, as children named by the given prefixes.
 * PlaceActualReceptorLabels then shows, moves or hides the actual markers of one class of a plot
 * table through a PlotTransform on a recording surface; a show value of 0 hides them all.
 */
#include "contour/receptormarkers.h"

#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Builds one plot class from rows of x1, y1, x2, y2 and a point flag. The arrays are sized to the
// count and filled from index 1, so index 0 stays unused.
ReceptorPlotClass Class(std::initializer_list<std::array<float, 5>> receptors)
{
    ReceptorPlotClass c;
    c.Count = static_cast<std::int16_t>(receptors.size());
    for (auto* a : {&c.X1, &c.Y1, &c.X2, &c.Y2})
        a->Redim(c.Count);
    c.IsPoint.Redim(c.Count);
    c.ID.Redim(c.Count);
    int k = 1;
    for (const auto& r : receptors) {
        c.X1[k] = r[0];
        c.Y1[k] = r[1];
        c.X2[k] = r[2];
        c.Y2[k] = r[3];
        c.IsPoint[k] = static_cast<std::int16_t>(r[4]);
        ++k;
    }
    return c;
}

TEST(ReceptorMarkersTest, LoadedHiddenThenPlacedThroughTheTransform)
{
    QWidget picture;
    ReceptorMarkers potential(&picture, QStringLiteral("PReceptorLabels"), QStringLiteral("PReceptorLine"),
                              QStringLiteral("PReceptorCircle"), QStringLiteral("P Receptors"));
    ReceptorMarkers actual(&picture, QStringLiteral("AReceptorLabels"), QStringLiteral("AReceptorLine"),
                           QStringLiteral("AReceptorCircle"), QStringLiteral("A Receptors"));
    // Counts of 0 and 4 give element 0 alone for the potential set and elements 0 to 4 for the
    // actual one, every marker hidden.
    RcptIDTools::LoadReceptorMarkers(potential, actual, 0, 4);
    EXPECT_EQ(potential.Labels.size(), 1u);
    EXPECT_TRUE(potential.Labels[0]->isHidden()) << "element 0 is hidden even when none is created";
    ASSERT_EQ(actual.Labels.size(), 5u);
    ASSERT_NE(picture.findChild<MarkerLine*>(QStringLiteral("AReceptorLine_4")), nullptr);
    EXPECT_TRUE(actual.Circles[4]->isHidden());
    EXPECT_EQ(actual.Labels[2]->Left(), 10.0f);
    EXPECT_EQ(actual.Lines[2]->X2, 10.0f);

    // A picture of 9000 x 6000 twips; one foot is one twip from its lower left corner.
    test::FixedMetrics metrics;
    RecordingSurface surface(9000, 6000, metrics);
    // Map centre and page centre at the origin and one twip per foot, so a device x is the map x
    // and a top is 6000 less the map y.
    const PlotTransform xf{0, 0, 0, 0, 1, 6000};
    ReceptorPlotTable table(16);
    table[8] = Class({
        {9000, 3000, 9000, 3000, 1},   // a point on the right border: shown
        {-10, 100, -10, 100, 1},       // a point outside: nothing
        {-1000, 1000, 1000, 1000, 0},  // a line crossing the left edge: its visible part
    });
    actual.Labels[1]->setText(QStringLiteral("PWL1"));
    RcptIDTools::PlaceActualReceptorLabels(actual, surface, 1, 8, table, xf);
    EXPECT_FALSE(actual.Circles[1]->isHidden());
    // The circle's corner is 70 twips left of and above the point: 9000 - 70 across, 6000 - (3000
    // + 70) down.
    EXPECT_EQ(actual.Circles[1]->Left(), 9000 - 70.0f);
    EXPECT_EQ(actual.Circles[1]->Top(), 6000 - (3000 + 70.0f));
    EXPECT_EQ(actual.Labels[1]->Left(), 9000.0f);
    EXPECT_EQ(actual.Labels[1]->Top(), 3000.0f);
    EXPECT_EQ(actual.Labels[1]->text(), QStringLiteral("PWL1")) << "placing never changes a caption";
    EXPECT_TRUE(actual.Circles[2]->isHidden());
    EXPECT_TRUE(actual.Labels[2]->isHidden());
    EXPECT_FALSE(actual.Lines[3]->isHidden());
    EXPECT_TRUE(actual.Circles[3]->isHidden());
    // Only the part from x 0 to 1000 is drawn, and y 1000 ft becomes 6000 - 1000 = 5000 from the
    // top.
    EXPECT_EQ(actual.Lines[3]->X1, 0.0f);
    EXPECT_EQ(actual.Lines[3]->Y1, 5000.0f);
    EXPECT_EQ(actual.Lines[3]->X2, 1000.0f);
    EXPECT_EQ(actual.Labels[3]->Left(), 500.0f) << "labelled at the middle of the visible part";
    EXPECT_TRUE(actual.Labels[4]->isHidden()) << "markers past the class's count are not touched";

    // show = 0 hides the class and shows nothing.
    RcptIDTools::PlaceActualReceptorLabels(actual, surface, 0, 8, table, xf);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(actual.Labels[static_cast<std::size_t>(i)]->isHidden());
        EXPECT_TRUE(actual.Lines[static_cast<std::size_t>(i)]->isHidden());
        EXPECT_TRUE(actual.Circles[static_cast<std::size_t>(i)]->isHidden());
    }
    // Hiding the class also leaves this label, placed at 9000 before, at left 0.
    EXPECT_EQ(actual.Labels[1]->Left(), 0.0f);
}

}  // namespace
}  // namespace strativa
