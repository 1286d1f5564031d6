#pragma once
// The layout of a data-entry grid as data: its logical fields (field 0 is the Count column)
// with their three-line headings and widths, the grid column that shows each field, and how
// typing treats each column. Every routine that reaches a cell by its meaning goes through
// the column map, so the order on screen may differ from the record's order.

#include "platform/gridtext.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace strativa {

struct EntryField {
    QStringList heading;                  // top to bottom; an empty line is an empty text
    int width = 0;                        // twips
    GridAlign align = GridAlign::Center;  // the data cells'
};

// How the keys move on from a cell.
enum class EntryAdvance {
    RightWraps,  // Tab and Enter act as Right; Right in the last column goes on to the next row
    EnterWraps,  // Enter goes on, from the last column to the next row; Tab and Right are the grid's
};

struct EntryLayout {
    std::vector<EntryField> fields;   // by logical field; 0 is the Count column
    std::vector<int> columnMap;       // logical field -> grid column
    std::vector<int> formattedCols;   // grid columns shown in their display form while typed
    std::vector<int> numberCols;      // grid columns that take only digits, one point and one minus
    int useDefaultsField = -1;        // the field whose typing runs the window's defaults rule; -1 none
    int firstQuoteFreeCol = 1;        // typing drops a double quote from this grid column on
    bool editBoxTakesQuotes = false;  // the edit box takes a double quote in any column but a number one
    std::vector<int> optionalFields;  // fields a row may leave blank
    EntryAdvance advance = EntryAdvance::RightWraps;
    int minRows = 26;           // Delete Rows never leaves fewer rows (the heading row included)
    int openingExtraRows = 26;  // a grid opens with the stored rows and this many more (the heading row included)
    int openingMinRows = 52;    // ... and at least this many

    int Cols() const { return static_cast<int>(fields.size()); }
    // The grid column of a logical field (error 9 outside the map).
    int Column(int field) const;
    bool Formatted(int col) const;
    bool NumberColumn(int col) const;
    bool Optional(int field) const;
};

// The number filter of a number column: a digit, a point when `text` holds none, a minus
// when it holds none.
bool TakesNumberKey(const QString& text, QChar key);

// The most data rows a grid holds: the most elements a list of the project can have.
inline constexpr int kMaxEntryDataRows = GridText::MaxRows - 1;

// Error 6 for a grid that cannot take the rows a command needs: the runtime's words, what
// the command would do ("cannot insert 40,000 rows"), the grid's data rows where given
// (dataRows >= 0) and its bound.
[[noreturn]] void RaiseRowsOverflow(const QString& what, int dataRows = -1);
// A count of rows in a message: grouped in thousands.
QString RowCountText(double count);

// The row count a grid opens with for `stored` rows: the stored rows and the layout's extra
// rows, at least its opening minimum, at most the grid's bound.
int OpeningRows(const EntryLayout& layout, int stored);

// The heading lines joined by CR LF.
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
