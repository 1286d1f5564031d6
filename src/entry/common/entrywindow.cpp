/*
 * The shared machinery of the data-entry windows. It builds the edit strip, the Insert Rows panel
 * and the five Edit commands as window actions, and wires each grid's events to its GridEntry.
 * Every command is forwarded to the entry the subclass reports as current, but the edit box
 * remembers in editEntry_ the entry it was opened for. eventFilter intercepts the edit box's keys
 * and focus loss. The fitting helpers widen columns for their headings, for their texts and for
 * the room left, and then grow the grid to match. The Build functions must run before the handlers
 * that use the controls they create.
 */
#include "entry/common/entrywindow.h"

#include "platform/busycursor.h"
#include "platform/flexgrid_keys.h"
#include "platform/gridfit.h"
#include "platform/onelineedit.h"
#include "platform/popupmenus.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// The panel's design size, used as its minimum.
constexpr double kPanelWidth = 5055, kPanelHeight = 1575;  // twips

// The Insert Rows panel stands over the grid: filled with the window's colour and edged all
// round. A group box's own frame leaves the strip of its title open, which over the first
// rows of a grid reads as part of the grid.
class InsertPanel : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // The group box is painted first, then a rectangle is drawn over its whole area, shrunk by one
    // pixel on the right and bottom so those edges fall inside the widget.
    void paintEvent(QPaintEvent* event) override
    {
        QGroupBox::paintEvent(event);
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

EntryWindow::EntryWindow(const QString& name, const QString& caption) : WorkingWindow(name, caption) {}

EntryWindow::~EntryWindow() = default;

void EntryWindow::BuildEditStrip(const QString& hintName, const QString& hint, const QRectF& hintAt,
                                 const QRectF& editBoxAt)
{
    QLabel* label = AddLabel(hintName, hint);
    WM::PlaceLabel(label, hintAt.left(), hintAt.top());
    // The box goes at its design left or 60 twips past the label's right end, whichever is farther
    // right: a label at 120 twips that is 1500 wide puts it at 1680 or beyond.
    txtEdit = PlaceTwips(new OneLineEdit(Client()), std::max(editBoxAt.left(), WM::Left(label) + WM::Width(label) + 60),
                         editBoxAt.top(), editBoxAt.width(), editBoxAt.height());
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    // The box stays disabled until OpenEditBox enables it.
    txtEdit->setEnabled(false);
    // With this filter, eventFilter sees the box's key presses and focus loss before the box does.
    txtEdit->installEventFilter(this);
}

void EntryWindow::BuildInsertPanel(const QPointF& at, bool digitsOnly, bool enterRunsOK)
{
    InsertRowsFrame = new InsertPanel(QStringLiteral("Insert Rows"), Client());
    InsertRowsFrame->setObjectName(QStringLiteral("InsertRowsFrame"));
    // Without its own background, the grid's cells would show through the panel.
    InsertRowsFrame->setAutoFillBackground(true);  // it stands over the grid
    auto* label = new QLabel(QStringLiteral("Number of Rows to Insert"), InsertRowsFrame);
    label->setObjectName(QStringLiteral("Label3"));
    txtInsertRows = new OneLineEdit(InsertRowsFrame);
    txtInsertRows->setObjectName(QStringLiteral("txtInsertRows"));
    // The pattern allows an empty text, so Backspace can clear the count.
    if (digitsOnly)
        txtInsertRows->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtInsertRows));
    auto* options = new QGroupBox(InsertRowsFrame);
    options->setObjectName(QStringLiteral("Frame2"));
    auto* optionsLayout = new QVBoxLayout(options);
    // Option1[0] means insert before and Option1[1] means insert after; cmdInsertRowsOK_Click
    // reads Option1[1] as "after".
    const char* captions[2] = {"Insert Before Current Row", "Insert After Current Row"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), options);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        optionsLayout->addWidget(Option1[i]);
    }
    cmdInsertRowsOK = new QPushButton(QStringLiteral("OK"), InsertRowsFrame);
    cmdInsertRowsOK->setObjectName(QStringLiteral("cmdInsertRowsOK"));
    cmdInsertRowsCancel = new QPushButton(QStringLiteral("Cancel"), InsertRowsFrame);
    cmdInsertRowsCancel->setObjectName(QStringLiteral("cmdInsertRowsCancel"));
    // The label and the count share row 0; the options span rows 1 and 2 across columns 0 and 1;
    // OK and Cancel sit in column 2.
    auto* grid = new QGridLayout(InsertRowsFrame);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtInsertRows, 0, 1);
    grid->addWidget(options, 1, 0, 2, 2);
    grid->addWidget(cmdInsertRowsOK, 0, 2);
    grid->addWidget(cmdInsertRowsCancel, 1, 2);
    connect(cmdInsertRowsOK, &QPushButton::clicked, this, [this] { cmdInsertRowsOK_Click(); });
    // When enterRunsOK is false, Enter in the count box does not run OK.
    if (enterRunsOK) connect(txtInsertRows, &QLineEdit::returnPressed, this, [this] { cmdInsertRowsOK_Click(); });
    connect(cmdInsertRowsCancel, &QPushButton::clicked, this, [this] { cmdInsertRowsCancel_Click(); });
    // The panel is as large as its design where its texts fit, larger where the font needs it.
    const QSize need = InsertRowsFrame->sizeHint();
    // Twips are converted from pixels: at 15 twips per pixel, a hint 400 pixels wide gives 6000
    // twips, wider than the design's 5055.
    PlaceTwips(InsertRowsFrame, at.x(), at.y(), std::max(kPanelWidth, PixelsToTwipsX(need.width())),
               std::max(kPanelHeight, PixelsToTwipsY(need.height())));
    // The panel stays hidden until mnuInsertRows_Click shows it.
    InsertRowsFrame->hide();
}

