/*
 * Keeps a grid's text and state in plain containers and checks every index it is given. Every
 * change of shape goes through Reshape, which tells the view before and after and then clamps the
 * current cell, selection and scroll position into the new shape. Single edits notify at once;
 * SetClip writes a whole block, then notifies once. TextPart and NormalizeLineEnds serve as text
 * helpers for the views and the block texts.
 */
#include "platform/gridtext.h"

#include "runtime/errors.h"

#include <QStringList>
#include <algorithm>

namespace strativa {

namespace {

int ClampTo(int value, int low, int high)
{
    // When low exceeds high, low wins; callers that clamp into the scrollable part pass max(low,
    // last) so the range is never reversed.
    return std::max(low, std::min(value, high));
}

}  // namespace

GridRange GridRange::Normalized() const
{
    // For example, {5, 3, 2, 1} becomes {2, 1, 5, 3}.
    return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

QString NormalizeLineEnds(const QString& text)
{
    QString out = text;
    // CR LF goes first: replacing LF first would turn each CR LF into two CRs, an extra empty row.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    out.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return out;
}

QString TextPart(const QString& text, int maxLines, int maxChars, bool* cut)
{
    const QStringView all(text);
    const qsizetype n = all.size();
    QString part;
    bool left = false;
    qsizetype pos = 0;
    // pos == n + 1 marks a text with nothing left. A trailing line end leaves pos == n, one more
    // empty line. With maxChars 0 every line taken is empty, so the LF count of the result counts
    // the lines.
    for (int line = 0; line < maxLines && pos <= n; ++line) {
        if (line > 0) part += QLatin1Char('\n');
        // The line's characters up to its end or the bound, whichever comes first.
        const qsizetype bound = std::min(n, pos + std::max(maxChars, 0));
        qsizetype end = pos;
        while (end < bound && all[end] != QLatin1Char('\r') && all[end] != QLatin1Char('\n'))
            ++end;
        part += all.mid(pos, end - pos);
        if (end == bound && end < n && all[end] != QLatin1Char('\r') && all[end] != QLatin1Char('\n')) {
            // Cut: the rest of the line is left out; the next line starts after its end.
            left = true;
            if (line + 1 == maxLines) break;
            const qsizetype cr = all.indexOf(QLatin1Char('\r'), end), lf = all.indexOf(QLatin1Char('\n'), end);
            end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
            if (end < 0) {
                // No line end follows the cut, so no further line exists.
                pos = n + 1;
                break;
            }
        }
        if (end >= n) {
            pos = n + 1;
            break;
        }
        pos = end + (all[end] == QLatin1Char('\r') && end + 1 < n && all[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    if (pos <= n) left = true;  // lines beyond the last one taken
    if (cut) *cut = left;
    return part;
}

GridText::GridText(int rows, int cols)
{
    // The bounds are checked before anything is allocated, and cols_ is set first because EmptyRow
    // sizes its cells from it.
    if (rows < 1 || cols < 1) Raise(err::SubscriptOutOfRange);
    cols_ = cols;
    columns_.resize(static_cast<std::size_t>(cols));
    rows_.assign(static_cast<std::size_t>(rows), EmptyRow());
    ClampState();
}

GridText::GridRow GridText::EmptyRow() const
{
    GridRow r;
    r.cells.resize(static_cast<std::size_t>(cols_));
    return r;
}

void GridText::CheckRow(int row) const
{
    if (row < 0 || row >= Rows()) Raise(err::SubscriptOutOfRange);
}

void GridText::CheckCol(int col) const
{
    if (col < 0 || col >= cols_) Raise(err::SubscriptOutOfRange);
}

const GridText::GridColumn& GridText::Column(int col) const
{
    CheckCol(col);
    return columns_[static_cast<std::size_t>(col)];
}

template <class F>
void GridText::Reshape(const GridShapeChange& change, F f)
{
    // The current cell is saved before the change, so a cell moved by clamping is reported as if
    // the user had moved it.
    const int row = row_, col = col_;
    ShapeAboutToChange(change);
    f();
    ClampState();
    ShapeChanged(change);
    if (row != row_ || col != col_) CurrentCellChanged();
}

void GridText::ClampState()
{
    fixedRows_ = std::min(fixedRows_, Rows());
    fixedCols_ = std::min(fixedCols_, cols_);
    const int lastRow = Rows() - 1, lastCol = cols_ - 1;
    row_ = ClampTo(row_, 0, lastRow);
    col_ = ClampTo(col_, 0, lastCol);
    sel_ = {ClampTo(sel_.row1, 0, lastRow), ClampTo(sel_.col1, 0, lastCol), ClampTo(sel_.row2, 0, lastRow),
            ClampTo(sel_.col2, 0, lastCol)};
    // Taking the max keeps the range valid when every row is fixed; the top row then sits at
    // fixedRows_.
    topRow_ = ClampTo(topRow_, fixedRows_, std::max(fixedRows_, lastRow));
    leftCol_ = ClampTo(leftCol_, fixedCols_, std::max(fixedCols_, lastCol));
}

void GridText::SetRows(int rows)
{
    if (rows > MaxRows) Raise(err::Overflow);
    if (rows < 1) Raise(err::SubscriptOutOfRange);
    if (rows == Rows()) return;
    const int old = Rows();
    // Rows 5 to 3 tells RowsRemoved from row 3, count 2; rows 3 to 5 tells RowsInserted from row
    // 3, count 2.
    const GridShapeChange change = rows > old ? GridShapeChange{GridShapeChange::Kind::RowsInserted, old, rows - old}
                                              : GridShapeChange{GridShapeChange::Kind::RowsRemoved, rows, old - rows};
    Reshape(change, [&] { rows_.resize(static_cast<std::size_t>(rows), EmptyRow()); });
}

void GridText::SetCols(int cols)
{
    if (cols > MaxCols) Raise(err::Overflow);
    if (cols < 1) Raise(err::SubscriptOutOfRange);
    if (cols == cols_) return;
    const GridShapeChange change = cols > cols_
                                       ? GridShapeChange{GridShapeChange::Kind::ColsInserted, cols_, cols - cols_}
                                       : GridShapeChange{GridShapeChange::Kind::ColsRemoved, cols, cols_ - cols};
    Reshape(change, [&] {
        // Both the column attributes and every row's cells are resized, so every row keeps cols_
        // cells.
        cols_ = cols;
        columns_.resize(static_cast<std::size_t>(cols));
        for (GridRow& r : rows_)
            r.cells.resize(static_cast<std::size_t>(cols));
    });
}

void GridText::SetFixedRows(int fixedRows)
{
    if (fixedRows < 0 || fixedRows > Rows()) Raise(err::SubscriptOutOfRange);
    if (fixedRows == fixedRows_) return;
    // A change of fixed rows is told as Kind::Other, which a view takes as a whole; ClampState
    // then pulls the top row into the new scrollable part.
    Reshape({}, [&] { fixedRows_ = fixedRows; });
}

void GridText::SetFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > cols_) Raise(err::SubscriptOutOfRange);
    if (fixedCols == fixedCols_) return;
    Reshape({}, [&] { fixedCols_ = fixedCols; });
}

const QString& GridText::TextMatrix(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

void GridText::SetTextMatrix(int row, int col, const QString& text)
{
    CheckRow(row);
    CheckCol(col);
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)] = text;
    CellsChanged({row, col, row, col});
}

void GridText::SetRow(int row)
{
    CheckRow(row);
    if (row == row_) return;
    row_ = row;
    CurrentCellChanged();
}

void GridText::SetCol(int col)
{
    CheckCol(col);
    if (col == col_) return;
    col_ = col;
    CurrentCellChanged();
}

void GridText::SetCurrentCell(int row, int col)
{
    CheckRow(row);
    CheckCol(col);
    if (row == row_ && col == col_) return;
    row_ = row;
    col_ = col;
    CurrentCellChanged();
}

void GridText::Select(int row, int col)
{
    // The current cell is set first, because CollapseSelection reads row_ and col_.
    SetCurrentCell(row, col);
    CollapseSelection();
}

void GridText::CollapseSelection()
{
    SetSelection({row_, col_, row_, col_});
}

void GridText::SetSelection(const GridRange& block)
{
    // All four corners are checked before sel_ changes, so a bad block leaves the selection as it
    // was.
    CheckRow(block.row1);
    CheckRow(block.row2);
    CheckCol(block.col1);
    CheckCol(block.col2);
    if (block == sel_) return;
    sel_ = block;
    SelectionChanged();
}

void GridText::SetTopRow(int row)
{
    const int top = ClampTo(row, fixedRows_, std::max(fixedRows_, Rows() - 1));
    if (top == topRow_) return;
    topRow_ = top;
    ScrollChanged();
}

void GridText::SetLeftCol(int col)
{
    const int left = ClampTo(col, fixedCols_, std::max(fixedCols_, cols_ - 1));
    if (left == leftCol_) return;
    leftCol_ = left;
    ScrollChanged();
}

void GridText::AddItem(const QString& item)
{
    AddItem(item, Rows());
}

void GridText::AddItem(const QString& item, int index)
{
    if (index < 0 || index > Rows()) Raise(err::SubscriptOutOfRange);
    if (Rows() >= MaxRows) Raise(err::Overflow);
    GridRow r = EmptyRow();
    const QStringList cells = item.split(QLatin1Char('\t'));
    // Fields beyond the column count are dropped, and missing ones stay empty: "a TAB b TAB c" in
    // two columns gives a and b.
    for (int c = 0; c < cols_ && c < cells.size(); ++c)
        r.cells[static_cast<std::size_t>(c)] = cells[c];
    Reshape({GridShapeChange::Kind::RowsInserted, index, 1},
            [&] { rows_.insert(rows_.begin() + index, std::move(r)); });
}

void GridText::RemoveRows(int index, int count)
{
    if (count <= 0) return;
    // index < fixedRows_ also rules out a negative index. count == Rows() can happen only from row
    // 0 with no fixed rows, and it would leave no row.
    if (index < fixedRows_ || count > Rows() - index || count == Rows()) Raise(err::SubscriptOutOfRange);
    Reshape({GridShapeChange::Kind::RowsRemoved, index, count},
            [&] { rows_.erase(rows_.begin() + index, rows_.begin() + index + count); });
}

void GridText::InsertRows(int index, int count)
{
    if (index < 0 || index > Rows()) Raise(err::SubscriptOutOfRange);
    if (count <= 0) return;
    // Compared as a difference so that Rows() + count cannot overflow.
    if (count > MaxRows - Rows()) Raise(err::Overflow);
    Reshape({GridShapeChange::Kind::RowsInserted, index, count},
            [&] { rows_.insert(rows_.begin() + index, static_cast<std::size_t>(count), EmptyRow()); });
}

QString GridText::Clip() const
{
    const GridRange b = sel_.Normalized();
    QString out;
    for (int r = b.row1; r <= b.row2; ++r) {
        // Two rows of two cells give "a TAB b CR c TAB d".
        if (r > b.row1) out += QLatin1Char('\r');
        for (int c = b.col1; c <= b.col2; ++c) {
            if (c > b.col1) out += QLatin1Char('\t');
            out += TextMatrix(r, c);
        }
    }
    return out;
}

void GridText::SetClip(const QString& text)
{
    const GridRange b = sel_.Normalized();
    const QStringList lines = NormalizeLineEnds(text).split(QLatin1Char('\r'));
    for (int r = b.row1; r <= b.row2; ++r) {
        const int line = r - b.row1;
        const QStringList cells = line < lines.size() ? lines[line].split(QLatin1Char('\t')) : QStringList();
        for (int c = b.col1; c <= b.col2; ++c) {
            const int cell = c - b.col1;
            // The cells are written directly and the change is reported once for the whole block.
            // The block is always inside the grid, because SetSelection checks it and ClampState
            // keeps it inside.
            rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)] =
                cell < cells.size() ? cells[cell] : QString();
        }
    }
    CellsChanged(b);
}

