// The soil and groundwater sample windows at work, offscreen: opening on the stored
// samples, typing with the display form, the edit box, the defaults rules, the clipboard and
// row commands, Sort, Cancel and OK/Back, and the derived data they leave.

#include "entry/samples/lgwdata.h"
#include "entry/samples/lsoildata.h"
#include "model/projectfile/projectfileio.h"
#include "platform/flexgrid_view.h"
#include "platform/onelineedit.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/projectload.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// Grid columns shared by both windows: benzene is the first chemical; column 12 is TPH in soil and
// free product in groundwater, and 13 is use defaults in both.
constexpr int kBenzene = 5, kTPH = 12, kUseDefaults = 13, kFreeProduct = 12;

// The tests open windows through the main window's buttons and queue answers in dialogs_ and
// popups_ before the action that asks; a bare Texts() call clears the messages shown so far before
// the next check.
class SampleWindowsTest : public ProgramTest {
protected:
    // A site of three wells sampled twice and four borings, keys built as stored.
    void SetUpSite()
    {
        // Wells are out of order (MW-2 before MW-1, a later date before an earlier one) so Sort
        // has work to do; stored record 2, MW-1 with "1,500", is what the opening test finds in
        // grid row 2.
        SetGWSamples(site(), {WaterAt("MW-2", Day(2020, 5, 1), 100, 200, {"12", "<1", "N", "3", "N", "N", "0.40"}),
                              WaterAt("MW-1", Day(2020, 5, 1), 300, 200, {"1,500", "7", "N", "N", "N", "N", "N"}),
                              WaterAt("MW-2", Day(2019, 5, 1), 100.5f, 200, {"20", "<1", "N", "4", "N", "N", "N"}),
                              WaterAt("MW-3", Day(2020, 5, 1), 500, 250, {"N", "N", "N", "N", "N", "N", "N"})});
        SetSoilSamples(site(), {SoilAt("B-2", Day(2018, 3, 1), 120, 80, {"0.50", "2", "N", "N", "N", "N", "N"}),
                                SoilAt("B-1", Day(2018, 3, 2), 40, 80, {"1.20", "N", "N", "N", "N", "N", "N"}),
                                SoilAt("B-2", Day(2017, 3, 1), 120, 80, {"0.70", "N", "N", "N", "N", "N", "N"})});
        // Each stored well sample gets use defaults N and 100.00 in every elevation, conductivity
        // and TDS, so the stored rows pass Check when OK/Back stores them again.
        for (int i = 1; i <= site().NumGWSamples; ++i) {
            GWSample& s = site().GWSamples[i];
            s.UseFPDefaultsCode = 2;
            s.UseFPDefaultsText = QStringLiteral("N");
            for (ValueTriple* v : {&s.StaticWaterElevation, &s.GroundSurfaceElevation, &s.TopOfScreenElevation,
                                   &s.TopOfCasingElevation, &s.HydraulicConductivity, &s.TDS})
                *v = {1, QStringLiteral("100.00"), 100};
        }
        // Soil samples likewise get TPH N, use defaults N and 95.00 in their three elevations.
        for (int i = 1; i <= site().NumSoilSamples; ++i) {
            SoilSample& s = site().SoilSamples[i];
            s.TPH = {0, QStringLiteral("N"), -999};
            s.UseDefaultsCode = 2;
            s.UseDefaultsText = QStringLiteral("N");
            for (ValueTriple* v : {&s.StaticWaterElevation, &s.GroundSurfaceElevation, &s.SoilSampleElevation})
                *v = {1, QStringLiteral("95.00"), 95};
        }
        // Recomputes after writing the site directly, so comparisons with FreshDerived start from
        // matching derived data.
        Processing::RecomputeAfterLoad(CurrentProject());
    }

    // Clicks the named button, takes the one loaded instance of W and processes events so the
    // window has finished opening before the test reads its grid.
    template <class W>
    W& Open(const char* button)
    {
        Find(&main(), button)->click();
        W* w = SingleInstance<W>::Loaded();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }
    LGWData& OpenGW() { return Open<LGWData>("CmdGWData"); }
    LSoilData& OpenSoil() { return Open<LSoilData>("CmdSoilData"); }
    // The soil or the groundwater window, opened by its button.
    SampleGridWindow* OpenByButton(const char* button)
    {
        Find(&main(), button)->click();
        // Soil is looked up first, so this works only while at most one of the two windows is
        // loaded; the loops unload each window before clicking the next button.
        SampleGridWindow* w = SingleInstance<LSoilData>::Loaded();
        if (!w) w = SingleInstance<LGWData>::Loaded();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return w;
    }

    // The derived data as a fresh load would compute them from the stored samples.
    static DerivedData FreshDerived()
    {
        // Copies only the site into a new Project, so derived data left by a window can be
        // compared with what loading the stored samples would compute.
        Project fresh;
        fresh.site = CurrentProject().site;
        Processing::RecomputeAfterLoad(fresh);
        return fresh.derived;
    }

    static void TypeAt(FlexGrid& g, int row, int col, const QString& text)
    {
        // Select first makes the cell current, which matters: typing extends only what was typed
        // since the cell became current.
        g.Select(row, col);
        Type(g, text);
    }

