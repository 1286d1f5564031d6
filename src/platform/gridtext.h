#pragma once
// The text model behind every grid of the program, in the grid control's own terms: cells
// of text, Rows and Cols with the fixed (frozen) rows and columns at the top and left, the
// current cell Row/Col, a selected block, the first visible scrollable row and column,
// column widths and row heights in twips. Grid logic works on this model alone; the
// FlexGrid widget shows it and reports the user's moves back into it.
//
// Indices are checked: a row or column outside the grid raises error 9. Sizes are bounded
// before anything is allocated: at most MaxRows rows (error 6 beyond).

#include <QString>
#include <deque>
#include <vector>

namespace strativa {

enum class GridAlign { Left, Center, Right };

// A block of cells: first and last row, first and last column, in the order given.
struct GridRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    GridRange Normalized() const;  // first row and column before the last ones
    bool operator==(const GridRange&) const = default;
};

// A change of shape as a view hears it: count rows or columns inserted or removed from
// first on, or any other change (fixed rows or columns) that a view takes as a whole.
struct GridShapeChange {
    enum class Kind { Other, RowsInserted, RowsRemoved, ColsInserted, ColsRemoved };
    Kind kind = Kind::Other;
    int first = 0, count = 0;
    bool operator==(const GridShapeChange&) const = default;
};

class GridText {
public:
    static constexpr int MaxRows = 32768;  // 32,767 rows of data under one heading row
    static constexpr int MaxCols = 32767;
    static constexpr int DefaultColWidth = 960;   // twips
    static constexpr int DefaultRowHeight = 240;  // twips, until a view sets its own

    // Two rows and two columns, the first of each fixed, as a new grid control starts.
    GridText(int rows = 2, int cols = 2);
    virtual ~GridText() = default;
    GridText(const GridText&) = delete;
    GridText& operator=(const GridText&) = delete;

    // Shape. A larger Rows appends empty rows; a smaller one drops rows at the end.
    int Rows() const { return static_cast<int>(rows_.size()); }
    void SetRows(int rows);
    int Cols() const { return cols_; }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int fixedRows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int fixedCols);

    const QString& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The text of the current cell.
    const QString& Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }

    // The current cell. Setting it leaves the selection as it is.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    // Moves the current cell in one step (one notification), the selection as it is.
    void SetCurrentCell(int row, int col);
    // The current cell and the selection become the one cell.
    void Select(int row, int col);
    // The selection becomes the current cell alone.
    void CollapseSelection();

    // The selected block, each corner as it was set (the first may lie after the last).
    int SelStartRow() const { return sel_.row1; }
    int SelEndRow() const { return sel_.row2; }
    int SelStartCol() const { return sel_.col1; }
    int SelEndCol() const { return sel_.col2; }
    void SetSelStartRow(int row) { SetSelection({row, sel_.col1, sel_.row2, sel_.col2}); }
    void SetSelEndRow(int row) { SetSelection({sel_.row1, sel_.col1, row, sel_.col2}); }
    void SetSelStartCol(int col) { SetSelection({sel_.row1, col, sel_.row2, sel_.col2}); }
    void SetSelEndCol(int col) { SetSelection({sel_.row1, sel_.col1, sel_.row2, col}); }
    const GridRange& Selection() const { return sel_; }
    void SetSelection(const GridRange& block);
    // The far corner of a block that starts at the current cell.
    int RowSel() const { return sel_.row2; }
    int ColSel() const { return sel_.col2; }
    // Rows from the current row to row; columns from the current column to col.
    void SetRowSel(int row) { SetSelection({row_, sel_.col1, row, sel_.col2}); }
    void SetColSel(int col) { SetSelection({sel_.row1, col_, sel_.row2, col}); }

    // The first scrollable row and column in view. Values outside the scrollable part are
    // brought into it.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);

    // Inserts a row at index (Rows appends), its cells filled from item, TAB between cells.
    void AddItem(const QString& item);
    void AddItem(const QString& item, int index);
    // Removes the row at index; a fixed row or the grid's only row cannot go.
    void RemoveItem(int index) { RemoveRows(index, 1); }
    // Removes count rows from index on, none of them fixed, at least one row left.
    void RemoveRows(int index, int count);
    // Inserts count empty rows at index (Rows appends). A grid that would pass MaxRows
    // raises error 6 and is left as it was.
    void InsertRows(int index, int count);

    // The selected block as text: TAB between cells, CR between rows, no CR after the last.
    QString Clip() const;
    // Fills the selected block from such a text, from its first cell on. LF and CR LF end a
    // row as CR does. Text beyond the block is not used; a cell the text does not reach
    // becomes empty, so the empty text empties the block.
    void SetClip(const QString& text);

    // Layout in twips. RowPos is the top of a row in the area that shows the rows, fixed
    // rows first, then the scrollable rows from TopRow; Height is the height of that area.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    int DefaultRowHeightTwips() const { return defaultRowHeight_; }
    void SetDefaultRowHeightTwips(int twips);
    int RowPos(int row) const;
    int Height() const { return height_; }
    void SetHeight(int twips);

    GridAlign ColAlignment(int col) const { return Column(col).align; }
    void SetColAlignment(int col, GridAlign align);
    GridAlign FixedAlignment(int col) const { return Column(col).fixedAlign; }
    void SetFixedAlignment(int col, GridAlign align);

    bool IsFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

protected:
    // What a view needs to follow the model; each is called after the change it names,
    // except ShapeAboutToChange, which comes before rows or columns come or go. Rows and
    // columns inserted or removed are told as such, so a view moves only what changed.
    virtual void CellsChanged(const GridRange& /*block*/) {}
    virtual void ShapeAboutToChange(const GridShapeChange& /*change*/) {}
    virtual void ShapeChanged(const GridShapeChange& /*change*/) {}
    virtual void CurrentCellChanged() {}
    virtual void SelectionChanged() {}
    virtual void ScrollChanged() {}
    virtual void LayoutChanged() {}

private:
    struct GridRow {
        std::vector<QString> cells;
        int height = -1;  // twips; -1 for the default height
    };
    struct GridColumn {
        int width = -1;  // twips; -1 for the default width
        GridAlign align = GridAlign::Left;
        GridAlign fixedAlign = GridAlign::Left;
    };

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    const GridColumn& Column(int col) const;
    GridRow EmptyRow() const;
    // Reshapes through f, then brings the current cell, the selection and the scroll
    // position back inside the grid.
    template <class F>
    void Reshape(const GridShapeChange& change, F f);
    void ClampState();

    // A deque: a row added or removed moves only the rows between it and the nearer end.
    std::deque<GridRow> rows_;
    std::vector<GridColumn> columns_;
    int cols_ = 0;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1;
    GridRange sel_{1, 1, 1, 1};
    int topRow_ = 1, leftCol_ = 1;
    int defaultRowHeight_ = DefaultRowHeight;
    int height_ = 0;
};

// CR LF and a lone LF become CR, the row end of block texts.
QString NormalizeLineEnds(const QString& text);

// The part of a cell's text that a cell can show: its first maxLines lines (CR LF, CR or LF
// ends a line), each cut after maxChars characters, joined by LF. The work is bounded by
// that part and the search for the line ends before it, never by the length of a line or of
// the text beyond; cut tells whether anything was left out.
QString TextPart(const QString& text, int maxLines, int maxChars, bool* cut = nullptr);

}  // namespace strativa
