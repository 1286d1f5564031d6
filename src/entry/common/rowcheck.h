#pragma once
// The row check of the data-entry grids: rows from the top, a row whose data cells are all
// blank is skipped, a row with some blank cells stops at the leftmost blank one, and the
// fields of every other row are read in logical order through the column map by the window's
// own parser. The first faulty cell ends the check; the caller selects it and shows the
// message. The grid's texts are never changed.

#include "entry/common/entrylayout.h"
#include "model/samples.h"
#include "runtime/errors.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace strativa {

// Where the check stopped and what it says: the message ends with the row number and its
// ending (a blank or ".").
struct RowFault {
    int row = 0;
    int col = 0;
    QString message;
    bool operator==(const RowFault&) const = default;
};

// One row under check: the field readers record the first fault and return false from then
// on, so a parser can read its fields in order and stop at the first false.
class RowReader {
public:
    RowReader(const GridText& grid, const EntryLayout& layout, int row);

    int Row() const { return row_; }
    // A field's text, trimmed of blanks.
    QString Text(int field) const;
    // The first fault, once one was found.
    const std::optional<RowFault>& Fault() const { return fault_; }

    // Stops at a field with the message text; the row number and the ending follow.
    bool Stop(int field, const QString& text, const QString& ending);

    // A label: the trimmed text, case kept, with double quotes made two apostrophes.
    bool Label(int field, QString& label);
    // A date the runtime recognises, in 1961 or later: code 1, the date, its "mm/dd/yyyy" text.
    bool Date(int field, std::int16_t& code, double& serial, QString& text);
    // X and Y, both numbers in the single range (tested before either is stored): code 1, the
    // value, the value's general single text.
    bool Location(int fieldX, int fieldY, ValueTriple& x, ValueTriple& y);
    // GridTools::ValidateConcentration and GridTools::ValidateNumber with the row number.
    bool Concentration(int field, ValueTriple& cell);
    bool Number(int field, ValueTriple& cell);
    // The first letter, upper-cased, must be one of `letters`: its position (1 on) and the letter.
    bool Letter(int field, const QString& letters, const QString& message, std::int16_t& code, QString& text);

private:
    const GridText& grid_;
    const EntryLayout& layout_;
    int row_;
    std::optional<RowFault> fault_;
};

// Parses one non-blank, complete row into a record; false once the reader holds a fault.
template <class Record>
using RowParser = std::function<bool(RowReader& reader, Record& record)>;

// The records of the checked rows, in grid order, with the grid row each came from.
template <class Record>
struct CheckedRows {
    std::vector<Record> records;  // RecordNumber is the position, 1 on
    std::vector<int> gridRows;    // the grid row of each record
    std::optional<RowFault> fault;
};

// The blank-row and missing-value rules over grid columns 1 .. Cols - 1 (the leftmost blank
// cell of a field that is not optional is the missing value), then the parser.
// Records past the most a list can hold raise error 6.
template <class Record>
CheckedRows<Record> CheckRows(const GridText& grid, const EntryLayout& layout, const RowParser<Record>& parse);

// The first pair of records with equal sample keys (exact comparison): the message names
// their grid rows, "Samples in rows a and b appear to be duplicate (identical) samples.";
// empty when no two keys are equal.
QString DuplicateMessage(const std::vector<QString>& keys, const std::vector<int>& gridRows);

// A list of the site (elements 1 to count) becomes the checked records, in order, each
// numbered by its position: the new list is built whole before it replaces the old one, so
// a failure (more records than a list holds raises error 6) leaves the old list as it was.
template <class Record>
void StoreList(VbArray<Record>& list, std::int16_t& count, const std::vector<Record>& records)
{
    if (records.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) Raise(err::Overflow);
    const int n = static_cast<int>(records.size());
    VbArray<Record> fresh(n);
    for (int i = 1; i <= n; ++i) {
        fresh[i] = records[static_cast<std::size_t>(i - 1)];
        fresh[i].RecordNumber = static_cast<std::int16_t>(i);
    }
    std::swap(list, fresh);
    count = static_cast<std::int16_t>(n);
}

// Selects the faulty cell (current cell and whole selection).
void SelectFault(GridText& grid, const RowFault& fault);

extern template CheckedRows<SoilSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<SoilSample>&);
extern template CheckedRows<GWSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<GWSample>&);
extern template CheckedRows<SoilGasSample> CheckRows(const GridText&, const EntryLayout&,
                                                     const RowParser<SoilGasSample>&);

}  // namespace strativa
