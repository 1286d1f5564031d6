// The soil gas monitoring plan's two windows opened from the main window, offscreen: the
// summary table's typing with real key events, the edit box, the clipboard, Insert and
// Delete Rows, Cancel and OK/Back with a save and a reload; the comments window's store
// rule; the close boxes; and a screenshot of each.

#include "plans/frmsoilgasmonplan.h"
#include "plans/soilgasmpsumtable.h"
#include "platform/keycodes.h"
#include "platform/onelineedit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "shell/filehandling.h"
#include "shell/mainglobal.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// Drives the soil gas plan's summary table and comments windows as a user would, opened from the
// main window's buttons on the ProgramTest fixture. Keys go in through the fixture's Type, Press
// and Enter helpers or through SendKey, and commands through Trigger on named menu actions.
// Message boxes and the clipboard go through the fixture's dialogs_ and clipboard_, and an answer
// must be queued before the command that asks. Each window is closed by OK/Back or by a Cancel
// answered Yes, followed by ProcessDeletes, before the next open. Stored then reads what the close
// wrote to the site data.
SoilGasMPRow Row(const QString& location, const QString& receptor, const QString& frequency)
{
    SoilGasMPRow r;
    r.Location = location;
    r.Receptor = receptor;
    r.Frequency = frequency;
    return r;
}

// Sends a lone key press with the given text and modifiers straight to the widget, with no
// release, so Ctrl keys and control characters reach the target exactly as built.
void SendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

// The window's outer rectangle expected for a rectangle in twips, kept inside the work area.
QRect Expected(double left, double top, double width, double height)
{
    // FitWithin may move or shrink the rectangle into the primary screen's available area, so the
    // comparison still holds on a small screen.
    return WindowMetrics::FitWithin(
        QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)),
        QGuiApplication::primaryScreen()->availableGeometry());
}

QRect Outer(const QWidget& window)
{
    // For a top-level widget pos() is the frame's corner, and the client size grown by the frame
    // margins gives the outer size, which is comparable with Expected.
    return QRect(window.pos(), window.size().grownBy(WindowMetrics::FrameMargins(&window)));
}

class SoilGasWindowsTest : public ProgramTest {
protected:
    SoilGasMPSumTable& OpenTable()
    {
        // The button opens the table. Loaded returns that single instance, processEvents lets it
        // show, and activateWindow makes it the window that key events and focus checks refer to.
        Find(&main(), "cmdSoilGasMPTable")->click();
        SoilGasMPSumTable* w = SingleInstance<SoilGasMPSumTable>::Loaded();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        w->activateWindow();
        return *w;
    }

    frmSoilGasMonPlan& OpenComments()
    {
        // Opens the comments window the same way as OpenTable, without the activation.
        Find(&main(), "cmdSoilGasMonitoringPlan")->click();
        frmSoilGasMonPlan* w = SingleInstance<frmSoilGasMonPlan>::Loaded();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }

    void OKBack(QWidget* w)
    {
        // ProcessDeletes runs the window's pending deletion, so a QPointer to it reads null
        // afterwards and a later open builds a new instance.
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
    }

    // Closes the table through Cancel, answered Yes.
    void CancelYes(SoilGasMPSumTable& w)
    {
        // The Yes is queued before the command because Cancel asks at once; Texts then takes the
        // question so the next check does not count it.
        dialogs_.AnswerMessage(MsgResult::Yes);
        Trigger(&w, "mnuCancel");
        Texts();
        ProcessDeletes();
    }

