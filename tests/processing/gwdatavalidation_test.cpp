/*
 * Tests the data adjustment form in its groundwater and soil modes. The form shows a grid of
 * samples by well and date, with a Use/Ignore cell per chemical, and it handles keys and clicks.
 * OK/Back writes the grid back to the site's ignore lists and recomputes, while Cancel asks before
 * leaving. The fixture seeds three groundwater samples and two soil samples. Each test opens the
 * form through a main-window button, takes the one loaded instance, sends key events to the grid's
 * main view and reads the cell text back. A closing path returns to the main window, and
 * ProcessDeletes runs before any check that no form instance remains loaded.
 */
#include "processing/gwdatavalidation.h"

#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QModelIndex>
#include <QMouseEvent>
#include <QScrollBar>

#include <string>
#include <vector>

namespace strativa::test {
namespace {

// Fixture shared by every form test below; gw(i) and the ignore-list indices use the same
// numbering as the site lists, starting at 1.
class DataAdjustmentTest : public ProgramTest {
protected:
    // MW-1 sampled twice (the later sample first in the list) and MW-2 once; two soil
    // samples at one boring.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The list order makes the well-and-date sort visible: gw(2), dated January, becomes grid
        // row 1 and gw(1), dated June, becomes row 2.
        SetGWSamples(site(), {WaterAt("MW-1", Day(2020, 6, 1), 0, 0, {"5", "2"}),
                              WaterAt("MW-1", Day(2020, 1, 1), 0, 0, {"7", "2"}, "G"),
                              WaterAt("MW-2", Day(2020, 3, 1), 100, 50, {"9", "1"})});
        // These two soil samples differ only in value and elevation text, so their keys differ
        // until a test copies one over the other.
        SetSoilSamples(site(), {SoilAt("B-1", Day(2019, 5, 1), 10, 20, {"1"}, "98"),
                                SoilAt("B-1", Day(2019, 5, 1), 10, 20, {"3"}, "95")});
    }
    // Opening relies on a complete derived state, so any message from the load recompute fails the
    // test here.
    void Recompute() { EXPECT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty()); }

    // Clicks the main-window button found by object name and returns the form instance that button
    // left loaded.
    GWDataValidation& Open(const char* button)
    {
        Recompute();
        Find(&main(), button)->click();
        GWDataValidation* w = SingleInstance<GWDataValidation>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Events go straight to the grid's main view, not the form; Space and Tab carry their
    // character as text, while arrow keys carry none.
    static void Key(GWDataValidation& w, Qt::Key key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w.Grid()->MainView(), &press);
    }
    // Row 0 holds the headings, so Row(g, 0) returns the column titles.
    static QStringList Row(const FlexGrid& g, int r)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        return cells;
    }
    GWSample& gw(int i) { return site().GWSamples[i]; }
};

// An empty list in either mode shows one message titled Strativa and leaves no form loaded, with
// the main window still shown.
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
        // Lets the form's pending deletion run, so Loaded() reports nullptr rather than a form
        // that is still closing.
        ProcessDeletes();
        EXPECT_EQ(SingleInstance<GWDataValidation>::Loaded(), nullptr) << c.button;
        EXPECT_TRUE(main().isVisible()) << c.button;
    }
}

TEST_F(DataAdjustmentTest, ListsTheSamplesByWellAndDateWithTheirIgnoredCells)
{
    // Chemical index k shows in grid column k + 3 in this mode, since four identification columns
    // come first: index 1 is column 4 (B) and index 8 is column 11 (FP).
    Ignore(site().GWIgnoreLists, 1, gw(1).SampleKey);  // Benzene of MW-1's later sample
    Ignore(site().GWIgnoreLists, 8, gw(2).SampleKey);  // free product of its earlier one
    // A key that matches no sample shows in no cell, and it is dropped when the lists are rebuilt.
    Ignore(site().GWIgnoreLists, 2, QStringLiteral("A KEY OF NO SAMPLE"));
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Groundwater Sample Data, Data Adjustment"));
    EXPECT_EQ(Find<QLabel>(&w, "Label1")->text(), QStringLiteral(" Press SPACE BAR to toggle Use/Ignore. "));
    const FlexGrid& g = *w.Grid();
    // One heading row plus three samples, ordered MW-1 January, MW-1 June, then MW-2.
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
    // The current cell starts on the first chemical of the first sample, selected alone.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 4);
    EXPECT_EQ(g.Selection(), (GridRange{1, 4, 1, 4}));

    // OK/Back without a change rebuilds the lists from the grid: the stray key is gone.
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    // List 1 keeps only the June key, list 2 loses the stray key and list 8 keeps the January key.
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
    // Presetting Ignore here shows that the block is flipped cell by cell rather than all set to
    // one value.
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

    // Before OK, the Benzene maximum is MW-2's 9; once all three Benzene cells are ignored, no
    // Benzene data is left.
    EXPECT_EQ(CurrentProject().derived.GWMaxima[1].MaxValue, 9.0f);
    Trigger(&w, "mnuOKBack");
    // Benzene ignored everywhere: no Benzene point is left. Toluene of rows 1 and 2 only.
    EXPECT_EQ(CurrentProject().derived.GWMaxima[1].HasData, 0);
    EXPECT_EQ(site().GWIgnoreLists[2].Count, 2);
    // Keys are written in grid row order: row 1 is gw(2), row 2 is gw(1), and MW-2's Toluene of 1
    // is the only one left, so it becomes the maximum.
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
    // Tab from column 11 of row 1 goes to column 4 of row 2, while Return or Right from column 11
    // of the last row (3) stays on row 3 at column 4.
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
        // Only Space edits cells, so the cell the move starts from keeps its Use.
        EXPECT_EQ(g.TextMatrix(c.fromRow, c.fromCol), QStringLiteral("Use")) << "keys other than Space change nothing";
    }
}

