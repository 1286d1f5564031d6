/*
 * Drives FlexGrid through its Qt views, as a window's user and code would. The grid keeps a text
 * model in which row 0 holds the headings when there are fixed rows, so grid row r is model row r
 * - 1. The frozen columns are drawn by a second view that sits left of the main one and scrolls up
 * and down with it. Tests send key, mouse and help events with QApplication::sendEvent and record
 * the signals a window's handlers get; a handler may change or consume a key code through its
 * reference. The shape tests listen to the model's signals to check that only the rows or columns
 * that change are announced, and that BulkUpdate holds every signal back until the outermost guard
 * ends. ExpectViewsFollowTheGrid compares every view against the grid after each change.
 */
#include "platform/flexgrid.h"
#include "entry/common/gridtools.h"
#include "platform/flexgrid_view.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace strativa {
namespace {

// Sends only the press, with no release. The text carries the character that a KeyPress handler
// would see, and it stays empty for keys such as arrows or Delete.
void Send(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
}

// A press and a release at the same viewport point. The release reports no buttons held, as a real
// release does.
void Click(QWidget* viewport, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// A grid of data-entry shape: headings in row 0, the Count column, cell (r, c) reading "rc".
void Fill(FlexGrid& g, int rows, int cols)
{
    // Headings read like "Head\r\nline 2". Cells read row then column, so cell (2, 1) reads "2 1".
    g.SetCols(cols);
    g.SetRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.SetTextMatrix(r, c,
                            r == 0 ? QStringLiteral("Head\r\nline %1").arg(c) : QStringLiteral("%1 %2").arg(r).arg(c));
}

void Show(FlexGrid& g, int width, int height)
{
    // Events are processed so the views have their geometry before they are measured.
    g.resize(width, height);
    g.show();
    QApplication::processEvents();
}

// Records what a window's handlers would see.
struct Heard {
    // mouseDowns holds button, shift, x and y as floats, with x and y in twips relative to the
    // grid widget.
    std::vector<int> keyDowns, keyPresses;
    int rowColChanges = 0, selChanges = 0;
    std::vector<std::vector<float>> mouseDowns;

    // These connections are made first, so each record is the key code as the grid raised it,
    // before any handler connected later changes it.
    explicit Heard(FlexGrid& g)
    {
        QObject::connect(&g, &FlexGrid::KeyDown, [this](int& keyCode, int) { keyDowns.push_back(keyCode); });
        QObject::connect(&g, &FlexGrid::KeyPress, [this](int& keyAscii) { keyPresses.push_back(keyAscii); });
        QObject::connect(&g, &FlexGrid::RowColChange, [this] { ++rowColChanges; });
        QObject::connect(&g, &FlexGrid::SelChange, [this] { ++selChanges; });
        QObject::connect(&g, &FlexGrid::MouseDown, [this](int button, int shift, float x, float y) {
            mouseDowns.push_back({float(button), float(shift), x, y});
        });
    }
    void Clear()
    {
        keyDowns.clear();
        keyPresses.clear();
        mouseDowns.clear();
        rowColChanges = selChanges = 0;
    }
};

// heard_ is declared after g_ because its constructor connects to g_.
class FlexGridTest : public ::testing::Test {
protected:
    // A data-entry grid on screen; what the handlers heard while it was set up is forgotten.
    void Open(int rows, int cols, int width, int height, int fixedCols = 1)
    {
        Fill(g_, rows, cols);
        g_.SetFixedCols(fixedCols);
        Show(g_, width, height);
        // Drops the signals raised by filling, freezing and showing the grid.
        heard_.Clear();
    }

    FlexGrid g_;
    Heard heard_{g_};
};

TEST_F(FlexGridTest, ShowsAThousandRowsWithThreeFrozenColumns)
{
    // A grid of 1000 rows and 20 columns with columns 0 to 2 frozen. The frozen columns are then
    // set 600 twips wide and the others 1000.
    Open(1000, 20, 700, 300, 3);
    for (int c = 0; c < 20; ++c)
        g_.SetColWidth(c, c < 3 ? 600 : 1000);
    GridView* main = g_.MainView();
    GridView* frozen = g_.FrozenView();
    const QAbstractItemModel* model = main->model();

    // The model has one row fewer than the grid because grid row 0 becomes the header.
    ASSERT_EQ(model->rowCount(), 999) << "row 0 is shown as the headings";
    // "\r\n" in a grid text shows as "\n" in the view.
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Head\nline 5"));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("1 1"));
    // A frozen column in the shared model has no flags at all, while a scrolling column is
    // selectable.
    EXPECT_EQ(model->flags(model->index(4, 2)), Qt::NoItemFlags) << "a frozen cell is neither selectable nor editable";
    EXPECT_NE(model->flags(model->index(4, 3)) & Qt::ItemIsSelectable, 0);
    for (int c = 0; c < 20; ++c) {
        // Both views show the same model: the main view hides the frozen columns and the frozen
        // view hides the rest.
        EXPECT_EQ(main->isColumnHidden(c), c < 3) << c;
        EXPECT_EQ(frozen->isColumnHidden(c), c >= 3) << c;
    }
    ASSERT_TRUE(frozen->isVisible());
    // Three 600-twip columns, each converted to pixels, give the frozen view's width.
    EXPECT_EQ(frozen->width(), 3 * TwipsToPixelsX(600));
    EXPECT_EQ(frozen->x(), main->frameWidth());
    EXPECT_EQ(main->viewport()->x(), frozen->x() + frozen->width())
        << "the frozen columns sit left of the scrolling ones";

    // TopRow 500 puts model row 499 at the top of both views. LeftCol 10 is the first column shown
    // right of the frozen ones.
    g_.SetTopRow(500);
    g_.SetLeftCol(10);
    EXPECT_EQ(main->columnAt(0), 10) << "LeftCol is the first column right of the frozen ones";
    EXPECT_EQ(frozen->columnAt(0), 0);
    EXPECT_EQ(main->rowAt(0), 499) << "grid row 500 is at the top";
    EXPECT_EQ(frozen->rowAt(0), 499) << "the frozen columns scroll up and down with the grid";

    // Scroll bar values are model positions. A vertical value of 700 gives TopRow 701, one more
    // for the heading row, and a horizontal value of 2 gives LeftCol 5, past the 3 frozen columns.
    main->verticalScrollBar()->setValue(700);
    main->horizontalScrollBar()->setValue(2);
    EXPECT_EQ(g_.TopRow(), 701) << "the user's scrolling reaches the grid";
    EXPECT_EQ(g_.LeftCol(), 5);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 700);

    // Painting the whole grid must succeed with its rows scrolled.
    EXPECT_FALSE(g_.grab().toImage().isNull());
}

// Fix Cols freezes three columns and frees them again without moving the rows in view; a
// legend grid has neither fixed rows nor fixed columns.
TEST_F(FlexGridTest, FixedRowsAndColumnsComeAndGoWithTheRowsInView)
{
    Open(100, 8, 600, 300);
    g_.SetTopRow(40);
    // Freezing 3 columns and then going back to 1 keeps grid row 40 at the top of both views. The
    // first scrolling column becomes the first column past the frozen ones. All columns have the
    // default width here, so ColWidth(0) times the count gives the frozen width.
    for (int fixedCols : {3, 1}) {
        g_.SetFixedCols(fixedCols);
        EXPECT_EQ(g_.TopRow(), 40);
        EXPECT_EQ(g_.MainView()->rowAt(0), 39);
        EXPECT_EQ(g_.FrozenView()->rowAt(0), 39);
        EXPECT_EQ(g_.MainView()->columnAt(0), fixedCols);
        EXPECT_EQ(g_.FrozenView()->width(), fixedCols * TwipsToPixelsX(g_.ColWidth(0)));
    }

    // A legend's shape: no fixed rows or columns, one column and 13 rows. Each grid row is a model
    // row, there is no header, and with no frozen view the main viewport starts at its own frame.
    g_.SetFixedRows(0);
    g_.SetFixedCols(0);
    g_.SetCols(1);
    g_.SetRows(13);
    EXPECT_FALSE(g_.FrozenView()->isVisible());
    EXPECT_FALSE(g_.MainView()->horizontalHeader()->isVisible());
    EXPECT_EQ(g_.MainView()->model()->rowCount(), 13) << "row 0 is an ordinary row";
    EXPECT_EQ(g_.MainView()->viewport()->x(), g_.MainView()->frameWidth());
    // With no heading row, grid (0, 0) is model (0, 0).
    g_.Select(0, 0);
    EXPECT_EQ(g_.MainView()->currentIndex(), g_.MainView()->model()->index(0, 0));
}

TEST_F(FlexGridTest, KeysGoToTheWindowsHandlersAndNoEditorOpens)
{
    Open(6, 5, 600, 300);
    // The RowColChange raised by the Select is cleared so the count below is only the keys'.
    g_.Select(2, 1);
    heard_.Clear();
    // A window's handler: Tab and Enter act as Right, Delete is consumed.
    QObject::connect(&g_, &FlexGrid::KeyDown, [](int& keyCode, int) {
        if (keyCode == 9 || keyCode == 13) keyCode = 39;
        if (keyCode == 46) keyCode = 0;
    });
    QWidget* view = g_.MainView();

    // 'a' raises a key down (65) and a key press. Delete, sent with no text, raises only a key
    // down. In the default edit style no editor opens and the cell text stays as it was.
    Send(view, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Send(view, Qt::Key_Delete);
    EXPECT_EQ(heard_.keyDowns, (std::vector<int>{65, 46}));
    EXPECT_EQ(heard_.keyPresses, (std::vector<int>{'a'}));
    EXPECT_FALSE(g_.IsEditing());
    EXPECT_EQ(g_.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(g_.TextMatrix(2, 1), QStringLiteral("2 1"));

    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    };
    // Each move starts at the cell the move before it left.
    const std::vector<Move> moves = {
        {Qt::Key_Left, Qt::NoModifier, 2, 1},        // the Count column never becomes current
        {Qt::Key_Tab, Qt::NoModifier, 2, 2},         // changed into Right by the handler
        {Qt::Key_Backtab, Qt::ShiftModifier, 2, 3},  // Shift plays no part in the changed key
        {Qt::Key_Return, Qt::NoModifier, 2, 4},
        {Qt::Key_Right, Qt::NoModifier, 2, 4},  // the grid's own Right stops at the last column
        {Qt::Key_Down, Qt::NoModifier, 3, 4},
        {Qt::Key_Up, Qt::NoModifier, 2, 4},
    };
    for (const Move& m : moves) {
        Send(view, m.key, m.modifiers);
        EXPECT_EQ(g_.Row(), m.row) << m.key;
        EXPECT_EQ(g_.Col(), m.col) << m.key;
        // After each move the selection is just the current cell.
        EXPECT_EQ(g_.Selection(), (GridRange{m.row, m.col, m.row, m.col})) << m.key;
    }
    // Tab and Backtab each raise a key press of 9 and Return one of 13, though none was sent with
    // text. The arrows raise none.
    EXPECT_EQ(heard_.keyPresses, (std::vector<int>{'a', 9, 9, 13})) << "characters follow their key downs";
    // Five moves changed the cell: Tab, Backtab, Return, Down and Up. Left and Right stayed where
    // they were.
    EXPECT_EQ(heard_.rowColChanges, 5);
}

TEST_F(FlexGridTest, TheUsersBlockReachesTheGridStartFirst)
{
    Open(8, 6, 600, 300);
    QWidget* view = g_.MainView();
    // Anchor at (3, 2). Shift+Down and two Shift+Right move the current cell to (4, 4).
    g_.Select(3, 2);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        Send(view, key, Qt::ShiftModifier);
    EXPECT_EQ(g_.Selection(), (GridRange{3, 2, 4, 4}));
    // CopyText separates cells with a tab and ends each row, the last as well, with "\r".
    EXPECT_EQ(GridTools::CopyText(g_), QStringLiteral("3 2\t3 3\t3 4\r4 2\t4 3\t4 4\r"));
    EXPECT_GT(heard_.selChanges, 0);

    // Five Shift+Up from row 4 move past the anchor's row 3 and stop at row 1. The range is
    // reported with its smaller row first.
    for (int i = 0; i < 5; ++i)
        Send(view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(g_.Selection(), (GridRange{1, 2, 3, 4})) << "a block drawn upward stops at the first data row";
    // Home with Shift moves to column 1, past the Count column, and the block spans columns 1 to 2
    // from the anchor's column.
    Send(view, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(g_.Selection(), (GridRange{1, 1, 3, 2})) << "and at the first data column";
}

TEST_F(FlexGridTest, ChangesMadeByTheProgramShowInTheView)
{
    Open(30, 6, 600, 200);
    GridView* view = g_.MainView();

    // Select makes (20, 3) current and SetSelection then widens the block without moving it: model
    // (19, 3), 3 × 3 = 9 cells, and one RowColChange, from the Select.
    g_.Select(20, 3);
    g_.SetSelection({20, 3, 22, 5});
    EXPECT_EQ(view->currentIndex(), view->model()->index(19, 3));
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 9);
    EXPECT_EQ(heard_.rowColChanges, 1);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0) << "the program scrolls itself";

    // Text set by the program reaches the model's data and its heading.
    g_.SetTextMatrix(20, 3, QStringLiteral("new"));
    g_.SetTextMatrix(0, 3, QStringLiteral("Heading"));
    EXPECT_EQ(view->model()->data(view->model()->index(19, 3)).toString(), QStringLiteral("new"));
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Heading"));

    // Shift and an arrow extend from the cell the program made current, not from where the
    // user's last move ended.
    Send(view, Qt::Key_Down);
    g_.Select(5, 2);
    Send(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g_.Selection(), (GridRange{5, 2, 5, 3}));

    // AddItem inserts a row at grid row 3, its tab-split text filling column 0 with "a" and column
    // 1 with "b". The grid then has 31 rows and the model 30.
    g_.AddItem(QStringLiteral("a\tb"), 3);
    EXPECT_EQ(view->model()->rowCount(), 30);
    EXPECT_EQ(view->model()->data(view->model()->index(2, 1)).toString(), QStringLiteral("b"));
    // The current cell stays at grid row 5, column 3, so it now shows the row that was row 4.
    EXPECT_EQ(view->currentIndex(), view->model()->index(4, 3)) << "the current cell keeps its place after a reshape";
}

TEST_F(FlexGridTest, TheRightButtonLeavesTheCurrentCellAndFrozenCellsTakeNoClick)
{
    Open(10, 6, 600, 300, 3);
    GridView* view = g_.MainView();
    g_.Select(2, 3);

    // Model (4, 4) is grid cell (5, 4).
    const QRect cell = view->visualRect(view->model()->index(4, 4));
    Click(view->viewport(), cell.center(), Qt::RightButton);
    EXPECT_EQ(g_.Row(), 2);
    EXPECT_EQ(g_.Col(), 3);
    ASSERT_EQ(heard_.mouseDowns.size(), 1u);
    const QPoint inGrid = view->viewport()->mapTo(&g_, cell.center());
    // The right button raises MouseDown with button 2 and coordinates in twips on the grid, within
    // half a twip, but it leaves the current cell alone.
    EXPECT_EQ(heard_.mouseDowns[0][0], 2);
    EXPECT_NEAR(heard_.mouseDowns[0][2], PixelsToTwipsX(inGrid.x()), 0.5);
    EXPECT_NEAR(heard_.mouseDowns[0][3], PixelsToTwipsY(inGrid.y()), 0.5);

    Click(view->viewport(), cell.center(), Qt::LeftButton);
    EXPECT_EQ(g_.Row(), 5);
    EXPECT_EQ(g_.Col(), 4);

    // A left click on a frozen cell moves nothing but still raises MouseDown, the third one.
    GridView* frozen = g_.FrozenView();
    Click(frozen->viewport(), frozen->visualRect(frozen->model()->index(1, 1)).center(), Qt::LeftButton);
    EXPECT_EQ(g_.Row(), 5);
    EXPECT_EQ(g_.Col(), 4);
    EXPECT_EQ(heard_.mouseDowns.size(), 3u);
}

// A grid whose fixed cells pick a cell: the cell the keys then act on is the one the user
// sees highlighted, in the clicked row or column.
TEST_F(FlexGridTest, AClickOnAFixedCellPicksTheCellInViewWhenAsked)
{
    enum class At { FrozenCell, Heading, CornerHeading };
    struct Case {
        const char* what;
        int fromRow, fromCol;  // the current cell before the click
        At at;
        int clickRow, clickCol;  // the fixed cell clicked
        int row, col;            // the cell picked
    };
    // Rows 41 to about 50 and columns 2 to about 6 are in view.
    const Case cases[] = {
        {"a row's frozen cell keeps the current column in view", 45, 4, At::FrozenCell, 48, 1, 48, 4},
        {"a row's frozen cell, the current column out of view", 45, 40, At::FrozenCell, 48, 0, 48, 2},
        {"a heading keeps the current row in view", 45, 4, At::Heading, 0, 3, 45, 3},
        {"a heading, the current row out of view", 2, 4, At::Heading, 0, 5, 41, 5},
        {"the heading of a frozen column, the current cell in view", 45, 4, At::CornerHeading, 0, 1, 45, 4},
        {"the heading of a frozen column, the current cell out of view", 2, 40, At::CornerHeading, 0, 0, 41, 2},
    };
    Open(200, 50, 600, 300, 2);
    // In PicksCell mode a click on a fixed cell picks a data cell instead of being ignored.
    g_.SetFixedClick(FlexGrid::FixedClick::PicksCell);
    GridView* main = g_.MainView();
    GridView* frozen = g_.FrozenView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Select comes before the scrolling so that every case starts with the same rows and
        // columns in view, whatever Select did.
        g_.Select(c.fromRow, c.fromCol);
        g_.SetTopRow(41);
        g_.SetLeftCol(2);
        switch (c.at) {
            case At::FrozenCell:
                // The frozen view shares the model, so grid row clickRow is model row clickRow -
                // 1.
                Click(frozen->viewport(),
                      frozen->visualRect(frozen->model()->index(c.clickRow - 1, c.clickCol)).center(), Qt::LeftButton);
                break;
            case At::Heading:
            case At::CornerHeading: {
                // A frozen column's heading is in the frozen view's header and the others are in
                // the main one. The point is the middle of the section in the header's viewport.
                QHeaderView* header = (c.at == At::Heading ? main : frozen)->horizontalHeader();
                const QPoint at(header->sectionViewportPosition(c.clickCol) + header->sectionSize(c.clickCol) / 2,
                                header->height() / 2);
                Click(header->viewport(), at, Qt::LeftButton);
                break;
            }
        }
        EXPECT_EQ(g_.Row(), c.row);
        EXPECT_EQ(g_.Col(), c.col);
        EXPECT_EQ(g_.Selection(), (GridRange{c.row, c.col, c.row, c.col}));
        const QModelIndex picked = main->model()->index(c.row - 1, c.col);
        EXPECT_EQ(main->currentIndex(), picked);
        EXPECT_EQ(main->selectionModel()->selectedIndexes(), QModelIndexList{picked});
        EXPECT_TRUE(main->viewport()->rect().contains(main->visualRect(picked))) << "the picked cell is in view";
    }
}

// Counts the pixels painted in the palette's selection colours.
int HighlightedPixels(QWidget& w)
{
    // The active and inactive highlight colours are both counted because the grid may or may not
    // have focus. Pixels are compared by exact RGB.
    const QImage image = w.grab().toImage();
    const QRgb active = w.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb inactive = w.palette().color(QPalette::Inactive, QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += p == active || p == inactive;
        }
    return count;
}

TEST_F(FlexGridTest, ADisplayOnlyGridShowsNoCurrentCellNorSelection)
{
    for (bool displayOnly : {false, true}) {
        SCOPED_TRACE(displayOnly ? "display only" : "ordinary");
        // A fresh grid for each pass, apart from g_, which is only read for an ordinary grid's
        // focus policy.
        FlexGrid g;
        Fill(g, 8, 3);
        g.SetFixedRows(1);
        g.SetFixedCols(0);
        g.SetDisplayOnly(displayOnly);
        Show(g, 300, 250);
        // The block spans rows 1 to 3 and columns 0 to 2, 9 cells. It is set before the click on
        // grid (5, 1).
        g.SetSelection({1, 0, 3, 2});
        QApplication::processEvents();
        GridView* view = g.MainView();
        Click(view->viewport(), view->visualRect(view->model()->index(4, 1)).center(), Qt::LeftButton);
        QApplication::processEvents();
        if (displayOnly) {
            EXPECT_EQ(HighlightedPixels(g), 0) << "nothing looks selected";
            EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
            EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(view->model()->flags(view->model()->index(2, 1)) & Qt::ItemIsSelectable);
            g.SetDisplayOnly(false);
            EXPECT_EQ(view->focusPolicy(), g_.MainView()->focusPolicy()) << "an ordinary grid's focus again";
            // The click did not replace the block while display only was on, so all 9 cells show
            // once it is off.
            EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 9) << "and the block it kept is shown";
        } else {
            EXPECT_GT(HighlightedPixels(g), 0) << "the clicked cell is highlighted";
        }
    }
}