    void SaveAndReload()
    {
        // ResetProjectData must empty the stored rows, or the check after the read could pass on
        // rows that were never read back; the read must show no message.
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QStringLiteral("plan.sva"));
        FileHandling::SaveProjectFile(path);
        MainGlobal::ResetProjectData();
        ASSERT_EQ(site().SoilGasMPSumRows.UBound(), 0);
        FileHandling::ReadProjectFile(path);
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
    }

    static QStringList Cells(const FlexGrid& g, int row)
    {
        // The three text columns of a row; column 0 holds the row number.
        return {g.TextMatrix(row, 1), g.TextMatrix(row, 2), g.TextMatrix(row, 3)};
    }
    static void Fill(FlexGrid& g, int row, const QStringList& cells)
    {
        // Sets columns from 1 onward; a shorter list leaves the later columns as they were.
        for (int c = 0; c < cells.size(); ++c)
            g.SetTextMatrix(row, c + 1, cells[c]);
    }
    // Every row numbered in column 0.
    static bool Numbered(const FlexGrid& g)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) != QString::number(r)) return false;
        return true;
    }
    std::vector<SoilGasMPRow> Stored()
    {
        std::vector<SoilGasMPRow> rows;
        // Slot 0 is skipped, since the site's rows run from 1 to UBound.
        for (int i = 1; i <= site().SoilGasMPSumRows.UBound(); ++i)
            rows.push_back(site().SoilGasMPSumRows[i]);
        return rows;
    }

    // Holds the saved project file; QTemporaryDir removes it when the fixture ends.
    QTemporaryDir dir_;
};

TEST_F(SoilGasWindowsTest, TheTableOpensInPlaceOfTheMainWindowAndOnlyItsCommandsCloseIt)
{
    // One stored row with a blank receptor, so the test can see the load show it and OK/Back store
    // it unchanged.
    site().SoilGasMPSumRows.Redim(1);
    site().SoilGasMPSumRows[1] = Row(QStringLiteral("SG-1"), QStringLiteral(" "), QStringLiteral("quarterly"));
    SoilGasMPSumTable& w = OpenTable();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Soil Gas Monitoring Plan Summary Table"));
    const QRect work = WorkAreaTwips();
    // The table sits 200 twips inside the work area on each side, so it is 400 twips narrower and
    // shorter.
    const QRect expected = Expected(work.left() + 200, work.top() + 200, work.width() - 400, work.height() - 400);
    const QRect outer = Outer(w);
    EXPECT_NEAR(outer.left(), expected.left(), 1);
    EXPECT_NEAR(outer.top(), expected.top(), 1);
    EXPECT_NEAR(outer.width(), expected.width(), 1);
    EXPECT_NEAR(outer.height(), expected.height(), 1);
    // The grid from its design corner to 200 twips short of the client area's edges.
    EXPECT_NEAR(w.Grid1->x(), TwipsToPixelsX(90), 1);
    EXPECT_NEAR(w.Grid1->y(), TwipsToPixelsY(450), 1);
    // geometry().right() is the grid's last pixel, hence the - 1; the two-pixel margin allows for
    // rounding.
    EXPECT_NEAR(w.centralWidget()->width() - w.Grid1->geometry().right() - 1, TwipsToPixelsX(200), 2);
    EXPECT_NEAR(w.centralWidget()->height() - w.Grid1->geometry().bottom() - 1, TwipsToPixelsY(200), 2);

    const FlexGrid& g = *w.Grid1;
    // One stored row still gives 25 data rows plus the heading: 26.
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_TRUE(Numbered(g));
    EXPECT_EQ(Cells(g, 1), (QStringList{"SG-1", " ", "quarterly"}));
    EXPECT_EQ(g.Selection(), (GridRange{1, 1, 1, 1}));
    EXPECT_EQ(Find<QLabel>(&w, "Label1")->text(), QStringLiteral("F2 (edit)"));
    EXPECT_FALSE(w.txtEdit->isEnabled());
    EXPECT_FALSE(w.InsertRowsFrame->isVisible());
    // Each Edit command with its shortcut text; Insert Rows and Delete Rows have none, so only a
    // space follows their names.
    QStringList commands;
    for (QAction* a : Find<QMenu>(&w, "mnuEdit")->actions())
        commands << a->objectName() + QLatin1Char(' ') + a->shortcut().toString();
    EXPECT_EQ(commands,
              (QStringList{"mnuCopy Ctrl+C", "mnuPaste Ctrl+V", "mnuCut Ctrl+X", "mnuInsertRows ", "mnuDeleteRows "}));

    // The right button pops up no menu (an unexpected one would fail the test).
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(40, 40), QPointF(40, 40), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(g.MainView()->viewport(), &right);

    // The close box is refused and the window stays; only OK/Back or Cancel close it.
    EXPECT_FALSE(UserCloses(&w));
    EXPECT_TRUE(w.isVisible());
    // The QPointer turns null once the ProcessDeletes in OKBack has deleted the window.
    const QPointer<SoilGasMPSumTable> closed = &w;
    OKBack(&w);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(Stored(), (std::vector<SoilGasMPRow>{Row("SG-1", " ", "quarterly")}));
}