TEST_F(DataAdjustmentTest, CancelAsksAndNoKeepsTheEdits)
{
    // A key that is ignored before opening must still be in place after a confirmed Cancel.
    Ignore(site().GWIgnoreLists, 3, gw(3).SampleKey);
    GWDataValidation& w = Open("CmdGWDataAdjustment");
    // Space on the starting cell (1, 4) makes one unsaved edit, which gives Cancel something to
    // confirm.
    Key(w, Qt::Key_Space, QStringLiteral(" "));
    // Queues the reply for the next confirmation; No keeps the form open with its edit.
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

    // The close box does not dismiss the form.
    EXPECT_FALSE(UserCloses(&w)) << "the close box is refused";
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuCancel");
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    EXPECT_TRUE(main().isVisible());
    // Yes discards the grid: list 1 stays empty and list 3 keeps its one key.
    EXPECT_EQ(site().GWIgnoreLists[1].Count, 0);
    EXPECT_EQ(site().GWIgnoreLists[3].Count, 1);
}

TEST_F(DataAdjustmentTest, SoilModeShowsTheElevationAndTheDuplicateKeyOnce)
{
    // Two samples typed identically except the elevation differ in their keys; make them equal.
    site().SoilSamples[2] = site().SoilSamples[1];
    // Adding the same key twice puts a duplicate in the list the grid reads.
    Ignore(site().SoilIgnoreLists, 1, site().SoilSamples[1].SampleKey);
    Ignore(site().SoilIgnoreLists, 1, site().SoilSamples[1].SampleKey);
    GWDataValidation& w = Open("cmdSoilDataValidation");
    const FlexGrid& g = *w.Grid();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Soil Sample Data, Data Adjustment"));
    // Soil mode adds an Elev. column, so the chemicals start at column 5.
    EXPECT_EQ(g.FixedCols(), 5);
    EXPECT_EQ(Row(g, 0).mid(0, 6), QStringList({"Well/BH", "Date", "Elev.(ft)", "X(ft)", "Y(ft)", "B"}));
    EXPECT_EQ(Row(g, 1).mid(0, 7), QStringList({"B-1", "05/01/2019", "98", "10", "20", "Ignore", "Use"}));
    EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("Use"));  // only the first of two equal keys
    EXPECT_EQ(g.Col(), 5);

    // Down moves from row 1 to row 2 in the first chemical column, and Space ignores the twin
    // there.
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
    // With the tick at 0 only the two failure messages are logged; at 1000 each step shows and
    // paints the box, which is hidden before each message and shown again for the next step.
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
        // Two failures are reported, and the form still returns control to the main window.
        EXPECT_EQ(dialogs_.TakeMessages().size(), 2u);
        EXPECT_TRUE(main().isVisible());
        ProcessDeletes();
        gw(1) = intact;
        // Resets the tick so later opens in the loop do not log progress.
        progress_.SetTick(0);
    }
}

// Enough samples that the grid scrolls far: 150 wells and 150 borings, two samples each.
void ManySamples(SiteData& site)
{
    std::vector<GWSample> water;
    std::vector<SoilSample> soil;
    for (int i = 1; i <= 300; ++i) {
        // (i + 1) / 2 gives 1, 1, 2, 2, ..., so there are 150 names with two samples each. The
        // month 1 + i % 2 puts February (odd i) before January in list order, and the soil day
        // alternates in the same way.
        const QString n = QString::number((i + 1) / 2);
        water.push_back(WaterAt("MW-" + n, Day(2020, 1 + i % 2, 1), float(i), float(2 * i), {"5", "2"}));
        soil.push_back(SoilAt("B-" + n, Day(2019, 5, 1 + i % 2), float(i), float(i), {"1"}, "98"));
    }
    SetGWSamples(site, water);
    SetSoilSamples(site, soil);
}

