#include "entry/common/samplegridwindow.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/flexgrid_keys.h"
#include "platform/onelineedit.h"
#include "platform/popupmenus.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

constexpr double kPanelWidth = 5055, kPanelHeight = 1575;  // twips

}  // namespace

SampleGridWindow::SampleGridWindow(const SampleGridDesign& design, const EntryLayout& layout)
    : WorkingWindow(design.name, design.caption),
      design_(design),
      layout_(layout),
      entry_(*AddGrid(QStringLiteral("Grid1"), FlexGrid::EditStyle::KeyHandlers), layout, *this, design.messagePrefix)
{
    Grid1 = findChild<FlexGrid*>(QStringLiteral("Grid1"));
    // The strip at the top, left to right: each control at its design place unless the one
    // before it, grown to show its caption in this font, needs the room.

    auto after = [](const QWidget* w, double gap) { return WM::Left(w) + WM::Width(w) + gap; };
    Label1 = AddLabel(QStringLiteral("Label1"), design.editHint);
    WM::PlaceLabel(Label1, design.hintAt.left(), design.hintAt.top());
    txtEdit = PlaceTwips(new OneLineEdit(Client()), std::max(design.editBoxAt.left(), after(Label1, 60)),
                         design.editBoxAt.top(), design.editBoxAt.width(), design.editBoxAt.height());
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setEnabled(false);
    txtEdit->installEventFilter(this);
    CmdFixedRows = new QPushButton(QStringLiteral("Fixed Cols"), Client());
    PlaceTwips(CmdFixedRows, std::max(design.fixColsAt.left(), after(txtEdit, 105)), design.fixColsAt.top(),
               std::max(design.fixColsAt.width(), PixelsToTwipsX(CmdFixedRows->sizeHint().width())),
               design.fixColsAt.height());
    CmdFixedRows->setObjectName(QStringLiteral("CmdFixedRows"));
    cmdSort = PlaceTwips(new QPushButton(QStringLiteral("Sort"), Client()),
                         std::max(design.sortAt.left(), after(CmdFixedRows, 75)), design.sortAt.top(),
                         design.sortAt.width(), design.sortAt.height());
    cmdSort->setObjectName(QStringLiteral("cmdSort"));
    for (QPushButton* b : {CmdFixedRows, cmdSort})
        b->setFocusPolicy(Qt::NoFocus);
    if (!design.instruction.isEmpty()) {
        Label2 = AddLabel(QStringLiteral("Label2"), design.instruction);
        Label2->setWordWrap(true);
        PlaceTwips(Label2, design.instructionAt.left(), design.instructionAt.top(), design.instructionAt.width(),
                   design.instructionAt.height());
    }
    connect(CmdFixedRows, &QPushButton::clicked, this, [this] { CmdFixedRows_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });

    connect(Grid1, &FlexGrid::KeyDown, this, [this](int& keyCode, int shift) { Grid1_KeyDown(keyCode, shift); });
    connect(Grid1, &FlexGrid::KeyPress, this, [this](int& keyAscii) { Grid1_KeyPress(keyAscii); });
    connect(Grid1, &FlexGrid::RowColChange, this, [this] { Grid1_RowColChange(); });
    connect(Grid1, &FlexGrid::GotFocus, this, [this] { Grid1_GotFocus(); });
    connect(Grid1, &FlexGrid::MouseDown, this,
            [this](int button, int shift, float x, float y) { Grid1_MouseDown(button, shift, x, y); });

    BuildMenus();
    BuildInsertPanel();
}

SampleGridWindow::~SampleGridWindow() = default;

void SampleGridWindow::BuildMenus()
{
    static const MenuCommand kEdit[] = {
        {"mnuCopy", "Copy", "Ctrl+C", &SampleGridWindow::mnuCopy_Click},
        {"mnuPaste", "Paste", "Ctrl+V", &SampleGridWindow::mnuPaste_Click},
        {"mnuCut", "Cut", "Ctrl+X", &SampleGridWindow::mnuCut_Click},
        {"mnuInsertRows", "Insert Rows", nullptr, &SampleGridWindow::mnuInsertRows_Click},
        {"mnuDeleteRows", "Delete Rows", nullptr, &SampleGridWindow::mnuDeleteRows_Click},
    };
    static const MenuCommand kWaysOut[] = {
        {"mnuCancel", "Cancel", nullptr, &SampleGridWindow::mnuCancel_Click},
        {"mnuOKBack", "OK/Back", nullptr, &SampleGridWindow::mnuOKBack_Click},
    };
    auto makeAction = [this](const MenuCommand& c) {
        auto* action = new QAction(QString::fromLatin1(c.caption), this);
        action->setObjectName(QString::fromLatin1(c.name));
        if (c.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        const auto handler = c.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        editMenu_.emplace_back(action->text(), action);
        return action;
    };
    if (design_.editMenuInBar) {
        QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("mnuEdit"));
        for (const MenuCommand& c : kEdit)
            edit->addAction(makeAction(c));
        for (const MenuCommand& c : kWaysOut)
            edit->addAction(makeAction(c));
    } else {
        for (const MenuCommand& c : kEdit)
            addAction(makeAction(c));  // reached by their shortcuts and the pop-up menu
        for (const MenuCommand& c : kWaysOut) {
            if (!design_.hasWaysOut) break;
            const auto handler = c.handler;
            AddMenuCommand(QString::fromLatin1(c.name), QString::fromLatin1(c.caption),
                           [this, handler] { (this->*handler)(); });
        }
    }
}

