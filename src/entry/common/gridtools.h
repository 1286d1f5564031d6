#pragma once
// Helpers shared by the grid windows and by every window that stores what the user typed:
// checking and showing typed cells, moving the current cell, the editing commands of the
// data-entry grids, and splitting and wrapping free text for the printer.

#include "model/samples.h"
#include "model/storedtext.h"
#include "platform/gridtext.h"
#include "platform/textmetrics.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa::GridTools {

// --- Typed cells ---------------------------------------------------------------------------

// The display form of a concentration as it is being typed: "N" for a text holding the
// letter N, thousands grouped in the whole part of a number, the decimals as typed, a
// leading "<" kept; any other text unchanged. So is a number whose whole part grouping
// would not show with its own digits (an exponent, more digits than the form keeps): the
// form never changes what the next key typed makes of the text.
QString FormatConcentrationText(const QString& text);

// A typed concentration: "N..." (not analysed), a number of at least 1E-06, or "<" and such
// a number. When valid, cell receives code, normalised text and value and the result is
// true; otherwise cell is left alone and message holds a text ending in "in row " to which
// the caller appends the row number.
bool ValidateConcentration(const QString& text, ValueTriple& cell, QString& message);
// A typed plain number: "N..." (value -1) or a number of at least 1E-12.
bool ValidateNumber(const QString& text, ValueTriple& cell, QString& message);

// --- Moving in a grid ----------------------------------------------------------------------

// One cell to the right; from the last column to the first data column of the next row
// (column 3 when colsFixed is 1, else column 1), appending a numbered row after the last,
// and scrolling down one row when the new row would be cut off.
void AdvanceGridCell(GridText& grid, std::int16_t colsFixed);

// --- Editing commands of the data-entry grids (Count column 0, heading row 0) ---------------

// Writes every data row's number into its Count cell.
void RenumberRows(GridText& grid);
// True when a cell of the rows, Count column excepted, holds more than blanks.
bool RowsHoldData(const GridText& grid, int firstRow, int lastRow);
inline constexpr char kDeleteRowsQuestion[] =
    "The rows contain data. Are you sure you want to delete the selected rows?";
// Appends empty rows until the grid has minRows rows (after a deletion).
void KeepMinimumRows(GridText& grid, int minRows);

// The text Copy puts on the clipboard: the selected block with a CR after every row.
QString CopyText(const GridText& grid);

enum class PasteResult {
    Nothing,         // no text, or no line end in it: nothing changed, no message
    Pasted,          // the block was laid, the rows renumbered, the first cell selected
    Incompatible,    // the selection is no whole multiple of the block
    PastLastColumn,  // the block would run past the last column
};
// Lays a clipboard block (TAB between cells; CR, LF or CR LF after each row) into the grid:
// repeated over a selection that is a whole multiple of it, once at a one-row or one-column
// selection; the grid grows by the rows the block needs. Double quotes become two
// apostrophes, as in typed text. A grid that would pass GridText::MaxRows raises error 6,
// saying the rows and the bound, before anything changes.
PasteResult PasteBlock(GridText& grid, const QString& clipboardText);
// The message of a refused paste; empty for the other results.
QString PasteMessage(PasteResult result);

// --- Free text for the printer ---------------------------------------------------------------

// The paragraphs of a text, elements 1 to the upper bound (element 0 is empty): split at
// CR, line feeds dropped, a tab as ten blanks, blank paragraphs at the end dropped.
VbArray<QString> SplitParagraphs(const QString& text);
// One paragraph wrapped to a width in the printer's units, elements 1 to the upper bound,
// broken after the last blank or comma that keeps a line within the width, or before a
// blank that would pass it; a word wider than the width is broken after its last character
// that fits. No character of a line passes the width (a character wider than the width
// alone excepted), and a line that continues the paragraph starts with its next word: the
// blanks at a break that do not fit the line before it are dropped. At least one line.
VbArray<QString> WrapTextToWidth(const TextMetrics& printer, float width, const QString& text);

}  // namespace strativa::GridTools