void EntryWindow::BuildEditCommands(QMenu* menu)
{
    // Without a menu-bar menu, an unshown menu is created; it is still kept in editMenu_ for the
    // pop-up.
    if (!menu) {
        menu = new QMenu(QStringLiteral("Edit"), this);
        menu->setObjectName(QStringLiteral("mnuEdit"));
    }
    editMenu_ = menu;
    struct Command {
        const char* name;
        const char* caption;
        const char* shortcut;
        void (EntryWindow::*handler)();
    };
    // The table order is the order of the menu and of the pop-up.
    static const Command kCommands[] = {
        {"mnuCopy", "Copy", "Ctrl+C", &EntryWindow::mnuCopy_Click},
        {"mnuPaste", "Paste", "Ctrl+V", &EntryWindow::mnuPaste_Click},
        {"mnuCut", "Cut", "Ctrl+X", &EntryWindow::mnuCut_Click},
        {"mnuInsertRows", "Insert Rows", nullptr, &EntryWindow::mnuInsertRows_Click},
        {"mnuDeleteRows", "Delete Rows", nullptr, &EntryWindow::mnuDeleteRows_Click},
    };
    for (const Command& c : kCommands) {
        auto* action = new QAction(QString::fromLatin1(c.caption), this);
        action->setObjectName(QString::fromLatin1(c.name));
        if (c.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        // The pointer to member is copied into the lambda and called on this window.
        const auto handler = c.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        menu->addAction(action);
        // Adding the action to the window as well keeps its shortcut working when no menu bar
        // holds it.
        addAction(action);  // its shortcut works whether or not the menu bar shows the menu
    }
}

void EntryWindow::ConnectGrid(FlexGrid& grid, GridEntry& entry, bool popUpMenu)
{
    // The lambdas keep entry by reference, so the entry must outlive the grid's signals. keyCode
    // and keyAscii are passed by reference so the entry can change or swallow them.
    connect(&grid, &FlexGrid::KeyDown, this, [&entry](int& keyCode, int shift) { entry.KeyDown(keyCode, shift); });
    connect(&grid, &FlexGrid::KeyPress, this, [&entry](int& keyAscii) { entry.KeyPress(keyAscii); });
    connect(&grid, &FlexGrid::RowColChange, this, [&entry] { entry.RowColChange(); });
    connect(&grid, &FlexGrid::GotFocus, this, [&entry] { entry.GotFocus(); });
    if (!popUpMenu) return;
    connect(&grid, &FlexGrid::MouseDown, this, [this, &grid](int button, int, float x, float y) {
        // Button 2 is the right button.
        if (button == 2) PopUpEditMenu(grid, x, y);
    });
}

void EntryWindow::PopUpEditMenu(FlexGrid& grid, float x, float y)
{
    // The window's Edit menu itself: its commands as it holds them now, Cancel and OK/Back
    // too where it has them.
    const QList<QAction*> actions = editMenu_->actions();
    std::vector<PopupItem> items;
    // Separators become "-"; each item carries the action's enabled state and its shortcut text.
    for (const QAction* action : actions)
        items.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled(),
                         action->shortcut().toString(QKeySequence::NativeText)});
    // x and y are grid-relative twips, converted to pixels and then to screen coordinates.
    const int chosen = Popups().Choose(items, grid.mapToGlobal(QPoint(TwipsToPixelsX(x), TwipsToPixelsY(y))));
    // The items were built in the same order as the actions, so a choosable index picks the
    // matching action.
    if (Choosable(items, chosen)) actions[chosen]->trigger();
}