    // Fills a grid row of the groundwater window with a valid sample.
    static void FillGWRow(FlexGrid& g, int row, const QString& label, const QString& date, const QString& x)
    {
        // Coordinate Y is 10, benzene 5, and columns 14 to 17 get 101, 102, 90 and 103, all above
        // the 1E-12 floor, so the row passes Check.
        const QStringList texts = {label, date, x,   "10",  "5",   "N",  "N",   "N", "N", "N",
                                   "N",   "N",  "N", "101", "102", "90", "103", "N", "N"};
        // SetTextMatrix writes the texts directly, without the display form that typing applies.
        for (int c = 1; c <= 19; ++c)
            g.SetTextMatrix(row, c, texts[c - 1]);
    }
};

TEST_F(SampleWindowsTest, OpensOnTheStoredSamplesThroughTheColumnMap)
{
    SetUpSite();
    {
        // The inner block lets this reference lapse before OK/Back closes the window and a second
        // one opens.
        LGWData& w = OpenGW();
        FlexGrid& g = *w.Grid1;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Groundwater Sample Data at Monitoring Wells"));
        // Opening a sample window hides the main window; OK/Back shows it again.
        EXPECT_FALSE(main().isVisible());
        // Fifty-two rows, one heading row and 51 numbered rows, although only four samples are
        // stored.
        EXPECT_EQ(g.Rows(), 52);
        EXPECT_EQ(g.Cols(), 20);
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("\r\n\r\nCount"));
        EXPECT_EQ(g.TextMatrix(0, 17), QStringLiteral("Static\r\nGW Water\r\nElevation (ft)"));
        EXPECT_EQ(g.TextMatrix(51, 0), QStringLiteral("51"));
        // Rows follow stored order, so record 2, MW-1, is in grid row 2.
        EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("MW-1"));
        EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("1,500"));
        EXPECT_EQ(g.TextMatrix(5, 1), QString());
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{1, 1}));
        w.mnuOKBack_Click();
    }
    // Stored texts are shown as stored, not reformatted ("110", not "110.00"), and placed by the
    // column map: ground surface 14, casing 15, screen 16, static water 17.
    site().GWSamples[1].StaticWaterElevation.Text = QStringLiteral("100");
    site().GWSamples[1].GroundSurfaceElevation.Text = QStringLiteral("110");
    site().GWSamples[1].TopOfScreenElevation.Text = QStringLiteral("90");
    site().GWSamples[1].TopOfCasingElevation.Text = QStringLiteral("111");
    FlexGrid& g = *OpenGW().Grid1;
    EXPECT_EQ((QStringList{g.TextMatrix(1, 14), g.TextMatrix(1, 15), g.TextMatrix(1, 16), g.TextMatrix(1, 17)}),
              (QStringList{"110", "111", "90", "100"}));
}

TEST_F(SampleWindowsTest, AnEmptySoilListOpensFiftyOneNumberedRows)
{
    // No SetUpSite here: the soil list is empty and the grid still opens with 51 numbered rows.
    LSoilData& w = OpenSoil();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Soil Sample Data"));
    EXPECT_EQ(w.Grid1->Rows(), 52);
    EXPECT_EQ(w.Grid1->TextMatrix(0, 16), QStringLiteral("Static\r\nGW Water\r\nElevation (ft)"));
    // Soil has its own layout: static water is in column 16 and TPH in 12.
    EXPECT_EQ(w.Grid1->TextMatrix(0, 12), QStringLiteral(" \r\nTPH\r\n(mg/kg)"));
    ASSERT_NE(w.menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit")), nullptr);
    EXPECT_FALSE(UserCloses(&w)) << "the close box does nothing";
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SampleWindowsTest, TypingShowsTheDisplayFormAndKeepsOtherColumnsAsTyped)
{
    FlexGrid& g = *OpenGW().Grid1;
    struct Case {
        int col;
        QString keys;
        QString shown;
    };
    // Chemical columns show the display form at once: comma and kept decimals, "<" kept, "nd"
    // becomes N. Label, date and coordinate columns keep what is typed, even "abc" for X. A double
    // quote is dropped in any column.
    const Case cases[] = {
        {kBenzene, "1234.50", "1,234.50"},
        {kBenzene, "<5000", "<5,000"},
        {kBenzene, "nd", "N"},
        {3, "abc", "abc"},
        {1, "12345", "12345"},
        {2, "10/12/2001", "10/12/2001"},
        {kBenzene, "1\"2", "12"},
        {1, "A\"B", "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        // Each TypeAt selects the cell again, so each case replaces the previous text in row 3
        // rather than appending.
        TypeAt(g, 3, c.col, c.keys);
        EXPECT_EQ(g.TextMatrix(3, c.col), c.shown);
    }
    // Backspace shortens only what was typed since the cell became current.
    TypeAt(g, 4, kBenzene, "1234");
    // The result "1,23" is the shown "1,234" less its last character, not a reformat of "123".
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(4, kBenzene), QStringLiteral("1,23"));
    // Moving away and back ends the typed run, so the next Backspace leaves the cell as it is.
    g.Select(4, 6);
    g.Select(4, kBenzene);
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(4, kBenzene), QStringLiteral("1,23"));
}

TEST_F(SampleWindowsTest, TabFromTheLastColumnWrapsAndAddsARowAtTheEnd)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    g.Select(51, 19);
    // Tab past column 19 of the last row adds row 52, numbers it and moves to its column 1.
    Press(g, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(g.Rows(), 53);
    EXPECT_EQ(g.TextMatrix(52, 0), QStringLiteral("52"));
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{52, 1}));
    // With columns frozen, Enter from column 19 wraps to column 3 of the next row, the first
    // unfrozen column.
    w.CmdFixedRows_Click();
    g.Select(10, 19);
    Enter(g);
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{11, 3})) << "past the frozen columns";
    EXPECT_EQ(w.CmdFixedRows->text(), QStringLiteral("Unfix Cols"));
}

