#pragma once
// The grid control of the windows: a grid text model (Rows, Cols, FixedRows, FixedCols,
// TextMatrix, Row, Col, the selection, TopRow, LeftCol, ColWidth and RowHeight in twips,
// Clip) shown in a table view. Row 0 is shown as the column headings when the grid has a
// fixed row; fixed columns stay in view at the left when the grid scrolls sideways. Fixed
// cells are grey and the user can neither select nor edit them.
//
// Two editing styles:
//  - KeyHandlers: keys go to the window's handlers, KeyDown (key code and shift state) then
//    KeyPress (the character); a handler consumes a key by setting it to 0 and may change a
//    key code into another. What is left of a navigation key moves the current cell; the
//    grid opens no editor of its own.
//  - InCellEditor: as KeyHandlers, and a character left over, F2 or a double click opens a
//    line editor in the current cell. BeforeEdit may refuse it; keys inside the editor go
//    to KeyDownEdit and KeyPressEdit first; Enter (or moving the current cell) ends the edit
//    keeping the text, asking ValidateEdit, and AfterEdit follows; Esc drops it.
//
// Handlers that receive a reference must be connected directly (same thread, the default).
//
// A display-only grid (SetDisplayOnly) shows its texts and nothing more: no current cell, no
// selected block, no keyboard focus. A cell draws only the part of its text that can show;
// a cell whose text does not fit its column or row shows it as a tooltip (of a very long
// text, its beginning).
//
// Rows and columns that come or go move only themselves in the views. A window that fills
// a grid row by row or cell by cell holds a BulkUpdate while it does: the views then follow
// once, when the outermost guard ends.

#include "platform/gridtext.h"

#include <QWidget>
#include <optional>
#include <utility>

class QLineEdit;

namespace strativa {

class FlexGridModel;
class GridView;
class GridEditDelegate;

class FlexGrid : public QWidget, public GridText {
    Q_OBJECT
public:
    enum class EditStyle { KeyHandlers, InCellEditor };

    explicit FlexGrid(QWidget* parent = nullptr, EditStyle style = EditStyle::KeyHandlers);
    ~FlexGrid() override;

    // While one lives, the grid text model changes as usual and the window's handlers hear
    // of it (RowColChange, SelChange), but the views keep still; when the outermost guard
    // ends they take the whole grid in one step: cells, shape, layout, current cell,
    // selection and scroll position. An open edit ends (keeping its text) when the first
    // guard begins, and no edit opens while one lives.
    class BulkUpdate {
    public:
        explicit BulkUpdate(FlexGrid& grid) : grid_(grid) { grid_.BeginBulk(); }
        ~BulkUpdate() { grid_.EndBulk(); }
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;

    private:
        FlexGrid& grid_;
    };
    bool InBulkUpdate() const { return bulk_ > 0; }

    EditStyle Style() const { return style_; }

    // What a left click on a fixed cell (a heading or a frozen column) does. Ignored: nothing,
    // as the grid control the windows were made for. PicksCell: the current cell and the
    // selection become the cell of the clicked row (or column) in view: the current column
    // (row) when it is in view, otherwise the first one in view; a click on a heading of a
    // fixed column keeps the current cell when it is in view. Either way the cell the keys
    // act on is the one the user sees highlighted.
    enum class FixedClick { Ignored, PicksCell };
    void SetFixedClick(FixedClick click) { fixedClick_ = click; }
    FixedClick FixedClickAction() const { return fixedClick_; }

    // A grid that only shows its texts: no current-cell highlight, no selection shown, no
    // keyboard focus. The grid text model keeps its current cell and selection.
    void SetDisplayOnly(bool displayOnly);
    bool DisplayOnly() const { return displayOnly_; }

    // True when the cell's text does not fit: a line wider than the column less the cell's
    // margins, or more lines than the row is high, in the grid's font.
    bool TextClipped(int row, int col) const;
    // What the cell draws of its text: the lines its row can show, of each what its column
    // can show (LF between lines); and the bounded part of a cut text that its tooltip shows.
    QString ShownPart(int row, int col) const;
    QString ToolTipPart(int row, int col) const;
    // The height in twips that shows the heading and every row whole, frame included.
    int WholeRowsHeightTwips() const;
    // The width in twips that shows every column whole beside the vertical scroll bar,
    // frame included.
    int WholeColumnsWidthTwips() const;
    void SetFocus();
    // Scrolls the least needed for the cell to be in view; in a bulk update, when it ends.
    void ShowCell(int row, int col);

