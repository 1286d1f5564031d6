/*
 * Routes what the user does in the table views to the FlexGrid, which decides what it means.
 * GridView sends keys, presses, double clicks, focus, scrolling and geometry changes to the
 * FlexGrid. A frozen view gives its keys to the base table view, takes no focus and hides its side
 * header and scroll bars. GridHeader keeps the thickness it is told rather than measuring its
 * sections, and can let a handler take a press. GridEditDelegate makes a frameless one-line editor
 * whose events go to the FlexGrid. The main view lays the frozen view over its margin only after
 * SetOverlay is called.
 */
#include "platform/flexgrid_view.h"

#include "platform/flexgrid.h"
#include "platform/onelineedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace strativa {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    // A minimum of 0 lets a section shrink to a width of 0, which a header section could not
    // otherwise do.
    setMinimumSectionSize(0);
}

void GridHeader::SetThickness(int pixels)
{
    // An unchanged thickness skips updateGeometry, so the view is not laid out again for nothing.
    if (pixels == thickness_) return;
    thickness_ = pixels;
    updateGeometry();
}

// The table view reads only the thickness. The base class would measure up to two hundred
// sections' contents for it, again after every row that comes or goes.
QSize GridHeader::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(length(), thickness_) : QSize(thickness_, length());
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    // Only a press the handler takes is kept from the base class, which would otherwise select the
    // section.
    if (pressed_ && pressed_(event)) return;
    QHeaderView::mousePressEvent(event);
}

GridView::GridView(FlexGrid& grid, QWidget* parent, bool frozen)
    : QTableView(parent),
      grid_(grid),
      frozen_(frozen),
      top_(new GridHeader(Qt::Horizontal, this)),
      side_(new GridHeader(Qt::Vertical, this))
{
    setHorizontalHeader(top_);
    setVerticalHeader(side_);
    // The user never starts an edit through the view itself, and ContiguousSelection matches the
    // single selected block that GridText keeps.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    // A heading takes a click when the grid lets a click on a fixed cell pick a cell.
    top_->SetPressHandler([this](QMouseEvent* event) {
        // logicalIndexAt gives -1 for a point past the last section; the col >= 0 test keeps such
        // a press for the base class.
        const int col = top_->logicalIndexAt(event->position().toPoint());
        return event->button() == Qt::LeftButton && col >= 0 && grid_.FixedCellPress(0, col);
    });
    if (frozen_) {
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        side_->hide();
    }
}

void GridView::LayoutNow()
{
    doItemsLayout();
}

void GridView::Navigate(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The key goes straight to the base class handler, not to keyPressEvent, which would hand it
    // back to the grid and loop.
    QKeyEvent key(QEvent::KeyPress, qtKey, modifiers);
    QTableView::keyPressEvent(&key);
}

bool GridView::event(QEvent* event)
{
    // Tab reaches the key handlers like any other key instead of moving the focus at once.
    if (event->type() == QEvent::KeyPress && !frozen_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (frozen_) return QTableView::keyPressEvent(event);
    grid_.ViewKeyPress(event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (grid_.ViewMousePress(event, viewport())) return;
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class runs first. The grid hears of the double click only when it fell on the
    // current cell.
    QTableView::mouseDoubleClickEvent(event);
    if (!frozen_ && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == currentIndex())
        grid_.ViewDoubleClick();
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();  // the windows pop up their own menu on MouseDown
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (!frozen_) grid_.ViewFocusIn();
}

void GridView::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, so the grid reads the new position.
    QTableView::scrollContentsBy(dx, dy);
    if (!frozen_) grid_.ViewScrolled();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    if (!overlay_) return;
    // The overlay starts inside the frame and covers the side header and the row area below the
    // heading. Its width is the side header's, so it is 0 while the side header is hidden.
    const int frame = frameWidth();
    const int width = side_->isVisible() ? side_->width() : 0;
    const int heading = top_->isVisible() ? top_->height() : 0;
    overlay_->setGeometry(frame, frame, width, heading + viewport()->height());
    grid_.ViewGeometryChanged();
}

GridEditDelegate::GridEditDelegate(FlexGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

QWidget* GridEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A frame would not fit inside the cell; setModelData does nothing, so the editor's text
    // reaches the grid only through the FlexGrid.
    auto* editor = new OneLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

bool GridEditDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Every event on the editor goes to the FlexGrid, whose answer decides whether it is consumed;
    // the base filter's own commit and close handling never runs.
    return grid_.EditorEvent(watched, event);
}

}  // namespace strativa