TEST_F(SampleWindowsTest, TheEditBoxWritesOnEnterOnlyAndAsTyped)
{
    SetUpSite();
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    g.Select(2, kBenzene);
    // F2 enables the edit box and fills it with the current cell's shown text.
    Press(g, Qt::Key_F2);
    ASSERT_TRUE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QStringLiteral("1,500"));
    w.txtEdit->setText(QStringLiteral("5000"));
    // Return writes the box's text exactly as typed: "5000" gets no comma, unlike typing into the
    // grid.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w.txtEdit, &enter);
    EXPECT_EQ(g.TextMatrix(2, kBenzene), QStringLiteral("5000"));

    Press(g, Qt::Key_F2);
    w.txtEdit->setText(QStringLiteral("7"));
    // Escape discards the box's text and leaves the cell unchanged.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(w.txtEdit, &esc);
    EXPECT_EQ(g.TextMatrix(2, kBenzene), QStringLiteral("5000"));

    Press(g, Qt::Key_F2);
    w.txtEdit->setText(QStringLiteral("8"));
    // Losing focus also discards the text, and leaves the box disabled and empty.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w.txtEdit, &out);  // a click elsewhere
    EXPECT_EQ(g.TextMatrix(2, kBenzene), QStringLiteral("5000"));
    EXPECT_FALSE(w.txtEdit->isEnabled());
    EXPECT_TRUE(w.txtEdit->text().isEmpty());
}

TEST_F(SampleWindowsTest, YInTheUseDefaultsColumnOffersTheWindowsDefaults)
{
    {
        FlexGrid& g = *OpenSoil().Grid1;
        // Columns 9, 10 and kTPH are the three the soil defaults rule reads; each must be N or a
        // valid value before Y is accepted.
        g.SetTextMatrix(1, 9, QStringLiteral("<500"));
        g.SetTextMatrix(1, 10, QStringLiteral("N"));
        g.SetTextMatrix(1, kTPH, QStringLiteral("N"));
        // The answer is queued before the typing that raises the question.
        dialogs_.AnswerMessage(MsgResult::Yes);
        TypeAt(g, 1, kUseDefaults, "y");
        EXPECT_EQ(Texts(), QStringList{"Insert TEH-D, TEH-WO, TPH Defaults for Chemical Concentrations?"});
        // The defaults fill chemical columns 5 to 8 and the typed y is shown as Y.
        EXPECT_EQ((QStringList{g.TextMatrix(1, 5), g.TextMatrix(1, 6), g.TextMatrix(1, 7), g.TextMatrix(1, 8),
                               g.TextMatrix(1, kUseDefaults)}),
                  (QStringList{"0.02", "0.25", "0.15", "1.5", "Y"}));
        // An empty TPH cell is invalid, unlike N, so the rule refuses and writes N over the typed
        // y.
        g.SetTextMatrix(2, kTPH, QString());
        TypeAt(g, 2, kUseDefaults, "y");
        EXPECT_EQ(Texts(), QStringList{"Invalid entry(s) in TEH-D, TEH-WO or TPH columns"});
        EXPECT_EQ(g.TextMatrix(2, kUseDefaults), QStringLiteral("N"));
        // Unloads the soil window so the groundwater button opens a fresh window.
        SingleInstance<LSoilData>::Loaded()->Unload();
    }
    FlexGrid& g = *OpenGW().Grid1;
    // "gas" gives the gasoline defaults in columns 5 to 8 while column 9 keeps 77, since gasoline
    // has no value for the last three chemicals.
    g.SetTextMatrix(1, kFreeProduct, QStringLiteral("gas"));
    g.SetTextMatrix(1, 9, QStringLiteral("77"));
    dialogs_.AnswerMessage(MsgResult::Yes);
    TypeAt(g, 1, kUseDefaults, "Y");
    EXPECT_EQ(Texts(), QStringList{"Insert Free Product Defaults for Chemical Concentrations?"});
    EXPECT_EQ((QStringList{g.TextMatrix(1, 5), g.TextMatrix(1, 8), g.TextMatrix(1, 9), g.TextMatrix(1, 13)}),
              (QStringList{"17,500", "15,840", "77", "Y"}));
    TypeAt(g, 2, kUseDefaults, "y");  // no free-product type in the row
    EXPECT_EQ(Texts(), QStringList{"Invalid FP type entry in FP column"});
    EXPECT_EQ(g.TextMatrix(2, kUseDefaults), QStringLiteral("N"));
    // After the refusal the cursor goes to that row's free product column.
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{2, kFreeProduct}));
}