    // In-cell editing.
    bool IsEditing() const { return editor_ != nullptr; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    QString EditText() const;
    void SetEditText(const QString& text);
    // Opens the editor on the current cell; false when BeforeEdit refused it or the cell is
    // fixed.
    bool EditCell();
    // Ends an edit keeping its text; false when ValidateEdit refused and the editor stays.
    bool FinishEditing();
    void CancelEditing();

    // The views, for tests and for placing the control.
    GridView* MainView() const { return main_; }
    GridView* FrozenView() const { return frozen_; }

signals:
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void MouseDown(int button, int shift, float x, float y);  // x, y in twips within the control
    void RowColChange();
    void SelChange();
    void GotFocus();
    void BeforeEdit(int row, int col, bool& cancel);
    void ValidateEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    void KeyDownEdit(int row, int col, int& keyCode, int shift);
    void KeyPressEdit(int row, int col, int& keyAscii);

protected:
    void CellsChanged(const GridRange& block) override;
    void ShapeAboutToChange(const GridShapeChange& change) override;
    void ShapeChanged(const GridShapeChange& change) override;
    void CurrentCellChanged() override;
    void SelectionChanged() override;
    void ScrollChanged() override;
    void LayoutChanged() override;

private:
    friend class GridView;
    friend class GridEditDelegate;

    // From the views.
    void ViewKeyPress(QKeyEvent* event);
    bool ViewMousePress(QMouseEvent* event, QWidget* source);  // true when handled here
    // A left click on the heading of column col, or on row row of a frozen column.
    bool FixedCellPress(int row, int col);
    bool RowInView(int row) const;
    bool ColInView(int col) const;
    void ViewDoubleClick();
    void ViewFocusIn() { emit GotFocus(); }
    void ViewScrolled();
    void ViewGeometryChanged();
    void CurrentFromView(const QModelIndex& current);
    void SelectionFromView();
    bool EditorEvent(QObject* watched, QEvent* event);

    void BeginBulk();
    void EndBulk();
    // False while the views' signals come from our own changes, not from the user.
    bool ListeningToViews() const { return !applying_ && !reshaping_ && bulk_ == 0; }

    // Model to views.
    void ApplyShape();
    // After rows below the headings came or went.
    void ApplyRows(const GridShapeChange& change);
    void ApplyLayout();
    // Heights of count table rows from first on.
    void ApplyRowHeights(int first, int count);
    void FinishLayout();
    void LayOutIfDue();
    void ApplyCurrent();
    void ApplySelection();
    void ApplyScroll();

    void OwnKeyHandling(int keyCode, Qt::KeyboardModifiers modifiers);
    // More characters than a line of the column can show; the lines a row can show.
    int ShownChars(int col) const;
    int ShownLines(int row) const;
    bool StartEditing(const QString* typed);
    // Ends an edit; keep stores its text after ValidateEdit, which may keep the editor open
    // when mayRefuse is set and otherwise drops the edit.
    bool EndEdit(bool keep, bool mayRefuse);

    EditStyle style_;
    FixedClick fixedClick_ = FixedClick::Ignored;
    bool displayOnly_ = false;
    Qt::FocusPolicy focusPolicy_ = Qt::StrongFocus;  // the main view's, while display only
    FlexGridModel* model_ = nullptr;
    GridView* main_ = nullptr;
    GridView* frozen_ = nullptr;
    GridEditDelegate* delegate_ = nullptr;
    QLineEdit* editor_ = nullptr;
    int editRow_ = 0, editCol_ = 0;
    bool applying_ = false;                           // model to views: the views' signals are ours
    bool fromView_ = false;                           // views to model: nothing to apply back
    bool reshaping_ = false;                          // rows or columns coming or going in the views
    int topBefore_ = 0;                               // TopRow before they came or went
    bool layoutDue_ = false;                          // rows came or went since the views were last laid out
    int bulk_ = 0;                                    // bulk update guards alive
    std::optional<std::pair<int, int>> pendingShow_;  // a cell to show when the bulk update ends
};

}  // namespace strativa