TEST_F(SoilGasWindowsTest, TypingReplacesThenExtendsAndMovesOnWithEnterTabAndRight)
{
    SoilGasMPSumTable& w = OpenTable();
    FlexGrid& g = *w.Grid1;
    // The first key typed in a cell replaces its old text instead of adding to it.
    g.SetTextMatrix(1, 1, QStringLiteral("old"));
    g.Select(1, 1);
    Type(g, QStringLiteral("S"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("S"));
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    // A second Backspace on an already empty cell leaves it empty.
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    // Double quotes are typed as they are; Ctrl+J (a line feed) and other control characters
    // never reach the one-line cell; Escape does nothing.
    Type(g, QStringLiteral("SG \"1\""));
    SendKey(g.MainView(), Qt::Key_J, QStringLiteral("\n"), Qt::ControlModifier);
    SendKey(g.MainView(), Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier);
    Press(g, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("SG \"1\""));

    // Enter in column 1 goes right; Tab in column 2 too; Right in the last column of the last
    // row adds a numbered row and lands in its column 1.
    Enter(g);
    EXPECT_EQ(g.Selection(), (GridRange{1, 2, 1, 2}));
    Press(g, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(g.Selection(), (GridRange{1, 3, 1, 3}));
    // Row 25 is the last of the 25 data rows, so Enter after typing in its last column grows the
    // grid to 27 rows, heading included.
    g.Select(25, 3);
    Type(g, QStringLiteral("q"));
    Enter(g);
    EXPECT_EQ(g.Rows(), 27);
    EXPECT_EQ(g.TextMatrix(26, 0), QStringLiteral("26"));
    EXPECT_EQ(g.Selection(), (GridRange{26, 1, 26, 1}));
    Press(g, Qt::Key_Right);
    EXPECT_EQ(g.Selection(), (GridRange{26, 2, 26, 2}));
    // Typing in a new cell starts a new text, also in a cell reached by the grid's own keys.
    Type(g, QStringLiteral("ab"));
    EXPECT_EQ(g.TextMatrix(26, 2), QStringLiteral("ab"));
    // The earlier text at (25, 3) stays: moving on does not carry typing into the next cell.
    EXPECT_EQ(g.TextMatrix(25, 3), QStringLiteral("q"));

    // Delete empties the whole block and collapses it to the current cell.
    g.SetTextMatrix(2, 2, QStringLiteral("x"));
    g.SetTextMatrix(3, 3, QStringLiteral("y"));
    // Select sets the current cell first and SetSelection widens the block from it; Delete
    // collapses the selection to that current cell.
    g.Select(2, 2);
    g.SetSelection({2, 2, 3, 3});
    Delete(g);
    EXPECT_EQ(Cells(g, 2) + Cells(g, 3), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(g.Selection(), (GridRange{2, 2, 2, 2}));

    OKBack(&w);
    // Rows 1, 25 and 26 hold text and are stored in that order. The quotes typed in row 1 become
    // two apostrophes each, and empty cells become single blanks.
    EXPECT_EQ(Stored(),
              (std::vector<SoilGasMPRow>{Row("SG ''1''", " ", " "), Row(" ", " ", "q"), Row(" ", "ab", " ")}));
}

// The box is opened on the current cell by F2. Enter writes it to that cell, also after a
// click elsewhere; Escape leaves the cell; either way the box keeps its text, enabled.
TEST_F(SoilGasWindowsTest, TheEditBoxWritesOnlyOnEnterIntoTheCellF2WasPressedOn)
{
    SoilGasMPSumTable& w = OpenTable();
    FlexGrid& g = *w.Grid1;
    g.SetTextMatrix(2, 2, QStringLiteral("house"));
    g.Select(2, 2);
    // F2 copies the current cell's text into the box, enables the box and moves focus there.
    Press(g, Qt::Key_F2);
    ASSERT_TRUE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QStringLiteral("house"));
    EXPECT_EQ(QApplication::focusWidget(), w.txtEdit);

    w.txtEdit->setText(QStringLiteral("shed \"B\""));
    // Escape leaves the cell and the selection as they were, and neither clears nor disables the
    // box.
    SendKey(w.txtEdit, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("house"));
    EXPECT_EQ(g.Selection(), (GridRange{2, 2, 2, 2}));
    EXPECT_TRUE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QStringLiteral("shed \"B\""));

    // Another cell clicked meanwhile: the box keeps its text; Enter writes to cell (2, 2).
    w.txtEdit->setFocus();
    // A click elsewhere is played out by moving the grid's current cell to (7, 1), focusing the
    // grid and sending the box a mouse-reason focus-out.
    g.Select(7, 1);
    g.SetFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w.txtEdit, &out);
    EXPECT_TRUE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QStringLiteral("shed \"B\""));
    // Enter writes to the cell F2 was pressed on, not to the current cell (7, 1), and brings the
    // selection back to (2, 2).
    SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("shed \"B\""));
    EXPECT_EQ(g.TextMatrix(7, 1), QString());
    EXPECT_EQ(g.Selection(), (GridRange{2, 2, 2, 2}));
    EXPECT_TRUE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QStringLiteral("shed \"B\""));
    OKBack(&w);
    // Only grid row 2 has text, so it becomes the single stored row.
    EXPECT_EQ(Stored(), (std::vector<SoilGasMPRow>{Row(" ", "shed ''B''", " ")}));
}