TEST_F(SampleWindowsTest, ClipboardCommandsMoveBlocksAndGrowTheGrid)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    EXPECT_EQ(Find<QAction>(&w, "mnuCopy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    g.SetTextMatrix(1, 1, QStringLiteral("A"));
    g.SetTextMatrix(1, 2, QStringLiteral("B"));
    g.SetTextMatrix(2, 1, QStringLiteral("C"));
    g.SetSelection({1, 1, 2, 2});
    Trigger(&w, "mnuCopy");
    // Copy puts a tab between cells and CR after each row, the empty cell (2,2) included.
    EXPECT_EQ(clipboard_.GetText(), QStringLiteral("A\tB\rC\t\r"));
    // Onto four selected rows the two-row block goes twice.
    g.SetSelection({10, 1, 13, 2});
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(g.TextMatrix(12, 1), QStringLiteral("A"));
    EXPECT_EQ(g.TextMatrix(13, 1), QStringLiteral("C"));
    // Onto three rows it does not fit.
    g.SetSelection({10, 1, 12, 2});
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts().value(0).left(40), QStringLiteral("Block selected for paste is not compatib"));
    // From a spreadsheet, CR LF after every row, past the last row: the grid grows.
    clipboard_.SetText(QStringLiteral("x\ty\r\nz\tw\r\n"));
    // Two columns from column 18 fill 18 and 19; the second row falls past row 51, so row 52 is
    // added and numbered, and the trailing CR LF adds no further row.
    g.Select(51, 18);
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(g.Rows(), 53);
    EXPECT_EQ(g.TextMatrix(52, 19), QStringLiteral("w"));
    EXPECT_EQ(g.TextMatrix(52, 0), QStringLiteral("52"));
    // From column 19 a two-column block would need a column 20, which the grid does not have.
    g.Select(1, 19);
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(), QStringList{"A column to be pasted exceeds the number of columns in the grid."});
    // A block past the most rows a list can hold is refused whole.
    QString huge;
    for (int i = 0; i < 40000; ++i)
        huge += QStringLiteral("1\r");
    clipboard_.SetText(huge);
    g.Select(1, 1);
    Trigger(&w, "mnuPaste");
    // The message gives the row count and the bound; Rows() stays 53 and cell (1,1) still holds A,
    // so nothing was pasted.
    EXPECT_EQ(Texts(),
              QStringList{"6 Overflow: cannot paste 40,000 rows from row 1; the grid holds at most 32,767 rows."});
    EXPECT_EQ(g.Rows(), 53);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("A"));
    g.SetSelection({1, 1, 1, 2});
    // Cut empties the selected cells but not the row number in column 0.
    Trigger(&w, "mnuCut");
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
}

TEST_F(SampleWindowsTest, InsertAndDeleteRowsRenumberAndKeepTheMinimum)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    g.SetTextMatrix(5, 1, QStringLiteral("five"));
    struct Case {
        QString count;
        bool after;
        int inserted;
    };
    // Counts are read leniently: halves round to the even count (2.5 gives 2, 3.5 gives 4), zero,
    // negatives and text insert nothing, and "12xyz" inserts 12.
    const Case cases[] = {{"2.5", false, 2}, {"3.5", false, 4}, {"0", false, 0},
                          {"-3", false, 0},  {"abc", false, 0}, {"12xyz", true, 12}};
    int rows = g.Rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        g.SetSelection({5, 1, 7, 1});
        w.mnuInsertRows_Click();
        ASSERT_TRUE(w.InsertRowsFrame->isVisible() || !w.isVisible());
        w.txtInsertRows->setText(c.count);
        // Option1[0] inserts before the selection and Option1[1] after it.
        w.Option1[c.after ? 1 : 0]->setChecked(true);
        w.cmdInsertRowsOK_Click();
        EXPECT_EQ(g.Rows(), rows + c.inserted);
        EXPECT_FALSE(w.InsertRowsFrame->isVisible());
        rows = g.Rows();
    }
    // After every insert, each row's heading equals its index.
    for (int r = 1; r < g.Rows(); ++r)
        ASSERT_EQ(g.TextMatrix(r, 0), QString::number(r));
    // Rows with data are deleted after a Yes; the grid never has fewer than 26 rows.
    g.SetSelection({1, 1, g.Rows() - 1, 1});
    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuDeleteRows_Click();
    EXPECT_EQ(Texts(), QStringList{"The rows contain data. Are you sure you want to delete the selected rows?"});
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_EQ(g.TextMatrix(25, 0), QStringLiteral("25"));
    // After the delete the cursor goes to row 1, column 1.
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{1, 1}));
}

// A count the grid has no room for stops Insert Rows where it failed: the message says the
// count and the bound, and the panel stays in front with the count selected, so that what
// the user types next goes into the box, never over a cell.
TEST_F(SampleWindowsTest, ARefusedInsertKeepsItsPanelOpenWithTheCountSelected)
{
    for (const char* button : {"CmdSoilData", "CmdGWData"}) {
        SCOPED_TRACE(button);
        SampleGridWindow* w = OpenByButton(button);
        ASSERT_NE(w, nullptr);
        FlexGrid& g = *w->Grid1;
        g.Select(1, 1);
        w->mnuInsertRows_Click();
        // 40,000 rows would go past the bound of 32,767.
        w->txtInsertRows->setText(QStringLiteral("40000"));
        w->cmdInsertRowsOK_Click();
        EXPECT_EQ(Texts(),
                  QStringList{"6 Overflow: cannot insert 40,000 rows; the grid has 51 rows and holds at most 32,767."});
        EXPECT_EQ(g.Rows(), 52);
        EXPECT_TRUE(w->InsertRowsFrame->isVisible());
        // With focus in the box and its count selected, the next key replaces the count.
        ASSERT_EQ(w->focusWidget(), w->txtInsertRows);
        EXPECT_EQ(w->txtInsertRows->selectedText(), QStringLiteral("40000"));
        QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(w->focusWidget(), &seven);
        EXPECT_EQ(w->txtInsertRows->text(), QStringLiteral("7"));
        // The typed 7 did not reach cell (1,1).
        EXPECT_EQ(g.TextMatrix(1, 1), QString());
        w->cmdInsertRowsOK_Click();
        // Seven rows are inserted: 52 + 7 = 59.
        EXPECT_EQ(g.Rows(), 59);
        EXPECT_FALSE(w->InsertRowsFrame->isVisible());
        w->Unload();
        // Lets the unloaded window be deleted before the next button opens one.
        ProcessDeletes();
    }
}