int GridText::ColWidth(int col) const
{
    const int w = Column(col).width;
    return w < 0 ? DefaultColWidth : w;
}

void GridText::SetColWidth(int col, int twips)
{
    CheckCol(col);
    // Negative widths are stored as 0, so once a width is set it never falls back to the default.
    columns_[static_cast<std::size_t>(col)].width = std::max(0, twips);
    LayoutChanged();
}

int GridText::RowHeight(int row) const
{
    CheckRow(row);
    const int h = rows_[static_cast<std::size_t>(row)].height;
    return h < 0 ? defaultRowHeight_ : h;
}

void GridText::SetRowHeight(int row, int twips)
{
    CheckRow(row);
    // Once a height is set it keeps it; only rows still at -1 follow the default height.
    rows_[static_cast<std::size_t>(row)].height = std::max(0, twips);
    LayoutChanged();
}

void GridText::SetDefaultRowHeightTwips(int twips)
{
    defaultRowHeight_ = std::max(0, twips);
    LayoutChanged();
}

int GridText::RowPos(int row) const
{
    CheckRow(row);
    int pos = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r)
            pos += RowHeight(r);
        return pos;
    }
    for (int r = 0; r < fixedRows_; ++r)
        pos += RowHeight(r);
    // A row above TopRow gets a negative position: with one fixed row of 240, TopRow 5 and default
    // heights, row 3 gives 240 - 480 = -240.
    for (int r = topRow_; r < row; ++r)
        pos += RowHeight(r);
    for (int r = row; r < topRow_; ++r)
        pos -= RowHeight(r);
    return pos;
}

void GridText::SetHeight(int twips)
{
    // Only stored; no view is told of it.
    height_ = std::max(0, twips);
}

void GridText::SetColAlignment(int col, GridAlign align)
{
    CheckCol(col);
    columns_[static_cast<std::size_t>(col)].align = align;
    LayoutChanged();
}

void GridText::SetFixedAlignment(int col, GridAlign align)
{
    CheckCol(col);
    columns_[static_cast<std::size_t>(col)].fixedAlign = align;
    LayoutChanged();
}

}  // namespace strativa
