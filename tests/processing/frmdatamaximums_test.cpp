/*
 * Drives the FrmDataMaximums window through the main window's CmdMaximums button and checks its
 * three grids. Open clicks the button and returns the single loaded instance, and Row reads a grid
 * row as text. The tests cover an empty project, and maxima from a recompute plus soil gas
 * computed on opening. They also cover a soil gas routine that fails on a damaged sample count and
 * the progress log around that failure. The last test checks the window's layout on a realistic
 * site and saves a screenshot.
 */
#include "processing/frmdatamaximums.h"

#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"
#include "platform/windowlayout.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>

#include <string>
#include <vector>

namespace strativa::test {
namespace {

class DataMaximumsTest : public ProgramTest {
protected:
    FrmDataMaximums& Open()
    {
        // The click both loads and shows the window, and Loaded then returns that instance.
        Find(&main(), "CmdMaximums")->click();
        FrmDataMaximums* w = SingleInstance<FrmDataMaximums>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static QStringList Row(const FlexGrid& g, int r)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        return cells;
    }
};

TEST_F(DataMaximumsTest, AnEmptyProjectHasNoDataInEveryRow)
{
    FrmDataMaximums& w = Open();
    EXPECT_TRUE(w.isVisible());
    // Opening hides the main window.
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Maximums: Groundwater, Soil and Soil Gas"));
    struct Case {
        const char* grid;
        int rows;
        QString second, unit;
    };
    const Case cases[] = {
        {"GrdGW", 7, "BH/Well", "ug/L"}, {"GrdSoil", 7, "BH/Well", "mg/kg"}, {"GrdSoilGas", 3, "Vapor ID", "ug/m^3"}};
    for (const Case& c : cases) {
        const FlexGrid& g = *Find<FlexGrid>(&w, c.grid);
        ASSERT_EQ(g.Rows(), c.rows) << c.grid;
        EXPECT_EQ(g.Cols(), 6);
        EXPECT_EQ(g.FixedCols(), 0);
        // Headings are two lines split by a carriage return and line feed, and the first line of
        // the second column is blank.
        EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral(" \r\n") + c.second);
        EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("Conc.\r\n") + c.unit);
        EXPECT_EQ(g.ColWidth(5), 1500);
        EXPECT_EQ(g.ColAlignment(3), GridAlign::Center);
        for (int r = 1; r < c.rows; ++r)
            EXPECT_EQ(Row(g, r), QStringList({Consts().ChemNames[r], "No Data", "", "", "", ""})) << c.grid << r;
    }
    EXPECT_EQ(Find<QLabel>(&w, "LblSoilGas")->text(), QStringLiteral("Vapor (Soil Gas)"));
    // UserCloses reports false here; mnuOKBack is the way out, and it shows the main window again.
    EXPECT_FALSE(UserCloses(&w));
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();
    // After deferred deletes no instance stays loaded.
    EXPECT_EQ(SingleInstance<FrmDataMaximums>::Loaded(), nullptr);
}

TEST_F(DataMaximumsTest, ShowsTheMaximaOfTheLastRunAndFreshSoilGas)
{
    site() = ProcessingSite();
    EXPECT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    // A naphthalene maximum is never listed; a below-detection 5 prints with its point.
    CurrentProject().derived.GWMaxima[7] = CurrentProject().derived.GWMaxima[1];
    CurrentProject().derived.SoilMaxima[2] = {
        1, 3, 60, 0, QStringLiteral("<5"), 5, QStringLiteral(" SB-3 "), 43263, QStringLiteral("98")};
    FrmDataMaximums& w = Open();
    const FlexGrid& gw = *Find<FlexGrid>(&w, "GrdGW");
    // Concentrations print with a trailing point, and thousands take commas, as in 700,000.
    EXPECT_EQ(Row(gw, 1), QStringList({"Benzene", "MW-5", "01/20/2021", "50", "50", "150."}));
    EXPECT_EQ(gw.Rows(), 7);
    const FlexGrid& soil = *Find<FlexGrid>(&w, "GrdSoil");
    EXPECT_EQ(Row(soil, 1), QStringList({"Benzene", "SB-7", "06/12/2018", "60", "80", "18.5"}));
    EXPECT_EQ(Row(soil, 2), QStringList({"Toluene", "SB-3", "06/12/2018", "60", "0", "<5."}));
    EXPECT_EQ(Row(soil, 6), QStringList({"TEH-Waste Oil", "No Data", "", "", "", ""}));
    // The soil gas samples as they stand now, not as the last load left them.
    const FlexGrid& gas = *Find<FlexGrid>(&w, "GrdSoilGas");
    EXPECT_EQ(Row(gas, 1), QStringList({"Benzene", "SG-1", "11/21/2020", "0", "0", "700,000."}));
    EXPECT_EQ(Row(gas, 2), QStringList({"Toluene", "SG-1", "03/01/2021", "0", "0", "400."}));
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
}