// The Insert Rows panel stands over the grid: nothing of the grid shows through it, and it
// is edged all round, its title's strip too, so that over the first rows it never reads as
// part of the grid.
TEST_F(SampleWindowsTest, TheInsertRowsPanelIsOpaqueAndEdgedAllRound)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    g.Select(1, 1);
    // Every cell is highlighted, so any gap in the panel shows the highlight colour.
    g.SetSelection({1, 1, g.Rows() - 1, g.Cols() - 1});  // every cell highlighted
    w.mnuInsertRows_Click();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    const QRect panel(w.InsertRowsFrame->mapTo(&w, QPoint(0, 0)), w.InsertRowsFrame->size());
    const QPalette& colours = g.MainView()->palette();
    // Both the active and inactive highlight colours count, since the grid may not be the active
    // widget while the panel is open.
    auto highlighted = [&](QPoint at) {
        const QRgb c = shot.pixel(at);
        return c == colours.color(QPalette::Active, QPalette::Highlight).rgb() ||
               c == colours.color(QPalette::Inactive, QPalette::Highlight).rgb();
    };
    // Proves the check can see highlighted cells at all, so a zero count below means something.
    ASSERT_TRUE(highlighted(panel.bottomRight() + QPoint(20, 20))) << "the cells below it are highlighted";
    int through = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x)
            through += highlighted(QPoint(x, y)) ? 1 : 0;
    EXPECT_EQ(through, 0) << "highlighted cells show through the panel";
    const QRgb edge = w.InsertRowsFrame->palette().color(QPalette::Dark).rgb();
    // Each edge must be a line of the frame's Dark colour for its whole length.
    for (const auto& [name, from, step, count] :
         {std::tuple{"top", panel.topLeft(), QPoint(1, 0), panel.width()},
          std::tuple{"bottom", panel.bottomLeft(), QPoint(1, 0), panel.width()},
          std::tuple{"left", panel.topLeft(), QPoint(0, 1), panel.height()},
          std::tuple{"right", panel.topRight(), QPoint(0, 1), panel.height()}}) {
        int edged = 0;
        for (int i = 0; i < count; ++i)
            edged += shot.pixel(from + i * step) == edge ? 1 : 0;
        EXPECT_EQ(edged, count) << "the " << name << " edge";
    }
}

// The right button pops up the window's Edit menu itself: the soil window's holds Cancel and
// OK/Back, and a choice runs the command; the groundwater window's holds the five commands.
TEST_F(SampleWindowsTest, TheRightButtonPopsUpTheWindowsOwnEditMenu)
{
    LGWData& gw = OpenGW();
    // The groundwater popup is dismissed, so only what it offered is recorded.
    popups_.AnswerDismiss();
    RightClick(*gw.Grid1);
    gw.Unload();
    ProcessDeletes();
    LSoilData& soil = OpenSoil();
    // The soil popup's Cancel raises the leave-without-saving question, answered Yes.
    popups_.AnswerChoice(QStringLiteral("Cancel"));
    dialogs_.AnswerMessage(MsgResult::Yes);
    RightClick(*soil.Grid1);
    EXPECT_EQ(Texts(), QStringList{"Ignore changes and exit Strativa, Soil Sample Data form?"});
    // Choosing Cancel from the popup closed the soil window.
    EXPECT_EQ(SingleInstance<LSoilData>::Loaded(), nullptr);
    ASSERT_EQ(popups_.offered().size(), 2u);
    EXPECT_EQ(popups_.offered()[0], (QStringList{"Copy", "Paste", "Cut", "Insert Rows", "Delete Rows"}));
    EXPECT_EQ(popups_.offered()[1],
              (QStringList{"Copy", "Paste", "Cut", "Insert Rows", "Delete Rows", "Cancel", "OK/Back"}));
}