// A cell draws only what can show of a very long text (the lines its row holds, of each more
// than its column holds, so that it still shows cut), and the text is never laid out whole.
// Its tooltip is a bounded part with an ellipsis.
TEST_F(FlexGridTest, AVeryLongTextIsDrawnAndTippedOnlyInPart)
{
    Open(10, 4, 600, 300);
    g_.SetColWidth(2, 900);
    // Ten million characters. The cell rect is read before the text is set.
    const QString words = QStringLiteral("word ").repeated(2'000'000);
    const QAbstractItemModel* model = g_.MainView()->model();
    const QModelIndex cell = model->index(1, 2);  // grid row 2
    const QRect rect = g_.MainView()->visualRect(cell);
    g_.SetTextMatrix(2, 2, words);

    // The shown text is a prefix of the whole under 1000 characters, still wider than the 900-twip
    // column, so it looks cut off.
    const QString shown = model->data(cell, Qt::DisplayRole).toString();
    EXPECT_TRUE(words.startsWith(shown));
    EXPECT_LT(shown.size(), 1000);
    EXPECT_GT(g_.fontMetrics().horizontalAdvance(shown), rect.width()) << "more than the cell holds: it shows cut";
    EXPECT_TRUE(g_.TextClipped(2, 2));
    // The tooltip is at most 1000 characters, ending with a horizontal ellipsis after a prefix of
    // the text.
    const QString tip = model->data(cell, Qt::ToolTipRole).toString();
    EXPECT_LE(tip.size(), 1000);
    EXPECT_TRUE(tip.endsWith(QChar(0x2026)));
    EXPECT_TRUE(words.startsWith(tip.chopped(1)));
    EXPECT_EQ(g_.TextMatrix(2, 2), words) << "the cell keeps its whole text";

    // A text of 100,000 lines in a row of one line: the first line, a tooltip of some.
    g_.SetTextMatrix(2, 2, QStringLiteral("line\r\n").repeated(100'000));
    // A one-line row shows only the first line. Its tooltip is held to at most 40 line breaks.
    EXPECT_EQ(model->data(cell, Qt::DisplayRole).toString(), QStringLiteral("line"));
    EXPECT_LE(model->data(cell, Qt::ToolTipRole).toString().count(QLatin1Char('\n')), 40);
}

// A cell whose text is cut shows it whole as a tooltip; a cell that fits shows none.
TEST_F(FlexGridTest, ACutTextIsItsCellsTooltip)
{
    struct Case {
        const char* what;
        int row, col;
        QString text;
        bool tooltip;
    };
    const Case cases[] = {
        {"fits", 2, 1, "12.5", false},
        {"wider than its column", 2, 2, "Sanitary sewer along Main Street", true},
        {"more lines than its row", 3, 1, "one\r\ntwo", true},
        {"a heading that fits", 0, 1, "B", false},
        {"a heading wider than its column", 0, 2, "Ethylbenzene concentration", true},
        {"empty", 4, 1, "", false},
    };
    Open(10, 4, 600, 300);
    // Every column is 900 twips wide, so "12.5" and "B" fit and the longer texts do not.
    for (int c = 0; c < 4; ++c)
        g_.SetColWidth(c, 900);
    GridView* view = g_.MainView();
    const QAbstractItemModel* model = view->model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_.SetTextMatrix(c.row, c.col, c.text);
        // TextClipped is true exactly when the cell or heading has a tooltip. That tooltip is the
        // whole text with "\r\n" shown as "\n", and it is empty otherwise.
        EXPECT_EQ(g_.TextClipped(c.row, c.col), c.tooltip);
        const QVariant tip = c.row == 0 ? model->headerData(c.col, Qt::Horizontal, Qt::ToolTipRole)
                                        : model->data(model->index(c.row - 1, c.col), Qt::ToolTipRole);
        EXPECT_EQ(tip.toString(),
                  c.tooltip ? QString(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
    }

    // Hovering the cut cell shows the tooltip.
    const QPoint at = view->visualRect(model->index(1, 2)).center();
    // Model (1, 2) is grid (2, 2), the sewer text set above.
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Sanitary sewer along Main Street"));
    // Hidden so no tooltip stays up for the tests that follow.
    QToolTip::hideText();
}

// The sample grids' move to the next cell, through the control: the new row is numbered
// and scrolled into view exactly when it would be cut off.
TEST_F(FlexGridTest, AdvancingFromTheLastCellAppendsARowAndScrollsItIntoView)
{
    Open(30, 5, 500, 240);
    // Tab and Enter act as Right. At the last column the key is consumed and AdvanceGridCell moves
    // on, adding a row when the cell is the last one.
    QObject::connect(&g_, &FlexGrid::KeyDown, [this](int& keyCode, int) {
        if (keyCode == 9 || keyCode == 13) keyCode = 39;
        if (keyCode == 39 && g_.Col() == g_.Cols() - 1) {
            keyCode = 0;
            GridTools::AdvanceGridCell(g_, 0);
        }
    });
    GridView* view = g_.MainView();
    // Columns are scrolled and the last row is shown, and TopRow must be past 1 so there is
    // scrolling to check.
    g_.SetLeftCol(3);
    g_.Select(29, 4);
    g_.ShowCell(29, 4);
    const int top = g_.TopRow();
    ASSERT_GT(top, 1);

    // From (29, 4), the last cell, Tab adds row 30, numbers it "30" in the Count column and makes
    // (30, 1) current with the columns scrolled back to 1. TopRow rises by one, and the scroll bar
    // reads TopRow - 1.
    Send(view, Qt::Key_Tab);
    EXPECT_EQ(g_.Rows(), 31);
    EXPECT_EQ(g_.TextMatrix(30, 0), QStringLiteral("30"));
    EXPECT_EQ(g_.Row(), 30);
    EXPECT_EQ(g_.Col(), 1);
    EXPECT_EQ(g_.LeftCol(), 1);
    EXPECT_EQ(g_.TopRow(), top + 1);
    EXPECT_EQ(view->verticalScrollBar()->value(), top);
    const QRect shown = view->visualRect(view->model()->index(29, 1));
    EXPECT_LE(shown.bottom(), view->viewport()->height()) << "the new row is wholly in view";

    // Return from (30, 1) only moves to column 2 and adds no row.
    Send(view, Qt::Key_Return);
    EXPECT_EQ(g_.Col(), 2);
    EXPECT_EQ(g_.Rows(), 31);
}

// --- Rows and columns that come and go ----------------------------------------------------------

// What the views hear from the model a FlexGrid shows.
struct ModelHeard {
    // Each range is recorded in model rows or columns, as "rows inserted 11-11".
    std::vector<std::string> said;
    // The receiver of every connection, so they end when this object is destroyed, before the
    // grid.
    QObject context;

    explicit ModelHeard(const QAbstractItemModel* m)
    {
        auto range = [this](const char* what) {
            return [this, what](const QModelIndex&, int first, int last) {
                said.push_back(std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last));
            };
        };
        auto word = [this](const char* what) { return [this, what] { said.push_back(what); }; };
        QObject::connect(m, &QAbstractItemModel::rowsInserted, &context, range("rows inserted"));
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, &context, range("rows removed"));
        QObject::connect(m, &QAbstractItemModel::columnsInserted, &context, range("columns inserted"));
        QObject::connect(m, &QAbstractItemModel::columnsRemoved, &context, range("columns removed"));
        QObject::connect(m, &QAbstractItemModel::modelReset, &context, word("reset"));
        QObject::connect(m, &QAbstractItemModel::layoutChanged, &context, word("layout"));
        QObject::connect(m, &QAbstractItemModel::dataChanged, &context, word("data"));
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, &context, word("headings"));
    }
};

