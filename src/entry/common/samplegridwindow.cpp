/*
 * Builds and runs a sample data-entry window around one grid whose key, focus and edit events go
 * to a GridEntry. The constructor lays the top strip out left to right, then connects the buttons
 * and builds the menus and the Insert Rows panel. StartUp copies the stored samples and fills the
 * grid. OK/Back and Sort both run the member's CheckRows, StoreWorking and Recompute hooks;
 * OK/Back also asks about duplicates, and Sort reloads the grid in sorted order. A failure inside
 * a command is caught by the GridEntry's Trap, which leaves the window open, unless the command
 * chooses otherwise.
 */
#include "entry/common/samplegridwindow.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/onelineedit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

SampleGridWindow::SampleGridWindow(const SampleGridDesign& design, const EntryLayout& layout)
    : EntryWindow(design.name, design.caption),
      design_(design),
      layout_(layout),
      entry_(*AddGrid(QStringLiteral("Grid1"), FlexGrid::EditStyle::KeyHandlers), layout, *this, design.messagePrefix)
{
    // The grid pointer is looked up by the name that AddGrid gave it.
    Grid1 = findChild<FlexGrid*>(QStringLiteral("Grid1"));
    // The strip at the top, left to right: each control at its design place unless the one
    // before it, grown to show its caption in this font, needs the room.
    BuildEditStrip(QStringLiteral("Label1"), design.editHint, design.hintAt, design.editBoxAt);
    // The twips at which a control may start after w: its right edge plus the gap.
    auto after = [](const QWidget* w, double gap) { return WM::Left(w) + WM::Width(w) + gap; };
    CmdFixedRows = new QPushButton(QStringLiteral("Fixed Cols"), Client());
    // Example: an edit box ending at 4000 twips puts the button at 4105 or at its design left,
    // whichever is larger. Its width likewise grows to its caption's size hint.
    PlaceTwips(CmdFixedRows, std::max(design.fixColsAt.left(), after(txtEdit, 105)), design.fixColsAt.top(),
               std::max(design.fixColsAt.width(), PixelsToTwipsX(CmdFixedRows->sizeHint().width())),
               design.fixColsAt.height());
    CmdFixedRows->setObjectName(QStringLiteral("CmdFixedRows"));
    cmdSort = PlaceTwips(new QPushButton(QStringLiteral("Sort"), Client()),
                         std::max(design.sortAt.left(), after(CmdFixedRows, 75)), design.sortAt.top(),
                         design.sortAt.width(), design.sortAt.height());
    cmdSort->setObjectName(QStringLiteral("cmdSort"));
    // NoFocus keeps a click on either button from taking the focus away from the grid.
    for (QPushButton* b : {CmdFixedRows, cmdSort})
        b->setFocusPolicy(Qt::NoFocus);
    // Label2 stays null when the design has no instruction, and PlaceUnderInstruction reads it, so
    // that method is for designs with an instruction.
    if (!design.instruction.isEmpty()) {
        Label2 = AddLabel(QStringLiteral("Label2"), design.instruction);
        Label2->setWordWrap(true);
        PlaceTwips(Label2, design.instructionAt.left(), design.instructionAt.top(), design.instructionAt.width(),
                   design.instructionAt.height());
    }
    connect(CmdFixedRows, &QPushButton::clicked, this, [this] { CmdFixedRows_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    ConnectGrid(*Grid1, entry_);
    BuildMenus();
    BuildInsertPanel(design.insertPanelAt, false, true);
}

SampleGridWindow::~SampleGridWindow() = default;

void SampleGridWindow::BuildMenus()
{
    // In the menu bar, the Edit menu also gets Cancel and OK/Back, whatever hasWaysOut says.
    if (design_.editMenuInBar) {
        QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("mnuEdit"));
        BuildEditCommands(edit);
        for (auto [name, caption, handler] : {std::tuple{"mnuCancel", "Cancel", &SampleGridWindow::mnuCancel_Click},
                                              std::tuple{"mnuOKBack", "OK/Back", &SampleGridWindow::mnuOKBack_Click}}) {
            QAction* action = edit->addAction(QString::fromLatin1(caption));
            action->setObjectName(QString::fromLatin1(name));
            // handler is a member-function pointer, called on this window when the action fires.
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
        return;
    }
    // Otherwise the edit commands are built with no menu, and Cancel and OK/Back are added only
    // when the design has ways out.
    BuildEditCommands(nullptr);
    if (!design_.hasWaysOut) return;
    AddMenuCommand(QStringLiteral("mnuCancel"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

bool SampleGridWindow::StartUp(std::int16_t& mode)
{
    // A failure in any step skips the steps after it, so the main window is hidden only once this
    // window is shown and focused.
    return Guarded(ErrorForm::NumberBlankText, design_.messagePrefix, [this, &mode] {
        mode_ = mode;
        setWindowTitle(design_.caption);
        LayOut();
        // CopyStored comes before InitializeTheGrid, which sizes the grid from StoredCount.
        CopyStored();
        InitializeTheGrid();
        LoadTheGrid(false);
        show();
        Grid1->SetFocus();
        if (OwnsMainWindow()) HideMainWindow();
    });
}

void SampleGridWindow::AfterError()
{
    // A window that does not own the main window leaves it alone and only unloads itself.
    if (OwnsMainWindow())
        WorkingWindow::AfterError();
    else
        Unload();
}

void SampleGridWindow::ShutDown()
{
    // The working list is cleared on every way out, before either window is dealt with.
    ClearWorking();
    if (OwnsMainWindow())
        WorkingWindow::ShutDown();
    else
        Unload();
}

void SampleGridWindow::InitializeTheGrid()
{
    {
        FlexGrid::BulkUpdate bulk(*Grid1);
        // Three lines and half a line of the window font, and no less than the grid's
        // headings need for three lines.
        const double b = WM::TextHeight(this, QStringLiteral("B"));
        const double threeLines = WM::TextHeight(this, QStringLiteral("B\r\nB\r\nB"));
        const int heading =
            static_cast<int>(std::max(std::nearbyint(b / 2 + threeLines), std::ceil(WM::HeadingRoom(Grid1, 3))));
        InitializeEntryGrid(*Grid1, layout_, StoredCount(), heading);
        FitHeadingWidths(*Grid1, layout_);
    }
}

void SampleGridWindow::LoadTheGrid(bool sorted)
{
    FlexGrid::BulkUpdate bulk(*Grid1);
    const int n = StoredCount();
    // Rows are loaded only while they fit in the grid; row 0 is the heading.
    for (int i = 1; i <= n && i < Grid1->Rows(); ++i)
        LoadEntryRow(*Grid1, layout_, i, StoredTexts(i, sorted));
    // Column widths are fitted once every row is in, then the grid grows to its columns, keeping
    // gridRightMargin from the right edge.
    FitTextColumns(*Grid1, layout_, n, design_.gridRightMargin);
    GrowGridToColumns(*Grid1, design_.gridRightMargin);
    // The current cell and the scroll return to the first data cell, after Sort too.
    Grid1->Select(1, 1);
    Grid1->SetTopRow(1);
    Grid1->SetLeftCol(1);
}

void SampleGridWindow::PlaceUnderInstruction(double designHeight)
{
    const double inner = WM::InnerWidth(this);
    // The label spans from its left edge to 50 twips short of the window's inner width.
    WM::PlaceLabel(Label2, WM::Left(Label2), WM::Top(Label2), inner - WM::Left(Label2) - 50);
    // Example: with the label top at 120, a design height of 400 and a wrapped label 600 high, the
    // grid starts at 120 + 600 + 50 = 770.
    const double top = WM::Top(Label2) + std::max(designHeight, WM::Height(Label2)) + 50;
    // The grid starts at the left edge and stops 100 twips short of the right edge and of the
    // bottom.
    PlaceTwips(Grid1, 0, top, inner - 100, WM::InnerHeight(this) - top - 100);
}

bool SampleGridWindow::ShowFault(const std::optional<RowFault>& fault)
{
    if (!fault) return true;
    SelectFault(*Grid1, *fault);
    Grid1->ShowCell(fault->row, fault->col);
    // The pointers are restored before the message, so it is not shown under the hourglass.
    RestoreAllCursors(this);
    entry_.Say(fault->message);
    return false;
}

void SampleGridWindow::cmdSort_Click()
{
    // Choosing Cancel here leaves both the grid and the stored samples untouched.
    if (MsgBox(QStringLiteral("The data will be sorted by location and date."), MsgButtons::OKCancel,
               QStringLiteral("Sort the Data")) != MsgResult::OK)
        return;
    entry_.Trap([this] {
        std::optional<BusyCursor> busy;
        Busy(busy);
        // CheckRows shows its own fault, so a false return just ends the sort. Sort asks nothing
        // about duplicates.
        if (!CheckRows()) return;
        StoreWorking();
        Recompute();
        // The samples are stored; a grid that could not be shown again whole must never be
        // stored back over them, so a failure here closes the window after its message.
        const bool reloaded = entry_.Trap([this] {
            CopyStored();
            FlexGrid::BulkUpdate bulk(*Grid1);
            // The grid is cut down to the heading row and one data row before it is laid out again
            // for the new count.
            Grid1->SetRows(2);
            Grid1->SetFixedRows(1);
            InitializeTheGrid();
            entry_.ReleasedByRebuild();
            // true loads the rows in the sorted order.
            LoadTheGrid(true);
        });
        // ShutDown also clears the working list.
        if (!reloaded) ShutDown();
    });
}

void SampleGridWindow::mnuCancel_Click()
{
    const auto cancel = [this] {
        const QString question = design_.cancelQuestion.isEmpty() ? QStringLiteral("Ignore changes and exit ") +
                                                                        design_.caption + QStringLiteral(" form?")
                                                                  : design_.cancelQuestion;
        // The last argument picks the default button: 1 (No) when cancelDefaultsToNo is set, else
        // 0 (Yes).
        if (MsgBox(question, MsgButtons::YesNo, QStringLiteral("Confirm"), design_.cancelDefaultsToNo ? 1 : 0) !=
            MsgResult::Yes)
            return;
        std::optional<BusyCursor> busy;
        // The hourglass covers ShutDown only; a No answer has already returned.
        Busy(busy);
        ShutDown();
    };
    // With cancelClosesOnFailure, a failure goes through Guarded, which, per the design field,
    // shows the main window and unloads this one. Otherwise Trap leaves the window open.
    if (design_.cancelClosesOnFailure)
        Guarded(ErrorForm::NumberBlankText, cancel);
    else
        entry_.Trap(cancel);
}

void SampleGridWindow::mnuOKBack_Click()
{
    // Nothing is stored unless every row passed, the user let duplicates pass and the new
    // list was built whole: a failure up to there leaves the window open on its grid.
    bool stored = false;
    entry_.Trap([this, &stored] {
        std::optional<BusyCursor> busy;
        Busy(busy);
        if (!CheckRows()) return;
        const QString duplicate = DuplicateMessage();
        if (!duplicate.isEmpty()) {
            // The hourglass is dropped before the question. A Yes answer returns with nothing
            // stored, leaving the user in the grid.
            busy.reset();
            if (MsgBox(duplicate + QStringLiteral("\r\n") + DuplicateQuestion(), MsgButtons::YesNo,
                       QStringLiteral("Possible Duplicate (identical) data")) == MsgResult::Yes)
                return;
        }
        StoreWorking();
        // stored is set only after StoreWorking has returned, so a failure inside it keeps the
        // window open.
        stored = true;
    });
    if (!stored) return;
    // Recompute and ShutDown run outside the Trap, after the store; Recompute reports its own
    // failures.
    std::optional<BusyCursor> busy;
    Busy(busy);
    Recompute();
    ShutDown();
}

void SampleGridWindow::SetFixColsCaption(const QString& caption)
{
    CmdFixedRows->setText(caption);
}

}  // namespace strativa