TEST_F(SampleWindowsTest, OKBackRefusesABadRowThenStoresAndRecomputes)
{
    SetUpSite();
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    // A copy of the site to show that a refused OK/Back stores nothing.
    const SiteData before = site();
    FillGWRow(g, 8, "MW-9", "7/4/2021", "350");
    g.SetTextMatrix(8, 17, QStringLiteral("0"));  // static water elevation
    // Column 14 comes before 17 in the grid, yet the fault in 17 is the one reported.
    g.SetTextMatrix(8, 14, QStringLiteral("x"));  // ground surface: after it in logical order
    w.mnuOKBack_Click();
    EXPECT_EQ(Texts(), QStringList{"Invalid value. Number must be greater than 1E-12, in row 8."});
    // The cursor goes to the cell at fault.
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{8, 17}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(site() == before) << "nothing stored";

    g.SetTextMatrix(8, 17, QStringLiteral("101"));
    g.SetTextMatrix(8, 14, QStringLiteral("102"));
    w.mnuOKBack_Click();
    EXPECT_EQ(SingleInstance<LGWData>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
    // Four stored samples plus MW-9 make five; the empty grid rows are skipped.
    ASSERT_EQ(site().NumGWSamples, 5);
    EXPECT_EQ(site().GWSamples[5].Label, QStringLiteral("MW-9"));
    // The date is stored with two-digit month and day.
    EXPECT_EQ(site().GWSamples[5].DateText, QStringLiteral("07/04/2021"));
    // RecordNumber is the sample's position in the stored list.
    EXPECT_EQ(site().GWSamples[5].RecordNumber, 5);
    // OK/Back recomputes, leaving the derived data a fresh load would compute.
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
}

TEST_F(SampleWindowsTest, DuplicatesAskAndYesKeepsTheWindowOpen)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    // Label case, "1/1/2020" against "01/01/2020" and X "5" against "5.0" all match in the key, so
    // rows 2 and 4 are duplicates.
    FillGWRow(g, 2, "mw-1", "1/1/2020", "5");
    FillGWRow(g, 4, "MW-1", "01/01/2020", "5.0");
    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuOKBack_Click();
    const QStringList texts = Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(
        QStringLiteral("Samples in rows 2 and 4 appear to be duplicate (identical) samples.\r\nDuplicate data can")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(site().NumGWSamples, 0);
    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuOKBack_Click();
    Texts();
    ASSERT_EQ(site().NumGWSamples, 2);
    // Both samples are stored with the same key.
    EXPECT_EQ(site().GWSamples[1].SampleKey, site().GWSamples[2].SampleKey);
}

TEST_F(SampleWindowsTest, SortStoresRecomputesAndShowsTheRowsByWellAndDate)
{
    SetUpSite();
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    // Columns are frozen first, to show that Sort releases them.
    w.CmdFixedRows_Click();
    g.SetTextMatrix(2, kBenzene, QStringLiteral("1600"));
    // Cancel on the sort question stores nothing, so the edit to 1600 is not yet in the site.
    dialogs_.AnswerMessage(MsgResult::Cancel);
    w.cmdSort_Click();
    EXPECT_EQ(site().GWSamples[2].ConcText[1], QStringLiteral("1,500")) << "Cancel sorts nothing";
    dialogs_.AnswerMessage(MsgResult::OK);
    w.cmdSort_Click();
    Texts();
    // After OK the grid is reloaded in sorted order: MW-2 rows first, the earlier date leading.
    EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(2, 1), g.TextMatrix(3, 1)}),
              (QStringList{"MW-2", "05/01/2019", "MW-2", "MW-1"}));
    // The edited 1600 was stored by Sort and now shows as "1,600" in row 3.
    EXPECT_EQ(g.TextMatrix(3, kBenzene), QStringLiteral("1,600"));
    // Sort unfreezes the columns and resets both the button text and the entry's FixColsOn.
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(w.CmdFixedRows->text(), QStringLiteral("Fix Cols"));
    EXPECT_EQ(w.Entry().FixColsOn(), 0);
    // Sort stored and recomputed: Cancel then leaves derived data that describe the rows.
    dialogs_.AnswerMessage(MsgResult::Yes);
    // Cancel after Sort leaves what Sort stored and its recomputed derived data in place.
    w.mnuCancel_Click();
    Texts();
    EXPECT_EQ(site().GWSamples[2].ConcText[1], QStringLiteral("1,600"));
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
}

TEST_F(SampleWindowsTest, SoilOKBackStoresAndTheProjectFileKeepsIt)
{
    Processing::RecomputeAfterLoad(CurrentProject());  // as a loaded project has them
    LSoilData& w = OpenSoil();
    FlexGrid& g = *w.Grid1;
    // A lowercase label, a negative Y, "n/a" in a chemical column and "yes" for use defaults, set
    // directly so no defaults question is asked.
    const QStringList row = {"b-7", "3/1/2018", "100.50", "-20", "1500", "<0.5", "n/a", "N",
                             "N",   "N",        "N",      "N",   "yes",  "110",  "95",  "100"};
    for (int c = 1; c <= 16; ++c)
        g.SetTextMatrix(3, c, row[c - 1]);
    w.mnuOKBack_Click();
    ASSERT_EQ(site().NumSoilSamples, 1);
    const SoilSample& s = site().SoilSamples[1];
    // The X text "100.50" is stored as "100.5", while the chemical texts get two decimals.
    EXPECT_EQ(s.X.Text, QStringLiteral("100.5"));
    EXPECT_EQ(s.ConcText[1], QStringLiteral("1,500"));
    EXPECT_EQ(s.ConcText[2], QStringLiteral("<0.50"));
    // "yes" is read by its first letter and stored as Y.
    EXPECT_EQ(s.UseDefaultsText, QStringLiteral("Y"));
    EXPECT_EQ(s.GroundSurfaceElevation.Value, 110.0f);
    EXPECT_EQ(s.SoilSampleElevation.Value, 95.0f);
    EXPECT_EQ(s.StaticWaterElevation.Value, 100.0f);
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("soil.sva"));
    // Saves and reloads through the project file to show the stored soil sample survives
    // unchanged.
    ProjectFile::SaveProject(site(), path);
    Project reloaded;
    ProjectFile::LoadProject(reloaded, path);
    EXPECT_TRUE(reloaded.site.SoilSamples[1] == s);
    FlexGrid& again = *OpenSoil().Grid1;
    // Reopening shows X as "100.5" and ground surface as "110.00", the stored texts.
    EXPECT_EQ(again.TextMatrix(1, 3), QStringLiteral("100.5"));
    EXPECT_EQ(again.TextMatrix(1, 14), QStringLiteral("110.00"));
}

