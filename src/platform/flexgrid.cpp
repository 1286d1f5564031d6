#include "platform/flexgrid.h"

#include "platform/flexgrid_keys.h"
#include "platform/flexgrid_model.h"
#include "platform/flexgrid_view.h"
#include "platform/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace strativa {

namespace {

// Sets a flag for the length of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

// The margin the cell delegate keeps on each side of a cell's text, in pixels.
constexpr int kCellPadding = 4;

// What a tooltip shows of a long text: so many lines of so many characters.
constexpr int kTipLines = 30, kTipChars = 500;

}  // namespace

FlexGrid::FlexGrid(QWidget* parent, EditStyle style) : QWidget(parent), style_(style)
{
    model_ = new FlexGridModel(*this, style == EditStyle::InCellEditor, this);
    main_ = new GridView(*this, this, false);
    frozen_ = new GridView(*this, main_, true);
    main_->setModel(model_);
    frozen_->setModel(model_);
    frozen_->setSelectionModel(main_->selectionModel());
    main_->SetOverlay(frozen_);
    main_->viewport()->stackUnder(frozen_);
    model_->SetClipTest([this](int row, int col) { return TextClipped(row, col); });
    model_->SetShownPart([this](int row, int col) { return ShownPart(row, col); },
                         [this](int row, int col) { return ToolTipPart(row, col); });
    delegate_ = new GridEditDelegate(*this, main_);
    main_->setItemDelegate(delegate_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(main_);
    setFocusProxy(main_);

    connect(main_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { CurrentFromView(current); });
    connect(main_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionFromView(); });
    connect(main_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, main_->verticalScrollBar(), &QScrollBar::setValue);

    SetDefaultRowHeightTwips(static_cast<int>(PixelsToTwipsY(fontMetrics().height() + 6)));
    ApplyShape();
}

FlexGrid::~FlexGrid()
{
    // The views go before the grid text model they read; an edit still open is dropped
    // without a word to the window, which may be going too.
    disconnect(main_->selectionModel(), nullptr, this, nullptr);
    editor_ = nullptr;
    delete main_;
    delete model_;
}

void FlexGrid::SetFocus()
{
    main_->setFocus();
}

void FlexGrid::ShowCell(int row, int col)
{
    if (bulk_ > 0) {
        pendingShow_ = {row, col};
        return;
    }
    LayOutIfDue();
    main_->scrollTo(model_->IndexOf(row, col));
}

void FlexGrid::SetDisplayOnly(bool displayOnly)
{
    if (displayOnly == displayOnly_) return;
    if (displayOnly) CancelEditing();
    displayOnly_ = displayOnly;
    model_->SetSelectable(!displayOnly);
    const auto mode = displayOnly ? QAbstractItemView::NoSelection : QAbstractItemView::ContiguousSelection;
    main_->setSelectionMode(mode);
    frozen_->setSelectionMode(mode);
    if (displayOnly) focusPolicy_ = main_->focusPolicy();
    main_->setFocusPolicy(displayOnly ? Qt::NoFocus : focusPolicy_);
    if (bulk_ == 0) ApplySelection();
}

int FlexGrid::ShownChars(int col) const
{
    // No character a cell draws is narrower than half a pixel: twice the column's pixels
    // and a few more are more than a line of it can show, and enough for the cut to show.
    return 2 * TwipsToPixelsX(ColWidth(col)) + 8;
}

int FlexGrid::ShownLines(int row) const
{
    const int line = std::max(fontMetrics().height(), 1);
    return std::max(1, TwipsToPixelsY(RowHeight(row)) / line);
}

QString FlexGrid::ShownPart(int row, int col) const
{
    // The headings are the program's own texts: shown whole.
    if (row < model_->HeadingRows()) return TextPart(TextMatrix(row, col), 64, 4096);
    return TextPart(TextMatrix(row, col), ShownLines(row), ShownChars(col));
}

QString FlexGrid::ToolTipPart(int row, int col) const
{
    bool cut = false;
    QString tip = TextPart(TextMatrix(row, col), kTipLines, kTipChars, &cut);
    if (cut) tip += QChar(0x2026);  // an ellipsis: the rest is in the cell
    return tip;
}