TEST_F(DataMaximumsTest, ASoilGasRoutineReportsItsOwnFailureAndTheWindowOpens)
{
    site().NumSoilGasSamples = 2;  // beyond the list: only a damaged state holds this
    FrmDataMaximums& w = Open();
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The failing routine's name comes before the number and text.
    EXPECT_EQ(shown[0].text, QStringLiteral("SoilGasdata.SoilGasLocationDateSort: 9 Subscript out of range"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(w.isVisible());
    // The window still opens, with the soil gas grid at No Data.
    EXPECT_EQ(Find<FlexGrid>(&w, "GrdSoilGas")->TextMatrix(1, 1), QStringLiteral("No Data"));
}

TEST_F(DataMaximumsTest, ASlowSoilGasRecomputeShowsItsStepsAndItsMessageAfterTheBox)
{
    site().NumSoilGasSamples = 2;  // beyond the list: only a damaged state holds this
    // A 1000 tick makes the recompute slow enough that the progress box is shown and its steps are
    // logged.
    progress_.SetTick(1000);
    Open();
    const QString message = QStringLiteral("SoilGasdata.SoilGasLocationDateSort: 9 Subscript out of range");
    // The box is hidden before the message appears and shown again for the next steps, so the
    // message never sits under it.
    const std::vector<QString> expected = {"show: Soil gas sampling locations",
                                           "paint",
                                           "hide",
                                           "message: " + message,
                                           "show: Soil gas location values",
                                           "paint",
                                           "show: Soil gas contour data",
                                           "paint",
                                           "hide"};
    EXPECT_EQ(progress_.TakeLog(), expected);
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
}

// On a realistic site every grid shows its headings and chemical rows whole without a
// scroll bar, nothing looks selected, and the window ends where its grids end. The
// screenshot goes to screenshots/ in the test's working directory.
TEST_F(DataMaximumsTest, EveryRowShowsWholeAndTheWindowFitsItsGrids)
{
    site() = ProcessingSite();
    EXPECT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    FrmDataMaximums& w = Open();
    // Pending layout and paint events run before the grab, so the screenshot and the measures
    // below see the final geometry.
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/datamaximums.png")));
    for (const char* name : {"GrdGW", "GrdSoil", "GrdSoilGas"}) {
        SCOPED_TRACE(name);
        const FlexGrid& g = *Find<FlexGrid>(&w, name);
        EXPECT_EQ(ClippedCells(g), std::vector<std::string>{});
        const GridView* view = g.MainView();
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        const int last = g.Rows() - 2;  // the last table row
        // This is the space left in the viewport under the last table row. At least zero means the
        // row is whole, and less than one row height means no further row would fit.
        const int below = view->viewport()->height() - (view->rowViewportPosition(last) + view->rowHeight(last));
        EXPECT_GE(below, 0) << "the last row whole";
        EXPECT_LT(below, view->rowHeight(last)) << "no room for another row below it";
        // Display-only grids with no selection show nothing highlighted.
        EXPECT_TRUE(g.DisplayOnly());
        EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    }
    for (const char* name : {"LblGroundwater", "LblSoil", "LblSoilGas"}) {
        const QLabel* label = Find<QLabel>(&w, name);
        EXPECT_GE(label->height(), label->sizeHint().height()) << name;
    }
    const QWidget* soilGas = Find<FlexGrid>(&w, "GrdSoilGas");
    // Both gaps are in twips, allowed 15 either way.
    EXPECT_NEAR(WindowMetrics::InnerHeight(&w) - WindowMetrics::Bottom(soilGas), 100, 15)
        << "100 twips below the grids";
    EXPECT_NEAR(WindowMetrics::InnerWidth(&w) - WindowMetrics::Width(soilGas), 100, 15) << "100 twips right of them";
}

}  // namespace
}  // namespace strativa::test