TEST_F(SampleWindowsTest, DefaultsRulesAnswerEveryCase)
{
    struct Case {
        const char* name;
        bool soil;
        std::vector<std::pair<int, QString>> cells;  // grid column and text, in row 1
        QString typed;
        std::optional<MsgResult> answer;
        QStringList messages;
        QStringList chemicals;  // columns 5 to 11 afterwards
        QString useDefaults;
    };
    // Seven empty texts, chemical columns 5 to 11 untouched.
    const QStringList none = {"", "", "", "", "", "", ""};
    // An N must be exact: " n" with a leading blank is neither N nor a type. Typing n asks nothing
    // and writes N; any other letter empties the cell unless it already held Y. Soil TPH 100 with
    // Yes fills 1, 7, 2, 8.
    const Case cases[] = {
        {"soil, all three N",
         true,
         {{9, "N"}, {10, "n"}, {kTPH, "N"}},
         "y",
         std::nullopt,
         {"No concentrations given for TEH-D, TEH-WO and TPH"},
         {"", "", "", "", "N", "n", ""},
         "N"},
        {"soil, answered No",
         true,
         {{9, "N"}, {10, "N"}, {kTPH, "100"}},
         "Y",
         MsgResult::No,
         {"Insert TEH-D, TEH-WO, TPH Defaults for Chemical Concentrations?"},
         {"", "", "", "", "N", "N", ""},
         "N"},
        {"soil, TPH 100",
         true,
         {{9, "N"}, {10, "N"}, {kTPH, "100"}},
         "Y",
         MsgResult::Yes,
         {"Insert TEH-D, TEH-WO, TPH Defaults for Chemical Concentrations?"},
         {"1", "7", "2", "8", "N", "N", ""},
         "Y"},
        {"soil, a leading blank is no N",
         true,
         {{9, " n"}, {10, "N"}, {kTPH, "N"}},
         "y",
         std::nullopt,
         {"Invalid entry(s) in TEH-D, TEH-WO or TPH columns"},
         {"", "", "", "", " n", "N", ""},
         "N"},
        {"soil, n typed", true, {{kUseDefaults, "Q"}}, "n", std::nullopt, {}, none, "N"},
        {"soil, x over Q empties", true, {{kUseDefaults, "Q"}}, "x", std::nullopt, {}, none, ""},
        {"soil, x over Y keeps Y", true, {{kUseDefaults, "Y"}}, "x", std::nullopt, {}, none, "Y"},
        {"groundwater, D",
         false,
         {{kFreeProduct, "D"}},
         "y",
         MsgResult::Yes,
         {"Insert Free Product Defaults for Chemical Concentrations?"},
         {"370", "640", "140", "580", "130,000", "130,000", "260"},
         "Y"},
        {"groundwater, w answered No",
         false,
         {{kFreeProduct, "w"}},
         "y",
         MsgResult::No,
         {"Insert Free Product Defaults for Chemical Concentrations?"},
         none,
         "N"},
        {"groundwater, N asks nothing", false, {{kFreeProduct, "n"}}, "y", std::nullopt, {}, none, "N"},
        {"groundwater, a leading blank is no type",
         false,
         {{kFreeProduct, " g"}},
         "y",
         std::nullopt,
         {"Invalid FP type entry in FP column"},
         none,
         "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast is needed because the two branches of the conditional have different window
        // types.
        SampleGridWindow& w = c.soil ? static_cast<SampleGridWindow&>(OpenSoil()) : OpenGW();
        FlexGrid& g = *w.Grid1;
        for (const auto& [col, text] : c.cells)
            g.SetTextMatrix(1, col, text);
        // An answer is queued only where a question is expected; other cases must raise none.
        if (c.answer) dialogs_.AnswerMessage(*c.answer);
        TypeAt(g, 1, kUseDefaults, c.typed);
        EXPECT_EQ(Texts(), c.messages);
        QStringList chemicals;
        for (int col = 5; col <= 11; ++col)
            chemicals << g.TextMatrix(1, col);
        EXPECT_EQ(chemicals, c.chemicals);
        EXPECT_EQ(g.TextMatrix(1, kUseDefaults), c.useDefaults);
        // Each case unloads its window, so the next case opens a fresh one.
        w.Unload();
        ProcessDeletes();
    }
}

TEST_F(SampleWindowsTest, FixColsTogglesAndInsertAndDeleteReleaseIt)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    // More rows than any screen shows whole, so that row 10 can be the top row.
    g.SetRows(200);
    g.SetTopRow(10);
    g.Select(12, 7);
    // Freezing makes three fixed columns, moves the cursor from column 7 to 3 and keeps row 10 at
    // the top.
    w.CmdFixedRows_Click();
    EXPECT_EQ((std::tuple{g.FixedCols(), w.CmdFixedRows->text(), w.FixedColsState(), g.Col(), g.TopRow()}),
              (std::tuple{3, QStringLiteral("Unfix Cols"), std::int16_t{1}, 3, 10}));
    w.CmdFixedRows_Click();
    EXPECT_EQ((std::tuple{g.FixedCols(), w.CmdFixedRows->text(), w.FixedColsState()}),
              (std::tuple{1, QStringLiteral("Fix Cols"), std::int16_t{0}}));

    // Rows 5 to 9 selected: After inserts below row 5, and frees the columns.
    w.CmdFixedRows_Click();
    g.SetTextMatrix(5, 1, QStringLiteral("five"));
    g.SetTextMatrix(6, 1, QStringLiteral("six"));
    g.SetSelection({5, 3, 9, 3});
    w.mnuInsertRows_Click();
    w.txtInsertRows->setText(QStringLiteral("2"));
    w.Option1[1]->setChecked(true);
    w.cmdInsertRowsOK_Click();
    // Two rows inserted after row 5 push "six" from row 6 to 8.
    EXPECT_EQ((QStringList{g.TextMatrix(5, 1), g.TextMatrix(6, 1), g.TextMatrix(8, 1)}),
              (QStringList{"five", "", "six"}));
    // The cursor goes to the first new row, column 1, and the columns are unfrozen.
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{6, 1}));
    EXPECT_EQ(w.FixedColsState(), 0);

    // A delete answered No keeps the rows and the frozen columns, and ends in column 3.
    w.CmdFixedRows_Click();
    g.SetSelection({5, 3, 6, 3});
    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuDeleteRows_Click();
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("five"));
    // After No the cursor is on row 5, column 3.
    EXPECT_EQ((std::tuple{w.FixedColsState(), g.Row(), g.Col()}), (std::tuple{std::int16_t{1}, 5, 3}));
    // Empty rows go without a question, and that frees the columns as a Yes does.
    g.SetSelection({20, 3, 21, 3});
    w.mnuDeleteRows_Click();
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w.FixedColsState(), 0);
    w.CmdFixedRows_Click();
    g.SetSelection({5, 3, 5, 3});
    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuDeleteRows_Click();
    Texts();
    EXPECT_EQ(g.TextMatrix(5, 1), QString());
    EXPECT_EQ(w.FixedColsState(), 0);
    EXPECT_EQ(w.CmdFixedRows->text(), QStringLiteral("Fix Cols"));
}