void SampleGridWindow::BuildInsertPanel()
{
    InsertRowsFrame = new QGroupBox(QStringLiteral("Insert Rows"), Client());
    InsertRowsFrame->setObjectName(QStringLiteral("InsertRowsFrame"));
    InsertRowsFrame->setAutoFillBackground(true);  // it stands over the grid
    auto* label = new QLabel(QStringLiteral("Number of Rows to Insert"), InsertRowsFrame);
    label->setObjectName(QStringLiteral("Label3"));
    txtInsertRows = new OneLineEdit(InsertRowsFrame);
    txtInsertRows->setObjectName(QStringLiteral("txtInsertRows"));
    auto* options = new QGroupBox(InsertRowsFrame);
    options->setObjectName(QStringLiteral("Frame2"));
    auto* optionsLayout = new QVBoxLayout(options);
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
    auto* grid = new QGridLayout(InsertRowsFrame);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtInsertRows, 0, 1);
    grid->addWidget(options, 1, 0, 2, 2);
    grid->addWidget(cmdInsertRowsOK, 0, 2);
    grid->addWidget(cmdInsertRowsCancel, 1, 2);
    connect(cmdInsertRowsOK, &QPushButton::clicked, this, [this] { cmdInsertRowsOK_Click(); });
    connect(txtInsertRows, &QLineEdit::returnPressed, this, [this] { cmdInsertRowsOK_Click(); });  // OK is the default
    connect(cmdInsertRowsCancel, &QPushButton::clicked, this, [this] { cmdInsertRowsCancel_Click(); });
    // The panel is as large as its design where its texts fit, larger where the font needs it.
    const QSize need = InsertRowsFrame->sizeHint();
    PlaceTwips(InsertRowsFrame, design_.insertPanelAt.x(), design_.insertPanelAt.y(),
               std::max(kPanelWidth, PixelsToTwipsX(need.width())),
               std::max(kPanelHeight, PixelsToTwipsY(need.height())));
    InsertRowsFrame->hide();
}