bool FlexGrid::TextClipped(int row, int col) const
{
    const QString& text = TextMatrix(row, col);
    if (text.isEmpty()) return false;
    const QFontMetrics metrics(font());
    // A heading is drawn inside the header's margins.
    const bool heading = row < FixedRows();
    const int padding = heading ? style()->pixelMetric(QStyle::PM_HeaderMargin) : kCellPadding;
    const int lineRoom = (TwipsToPixelsY(RowHeight(row)) - (heading ? 2 * padding : 0)) / std::max(metrics.height(), 1);
    // Only the lines that can show are measured, and of each only what a line can hold:
    // anything beyond is cut.
    bool cut = false;
    const QStringList lines = TextPart(text, std::max(lineRoom, 1), ShownChars(col), &cut).split(QLatin1Char('\n'));
    if (cut || static_cast<int>(lines.size()) > lineRoom) return true;
    const int room = TwipsToPixelsX(ColWidth(col)) - 2 * padding;
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room) return true;
    return false;
}

int FlexGrid::WholeRowsHeightTwips() const
{
    int pixels = 2 * main_->frameWidth();
    for (int r = 0; r < Rows(); ++r)
        pixels += TwipsToPixelsY(RowHeight(r));
    return static_cast<int>(std::ceil(PixelsToTwipsY(pixels)));
}

int FlexGrid::WholeColumnsWidthTwips() const
{
    int pixels = 2 * main_->frameWidth() + main_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, main_);
    for (int c = 0; c < Cols(); ++c)
        pixels += TwipsToPixelsX(ColWidth(c));
    return static_cast<int>(std::ceil(PixelsToTwipsX(pixels)));
}

void FlexGrid::BeginBulk()
{
    if (bulk_++ > 0) return;
    EndEdit(true, false);
    model_->Hold();
}

void FlexGrid::EndBulk()
{
    if (--bulk_ > 0) return;
    {
        FlagScope reshaping(reshaping_);
        model_->Release();
    }
    ApplyShape();
    if (pendingShow_) {
        const auto [row, col] = *pendingShow_;
        pendingShow_.reset();
        if (row < Rows() && col < Cols()) ShowCell(row, col);
    }
}

// --- Model to views -----------------------------------------------------------------------------

void FlexGrid::CellsChanged(const GridRange& block)
{
    if (bulk_ == 0) model_->CellsChanged(block);
}

void FlexGrid::ShapeAboutToChange(const GridShapeChange& change)
{
    EndEdit(true, false);
    if (bulk_ > 0) return;
    reshaping_ = true;  // what the views say while rows come and go is our own doing
    topBefore_ = TopRow();
    model_->BeginShapeChange(change);
}

void FlexGrid::ShapeChanged(const GridShapeChange& change)
{
    if (bulk_ > 0) return;
    model_->EndShapeChange(change);
    reshaping_ = false;
    const bool rows =
        change.kind == GridShapeChange::Kind::RowsInserted || change.kind == GridShapeChange::Kind::RowsRemoved;
    if (rows && change.first >= model_->HeadingRows())
        ApplyRows(change);
    else
        ApplyShape();
}

void FlexGrid::CurrentCellChanged()
{
    EndEdit(true, false);
    if (!fromView_ && bulk_ == 0) ApplyCurrent();
    emit RowColChange();
}

void FlexGrid::SelectionChanged()
{
    if (!fromView_ && bulk_ == 0) ApplySelection();
    emit SelChange();
}

void FlexGrid::ScrollChanged()
{
    if (!fromView_ && bulk_ == 0) ApplyScroll();
}

void FlexGrid::LayoutChanged()
{
    if (bulk_ == 0) ApplyLayout();
}

void FlexGrid::ApplyShape()
{
    {
        FlagScope applying(applying_);
        const int fixedCols = FixedCols();
        for (int c = 0; c < Cols(); ++c) {
            main_->setColumnHidden(c, c < fixedCols);
            frozen_->setColumnHidden(c, c >= fixedCols);
        }
        const bool headings = model_->HeadingRows() > 0;
        main_->horizontalHeader()->setVisible(headings);
        frozen_->horizontalHeader()->setVisible(headings);
        main_->verticalHeader()->setVisible(fixedCols > 0);
        frozen_->setVisible(fixedCols > 0);
    }
    ApplyLayout();
    ApplyCurrent();
    ApplyScroll();
}