TEST_F(SampleWindowsTest, AFaultInAFrozenColumnCanBeTypedOver)
{
    LGWData& w = OpenGW();
    FlexGrid& g = *w.Grid1;
    FillGWRow(g, 1, "MW-1", "1/1/2020", "5");
    // A date Check will refuse, in a column that stays frozen.
    g.SetTextMatrix(1, 2, QStringLiteral("13/45/2020"));
    w.CmdFixedRows_Click();
    w.mnuOKBack_Click();
    // The expected message keeps its trailing space.
    EXPECT_EQ(Texts(), QStringList{"Invalid Date format in row 1 "});
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{1, 2}));
    // Typing goes into the frozen faulty cell and replaces its text.
    Type(g, QStringLiteral("2/1/2020"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("2/1/2020"));
    // After Fix Cols the next key starts a new text.
    w.CmdFixedRows_Click();
    g.Select(1, 3);
    Type(g, QStringLiteral("7"));
    w.CmdFixedRows_Click();
    // Toggling the frozen columns between two keys ends the typed run, so "8" replaces "7".
    Type(g, QStringLiteral("8"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("8"));
}

TEST_F(SampleWindowsTest, CancelAsksAndSoilSortThenCancelKeepsWhatSortStored)
{
    SetUpSite();
    LSoilData& w = OpenSoil();
    FlexGrid& g = *w.Grid1;
    // An edit that Cancel answered No leaves unstored.
    g.SetTextMatrix(1, kBenzene, QStringLiteral("9"));
    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuCancel_Click();
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Ignore changes and exit Strativa, Soil Sample Data form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(w.isVisible());
    dialogs_.AnswerMessage(MsgResult::OK);
    // OK sorts, which stores the grid, the edit included.
    w.cmdSort_Click();
    const std::vector<MessageRequest> sort = dialogs_.TakeMessages();
    ASSERT_EQ(sort.size(), 1u);
    EXPECT_EQ(sort[0].title, QStringLiteral("Sort the Data"));
    EXPECT_EQ(sort[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(2, 1), g.TextMatrix(3, 1)}),
              (QStringList{"B-2", "03/01/2017", "B-2", "B-1"}));
    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuCancel_Click();
    Texts();
    EXPECT_EQ(SingleInstance<LSoilData>::Loaded(), nullptr);
    // The "9" that Sort stored survives the later Cancel.
    EXPECT_EQ(site().SoilSamples[1].ConcText[1], QStringLiteral("9"));
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(SampleWindowsTest, ScreenshotsShowEveryHeadingAndCellUnclipped)
{
    SetUpSite();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    for (const char* button : {"CmdSoilData", "CmdGWData"}) {
        SCOPED_TRACE(button);
        SampleGridWindow* w = OpenByButton(button);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/%1.png").arg(w->objectName())));
        // ClippedCells lists cells whose text does not fit; an empty list means none is clipped.
        EXPECT_EQ(ClippedCells(*w->Grid1), std::vector<std::string>{});
        w->mnuInsertRows_Click();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/%1_insertrows.png").arg(w->objectName())));
        // The panel is closed with its Cancel before the window is unloaded.
        w->cmdInsertRowsCancel_Click();
        w->Unload();
        ProcessDeletes();
    }
}

}  // namespace
}  // namespace strativa::test
