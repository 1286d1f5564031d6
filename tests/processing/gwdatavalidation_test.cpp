#include "processing/gwdatavalidation.h"

#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/guifixture.h"

#include <QKeyEvent>
#include <QLabel>

namespace strativa::test {
namespace {

class DataAdjustmentTest : public ProgramTest {
protected:
    // MW-1 sampled twice (the later sample first in the list) and MW-2 once; two soil
    // samples at one boring.
    void SetUp() override
    {
        ProgramTest::SetUp();
        SetGWSamples(site(), {WaterAt("MW-1", Day(2020, 6, 1), 0, 0, {"5", "2"}),
                              WaterAt("MW-1", Day(2020, 1, 1), 0, 0, {"7", "2"}, "G"),
                              WaterAt("MW-2", Day(2020, 3, 1), 100, 50, {"9", "1"})});
        SetSoilSamples(site(), {SoilAt("B-1", Day(2019, 5, 1), 10, 20, {"1"}, "98"),
                                SoilAt("B-1", Day(2019, 5, 1), 10, 20, {"3"}, "95")});
    }
    void Recompute() { EXPECT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty()); }

    GWDataValidation& Open(const char* button)
    {
        Recompute();
        Find(&main(), button)->click();
        GWDataValidation* w = SingleInstance<GWDataValidation>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void Key(GWDataValidation& w, Qt::Key key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w.Grid()->MainView(), &press);
    }
    static QStringList Row(const FlexGrid& g, int r)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        return cells;
    }
    GWSample& gw(int i) { return site().GWSamples[i]; }
};

TEST_F(DataAdjustmentTest, WithoutSamplesOnlyTheNoDataMessage)
{
    struct Case {
        const char* button;
        QString message;
    };
    const Case cases[] = {{"CmdGWDataAdjustment", "No Groundwater Sample Data has been entered."},
                          {"cmdSoilDataValidation", "No Soil Sample Data has been entered."}};
    SetGWSamples(site(), {});
    SetSoilSamples(site(), {});
    for (const Case& c : cases) {
        Find(&main(), c.button)->click();
        const auto shown = dialogs_.TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.button;
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, QStringLiteral("Strativa"));
        ProcessDeletes();
        EXPECT_EQ(SingleInstance<GWDataValidation>::Loaded(), nullptr) << c.button;
        EXPECT_TRUE(main().isVisible()) << c.button;
    }
}

TEST_F(DataAdjustmentTest, ListsTheSamplesByWellAndDateWithTheirIgnoredCells)
{
    Ignore(site().GWIgnoreLists, 1, gw(1).SampleKey);  // Benzene of MW-1's later sample
    Ignore(site().GWIgnoreLists, 8, gw(2).SampleKey);  // free product of its earlier one
    Ignore(site().GWIgnoreLists, 2, QStringLiteral("A KEY OF NO SAMPLE"));
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Groundwater Sample Data, Data Adjustment"));
    EXPECT_EQ(Find<QLabel>(&w, "Label1")->text(), QStringLiteral(" Press SPACE BAR to toggle Use/Ignore. "));
    const FlexGrid& g = *w.Grid();
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.FixedCols(), 4);
    EXPECT_EQ(Row(g, 0),
              QStringList({"Well/BH", "Date", "X(ft)", "Y(ft)", "B", "T", "E", "X", "TEH-D", "TEH-WO", "Naph.", "FP"}));
    const QString u = QStringLiteral("Use"), i = QStringLiteral("Ignore");
    EXPECT_EQ(Row(g, 1), QStringList({"MW-1", "01/01/2020", "0", "0", u, u, u, u, u, u, u, i}));
    EXPECT_EQ(Row(g, 2), QStringList({"MW-1", "06/01/2020", "0", "0", i, u, u, u, u, u, u, u}));
    EXPECT_EQ(Row(g, 3), QStringList({"MW-2", "03/01/2020", "100", "50", u, u, u, u, u, u, u, u}));
    EXPECT_EQ(g.ColWidth(1), 1000);
    EXPECT_EQ(g.ColWidth(2), 800);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 4);
    EXPECT_EQ(g.Selection(), (GridRange{1, 4, 1, 4}));

    // OK/Back without a change rebuilds the lists from the grid: the stray key is gone.
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    EXPECT_EQ(site().GWIgnoreLists[1].Count, 1);
    EXPECT_EQ(site().GWIgnoreLists[1].SampleKeys[1], gw(1).SampleKey);
    EXPECT_EQ(site().GWIgnoreLists[2].Count, 0);
    EXPECT_EQ(site().GWIgnoreLists[8].Count, 1);
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<GWDataValidation>::Loaded(), nullptr);
}

TEST_F(DataAdjustmentTest, SpaceTogglesTheChemicalCellsOfTheBlockAndOKRecomputes)
{
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    FlexGrid& g = *w.Grid();
    g.SetTextMatrix(3, 5, QStringLiteral("Ignore"));
    // A block from the identification columns of row 1 to Toluene of row 3.
    g.SetSelection({1, 1, 3, 5});
    Key(w, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("01/01/2020"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.TextMatrix(r, 4), QStringLiteral("Ignore")) << r;
    EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("Ignore"));
    EXPECT_EQ(g.TextMatrix(3, 5), QStringLiteral("Use"));  // flipped cell by cell
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("Use"));

    EXPECT_EQ(CurrentProject().derived.GWMaxima[1].MaxValue, 9.0f);
    Trigger(&w, "mnuOKBack");
    // Benzene ignored everywhere: no Benzene point is left. Toluene of rows 1 and 2 only.
    EXPECT_EQ(CurrentProject().derived.GWMaxima[1].HasData, 0);
    EXPECT_EQ(site().GWIgnoreLists[2].Count, 2);
    EXPECT_EQ(site().GWIgnoreLists[2].SampleKeys[1], gw(2).SampleKey);  // grid order
    EXPECT_EQ(CurrentProject().derived.GWMaxima[2].MaxValue, 1.0f);
    EXPECT_EQ(gw(1).ConcText[9], QStringLiteral("N"));  // its Benzene and Toluene both ignored
}