void EntryWindow::FitHeadingWidths(FlexGrid& grid, const EntryLayout& layout)
{
    // Every column, including Count, is checked; widths only grow.
    for (int k = 0; k < layout.Cols(); ++k) {
        const int col = layout.Column(k);
        double widest = 0;
        for (const QString& line : layout.fields[static_cast<std::size_t>(k)].heading)
            widest = std::max(widest, WM::TextWidth(&grid, line));
        // The room is rounded up to whole twips before the comparison.
        const int room = static_cast<int>(std::ceil(WM::ColumnRoom(&grid, widest)));
        if (room > grid.ColWidth(col)) grid.SetColWidth(col, room);
    }
}

void EntryWindow::FitTextColumns(FlexGrid& grid, const EntryLayout& layout, int rows, double rightMargin)
{
    std::vector<int> textCols;
    for (int k = 1; k < layout.Cols(); ++k) {
        const int col = layout.Column(k);
        // Starts at field 1, skipping Count; formatted and number columns keep their widths.
        if (layout.Formatted(col) || layout.NumberColumn(col)) continue;
        textCols.push_back(col);
        // The first pass lets a column grow to at most three times its design width.
        GridFit::FitColumnToTexts(grid, col, 1, rows, 3.0 * layout.fields[static_cast<std::size_t>(k)].width);
    }
    // A text still cut gets what the window has beside the other columns, in whole pixels, so
    // that the grid grown to its columns (GrowGridToColumns) needs no horizontal scroll bar.
    const double pixel = PixelsToTwipsX(1);
    // The room is floored to whole pixels: an inner width of 12000 with the grid at 120 and a 240
    // margin gives 11640 twips, 776 pixels at 15 twips per pixel.
    const int roomPixels = static_cast<int>(std::floor((WM::InnerWidth(this) - WM::Left(&grid) - rightMargin) / pixel));
    for (int col : textCols) {
        // The other columns' width is the whole width less this column's, in pixels.
        const int others = TwipsToPixelsX(grid.WholeColumnsWidthTwips()) - TwipsToPixelsX(grid.ColWidth(col));
        const double beside = PixelsToTwipsX(roomPixels - others);
        // A second fit, with the larger cap, happens only when it would widen the column.
        if (beside > grid.ColWidth(col)) GridFit::FitColumnToTexts(grid, col, 1, rows, beside);
    }
    // A stored text of several lines (a project file can hold one) shows every line.
    for (int r = 1; r <= rows && r < grid.Rows(); ++r)
        for (int col : textCols)
            if (grid.TextMatrix(r, col).contains(QLatin1Char('\n')) ||
                grid.TextMatrix(r, col).contains(QLatin1Char('\r'))) {
                // FitRowToTexts fits the whole row, so one multi-line cell is enough and the rest
                // of the row is skipped.
                GridFit::FitRowToTexts(grid, r);
                break;
            }
}