void FlexGrid::ApplyRows(const GridShapeChange& change)
{
    if (change.kind == GridShapeChange::Kind::RowsInserted)
        ApplyRowHeights(change.first - model_->HeadingRows(), change.count);
    ApplyCurrent();  // the views moved it with the rows; the grid's current cell keeps its number
    // The views lay themselves out on their next pass, or sooner when scrolling needs it:
    // laying them out after every row would make filling a grid row by row quadratic.
    layoutDue_ = true;
    if (TopRow() != topBefore_ || main_->verticalScrollBar()->value() != TopRow() - model_->HeadingRows())
        ApplyScroll();
}

void FlexGrid::ApplyLayout()
{
    {
        FlagScope applying(applying_);
        for (int c = 0; c < Cols(); ++c) {
            GridView* view = c < FixedCols() ? frozen_ : main_;
            view->setColumnWidth(c, TwipsToPixelsX(ColWidth(c)));
        }
    }
    ApplyRowHeights(0, model_->rowCount());
    FinishLayout();
}

void FlexGrid::ApplyRowHeights(int first, int count)
{
    FlagScope applying(applying_);
    const int defaultHeight = TwipsToPixelsY(DefaultRowHeightTwips());
    for (GridView* view : {main_, frozen_}) {
        QHeaderView* side = view->verticalHeader();
        // Setting the default size resizes every section, so it is set only when it changes.
        if (side->defaultSectionSize() != defaultHeight) side->setDefaultSectionSize(defaultHeight);
        for (int i = first; i < first + count; ++i) {
            const int height = TwipsToPixelsY(RowHeight(model_->GridRow(i)));
            if (side->sectionSize(i) != height) side->resizeSection(i, height);
        }
    }
}

void FlexGrid::LayOutIfDue()
{
    if (layoutDue_) FinishLayout();
}

// The headings' height, the frozen columns' width, and the views laid out for them.
void FlexGrid::FinishLayout()
{
    layoutDue_ = false;
    FlagScope applying(applying_);
    const int heading = model_->HeadingRows() > 0 ? TwipsToPixelsY(RowHeight(0)) : 0;
    int frozenWidth = 0;
    for (int c = 0; c < FixedCols(); ++c)
        frozenWidth += TwipsToPixelsX(ColWidth(c));
    for (GridView* view : {main_, frozen_})
        view->Top()->SetThickness(heading);
    main_->Side()->SetThickness(frozenWidth);
    // The frozen view too: its scroll range bounds the main view's through their link.
    main_->LayoutNow();
    frozen_->LayoutNow();
}

void FlexGrid::ApplyCurrent()
{
    {
        FlagScope applying(applying_);
        // A cell moved by the program is not scrolled into view; the program scrolls itself.
        const bool autoScroll = main_->hasAutoScroll();
        main_->setAutoScroll(false);
        const QModelIndex current = model_->IndexOf(Row(), Col());
        if (current.isValid() && !(model_->flags(current) & Qt::ItemIsEnabled)) {
            main_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        } else {
            // Through the view, so that Shift and an arrow extend a block from this cell.
            main_->setCurrentIndex(current);
        }
        main_->setAutoScroll(autoScroll);
    }
    ApplySelection();  // the view selected the current cell; the grid's block stands
}