TEST_F(DataAdjustmentTest, TabAndEnterMoveOnAndWrapFromTheLastColumn)
{
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    FlexGrid& g = *w.Grid();
    struct Case {
        Qt::Key key;
        int fromRow, fromCol, toRow, toCol;
    };
    const Case cases[] = {
        {Qt::Key_Tab, 1, 5, 1, 6},     {Qt::Key_Return, 2, 7, 2, 8}, {Qt::Key_Tab, 1, 11, 2, 4},
        {Qt::Key_Return, 3, 11, 3, 4}, {Qt::Key_Right, 3, 11, 3, 4},
    };
    for (const Case& c : cases) {
        g.Select(c.fromRow, c.fromCol);
        Key(w, c.key,
            c.key == Qt::Key_Tab      ? QStringLiteral("\t")
            : c.key == Qt::Key_Return ? QStringLiteral("\r")
                                      : QString());
        EXPECT_EQ(g.Row(), c.toRow) << c.fromRow << "," << c.fromCol;
        EXPECT_EQ(g.Col(), c.toCol) << c.fromRow << "," << c.fromCol;
        EXPECT_EQ(g.TextMatrix(c.fromRow, c.fromCol), QStringLiteral("Use")) << "keys other than Space change nothing";
    }
}

TEST_F(DataAdjustmentTest, CancelAsksAndNoKeepsTheEdits)
{
    Ignore(site().GWIgnoreLists, 3, gw(3).SampleKey);
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    Key(w, Qt::Key_Space, QStringLiteral(" "));
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(&w, "mnuCancel");
    auto asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Ignore changes and exit the Strativa, Groundwater Sample Data, Data "
                                            "Adjustment form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Grid()->TextMatrix(1, 4), QStringLiteral("Ignore"));

    EXPECT_FALSE(UserCloses(&w)) << "the close box is refused";
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuCancel");
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().GWIgnoreLists[1].Count, 0);
    EXPECT_EQ(site().GWIgnoreLists[3].Count, 1);
}

TEST_F(DataAdjustmentTest, SoilModeShowsTheElevationAndTheDuplicateKeyOnce)
{
    // Two samples typed identically except the elevation differ in their keys; make them equal.
    site().SoilSamples[2] = site().SoilSamples[1];
    Ignore(site().SoilIgnoreLists, 1, site().SoilSamples[1].SampleKey);
    Ignore(site().SoilIgnoreLists, 1, site().SoilSamples[1].SampleKey);
    GWDataValidation& w = Open("cmdSoilDataValidation");
    const FlexGrid& g = *w.Grid();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Soil Sample Data, Data Adjustment"));
    EXPECT_EQ(g.FixedCols(), 5);
    EXPECT_EQ(Row(g, 0).mid(0, 6), QStringList({"Well/BH", "Date", "Elev.(ft)", "X(ft)", "Y(ft)", "B"}));
    EXPECT_EQ(Row(g, 1).mid(0, 7), QStringList({"B-1", "05/01/2019", "98", "10", "20", "Ignore", "Use"}));
    EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("Use"));  // only the first of two equal keys
    EXPECT_EQ(g.Col(), 5);

    Key(w, Qt::Key_Down);
    Key(w, Qt::Key_Space, QStringLiteral(" "));
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(site().SoilIgnoreLists[1].Count, 2);  // the key once per ignored row
    // A key marks the first sample that has it only: the twin still counts.
    EXPECT_EQ(CurrentProject().derived.SoilMaxima[1].HasData, 1);
}

TEST_F(DataAdjustmentTest, ALongRecomputeShowsItsStepsAndTakesTheBoxAwayForEachMessage)
{
    struct Case {
        qint64 tick;
        std::vector<QString> log;
    };
    const QString sumFailed = QStringLiteral("message: GWTransSim.SetGWFPSumBTEX: 9 Subscript out of range");
    const QString seriesFailed = QStringLiteral("message: Error in GWTransSim.GWMWData: 9 Subscript out of range");
    const Case cases[] = {
        {0, {sumFailed, seriesFailed}},
        {1000,
         {"show: Groundwater sum of BTEX", "paint", "hide", sumFailed, "show: Monitoring well series", "paint", "hide",
          seriesFailed, "show: Groundwater contour data", "paint", "show: Groundwater maxima", "paint", "hide"}},
    };
    for (const Case& c : cases) {
        GWDataValidation& w = Open("CmdGWDataAdjustment");
        // A sample without its value slots (only a damaged state has one) makes the
        // routines that handle their failures report.
        const GWSample intact = gw(1);
        gw(1).ConcCode.Redim(0);
        progress_.SetTick(c.tick);
        Trigger(&w, "mnuOKBack");
        EXPECT_EQ(progress_.TakeLog(), c.log) << c.tick;
        EXPECT_EQ(dialogs_.TakeMessages().size(), 2u);
        EXPECT_TRUE(main().isVisible());
        ProcessDeletes();
        gw(1) = intact;
        progress_.SetTick(0);
    }
}

}  // namespace
}  // namespace strativa::test
