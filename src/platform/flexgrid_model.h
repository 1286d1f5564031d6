#pragma once
// The item model a FlexGrid's table views read: the grid text model seen as a table. The
// first fixed row (row 0, the headings) is shown by the views' column headers, so table
// row i is grid row i + HeadingRows(). Fixed cells are shown grey and can be neither
// selected nor edited by the user.
//
// Rows and columns that come or go are told to the views as inserted or removed. While the
// model is held, the views keep the shape they had and hear of nothing; its release tells
// them that everything changed.

#include "platform/gridtext.h"

#include <QAbstractTableModel>
#include <functional>
#include <utility>

namespace strativa {

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FlexGridModel(const GridText& grid, bool editable, QObject* parent);

    int HeadingRows() const { return grid_.FixedRows() > 0 ? 1 : 0; }
    int GridRow(int tableRow) const { return tableRow + HeadingRows(); }
    // The table index of a grid cell; invalid for the heading row.
    QModelIndex IndexOf(int gridRow, int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Relayed from the grid text model.
    void BeginShapeChange(const GridShapeChange& change);
    void EndShapeChange(const GridShapeChange& change);
    void CellsChanged(const GridRange& block);

    // Cells of a display-only grid can be seen but not selected.
    void SetSelectable(bool selectable) { selectable_ = selectable; }
    // Tells whether a cell's text is cut where it is shown; such a cell has its whole text
    // as its tooltip.
    void SetClipTest(std::function<bool(int gridRow, int col)> clipped) { clipped_ = std::move(clipped); }
    // What a cell shows of its text, and its tooltip of a cut text: the parts that can show,
    // so that a very long text is never laid out whole. Without them the whole text.
    void SetShownPart(std::function<QString(int gridRow, int col)> shown,
                      std::function<QString(int gridRow, int col)> tip)
    {
        shown_ = std::move(shown);
        tip_ = std::move(tip);
    }

    void Hold();
    void Release();
    bool Held() const { return heldRows_ >= 0; }

private:
    QVariant CellData(int gridRow, int col, int role) const;
    // False for a cell the grid no longer has while the views are held.
    bool InGrid(const QModelIndex& index) const;

    const GridText& grid_;
    bool editable_;
    bool selectable_ = true;
    std::function<bool(int, int)> clipped_;
    std::function<QString(int, int)> shown_, tip_;
    int heldRows_ = -1, heldCols_ = -1;  // the shape the views see while held
};

}  // namespace strativa