void EntryWindow::GrowGridToColumns(FlexGrid& grid, double rightMargin)
{
    const double room = WM::InnerWidth(this) - WM::Left(&grid) - rightMargin;
    // The grid takes the smaller of its columns' width and the room, and is resized only when that
    // makes it wider.
    const double width = std::min(static_cast<double>(grid.WholeColumnsWidthTwips()), room);
    if (width > WM::Width(&grid)) PlaceTwips(&grid, WM::Left(&grid), WM::Top(&grid), width, WM::Height(&grid));
}

void EntryWindow::Busy(std::optional<BusyCursor>& busy, bool ownPointer)
{
    // emplace replaces any cursor already held; the hourglass lasts as long as the caller's
    // optional holds it.
    if (ownPointer)
        busy.emplace(this);
    else
        busy.emplace();
}

void EntryWindow::mnuInsertRows_Click()
{
    // Each opening clears the count and selects "before" again; raise keeps the panel above the
    // grid.
    CurrentEntry().Trap([this] {
        txtInsertRows->clear();
        Option1[0]->setChecked(true);
        InsertRowsFrame->show();
        InsertRowsFrame->raise();
        txtInsertRows->setFocus();
    });
}

void EntryWindow::cmdInsertRowsOK_Click()
{
    // The checked second option means insert after the current row.
    const GridEntry::InsertResult result = CurrentEntry().InsertRows(txtInsertRows->text(), Option1[1]->isChecked());
    if (result == GridEntry::InsertResult::Failed) {
        // The command stopped at the refused count: the panel stays, its count selected, so
        // that what the user types next goes into the box, never over a cell of the grid.
        InsertRowsFrame->raise();
        txtInsertRows->setFocus();
        txtInsertRows->selectAll();
        return;
    }
    // Any result other than Failed closes the panel.
    InsertRowsFrame->hide();
}

void EntryWindow::cmdInsertRowsCancel_Click()
{
    InsertRowsFrame->hide();
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEdit) {
        if (event->type() == QEvent::KeyPress) {
            // Keys without a character give 0 and pass on to the box untouched.
            int ascii = GridKeys::CharOf(*static_cast<QKeyEvent*>(event));
            if (ascii != 0) {
                txtEdit_KeyPress(ascii);
                // The handler sets ascii to 0 to swallow the key; returning true then keeps it
                // from the box.
                if (ascii == 0) return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Another application or a menu taking the keyboard for a while is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A subclass can keep the edit across a real leave through KeepsEditBoxOnLeave.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !KeepsEditBoxOnLeave())
                txtEdit_LostFocus();
        }
    }
    // Every event then goes on to the base filter, so the box still receives those it was not told
    // to swallow.
    return WorkingWindow::eventFilter(watched, event);
}

void EntryWindow::txtEdit_LostFocus()
{
    // Clearing and disabling the box drops the typed text, so a later Enter has nothing to write.
    txtEdit->clear();
    txtEdit->setEnabled(false);
}

void EntryWindow::FocusGrid()
{
    CurrentGrid().SetFocus();
}

void EntryWindow::OpenEditBox(const QString& text)
{
    // F2 reaches only the grid shown, the current one.
    editEntry_ = &CurrentEntry();
    // The box opens with the given text and takes the focus, so typing goes into it at once.
    txtEdit->setText(text);
    txtEdit->setEnabled(true);
    txtEdit->setFocus();
}

QString EntryWindow::EditBoxText() const
{
    return txtEdit->text();
}

void EntryWindow::ResetPointer()
{
    RestoreAllCursors(this);
}

void EntryWindow::Bulk(const std::function<void()>& change)
{
    // The BulkUpdate guard on the current grid lasts exactly while change() runs.
    FlexGrid::BulkUpdate bulk(CurrentGrid());
    change();
}

}  // namespace strativa