// Sends a left-button press, then a release whose button state is empty, at a point in the
// widget's own coordinates.
void Click(QWidget* to, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, to->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, to->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// The user scrolls far below the current cell (the first sample's Benzene), clicks and
// presses Space: the cell that Space toggles is the one the user sees, in the clicked row
// or column, never the first sample out of view.
TEST_F(DataAdjustmentTest, SpaceTogglesOnlyTheCellInViewAfterAClickOnAnIdentificationCellOrAHeading)
{
    ManySamples(site());
    // Selects where the click lands before Space: nowhere, a label or date cell in the frozen
    // view, or a heading in the frozen or main view.
    enum class At { Nothing, Label, Date, ChemicalHeading, LabelHeading };
    struct Case {
        const char* what;
        At at;
        int row, chemical;  // the cell toggled: grid row, 0 for the first chemical column
    };
    // Rows from 201 down are in view.
    const Case cases[] = {
        {"no click: Space brings the current cell into view", At::Nothing, 1, 0},
        {"a sample's label", At::Label, 205, 0},
        {"a sample's date", At::Date, 203, 0},
        {"the heading of Toluene", At::ChemicalHeading, 201, 1},
        {"the heading of the labels", At::LabelHeading, 201, 0},
    };
    for (const char* button : {"CmdGWDataAdjustment", "cmdSoilDataValidation"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.what);
            GWDataValidation& w = Open(button);
            FlexGrid& g = *w.Grid();
            GridView* main = g.MainView();
            GridView* frozen = g.FrozenView();
            const int first = g.FixedCols();
            ASSERT_EQ(g.Rows(), 301);
            ASSERT_EQ(g.Row(), 1);
            // Scrolling by 200 rows puts grid row 201 at the top while the current cell stays at
            // row 1.
            main->verticalScrollBar()->setValue(200);  // the user scrolls down
            ASSERT_EQ(g.TopRow(), 201);
            switch (c.at) {
                case At::Nothing:
                    break;
                case At::Label:
                case At::Date:
                    Click(frozen->viewport(),
                          frozen->visualRect(frozen->model()->index(c.row - 1, c.at == At::Label ? 0 : 1)).center());
                    break;
                case At::ChemicalHeading:
                case At::LabelHeading: {
                    // A chemical heading click is on first + 1 (Toluene) and toggles the top
                    // visible row 201 in that column; a label heading click toggles row 201 in the
                    // first chemical column.
                    const int col = c.at == At::LabelHeading ? 0 : first + 1;
                    // Identification columns sit in the frozen view's header and chemical columns
                    // in the main view's; sectionViewportPosition allows for horizontal scrolling.
                    QHeaderView* header = (col < first ? frozen : main)->horizontalHeader();
                    Click(header->viewport(),
                          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                                 header->height() / 2));
                    break;
                }
            }
            Key(w, Qt::Key_Space, QStringLiteral(" "));
            const int col = first + c.chemical;
            EXPECT_EQ(g.TextMatrix(c.row, col), QStringLiteral("Ignore"));
            // Counts Ignore across every chemical cell of all 300 rows, so a toggle that reached
            // an unseen row would also be counted.
            int ignored = 0;
            for (int r = 1; r < g.Rows(); ++r)
                for (int k = first; k < g.Cols(); ++k)
                    ignored += g.TextMatrix(r, k) == QStringLiteral("Ignore");
            EXPECT_EQ(ignored, 1) << "no other cell changed";
            const QModelIndex toggled = main->model()->index(c.row - 1, col);
            EXPECT_EQ(main->selectionModel()->selectedIndexes(), QModelIndexList{toggled}) << "the cell highlighted";
            EXPECT_TRUE(main->viewport()->rect().contains(main->visualRect(toggled))) << "and in view";
            // Yes to the Cancel prompt discards the toggle, and the deletion runs before the next
            // case opens the form again.
            dialogs_.AnswerMessage(MsgResult::Yes);
            Trigger(&w, "mnuCancel");
            dialogs_.TakeMessages();
            ProcessDeletes();
        }
    }
}

// A consultant's site in both modes: every heading and cell shows whole. The screenshots go
// to screenshots/ in the test's working directory.
TEST_F(DataAdjustmentTest, ScreenshotsShowEveryCellUnclipped)
{
    // Replaces the site with the larger sample site so that both modes fill more than 20 rows.
    site() = ProcessingSite();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    for (const char* button : {"CmdGWDataAdjustment", "cmdSoilDataValidation"}) {
        SCOPED_TRACE(button);
        GWDataValidation& w = Open(button);
        // Lets pending events run before the grab so the saved picture matches the grid that
        // ClippedCells inspects.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/dataadjustment_%1.png").arg(QLatin1String(button))));
        EXPECT_EQ(ClippedCells(*w.Grid()), std::vector<std::string>{});
        EXPECT_GT(w.Grid()->Rows(), 20);
        dialogs_.AnswerMessage(MsgResult::Yes);
        Trigger(&w, "mnuCancel");
        dialogs_.TakeMessages();
        ProcessDeletes();
    }
}

}  // namespace
}  // namespace strativa::test