bool SampleGridWindow::StartUp(std::int16_t& mode)
{
    return Guarded(ErrorForm::NumberBlankText, design_.messagePrefix, [this, &mode] {
        mode_ = mode;
        setWindowTitle(design_.caption);
        LayOut();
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
    if (OwnsMainWindow())
        WorkingWindow::AfterError();
    else
        Unload();
}

void SampleGridWindow::ShutDown()
{
    ClearWorking();
    if (OwnsMainWindow())
        WorkingWindow::ShutDown();
    else
        Unload();
}

void SampleGridWindow::Busy(std::optional<BusyCursor>& busy)
{
    if (design_.ownPointer)
        busy.emplace(this);
    else
        busy.emplace();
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
        // A column is at least as wide as its widest heading line needs in the grid's font.
        for (int k = 0; k < layout_.Cols(); ++k) {
            const int col = layout_.Column(k);
            double widest = 0;
            for (const QString& line : layout_.fields[static_cast<std::size_t>(k)].heading)
                widest = std::max(widest, WM::TextWidth(Grid1, line));
            const int room = static_cast<int>(std::ceil(WM::ColumnRoom(Grid1, widest)));
            if (room > Grid1->ColWidth(col)) Grid1->SetColWidth(col, room);
        }
    }
}

void SampleGridWindow::LoadTheGrid(bool sorted)
{
    FlexGrid::BulkUpdate bulk(*Grid1);
    const int n = StoredCount();
    for (int i = 1; i <= n && i < Grid1->Rows(); ++i)
        LoadEntryRow(*Grid1, layout_, i, StoredTexts(i, sorted));
    FitTextColumns(n);
    Grid1->Select(1, 1);
    Grid1->SetTopRow(1);
    Grid1->SetLeftCol(1);
}

void SampleGridWindow::FitTextColumns(int rows)
{
    const QFontMetrics metrics(Grid1->font());
    for (int k = 1; k < layout_.Cols(); ++k) {
        const int col = layout_.Column(k);
        if (layout_.Formatted(col)) continue;
        int widest = 0;
        for (int r = 1; r <= rows && r < Grid1->Rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(Grid1->TextMatrix(r, col)));
        const double most = 3.0 * layout_.fields[static_cast<std::size_t>(k)].width;
        const int room = static_cast<int>(std::ceil(std::min(most, WM::ColumnRoom(Grid1, PixelsToTwipsX(widest)))));
        if (room > Grid1->ColWidth(col)) Grid1->SetColWidth(col, room);
    }
}

bool SampleGridWindow::ShowFault(const std::optional<RowFault>& fault)
{
    if (!fault) return true;
    SelectFault(*Grid1, *fault);
    Grid1->ShowCell(fault->row, fault->col);
    RestoreAllCursors(this);
    entry_.Say(fault->message);
    return false;
}

void SampleGridWindow::cmdSort_Click()
{
    if (MsgBox(QStringLiteral("The data will be sorted by location and date."), MsgButtons::OKCancel,
               QStringLiteral("Sort the Data")) != MsgResult::OK)
        return;
    entry_.Trap([this] {
        std::optional<BusyCursor> busy;
        Busy(busy);
        if (!CheckRows()) return;
        StoreWorking();
        Recompute();
        // The samples are stored; a grid that could not be shown again whole must never be
        // stored back over them, so a failure here closes the window after its message.
        const bool reloaded = entry_.Trap([this] {
            CopyStored();
            FlexGrid::BulkUpdate bulk(*Grid1);
            Grid1->SetRows(2);
            Grid1->SetFixedRows(1);
            InitializeTheGrid();
            entry_.ReleasedByRebuild();
            LoadTheGrid(true);
        });
        if (!reloaded) ShutDown();
    });
}

void SampleGridWindow::mnuInsertRows_Click()
{
    entry_.Trap([this] {
        txtInsertRows->clear();
        Option1[0]->setChecked(true);
        InsertRowsFrame->show();
        InsertRowsFrame->raise();
        txtInsertRows->setFocus();
    });
}

void SampleGridWindow::cmdInsertRowsOK_Click()
{
    entry_.InsertRows(txtInsertRows->text(), Option1[1]->isChecked());
    InsertRowsFrame->hide();
}

void SampleGridWindow::cmdInsertRowsCancel_Click()
{
    InsertRowsFrame->hide();
}

void SampleGridWindow::mnuCancel_Click()
{
    const auto cancel = [this] {
        const QString question = design_.cancelQuestion.isEmpty() ? QStringLiteral("Ignore changes and exit ") +
                                                                        design_.caption + QStringLiteral(" form?")
                                                                  : design_.cancelQuestion;
        if (MsgBox(question, MsgButtons::YesNo, QStringLiteral("Confirm"), design_.cancelDefaultsToNo ? 1 : 0) !=
            MsgResult::Yes)
            return;
        std::optional<BusyCursor> busy;
        Busy(busy);
        ShutDown();
    };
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
            busy.reset();
            if (MsgBox(duplicate + QStringLiteral("\r\n") + DuplicateQuestion(), MsgButtons::YesNo,
                       QStringLiteral("Possible Duplicate (identical) data")) == MsgResult::Yes)
                return;
        }
        StoreWorking();
        stored = true;
    });
    if (!stored) return;
    std::optional<BusyCursor> busy;
    Busy(busy);
    Recompute();
    ShutDown();
}

void SampleGridWindow::Grid1_MouseDown(int button, int /*shift*/, float x, float y)
{
    if (button != 2) return;
    std::vector<PopupItem> items;
    for (const auto& [caption, action] : editMenu_)
        items.push_back({caption, action->isEnabled()});
    const QPoint at = Grid1->mapToGlobal(QPoint(TwipsToPixelsX(x), TwipsToPixelsY(y)));
    const int chosen = Popups().Choose(items, at);
    if (Choosable(items, chosen)) editMenu_[static_cast<std::size_t>(chosen)].second->trigger();
}

bool SampleGridWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEdit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            int ascii = GridKeys::CharOf(*key);
            if (ascii == '"' || ascii == GridKeys::Enter || ascii == GridKeys::Escape) {
                txtEdit_KeyPress(ascii);
                if (ascii == 0) return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Another application or a menu taking the keyboard for a while is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) txtEdit_LostFocus();
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}

void SampleGridWindow::txtEdit_LostFocus()
{
    txtEdit->clear();
    txtEdit->setEnabled(false);
}

void SampleGridWindow::FocusGrid()
{
    Grid1->SetFocus();
}

void SampleGridWindow::OpenEditBox(const QString& text)
{
    txtEdit->setText(text);
    txtEdit->setEnabled(true);
    txtEdit->setFocus();
}

QString SampleGridWindow::EditBoxText() const
{
    return txtEdit->text();
}

void SampleGridWindow::SetFixColsCaption(const QString& caption)
{
    CmdFixedRows->setText(caption);
}

void SampleGridWindow::ResetPointer()
{
    RestoreAllCursors(this);
}

void SampleGridWindow::Bulk(const std::function<void()>& change)
{
    FlexGrid::BulkUpdate bulk(*Grid1);
    change();
}

}  // namespace strativa