TEST_F(SoilGasWindowsTest, CopyCutAndPasteGoThroughTheMenuAndShowARefusal)
{
    SoilGasMPSumTable& w = OpenTable();
    FlexGrid& g = *w.Grid1;
    Fill(g, 1, {"A", "B"});
    Fill(g, 2, {"C", "D"});
    g.Select(1, 1);
    g.SetSelection({1, 1, 2, 2});
    Trigger(&w, "mnuCopy");
    // Copy puts a tab between cells and a carriage return after each row, the last row included.
    EXPECT_EQ(clipboard_.GetText(), QStringLiteral("A\tB\rC\tD\r"));

    struct Case {
        const char* name;
        QString clip;
        GridRange selection;
        QString message;
        std::vector<std::pair<GridRange, QString>> filled;  // each cell of the block holds the text
        int rows;
    };
    // The paste rules themselves are the grid tools' (tests/entry/common/gridtools_test.cpp):
    // here the menu's paste lays a block, growing the grid, and shows a refusal's message.
    const Case cases[] = {
        {"two by two at row 25 adds row 26",
         QStringLiteral("A\tB\rC\tD\r"),
         {25, 2, 25, 2},
         {},
         {{{25, 2, 25, 2}, "A"}, {{25, 3, 25, 3}, "B"}, {{26, 2, 26, 2}, "C"}, {{26, 3, 26, 3}, "D"}},
         27},
        {"past the last column",
         QStringLiteral("A\tB\rC\tD\r"),
         {25, 3, 25, 3},
         QStringLiteral("A column to be pasted exceeds the number of columns in the grid."),
         {},
         26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case starts from an empty grid of 25 data rows, set up inside a BulkUpdate
            // scope; SetRows trims any rows a previous case added.
            FlexGrid::BulkUpdate bulk(g);
            for (int r = 1; r < g.Rows(); ++r)
                Fill(g, r, {"", "", ""});
            g.SetRows(26);
        }
        // The current cell and the selection both start at the case's corner, where the paste lays
        // its block.
        g.Select(c.selection.row1, c.selection.col1);
        g.SetSelection(c.selection);
        clipboard_.SetText(c.clip);
        Trigger(&w, "mnuPaste");
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(g.Rows(), c.rows);
        EXPECT_TRUE(Numbered(g));
        // Counts every cell a case expects filled, so the count of non-empty cells below shows
        // that no other cell was written.
        int filled = 0;
        for (const auto& [block, text] : c.filled)
            for (int r = block.row1; r <= block.row2; ++r)
                for (int col = block.col1; col <= block.col2; ++col, ++filled)
                    EXPECT_EQ(g.TextMatrix(r, col), text) << r << "," << col;
        int nonEmpty = 0;
        for (int r = 1; r < g.Rows(); ++r)
            for (int col = 1; col <= 3; ++col)
                nonEmpty += g.TextMatrix(r, col).isEmpty() ? 0 : 1;
        EXPECT_EQ(nonEmpty, filled) << "nothing else changed";
        // After a paste that lays text, the selection collapses to the block's top-left cell.
        if (c.message.isEmpty() && !c.filled.empty()) {
            EXPECT_EQ(g.Selection(),
                      (GridRange{c.selection.row1, c.selection.col1, c.selection.row1, c.selection.col1}));
        }
    }

    // Cut copies the block and empties it.
    Fill(g, 3, {"e", "f", "g"});
    // Cut copies the block (3, 2) to (3, 3) like Copy and then empties those two cells; column 1
    // keeps its text.
    g.Select(3, 2);
    g.SetSelection({3, 2, 3, 3});
    Trigger(&w, "mnuCut");
    EXPECT_EQ(clipboard_.GetText(), QStringLiteral("f\tg\r"));
    EXPECT_EQ(Cells(g, 3), (QStringList{"e", "", ""}));

    // A paste that would pass the most rows a grid holds fails whole, its number and text
    // joined by a comma.
    {
        FlexGrid::BulkUpdate bulk(g);
        // The grid is grown to GridText::MaxRows rows and a two-row paste starts at row MaxRows -
        // 1, so the second pasted row would not fit.
        g.SetRows(GridText::MaxRows);
    }
    g.Select(GridText::MaxRows - 1, 1);
    clipboard_.SetText(QStringLiteral("a\rb\r"));
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(),
              QStringList{"6, Overflow: cannot paste 2 rows from row 32,767; the grid holds at most 32,767 rows."});
    // Nothing was pasted, not even the first row, which would have fit.
    EXPECT_EQ(g.TextMatrix(GridText::MaxRows - 1, 1), QString());
    // Cancel answered Yes closes the window without storing the grid.
    CancelYes(w);
}

