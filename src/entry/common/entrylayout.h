#pragma once
// The layout of a data-entry grid as data: its logical fields (field 0 is the Count column)
// with their three-line headings and widths, the grid column that shows each field, and how
// typing treats each column. Every routine that reaches a cell by its meaning goes through
// the column map, so the order on screen may differ from the record's order.

#include "platform/gridtext.h"

#include <QString>
#include <array>
#include <vector>

namespace strativa {

struct EntryField {
    std::array<QString, 3> heading;       // top to bottom; an empty line is an empty text
    int width = 0;                        // twips
    GridAlign align = GridAlign::Center;  // the data cells'
};

struct EntryLayout {
    std::vector<EntryField> fields;   // by logical field; 0 is the Count column
    std::vector<int> columnMap;       // logical field -> grid column
    std::vector<int> formattedCols;   // grid columns shown in their display form while typed
    int useDefaultsField = -1;        // the field whose typing runs the window's defaults rule; -1 none
    int firstQuoteFreeCol = 1;        // typing drops a double quote from this grid column on
    std::vector<int> optionalFields;  // fields a row may leave blank

    int Cols() const { return static_cast<int>(fields.size()); }
    // The grid column of a logical field (error 9 outside the map).
    int Column(int field) const;
    bool Formatted(int col) const;
    bool Optional(int field) const;
};

// A grid never shows fewer rows than this (the heading row and 25 data rows) after rows are
// deleted; it opens with the stored rows and 25 empty rows, and at least 51 data rows.
inline constexpr int kMinEntryRows = 26;
inline constexpr int kMinOpeningRows = 52;
// The most data rows a grid holds: the most elements a list of the project can have.
inline constexpr int kMaxEntryDataRows = GridText::MaxRows - 1;

// The row count a grid opens with for `stored` rows: stored + 26, at least 52, at most the
// grid's bound.
int OpeningRows(int stored);

// The three heading lines joined by CR LF.
QString HeadingText(const EntryField& field);

// Lays the grid out empty: columns with one fixed column, rows for `stored` rows, the heading
// row `headingHeight` twips high, headings, widths, centred cells and the row numbers.
void InitializeEntryGrid(GridText& grid, const EntryLayout& layout, int stored, int headingHeight);

// Writes a record's texts (by logical field, element 0 unused) into a grid row through the
// column map.
void LoadEntryRow(GridText& grid, const EntryLayout& layout, int row, const std::vector<QString>& texts);

// True when typing drops a double quote in the grid column.
bool RefusesQuote(const EntryLayout& layout, int col);

}  // namespace strativa