void FlexGrid::ApplySelection()
{
    FlagScope applying(applying_);
    GridRange b = Selection().Normalized();
    b.row1 = std::max(b.row1, model_->HeadingRows());
    QItemSelectionModel* selection = main_->selectionModel();
    if (b.row1 > b.row2 || displayOnly_) {
        selection->clearSelection();
        return;
    }
    selection->select(QItemSelection(model_->IndexOf(b.row1, b.col1), model_->IndexOf(b.row2, b.col2)),
                      QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::ApplyScroll()
{
    LayOutIfDue();  // a scroll bar's range bounds the value it takes
    {
        FlagScope applying(applying_);
        main_->verticalScrollBar()->setValue(TopRow() - model_->HeadingRows());
        main_->horizontalScrollBar()->setValue(LeftCol() - FixedCols());
    }
    ViewScrolled();  // where the view could go is where the grid is
}

// --- Views to model -----------------------------------------------------------------------------

void FlexGrid::ViewScrolled()
{
    if (!ListeningToViews()) return;
    FlagScope fromView(fromView_);
    SetTopRow(main_->verticalScrollBar()->value() + model_->HeadingRows());
    SetLeftCol(main_->horizontalScrollBar()->value() + FixedCols());
}

void FlexGrid::ViewGeometryChanged()
{
    const int heading = main_->horizontalHeader()->isVisible() ? main_->horizontalHeader()->height() : 0;
    SetHeight(static_cast<int>(PixelsToTwipsY(heading + main_->viewport()->height())));
}

void FlexGrid::CurrentFromView(const QModelIndex& current)
{
    if (!ListeningToViews() || !current.isValid()) return;
    FlagScope fromView(fromView_);
    SetCurrentCell(model_->GridRow(current.row()), current.column());
}

void FlexGrid::SelectionFromView()
{
    if (!ListeningToViews()) return;
    const QItemSelection selection = main_->selectionModel()->selection();
    GridRange b{Row(), Col(), Row(), Col()};
    bool any = false;
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(model_->GridRow(range.top()), FixedRows());
        const int left = std::max(range.left(), FixedCols());
        const int bottom = model_->GridRow(range.bottom()), right = range.right();
        if (top > bottom || left > right) continue;
        b = any ? GridRange{std::min(b.row1, top), std::min(b.col1, left), std::max(b.row2, bottom),
                            std::max(b.col2, right)}
                : GridRange{top, left, bottom, right};
        any = true;
    }
    FlagScope fromView(fromView_);
    SetSelection(b);
}

void FlexGrid::ViewKeyPress(QKeyEvent* event)
{
    event->accept();
    const int original = GridKeys::KeyCodeOf(*event);
    int keyCode = original;
    if (keyCode != 0) emit KeyDown(keyCode, GridKeys::ShiftOf(event->modifiers()));
    // A key changed by the handler acts as that key pressed on its own.
    if (keyCode != 0) OwnKeyHandling(keyCode, keyCode == original ? event->modifiers() : Qt::NoModifier);
    int keyAscii = GridKeys::CharOf(*event);
    if (keyAscii == 0) return;
    emit KeyPress(keyAscii);
    if (style_ == EditStyle::InCellEditor && keyAscii >= 32 && !IsEditing()) {
        const QString typed(QChar(static_cast<char16_t>(keyAscii)));
        StartEditing(&typed);
    }
}

void FlexGrid::OwnKeyHandling(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (const int key = GridKeys::NavigationKey(keyCode)) {
        LayOutIfDue();
        main_->Navigate(key, modifiers);
    } else if (keyCode == GridKeys::Tab) {
        main_->FocusNext(!(modifiers & Qt::ShiftModifier));
    } else if (keyCode == GridKeys::F2 && style_ == EditStyle::InCellEditor) {
        EditCell();
    }
}

bool FlexGrid::ViewMousePress(QMouseEvent* event, QWidget* source)
{
    LayOutIfDue();  // a click may scroll its cell into view
    const QPoint at = source->mapTo(this, event->position().toPoint());
    emit MouseDown(GridKeys::ButtonOf(event->button()), GridKeys::ShiftOf(event->modifiers()),
                   static_cast<float>(PixelsToTwipsX(at.x())), static_cast<float>(PixelsToTwipsY(at.y())));
    // The right button pops up the window's menu; it leaves the current cell where it is.
    if (event->button() == Qt::RightButton) return true;
    if (event->button() != Qt::LeftButton || fixedClick_ != FixedClick::PicksCell) return false;
    const GridView* view = source == frozen_->viewport() ? frozen_ : main_;
    const QModelIndex index = view->indexAt(event->position().toPoint());
    if (!index.isValid()) return false;
    const int row = model_->GridRow(index.row());
    return IsFixedCell(row, index.column()) && FixedCellPress(row, index.column());
}

bool FlexGrid::FixedCellPress(int row, int col)
{
    if (fixedClick_ != FixedClick::PicksCell || Rows() <= FixedRows() || Cols() <= FixedCols()) return false;
    LayOutIfDue();
    const int pickRow = row >= FixedRows() ? row : RowInView(Row()) ? Row() : TopRow();
    const int pickCol = col >= FixedCols() ? col : ColInView(Col()) ? Col() : LeftCol();
    Select(pickRow, pickCol);
    ShowCell(pickRow, pickCol);
    if (!displayOnly_) SetFocus();
    return true;
}

bool FlexGrid::RowInView(int row) const
{
    if (row < FixedRows() || row >= Rows()) return false;
    const int tableRow = row - model_->HeadingRows();
    const int y = main_->rowViewportPosition(tableRow);
    return y >= 0 && y + main_->rowHeight(tableRow) <= main_->viewport()->height();
}

bool FlexGrid::ColInView(int col) const
{
    if (col < FixedCols() || col >= Cols()) return false;
    const int x = main_->columnViewportPosition(col);
    return x >= 0 && x + main_->columnWidth(col) <= main_->viewport()->width();
}

void FlexGrid::ViewDoubleClick()
{
    if (style_ == EditStyle::InCellEditor) EditCell();
}

// --- In-cell editing ----------------------------------------------------------------------------

QString FlexGrid::EditText() const
{
    return editor_ ? editor_->text() : QString();
}

void FlexGrid::SetEditText(const QString& text)
{
    if (editor_) editor_->setText(text);
}

bool FlexGrid::EditCell()
{
    return StartEditing(nullptr);
}

bool FlexGrid::FinishEditing()
{
    return EndEdit(true, true);
}

void FlexGrid::CancelEditing()
{
    EndEdit(false, false);
}

bool FlexGrid::StartEditing(const QString* typed)
{
    if (style_ != EditStyle::InCellEditor || IsEditing() || bulk_ > 0 || displayOnly_) return false;
    const int row = Row(), col = Col();
    if (IsFixedCell(row, col)) return false;
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel || IsEditing()) return false;
    const QModelIndex index = model_->IndexOf(row, col);
    LayOutIfDue();
    main_->edit(index);
    editor_ = qobject_cast<QLineEdit*>(main_->indexWidget(index));
    if (!editor_) return false;
    editRow_ = row;
    editCol_ = col;
    editor_->setText(typed ? *typed : TextMatrix(row, col));
    editor_->end(false);
    return true;
}

