#pragma once
// The row check of the data-entry grids: rows from the top, a row whose data cells are all
// blank is skipped, a row with some blank cells stops at the leftmost blank one, and the
// fields of every other row are read in logical order through the column map by the window's
// own parser. The first faulty cell ends the check; the caller selects it and shows the
// message. The grid's texts are never changed.

#include "entry/common/entrylayout.h"
#include "model/receptors.h"
#include "model/samples.h"
#include "runtime/errors.h"
#include "runtime/vbarray.h"

#include <QString>
#include <QStringList>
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
    // A number within the single range, as the text's value; otherwise the message, the row
    // number and the ending.
    bool Single(int field, const QString& message, const QString& ending, float& value);
    // The trimmed text must be one of `accepted`, exactly.
    bool OneOf(int field, const QStringList& accepted, const QString& message, const QString& ending);
    // Stops at a field with a whole message (no row number).
    bool Fail(int field, const QString& message);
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

// DuplicateMessage over the sample keys of checked rows.
template <class Record>
QString DuplicateMessage(const CheckedRows<Record>& checked)
{
    std::vector<QString> keys;
    keys.reserve(checked.records.size());
    for (const Record& r : checked.records)
        keys.push_back(r.SampleKey);
    return DuplicateMessage(keys, checked.gridRows);
}

// A list of the site: its elements (1 to count) and its count.
template <class Record>
struct SiteList {
    VbArray<Record>* list;
    std::int16_t* count;
};

// New lists for the site, built whole from checked records (a record with a RecordNumber
// numbered by its position); more records than a list holds raise error 6.
template <class Record>
std::vector<VbArray<Record>> BuildLists(const std::vector<const std::vector<Record>*>& records)
{
    std::vector<VbArray<Record>> fresh;
    fresh.reserve(records.size());
    for (const std::vector<Record>* r : records) {
        if (r->size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) Raise(err::Overflow);
        const int n = static_cast<int>(r->size());
        VbArray<Record>& list = fresh.emplace_back(n);
        for (int i = 1; i <= n; ++i) {
            list[i] = (*r)[static_cast<std::size_t>(i - 1)];
            if constexpr (requires { list[i].RecordNumber; }) list[i].RecordNumber = static_cast<std::int16_t>(i);
        }
    }
    return fresh;
}

// The built lists replace the site's, which cannot fail.
template <class Record>
void SwapLists(const std::vector<SiteList<Record>>& lists, std::vector<VbArray<Record>>& built)
{
    for (std::size_t k = 0; k < lists.size(); ++k) {
        std::swap(*lists[k].list, built[k]);
        *lists[k].count = static_cast<std::int16_t>(lists[k].list->UBound());
    }
}

// Each list becomes its checked records: every new list is built before any is replaced, so
// a failure leaves every list as it was.
template <class Record>
void StoreLists(const std::vector<SiteList<Record>>& lists, const std::vector<const std::vector<Record>*>& records)
{
    std::vector<VbArray<Record>> built = BuildLists(records);
    SwapLists(lists, built);
}

template <class Record>
void StoreList(VbArray<Record>& list, std::int16_t& count, const std::vector<Record>& records)
{
    StoreLists<Record>({{&list, &count}}, {&records});
}

// Selects the faulty cell (current cell and whole selection).
void SelectFault(GridText& grid, const RowFault& fault);

extern template CheckedRows<SoilSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<SoilSample>&);
extern template CheckedRows<GWSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<GWSample>&);
extern template CheckedRows<SoilGasSample> CheckRows(const GridText&, const EntryLayout&,
                                                     const RowParser<SoilGasSample>&);
extern template CheckedRows<ReceptorRecord> CheckRows(const GridText&, const EntryLayout&,
                                                      const RowParser<ReceptorRecord>&);
extern template CheckedRows<VESReceptorRecord> CheckRows(const GridText&, const EntryLayout&,
                                                         const RowParser<VESReceptorRecord>&);
extern template CheckedRows<SWBReceptorRecord> CheckRows(const GridText&, const EntryLayout&,
                                                         const RowParser<SWBReceptorRecord>&);

}  // namespace strativa