QString Shown(QString text)
{
    // Turns a grid text into the text the views show.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Everything the views show agrees with the grid text model: cells and headings, the
// frozen and the scrolling columns, widths and heights, current cell, selection, scrolling.
void ExpectViewsFollowTheGrid(const FlexGrid& g)
{
    GridView* main = g.MainView();
    GridView* frozen = g.FrozenView();
    const QAbstractItemModel* model = main->model();
    // 1 when grid row 0 is the header, else 0. Every grid row below is shifted by it.
    const int heading = g.FixedRows() > 0 ? 1 : 0;
    // An ASSERT returns from this function early, leaving the remaining checks unrun.
    ASSERT_EQ(model->rowCount(), g.Rows() - heading);
    ASSERT_EQ(model->columnCount(), g.Cols());
    ASSERT_EQ(main->verticalHeader()->count(), g.Rows() - heading);
    ASSERT_EQ(frozen->verticalHeader()->count(), g.Rows() - heading);

    int frozenWidth = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        const bool fixed = c < g.FixedCols();
        EXPECT_EQ(main->isColumnHidden(c), fixed) << "column " << c;
        EXPECT_EQ(frozen->isColumnHidden(c), !fixed) << "column " << c;
        // A frozen column's width is checked in the frozen view because the main view hides it.
        EXPECT_EQ((fixed ? frozen : main)->columnWidth(c), TwipsToPixelsX(g.ColWidth(c))) << "column " << c;
        if (fixed) frozenWidth += TwipsToPixelsX(g.ColWidth(c));
        if (heading) {
            EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), Shown(g.TextMatrix(0, c))) << "column " << c;
        }
    }
    EXPECT_EQ(frozen->isVisible(), g.FixedCols() > 0);
    if (g.FixedCols() > 0) {
        EXPECT_EQ(frozen->width(), frozenWidth);
    }

    for (int i = 0; i < model->rowCount(); ++i) {
        const int row = i + heading;
        for (int c = 0; c < g.Cols(); ++c)
            EXPECT_EQ(model->data(model->index(i, c), Qt::EditRole).toString(), Shown(g.TextMatrix(row, c)))
                << row << "," << c;
        EXPECT_EQ(main->rowHeight(i), TwipsToPixelsY(g.RowHeight(row))) << "row " << row;
        EXPECT_EQ(frozen->rowHeight(i), TwipsToPixelsY(g.RowHeight(row))) << "frozen row " << row;
    }

    // Checked only when the current row is a model row.
    if (g.Row() >= heading) {
        EXPECT_EQ(main->currentIndex(), model->index(g.Row() - heading, g.Col()));
    }
    GridRange b = g.Selection().Normalized();
    // The heading row is not in the model. Fixed cells are never selected, so they are left out of
    // the expected block.
    b.row1 = std::max(b.row1, heading);
    std::vector<std::pair<int, int>> expected, selected;
    for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.col1; c <= b.col2; ++c)
            if (!g.IsFixedCell(r, c)) expected.emplace_back(r - heading, c);
    for (const QModelIndex& index : main->selectionModel()->selectedIndexes())
        selected.emplace_back(index.row(), index.column());
    // Sorted because selectedIndexes comes in no fixed order, while expected is built row by row.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, expected) << "the selected block";

    EXPECT_EQ(main->verticalScrollBar()->value(), g.TopRow() - heading);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), g.TopRow() - heading) << "the frozen columns scroll with the grid";
    // The vertical value is TopRow less the heading row, and the horizontal value is LeftCol less
    // the frozen columns.
    EXPECT_EQ(main->horizontalScrollBar()->value(), g.LeftCol() - g.FixedCols());
}

