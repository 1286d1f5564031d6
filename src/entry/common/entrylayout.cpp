/*
 * Implements the EntryLayout lookups as linear searches of small vectors, along with the
 * number-key filter, the row-overflow error and the grid's opening layout. InitializeEntryGrid
 * sizes and heads the grid through the column map before LoadEntryRow writes a record's texts into
 * it by logical field.
 */
#include "entry/common/entrylayout.h"

#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"

#include <algorithm>
#include <cmath>

namespace strativa {

int EntryLayout::Column(int field) const
{
    // A field outside the map raises SubscriptOutOfRange instead of reading past the vector.
    if (field < 0 || field >= static_cast<int>(columnMap.size())) Raise(err::SubscriptOutOfRange);
    return columnMap[static_cast<std::size_t>(field)];
}

bool EntryLayout::Formatted(int col) const
{
    return std::find(formattedCols.begin(), formattedCols.end(), col) != formattedCols.end();
}

bool EntryLayout::NumberColumn(int col) const
{
    return std::find(numberCols.begin(), numberCols.end(), col) != numberCols.end();
}

bool TakesNumberKey(const QString& text, QChar key)
{
    // The code-point test accepts only the ASCII digits 0 to 9; digits of other scripts are
    // refused.
    if (key.isDigit() && key.unicode() < 128) return true;
    // A point or a minus is taken only while the text holds none yet: "1.5" refuses a second '.'.
    if (key == QLatin1Char('.') || key == QLatin1Char('-')) return !text.contains(key);
    return false;
}

bool EntryLayout::Optional(int field) const
{
    return std::find(optionalFields.begin(), optionalFields.end(), field) != optionalFields.end();
}

void RaiseRowsOverflow(const QString& what, int dataRows)
{
    const QString most = RowCountText(kMaxEntryDataRows);
    throw RuntimeError(err::Overflow,
                       dataRows >= 0 ? QStringLiteral("Overflow: %1; the grid has %2 rows and holds at most %3.")
                                           .arg(what, RowCountText(dataRows), most)
                                     : QStringLiteral("Overflow: %1; the grid holds at most %2 rows.").arg(what, most));
}

QString RowCountText(double count)
{
    // Beyond 15 digits the general form, never a text of hundreds of digits.
    if (!(std::abs(count) < 1E15)) return DoubleText(count);
    // The negated test also sends NaN and infinities to DoubleText. Otherwise the count is rounded
    // to a whole number and grouped, with "0" for zero: 40000 becomes "40,000".
    return Format(std::nearbyint(count), QStringLiteral("###,###,###,###,##0"));
}

int OpeningRows(const EntryLayout& layout, int stored)
{
    // With the defaults, 10 stored rows give 36, raised to 52, while 100 stored rows give 126;
    // openingMinRows must not exceed GridText::MaxRows for the clamp.
    return std::clamp(stored + layout.openingExtraRows, layout.openingMinRows, GridText::MaxRows);
}

QString HeadingText(const EntryField& field)
{
    return field.heading.join(QStringLiteral("\r\n"));
}

void InitializeEntryGrid(GridText& grid, const EntryLayout& layout, int stored, int headingHeight)
{
    grid.SetCols(layout.Cols());
    grid.SetFixedCols(1);
    // The row count is set before the loop because the Count column is numbered up to grid.Rows().
    grid.SetRows(OpeningRows(layout, stored));
    grid.SetFixedRows(1);
    grid.SetRowHeight(0, headingHeight);
    for (int k = 0; k < layout.Cols(); ++k) {
        const int col = layout.Column(k);
        const EntryField& field = layout.fields[static_cast<std::size_t>(k)];
        grid.SetColWidth(col, field.width);
        grid.SetTextMatrix(0, col, HeadingText(field));
        grid.SetFixedAlignment(col, GridAlign::Center);
        // Field 0 is the Count column: its data cells get the row numbers 1 to Rows - 1 and no
        // data alignment.
        if (k == 0) {
            for (int r = 1; r < grid.Rows(); ++r)
                grid.SetTextMatrix(r, col, QString::number(r));
        } else {
            grid.SetColAlignment(col, field.align);
        }
    }
}

void LoadEntryRow(GridText& grid, const EntryLayout& layout, int row, const std::vector<QString>& texts)
{
    // Starts at field 1 so the Count column is left alone; a shorter list leaves the remaining
    // cells unchanged, and extra texts are ignored.
    for (int k = 1; k < layout.Cols() && k < static_cast<int>(texts.size()); ++k)
        grid.SetTextMatrix(row, layout.Column(k), texts[static_cast<std::size_t>(k)]);
}

bool RefusesQuote(const EntryLayout& layout, int col)
{
    // The test compares grid columns, not logical fields.
    return col >= layout.firstQuoteFreeCol;
}

}  // namespace strativa
