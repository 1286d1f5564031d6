/*
 * Checks the preliminary pathway evaluation window, which is opened from the main window's
 * CmdPrelimPathwayEval button. It shows two grids, GrdPathways and GrdSoilVapor, with labels
 * placed between and below them. ExpectAutoSized repeats the sizing rule for each grid's column
 * widths and heading row, and the layout test checks the vertical stacking to within 16 twips. A
 * second opening after the site is reset and recomputed must show messages derived from the new
 * data.
 */
#include "evaluation/frmprelimeval.h"

#include "platform/gridcells.h"
#include "platform/windowlayout.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/guifixture.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

namespace strativa::test {
namespace {

using Cells = std::vector<std::string>;
namespace WM = WindowMetrics;

class FrmPrelimEvalTest : public ProgramTest {
protected:
    // Clicks the main window's button and returns the single loaded window, after checking that it
    // is shown in place of the main window.
    FrmPrelimEval& Open()
    {
        Find(&main(), "CmdPrelimPathwayEval")->click();
        FrmPrelimEval* w = SingleInstance<FrmPrelimEval>::Loaded();
        EXPECT_TRUE(w && w->isVisible());
        EXPECT_FALSE(main().isVisible());
        return *w;
    }
    // Looks up a grid in the window by its object name.
    static FlexGrid& Grid(QWidget* w, const char* name) { return *Find<FlexGrid>(w, name); }
};

// Every column as wide as its widest text, measured without the leading blank, plus 300
// twips; the heading row 1.1 times the height of column 1's three-line heading (or what
// the grid needs for three lines).
void ExpectAutoSized(const QWidget& window, const FlexGrid& g)
{
    for (int c = 0; c < g.Cols(); ++c) {
        double widest = 0;
        for (int r = 0; r < g.Rows(); ++r) {
            QString text = g.TextMatrix(r, c);
            // Only one leading blank is dropped, so the heading " Pathway/Receptor Type" is
            // measured without its first space.
            if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
            widest = std::max(widest, WM::TextWidth(&window, text));
        }
        // The sum is rounded to the nearest whole twip under the default rounding mode. For
        // example, a widest text of 1234.4 gives 1534.4, which rounds to 1534.
        EXPECT_EQ(g.ColWidth(c), static_cast<int>(std::nearbyint(widest + 300))) << g.objectName().toStdString() << c;
        EXPECT_EQ(g.ColAlignment(c), GridAlign::Left);
    }
    // A three-line text of one letter per line gives the height of a three-line heading, whatever
    // the heading's own words are.
    const double heading = std::nearbyint(1.1 * WM::TextHeight(&window, QStringLiteral("B\r\nB\r\nB")));
    // The heading row takes the larger of 1.1 times the measured heading and the room the grid
    // itself needs for three lines.
    EXPECT_EQ(g.RowHeight(0), static_cast<int>(std::max(heading, std::ceil(WM::HeadingRoom(&g, 3)))));
}

TEST_F(FrmPrelimEvalTest, AnEmptyProjectInAutoSizedGrids)
{
    FrmPrelimEval& w = Open();
    const FlexGrid& paths = Grid(&w, "GrdPathways");
    // There are ten rows: the heading row plus nine pathway rows, with row 4 the plastic water
    // line and row 8 a soil pathway.
    ASSERT_EQ(paths.Rows(), 10);
    EXPECT_EQ(paths.FixedCols(), 0);
    EXPECT_EQ(RowCells(paths, 0),
              (Cells{" Pathway/Receptor Type", " Further\r\nAction\r\nRequired.", " Comments/Requirements"}));
    EXPECT_EQ(RowCells(paths, 4), (Cells{" GW to Plastic Water Line", " YES", " ERROR: No groundwater data."}));
    EXPECT_EQ(RowCells(paths, 8)[2], " ERROR: No soil data.");
    ExpectAutoSized(w, paths);
    // The grid's expected height is 300 twips plus every row's height, capped at 60% of the
    // window's inner height.
    double rows = 300;
    for (int r = 0; r < paths.Rows(); ++r)
        rows += paths.RowHeight(r);
    EXPECT_NEAR(WM::Height(&paths), std::min(rows, 0.6 * WM::InnerHeight(&w)), 16);

    const FlexGrid& vapour = Grid(&w, "GrdSoilVapor");
    // The heading row plus four receptor rows. Column 0 is fixed and holds the receptor names,
    // unlike the pathway grid.
    ASSERT_EQ(vapour.Rows(), 5);
    EXPECT_EQ(vapour.Cols(), 9);
    EXPECT_EQ(vapour.FixedCols(), 1);
    EXPECT_EQ(RowCells(vapour, 0), (Cells{"Receptor Type", "Generate\r\nReceptor\r\nID", "Failed\r\nSoil\r\nGas", "B",
                                          "T", "E", "X", "TEH-D", "TEH-WO"}));
    // With no soil data, each chemical cell is NSC or N/A.
    EXPECT_EQ(RowCells(vapour, 4), (Cells{"Sanitary Sewer Nonresidential(SSNR)", "NO SOIL DATA", "NO", "NSC", "NSC",
                                          "N/A", "N/A", "NSC", "N/A"}));
    ExpectAutoSized(w, vapour);

    // Stacked: the soil vapour label under the pathways, the legend at the bottom.
    const QLabel* soilVapor = Find<QLabel>(&w, "LblSoilVapor");
    const QLabel* legend = Find<QLabel>(&w, "LblLegend");
    // Each element sits 50 twips below the one above it, and the legend ends 50 twips above the
    // bottom of the window's inner area.
    EXPECT_NEAR(WM::Top(soilVapor), WM::Bottom(&paths) + 50, 16);
    EXPECT_NEAR(WM::Top(&vapour), WM::Bottom(soilVapor) + 50, 16);
    EXPECT_NEAR(WM::Bottom(&vapour), WM::Top(legend) - 50, 16);
    EXPECT_NEAR(WM::Bottom(legend), WM::InnerHeight(&w) - 50, 16);
    EXPECT_TRUE(legend->text().startsWith(QStringLiteral("Pass: Soil maximum concentration <= target level.")));
    EXPECT_TRUE(
        legend->text().endsWith(QStringLiteral(" *: distance from the soil sources, or suspected source of "
                                               "petroleum release.")));
}

// The close box is refused, as in the deficiency window. After the round trip the site is replaced
// and recomputed, so the messages in rows 4 and 8 must change from the ERROR texts.
TEST_F(FrmPrelimEvalTest, EveryOpeningShowsTheDataOfTheMomentAndTheCloseBoxIsRefused)
{
    FrmPrelimEval& first = Open();
    EXPECT_FALSE(UserCloses(&first));
    EXPECT_TRUE(first.isVisible());
    Trigger(&first, "mnuOKBack");
    ProcessDeletes();
    EXPECT_TRUE(main().isVisible());

    // Resets the site to a default ProcessingSite and recomputes the derived data. Without the
    // recompute the window would be built from stale derived values.
    site() = ProcessingSite();
    Processing::RecomputeAfterLoad(CurrentProject());
    FrmPrelimEval& again = Open();
    const FlexGrid& paths = Grid(&again, "GrdPathways");
    EXPECT_EQ(RowCells(paths, 4)[2], " Error: Need to enter depth to GW in PWL Questions.");
    EXPECT_EQ(RowCells(paths, 8)[2],
              " No Receptor ID plume. Do pathway evaluation. If risk is H, generate Soil Leaching Corrective Action "
              "Map.");
    // The new, longer texts must still be fitted by the same sizing rule.
    ExpectAutoSized(again, paths);
    EXPECT_EQ(RowCells(Grid(&again, "GrdSoilVapor"), 1)[1], "YES");
}

}  // namespace
}  // namespace strativa::test