bool FlexGrid::EndEdit(bool keep, bool mayRefuse)
{
    if (!editor_) return true;
    if (keep) {
        bool cancel = false;
        emit ValidateEdit(editRow_, editCol_, cancel);
        if (!editor_) return true;  // the handler ended the edit itself
        if (cancel) {
            if (mayRefuse) return false;
            keep = false;
        }
    }
    QLineEdit* editor = editor_;
    const QString text = editor->text();
    editor_ = nullptr;
    delegate_->Close(editor);
    if (keep) {
        SetTextMatrix(editRow_, editCol_, text);
        emit AfterEdit(editRow_, editCol_);
    }
    return true;
}

bool FlexGrid::EditorEvent(QObject* watched, QEvent* event)
{
    if (!editor_ || watched != editor_) return false;
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu or another window taking the focus leaves the edit open.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) EndEdit(true, false);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int row = editRow_, col = editCol_;
    int keyCode = GridKeys::KeyCodeOf(*key);
    if (keyCode != 0) {
        emit KeyDownEdit(row, col, keyCode, GridKeys::ShiftOf(key->modifiers()));
        if (!editor_ || keyCode == 0) return true;
    }
    int keyAscii = GridKeys::CharOf(*key);
    if (keyAscii != 0) {
        emit KeyPressEdit(row, col, keyAscii);
        if (!editor_ || keyAscii == 0) return true;
    }
    switch (keyCode) {
        case GridKeys::Enter:
        case GridKeys::Tab:
            FinishEditing();
            return true;
        case GridKeys::Escape:
            CancelEditing();
            return true;
        case GridKeys::Up:
        case GridKeys::Down:
        case GridKeys::PageUp:
        case GridKeys::PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace strativa