// A shown data-entry grid with two frozen columns, sizes of its own, a block selected and
// its rows scrolled.
void Prepare(FlexGrid& g)
{
    // 12 rows (11 in the model) and 6 columns, 2 of them frozen. Sized columns and rows must keep
    // their sizes through a reshape. TopRow 3, current (6, 3), block (6, 3) to (7, 4).
    Fill(g, 12, 6);
    g.SetFixedCols(2);
    g.SetColWidth(1, 500);
    g.SetColWidth(4, 1500);
    g.SetRowHeight(4, 600);
    g.SetRowHeight(9, 400);
    Show(g, 500, 200);
    g.SetTopRow(3);
    g.Select(6, 3);
    g.SetSelection({6, 3, 7, 4});
}

// Table rows are the grid's rows below the headings: grid row r is table row r - 1.
TEST(FlexGridShape, RowsAndColumnsThatComeOrGoMoveOnlyThemselves)
{
    struct Case {
        const char* what;
        void (*change)(FlexGrid&);
        std::vector<std::string> heard;
    };
    // In model rows: AddItem at 3 is row 2, InsertRows(4, 3) is rows 3 to 5, and RemoveRows(2, 7)
    // removes grid rows 2 to 8, model 1 to 7. AddItem at 0 inserts above the headings, so model
    // row 0 is inserted and the headings change. SetRows(1) keeps only the headings. Only
    // SetFixedCols resets the model.
    const std::vector<Case> cases = {
        {"AddItem appends", [](FlexGrid& g) { g.AddItem(QStringLiteral("x\ty")); }, {"rows inserted 11-11"}},
        {"AddItem above the current row",
         [](FlexGrid& g) { g.AddItem(QStringLiteral("x\ty"), 3); },
         {"rows inserted 2-2"}},
        {"AddItem above the headings",
         [](FlexGrid& g) { g.AddItem(QStringLiteral("new\thead"), 0); },
         {"rows inserted 0-0", "headings"}},
        {"InsertRows across a sized row", [](FlexGrid& g) { g.InsertRows(4, 3); }, {"rows inserted 3-5"}},
        {"RemoveItem of the current row", [](FlexGrid& g) { g.RemoveItem(6); }, {"rows removed 5-5"}},
        {"RemoveRows around the selection", [](FlexGrid& g) { g.RemoveRows(2, 7); }, {"rows removed 1-7"}},
        {"RemoveItem of the last row", [](FlexGrid& g) { g.RemoveItem(11); }, {"rows removed 10-10"}},
        {"Rows grows", [](FlexGrid& g) { g.SetRows(15); }, {"rows inserted 11-13"}},
        {"Rows shrinks past the current row", [](FlexGrid& g) { g.SetRows(5); }, {"rows removed 4-10"}},
        {"Rows leaves the headings alone", [](FlexGrid& g) { g.SetRows(1); }, {"rows removed 0-10"}},
        {"Cols grows", [](FlexGrid& g) { g.SetCols(8); }, {"columns inserted 6-7"}},
        {"Cols shrinks into the frozen columns", [](FlexGrid& g) { g.SetCols(1); }, {"columns removed 1-5"}},
        {"FixedCols", [](FlexGrid& g) { g.SetFixedCols(3); }, {"reset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexGrid g;
        Prepare(g);
        // Made after Prepare so only the change is heard.
        ModelHeard heard(g.MainView()->model());
        c.change(g);
        EXPECT_EQ(heard.said, c.heard);
        ExpectViewsFollowTheGrid(g);
        // Checked again after the views' own layout pass.
        QApplication::processEvents();  // the views' own layout pass changes nothing the grid holds
        ExpectViewsFollowTheGrid(g);
    }
}

// Inside the guard the views keep the shape they had and hear nothing, whatever the window
// does to the grid; when the outermost guard ends they hear one reset and show the grid.
TEST(FlexGridShape, ABulkUpdateReachesTheViewsOnceWhenItEnds)
{
    struct Case {
        const char* what;
        void (*fill)(FlexGrid&);
    };
    const std::vector<Case> cases = {
        {"a window's load",
         [](FlexGrid& g) {
             g.SetRows(1);
             g.SetCols(9);
             g.SetRows(301);
             for (int r = 0; r < g.Rows(); ++r)
                 for (int c = 0; c < g.Cols(); ++c)
                     g.SetTextMatrix(r, c, QStringLiteral("%1 %2").arg(r).arg(c));
             g.SetColWidth(7, 2000);
             g.SetRowHeight(250, 700);
             g.Select(250, 7);
             g.SetTopRow(240);
         }},
        {"rows removed under the views' feet",
         [](FlexGrid& g) {
             // Grid rows 2 to 10 go, leaving 3, yet the model keeps its 11 rows, and a row the
             // grid lost reads as invalid.
             g.RemoveRows(2, 9);
             g.SetTextMatrix(2, 3, QStringLiteral("kept"));
             EXPECT_EQ(g.MainView()->model()->rowCount(), 11) << "the views keep the shape they had";
             EXPECT_FALSE(g.MainView()->model()->data(g.MainView()->model()->index(10, 3)).isValid());
             EXPECT_FALSE(g.grab().toImage().isNull()) << "painting reads no row the grid lost";
         }},
        {"fixed columns and a guard inside the guard",
         [](FlexGrid& g) {
             g.SetFixedCols(0);
             {
                 // An inner guard ends with the outer one still held, so the grid is still in a
                 // bulk update and nothing is heard.
                 FlexGrid::BulkUpdate inner(g);
                 for (int i = 0; i < 5; ++i)
                     g.AddItem(QStringLiteral("a\tb\tc"), 2);
             }
             EXPECT_TRUE(g.InBulkUpdate());
             g.SetFixedCols(3);
             g.SetSelection({3, 3, 9, 5});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexGrid g;
        Prepare(g);
        ModelHeard heard(g.MainView()->model());
        {
            // The views stay silent while this guard is in scope and hear one reset when it ends.
            FlexGrid::BulkUpdate bulk(g);
            c.fill(g);
            EXPECT_EQ(heard.said, std::vector<std::string>{});
        }
        EXPECT_FALSE(g.InBulkUpdate());
        EXPECT_EQ(heard.said, std::vector<std::string>{"reset"});
        ExpectViewsFollowTheGrid(g);
    }
}

TEST_F(FlexGridTest, TheWindowsHandlersHearABulkUpdateAndItsScrollingFollows)
{
    Open(10, 5, 500, 200);
    {
        FlexGrid::BulkUpdate bulk(g_);
        // Each added row's column 0 holds its own row number.
        for (int r = 0; r < 200; ++r)
            g_.AddItem(QStringLiteral("%1\tx").arg(g_.Rows()));
        g_.Select(180, 2);
        g_.ShowCell(180, 2);
        // The window's handlers hear the Select at once, one RowColChange and one SelChange,
        // though the views do not move.
        EXPECT_EQ(heard_.rowColChanges, 1);
        EXPECT_EQ(heard_.selChanges, 1);
        EXPECT_EQ(g_.TopRow(), 1) << "the views scroll when the guard ends";
    }
    GridView* view = g_.MainView();
    // Once the guard ends the ShowCell takes effect, and model row 179, grid row 180, is fully in
    // view.
    EXPECT_GT(g_.TopRow(), 100);
    const QRect shown = view->visualRect(view->model()->index(179, 2));
    EXPECT_TRUE(view->viewport()->rect().contains(shown)) << "the cell asked for is in view";
    ExpectViewsFollowTheGrid(g_);
}

class InCellEditing : public ::testing::Test {
protected:
    // The grid uses the in-cell editor. AfterEdit records row × 10 + col, so (1, 2) is 12.
    // KeyDownEdit records every key it sees, even those it then consumes, and KeyPressEdit drops
    // the double quote.
    void SetUp() override
    {
        Fill(g_, 4, 4);
        Show(g_, 500, 200);
        // Column 2 is the only one the window lets the user type into.
        QObject::connect(&g_, &FlexGrid::BeforeEdit, [](int, int col, bool& cancel) { cancel = col != 2; });
        QObject::connect(&g_, &FlexGrid::ValidateEdit, [this](int, int, bool& cancel) { cancel = refuse_; });
        QObject::connect(&g_, &FlexGrid::AfterEdit,
                         [this](int row, int col) { afterEdits_.push_back(row * 10 + col); });
        QObject::connect(&g_, &FlexGrid::KeyDownEdit, [this](int, int, int& keyCode, int) {
            editKeys_.push_back(keyCode);
            if (keyCode == 46) g_.SetEditText(QString());  // Delete empties the whole text
            if (keyCode == heldKey_) keyCode = 0;
        });
        QObject::connect(&g_, &FlexGrid::KeyPressEdit, [](int, int, int& keyAscii) {
            if (keyAscii == '"') keyAscii = 0;
        });
    }

    // The first visible line edit among the grid's children, or null when no editor shows.
    QLineEdit* Editor() const
    {
        for (QLineEdit* e : g_.findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    void Type(const QString& text)
    {
        // Each character goes with its upper-case key code, so 'y' is sent as Key_Y with text "y".
        for (QChar ch : text)
            Send(Editor(), Qt::Key(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
    }

    FlexGrid g_{nullptr, FlexGrid::EditStyle::InCellEditor};
    bool refuse_ = false;
    int heldKey_ = -1;  // a key the window's KeyDownEdit consumes
    std::vector<int> afterEdits_, editKeys_;
};

TEST_F(InCellEditing, TypingOpensTheEditorWhereTheWindowAllowsIt)
{
    g_.Select(1, 1);
    // Column 1 is refused by BeforeEdit, so the key opens nothing and the text stays.
    Send(g_.MainView(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_FALSE(g_.IsEditing()) << "BeforeEdit refused";
    EXPECT_EQ(g_.TextMatrix(1, 1), QStringLiteral("1 1"));

    g_.Select(1, 2);
    // In column 2 the typed key opens the editor, and its text becomes just that character.
    Send(g_.MainView(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    ASSERT_TRUE(g_.IsEditing());
    EXPECT_EQ(g_.EditText(), QStringLiteral("x")) << "the first character replaces the text";
    Type(QStringLiteral("y\"z"));
    EXPECT_EQ(g_.EditText(), QStringLiteral("xyz")) << "a character the handler consumed is not typed";
    heldKey_ = 13;
    Send(Editor(), Qt::Key_Return);
    EXPECT_TRUE(g_.IsEditing()) << "a key consumed by the handler does not end the edit";
    heldKey_ = 8;
    Send(Editor(), Qt::Key_Backspace);
    EXPECT_EQ(g_.EditText(), QStringLiteral("xyz")) << "nor reaches the editor";
    heldKey_ = -1;
    Send(Editor(), Qt::Key_Return);
    EXPECT_FALSE(g_.IsEditing());
    EXPECT_EQ(g_.TextMatrix(1, 2), QStringLiteral("xyz"));
    EXPECT_EQ(afterEdits_, (std::vector<int>{12}));
    // The opening 'x' is missing because it came before the editor opened. The consumed Return and
    // Backspace are recorded, as is the final Return that ended the edit.
    EXPECT_EQ(editKeys_, (std::vector<int>{'Y', 222, 'Z', 13, 8, 13}));
}

TEST_F(InCellEditing, EndingTheEditKeepsDropsOrStaysAsAsked)
{
    g_.Select(2, 2);
    // EditCell opens the editor on the cell's current text.
    ASSERT_TRUE(g_.EditCell());
    EXPECT_EQ(g_.EditText(), QStringLiteral("2 2"));
    Send(Editor(), Qt::Key_Delete);
    EXPECT_EQ(g_.EditText(), QString()) << "Delete inside the editor emptied the whole text";
    Type(QStringLiteral("a"));
    refuse_ = true;
    Send(Editor(), Qt::Key_Return);
    EXPECT_TRUE(g_.IsEditing()) << "ValidateEdit keeps the editor open";
    refuse_ = false;
    g_.Select(1, 3);  // selecting a cell ends the edit and keeps the text
    EXPECT_FALSE(g_.IsEditing());
    EXPECT_EQ(g_.TextMatrix(2, 2), QStringLiteral("a"));

    g_.Select(3, 2);
    Send(g_.MainView(), Qt::Key_F2);
    ASSERT_TRUE(g_.IsEditing());
    Type(QStringLiteral("q"));
    // Escape ends the edit and drops "q", so the cell keeps "3 2". Only the edit ended by Select
    // raised AfterEdit.
    Send(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g_.IsEditing());
    EXPECT_EQ(g_.TextMatrix(3, 2), QStringLiteral("3 2"));
    EXPECT_EQ(afterEdits_, (std::vector<int>{22}));
}

TEST_F(InCellEditing, ABulkUpdateEndsTheEditKeepingItsTextAndOpensNone)
{
    g_.Select(1, 2);
    ASSERT_TRUE(g_.EditCell());
    // The editor opened on "1 2" and "k" is added after it.
    Type(QStringLiteral("k"));
    {
        // Starting the guard ends the open edit and keeps its text, raising AfterEdit once.
        // EditCell then returns false while the guard lasts and true again after it.
        FlexGrid::BulkUpdate bulk(g_);
        EXPECT_FALSE(g_.IsEditing());
        EXPECT_EQ(g_.TextMatrix(1, 2), QStringLiteral("1 2k"));
        g_.Select(2, 2);
        EXPECT_FALSE(g_.EditCell());
    }
    EXPECT_EQ(afterEdits_, (std::vector<int>{12}));
    EXPECT_TRUE(g_.EditCell());
}

}  // namespace
}  // namespace strativa