TEST_F(SoilGasWindowsTest, InsertRowsTakesTheLeadingNumberRoundedHalfToEven)
{
    struct Case {
        const char* count;
        bool after;
        int inserted;  // before (or after) row 3
    };
    // The count is read up to the first character that is not part of a number, after leading
    // blanks, and rounded half to even. So 2.5 gives 2, 3.5 gives 4 and " 1x" gives 1, while empty
    // or non-numeric text gives 0.
    const Case cases[] = {
        {"2", false, 2},   {"2", true, 2},    {"0", false, 0},   {"", false, 0},
        {"abc", false, 0}, {"2.5", false, 2}, {"3.5", false, 4}, {" 1x", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (c.after ? " after" : " before"));
        // Each case opens a fresh window and closes it with CancelYes, so every case starts from
        // 26 rows with r1 to r5 in column 1.
        SoilGasMPSumTable& w = OpenTable();
        FlexGrid& g = *w.Grid1;
        for (int r = 1; r <= 5; ++r)
            Fill(g, r, {QStringLiteral("r%1").arg(r)});
        g.Select(3, 2);
        Trigger(&w, "mnuInsertRows");
        ASSERT_TRUE(w.InsertRowsFrame->isVisible());
        EXPECT_EQ(w.txtInsertRows->text(), QString());
        // The frame opens with an empty count and the first option checked, the one the cases use
        // for inserting before the row.
        EXPECT_TRUE(w.Option1[0]->isChecked());
        w.txtInsertRows->setText(QString::fromLatin1(c.count));
        w.Option1[c.after ? 1 : 0]->setChecked(true);
        w.cmdInsertRowsOK->click();
        EXPECT_FALSE(w.InsertRowsFrame->isVisible());
        EXPECT_EQ(g.Rows(), 26 + c.inserted);
        EXPECT_TRUE(Numbered(g));
        // Inserting before row 3 puts the new rows at 3, and after row 3 puts them at 4. The row
        // that was at p moves down by the count: two rows after gives empty rows 4 and 5 and r4 at
        // row 6.
        const int p = c.after ? 4 : 3;
        for (int i = 0; i < c.inserted; ++i)
            EXPECT_EQ(g.TextMatrix(p + i, 1), QString()) << p + i;
        EXPECT_EQ(g.TextMatrix(p + c.inserted, 1), QStringLiteral("r%1").arg(p));
        // Once rows are added, the selection moves to column 1 of the first new row.
        if (c.inserted > 0) {
            EXPECT_EQ(g.Selection(), (GridRange{p, 1, p, 1}));
        }
        EXPECT_TRUE(Texts().isEmpty());
        CancelYes(w);
    }

    // A count beyond 16 bits, or one that would pass 32,767 rows: the message, the frame open.
    SoilGasMPSumTable& w = OpenTable();
    // 32767 fits in 16 bits, but 25 rows plus that many pass the grid's limit. Both counts show
    // the message with the count grouped in thousands, leave the frame open for another try and
    // add no rows.
    for (auto [count, shown] : {std::pair{"40000", "40,000"}, std::pair{"32767", "32,767"}}) {
        SCOPED_TRACE(count);
        Trigger(&w, "mnuInsertRows");
        w.txtInsertRows->setText(QString::fromLatin1(count));
        w.cmdInsertRowsOK->click();
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("6 Overflow: cannot insert %1 rows; the grid has 25 rows and "
                                                      "holds at most 32,767.")
                                           .arg(QString::fromLatin1(shown))});
        EXPECT_TRUE(w.InsertRowsFrame->isVisible());
        EXPECT_EQ(w.Grid1->Rows(), 26);
    }
    // Cancel on the frame hides it without inserting anything.
    w.cmdInsertRowsCancel->click();
    EXPECT_FALSE(w.InsertRowsFrame->isVisible());
    EXPECT_EQ(w.Grid1->Rows(), 26);
    CancelYes(w);
}

