#pragma once
// The table views inside a FlexGrid. The main view shows the scrollable columns and takes
// the keyboard; a second view, laid over the main view's left margin, shows the fixed
// (frozen) columns and scrolls up and down with it. Both hand keys, clicks, focus and
// scrolling to the FlexGrid, which decides what the grid does with them.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <utility>

namespace strativa {

class FlexGrid;

// A header as thick as it is told: the heading row's height, or the frozen columns' width.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);
    void SetThickness(int pixels);
    QSize sizeHint() const override;
    // Hears a press on a section first; true when it took the press.
    void SetPressHandler(std::function<bool(QMouseEvent*)> handler) { pressed_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int thickness_ = 0;
    std::function<bool(QMouseEvent*)> pressed_;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(FlexGrid& grid, QWidget* parent, bool frozen);

    GridHeader* Top() const { return top_; }
    GridHeader* Side() const { return side_; }
    // The frozen view laid over this view's left margin.
    void SetOverlay(GridView* overlay) { overlay_ = overlay; }
    // Lays the items out now rather than on the next pass of the event loop.
    void LayoutNow();
    // The grid's own handling of a navigation key (arrows, page keys, Home, End).
    void Navigate(int qtKey, Qt::KeyboardModifiers modifiers);
    void FocusNext(bool forward) { focusNextPrevChild(forward); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    FlexGrid& grid_;
    bool frozen_;
    GridHeader* top_;
    GridHeader* side_;
    GridView* overlay_ = nullptr;
};

// The in-cell editor: a line edit whose keys and focus go to the FlexGrid first. The grid
// stores the edited text itself, so the delegate never writes the model.
class GridEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridEditDelegate(FlexGrid& grid, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    // Closes an editor without storing anything.
    void Close(QWidget* editor) { emit closeEditor(editor, QAbstractItemDelegate::NoHint); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid& grid_;
};

}  // namespace strativa
