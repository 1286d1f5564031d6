/*
 * Presents the grid text model (GridText) to the views as a Qt table model. The first
 * HeadingRows() grid rows are not table rows: IndexOf and the row counts shift by them, and grid
 * row 0 is served as horizontal header data. Text, alignment, colours and tooltips are read from
 * the grid on every request, and the shown_, clipped_ and tip_ callbacks can narrow what is shown.
 * BeginShapeChange and EndShapeChange must bracket each change of rows or columns. Hold freezes
 * the counts the views see until Release resets them.
 */
#include "platform/flexgrid_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

namespace strativa {

namespace {

// Background of every fixed cell, headings included.
const QColor kFixedBackground(0xD4, 0xD0, 0xC8);

// Every grid alignment other than Center and Right, Left among them, aligns left; each case also
// centres vertically.
Qt::Alignment AlignmentOf(GridAlign align)
{
    switch (align) {
        case GridAlign::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case GridAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Headings are typed with CR LF between their lines.
QString ShownText(const QString& text)
{
    QString shown = text;
    // CR LF is replaced first so it becomes one line break, not two: "A\r\nB" gives "A\nB", and a
    // lone CR as in "A\rB" also breaks the line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

FlexGridModel::FlexGridModel(const GridText& grid, bool editable, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), editable_(editable)
{
}

QModelIndex FlexGridModel::IndexOf(int gridRow, int col) const
{
    // With one heading row, grid row 3 is table row 2. The heading row itself gives row -1, for
    // which index() returns an invalid index.
    return index(gridRow - HeadingRows(), col);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    // While held, the counts recorded by Hold are reported even though the grid has changed, so
    // the views keep their shape.
    return Held() ? heldRows_ : grid_.Rows() - HeadingRows();
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return Held() ? heldCols_ : grid_.Cols();
}

bool FlexGridModel::InGrid(const QModelIndex& index) const
{
    // Checked against the grid's live counts, since while held the table may report more rows or
    // columns than the grid has.
    return index.isValid() && GridRow(index.row()) < grid_.Rows() && index.column() < grid_.Cols();
}

QVariant FlexGridModel::CellData(int gridRow, int col, int role) const
{
    const bool fixed = grid_.IsFixedCell(gridRow, col);
    switch (role) {
        case Qt::DisplayRole:
            // The display text may be the cut part from shown_. The edit role always gives the
            // whole text, so an editor opens on all of it.
            return shown_ ? shown_(gridRow, col) : ShownText(grid_.TextMatrix(gridRow, col));
        case Qt::EditRole:
            return ShownText(grid_.TextMatrix(gridRow, col));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(AlignmentOf(fixed ? grid_.FixedAlignment(col) : grid_.ColAlignment(col)));
        case Qt::BackgroundRole:
            return fixed ? QVariant(QBrush(kFixedBackground)) : QVariant();
        case Qt::ForegroundRole:
            return fixed ? QVariant(QBrush(Qt::black)) : QVariant();
        case Qt::ToolTipRole:
            // A tooltip shows only when clipped_ is set and reports the text as cut; tip_, when
            // set, bounds what it shows.
            if (!clipped_ || !clipped_(gridRow, col)) return QVariant();
            return tip_ ? tip_(gridRow, col) : ShownText(grid_.TextMatrix(gridRow, col));
        default:
            return QVariant();
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!InGrid(index)) return QVariant();
    return CellData(GridRow(index.row()), index.column(), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers are served, and only when there are heading rows; they show grid row
    // 0.
    if (orientation != Qt::Horizontal || HeadingRows() == 0 || section < 0 || section >= grid_.Cols())
        return QVariant();
    return CellData(0, section, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    // Fixed cells and indexes outside the grid get no flags, so they are neither selected nor
    // edited. Without selectable_ a cell is only enabled, and it is editable only when both
    // selectable_ and editable_ are set.
    if (!InGrid(index) || grid_.IsFixedCell(GridRow(index.row()), index.column())) return Qt::NoItemFlags;
    if (!selectable_) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

void FlexGridModel::BeginShapeChange(const GridShapeChange& change)
{
    using Kind = GridShapeChange::Kind;
    // Rows inserted above the headings push the old heading row into the table.
    const int row = std::max(change.first - HeadingRows(), 0);
    // With one heading row, three rows inserted at grid row 5 are table rows 4 to 6. An insert at
    // grid row 0 clamps to table row 0.
    const int last = change.count - 1;
    switch (change.kind) {
        case Kind::RowsInserted:
            beginInsertRows(QModelIndex(), row, row + last);
            break;
        case Kind::RowsRemoved:
            beginRemoveRows(QModelIndex(), row, row + last);
            break;
        case Kind::ColsInserted:
            beginInsertColumns(QModelIndex(), change.first, change.first + last);
            break;
        case Kind::ColsRemoved:
            beginRemoveColumns(QModelIndex(), change.first, change.first + last);
            break;
        case Kind::Other:
            // Any other change resets the whole model and its views.
            beginResetModel();
            break;
    }
}

void FlexGridModel::EndShapeChange(const GridShapeChange& change)
{
    using Kind = GridShapeChange::Kind;
    switch (change.kind) {
        case Kind::RowsInserted:
            endInsertRows();
            // Rows inserted above the headings change which text is row 0, so every header section
            // is refreshed.
            if (change.first < HeadingRows()) emit headerDataChanged(Qt::Horizontal, 0, grid_.Cols() - 1);
            break;
        case Kind::RowsRemoved:
            endRemoveRows();
            break;
        case Kind::ColsInserted:
            endInsertColumns();
            break;
        case Kind::ColsRemoved:
            endRemoveColumns();
            break;
        case Kind::Other:
            endResetModel();
            break;
    }
}

void FlexGridModel::Hold()
{
    heldRows_ = rowCount();
    heldCols_ = columnCount();
}

void FlexGridModel::Release()
{
    // The reset makes the views read the live counts and every cell again in one step.
    beginResetModel();
    heldRows_ = heldCols_ = -1;
    endResetModel();
}

void FlexGridModel::CellsChanged(const GridRange& block)
{
    // With one heading row, a block of rows 0 to 4 and columns 1 to 2 refreshes headers 1 to 2 and
    // table rows 0 to 3. A block only in the heading row leaves first above last, and no
    // dataChanged follows.
    const GridRange b = block.Normalized();
    if (b.row1 < HeadingRows()) emit headerDataChanged(Qt::Horizontal, b.col1, b.col2);
    const int first = std::max(b.row1, HeadingRows()) - HeadingRows();
    const int last = b.row2 - HeadingRows();
    if (first <= last) emit dataChanged(index(first, b.col1), index(last, b.col2));
}

}  // namespace strativa