TEST_F(SoilGasWindowsTest, DeleteRowsAsksOnlyAboutTextAndKeepsTwentyFiveRows)
{
    SoilGasMPSumTable& w = OpenTable();
    FlexGrid& g = *w.Grid1;
    Fill(g, 2, {"a"});
    // Row 3 holds only blanks, which count as no text when deciding whether to ask.
    Fill(g, 3, {"  ", " "});
    Fill(g, 4, {"", "", "d"});
    Fill(g, 5, {"e"});

    // Blanks only: deleted without a question.
    g.Select(3, 2);
    Trigger(&w, "mnuDeleteRows");
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    // Row 3 is gone and row 4's text has moved up, yet the grid still has 25 data rows.
    EXPECT_EQ(Cells(g, 3), (QStringList{"", "", "d"}));
    EXPECT_EQ(g.Rows(), 26);

    // No keeps the rows and still moves to column 1 of the first selected row.
    g.Select(4, 3);
    // The block runs from row 4 up to row 2, so it covers rows 2 to 4, which hold text, and row 2
    // is taken as the first row.
    g.SetSelection({4, 3, 2, 3});
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(&w, "mnuDeleteRows");
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              QStringLiteral("The rows contain data. Are you sure you want to delete the selected rows?"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    // Default button 0 here, while Cancel's question below defaults to 1.
    EXPECT_EQ(asked[0].defaultButton, 0);
    EXPECT_EQ(asked[0].title, QString::fromLatin1(kDefaultTitle));
    EXPECT_EQ(Cells(g, 2), (QStringList{"a", "", ""}));
    EXPECT_EQ(g.Selection(), (GridRange{2, 1, 2, 1}));

    // Every row deleted: 25 numbered empty rows.
    g.SetSelection({1, 1, 25, 3});
    // With all 25 rows selected and Yes answered, the grid refills with 25 empty numbered rows and
    // the selection goes to (1, 1).
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuDeleteRows");
    // Texts takes the one question that was asked.
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_TRUE(Numbered(g));
    for (int r = 1; r < 26; ++r)
        ASSERT_EQ(Cells(g, r), (QStringList{"", "", ""})) << r;
    EXPECT_EQ(g.Selection(), (GridRange{1, 1, 1, 1}));
    OKBack(&w);
    // Nothing is left to store, so OK/Back leaves the site's rows empty.
    EXPECT_TRUE(Stored().empty());
}

TEST_F(SoilGasWindowsTest, CancelAsksWithNoAsDefaultAndYesLeavesTheStoredRows)
{
    site().SoilGasMPSumRows.Redim(1);
    site().SoilGasMPSumRows[1] = Row(QStringLiteral("SG-1"), QStringLiteral("house"), QStringLiteral("monthly"));
    SoilGasMPSumTable& w = OpenTable();
    Fill(*w.Grid1, 1, {"changed"});
    // No keeps the window open with the edit still in the grid.
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(&w, "mnuCancel");
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Ignore changes and exit Soil Gas Monitoring Plan Summary Table form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    // The default is button 1, the No, so a plain Enter on the question does not throw the edits
    // away.
    EXPECT_EQ(asked[0].defaultButton, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Grid1->TextMatrix(1, 1), QStringLiteral("changed"));

    const QPointer<SoilGasMPSumTable> closed = &w;
    // Yes closes without storing. The site keeps its row and a new window shows it again.
    CancelYes(w);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(Stored(), (std::vector<SoilGasMPRow>{Row("SG-1", "house", "monthly")}));
    SoilGasMPSumTable& again = OpenTable();
    EXPECT_EQ(Cells(*again.Grid1, 1), (QStringList{"SG-1", "house", "monthly"}));
    CancelYes(again);
}

TEST_F(SoilGasWindowsTest, StoredRowsSurviveSaveAndReloadIntoTheirColumns)
{
    SoilGasMPSumTable& w = OpenTable();
    FlexGrid& g = *w.Grid1;
    // The trailing blanks in the frequency are cut on store.
    Fill(g, 2, {"SG-2 (north)", "Smith house", "quarterly  "});
    Fill(g, 5, {"", "", "after \"rain\""});
    // Rows 2, 5 and 6 to 21 hold text, 18 rows in all. That is more than 15, so the reopened grid
    // has 18 + 10 data rows plus the heading.
    for (int r = 6; r <= 21; ++r)
        Fill(g, r, {QStringLiteral("SG-%1").arg(r)});
    OKBack(&w);
    ASSERT_EQ(Stored().size(), 18u);
    SaveAndReload();
    ASSERT_EQ(Stored().size(), 18u);
    SoilGasMPSumTable& back = OpenTable();
    const FlexGrid& h = *back.Grid1;
    EXPECT_EQ(h.Rows(), 18 + 11);
    EXPECT_EQ(Cells(h, 1), (QStringList{"SG-2 (north)", "Smith house", "quarterly"}));
    // Row 5's empty cells come back as single blanks and its quotes as apostrophes. The empty rows
    // before it were dropped, so it is now row 2.
    EXPECT_EQ(Cells(h, 2), (QStringList{" ", " ", "after ''rain''"}));
    EXPECT_EQ(Cells(h, 18), (QStringList{"SG-21", " ", " "}));
    // Row 19 is the first of the ten empty rows that follow the stored ones.
    EXPECT_EQ(Cells(h, 19), (QStringList{"", "", ""}));
    CancelYes(back);
}

TEST_F(SoilGasWindowsTest, TheCommentsWindowStoresByTheFreeTextRule)
{
    frmSoilGasMonPlan& w = OpenComments();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Soil Gas Monitoring Plan Comments/Justification (Report Page 21)"));
    const QRect work = WorkAreaTwips();
    const QRect expected = Expected(work.left() + 200, work.top() + 200, work.width() - 400, work.height() - 400);
    // The comments window gets the same size, inset 200 twips from the work area, as the table.
    EXPECT_NEAR(Outer(w).width(), expected.width(), 1);
    EXPECT_NEAR(Outer(w).height(), expected.height(), 1);
    EXPECT_EQ(w.fraComments->title(), QStringLiteral("Soil Gas Monitoring Plan Comments/Justification"));
    EXPECT_NEAR(w.fraComments->y(), TwipsToPixelsY(60), 1);
    EXPECT_NEAR(w.Text1->x(), TwipsToPixelsX(100), 1);
    EXPECT_NEAR(w.Text1->y(), TwipsToPixelsY(300), 1);
    // Text1 ends 100 twips short of the frame's right edge; right() is the last pixel inside,
    // hence the - 1.
    EXPECT_NEAR(w.fraComments->width() - w.Text1->geometry().right() - 1, TwipsToPixelsX(100), 2);
    EXPECT_EQ(w.focusWidget(), w.Text1);
    EXPECT_FALSE(UserCloses(&w));
    EXPECT_TRUE(w.isVisible());
    OKBack(&w);
    EXPECT_TRUE(main().isVisible());

    struct Case {
        const char* what;
        QString stored;  // before the opening
        QString shown;
        QString typed;
        QString after;
    };
    // Each case gives the stored text before opening, the box's text on opening, what is typed,
    // and what OK/Back stores. Text that is only blanks, tabs and line breaks is stored empty.
    // Line feeds are stored as CR LF and shown back as LF, and double quotes become two
    // apostrophes.
    const Case cases[] = {
        {"blanks stored open an empty box", QStringLiteral("   "), QString(), QStringLiteral(" \n\t \n  "), QString()},
        {"trailing blanks cut; a trailing line break and leading blanks stay", QString(), QString(),
         QStringLiteral("  Probes at \"B\"\n  "), QStringLiteral("  Probes at ''B''\r\n")},
        {"unchanged text stored unchanged", QStringLiteral("  Probes at ''B''\r\n"),
         QStringLiteral("  Probes at ''B''\n"), QStringLiteral("  Probes at ''B''\n"),
         QStringLiteral("  Probes at ''B''\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before opening, since the window shows what is stored when it opens.
        site().SoilGasMPJustificationText = c.stored;
        frmSoilGasMonPlan& box = OpenComments();
        EXPECT_EQ(box.Text1->toPlainText(), c.shown);
        box.Text1->setPlainText(c.typed);
        OKBack(&box);
        EXPECT_EQ(site().SoilGasMPJustificationText, c.after);
    }
    // A blank line and apostrophes must come through the project file unchanged, and the box then
    // shows each CR LF as a single line feed.
    site().SoilGasMPJustificationText = QStringLiteral("First.\r\n\r\nSecond ''quoted''.");
    SaveAndReload();
    EXPECT_EQ(site().SoilGasMPJustificationText, QStringLiteral("First.\r\n\r\nSecond ''quoted''."));
    frmSoilGasMonPlan& shown = OpenComments();
    EXPECT_EQ(shown.Text1->toPlainText(), QStringLiteral("First.\n\nSecond ''quoted''."));
    OKBack(&shown);
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(SoilGasWindowsTest, ScreenshotsShowEveryCaptionAndCellWhole)
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    // Three stored rows of different lengths, some with blank cells, fill the grid for the
    // picture.
    site().SoilGasMPSumRows.Redim(3);
    site().SoilGasMPSumRows[1] =
        Row(QStringLiteral("SG-1 (tank pit)"), QStringLiteral("Smith house"), QStringLiteral("Quarterly for 2 years"));
    site().SoilGasMPSumRows[2] = Row(QStringLiteral("SG-2"), QStringLiteral(" "), QStringLiteral("Annually"));
    site().SoilGasMPSumRows[3] = Row(QStringLiteral("SG-3"), QStringLiteral("Sanitary sewer"), QStringLiteral(" "));
    SoilGasMPSumTable& table = OpenTable();
    // The Insert Rows frame is opened so it appears in the screenshot and its captions are checked
    // as well.
    Trigger(&table, "mnuInsertRows");
    QApplication::processEvents();
    EXPECT_TRUE(table.grab().save(QStringLiteral("screenshots/SoilGasMPSumTable.png")));
    // Empty lists mean no caption and no cell text is cut off at the window's size.
    EXPECT_EQ(ClippedCaptions(&table), std::vector<std::string>{});
    EXPECT_EQ(ClippedCells(*table.Grid1), std::vector<std::string>{});
    // The frame is cancelled first, then CancelYes closes the table without storing.
    table.cmdInsertRowsCancel->click();
    CancelYes(table);

    site().SoilGasMPJustificationText =
        QStringLiteral("Soil gas probes SG-1 to SG-3 ring the former tank pit.\r\n\r\nSampled quarterly.");
    frmSoilGasMonPlan& comments = OpenComments();
    QApplication::processEvents();
    EXPECT_TRUE(comments.grab().save(QStringLiteral("screenshots/frmSoilGasMonPlan.png")));
    EXPECT_EQ(ClippedCaptions(&comments), std::vector<std::string>{});
    OKBack(&comments);
}

}  // namespace
}  // namespace strativa::test
