/*
 * Reads the data-entry grid row by row into records. CheckRows marks each column required unless
 * its field is optional, skips blank rows, and stops at the first row missing a required value.
 * Every other row gets a new record and a fresh RowReader, which it hands to the window's parser.
 * Stop and Fail keep only the first fault, and each field reader returns false once a fault is
 * held, so a parser can chain its reads. DuplicateMessage finds the earliest pair of equal keys in
 * one pass. The explicit instantiations supply CheckRows for each record type.
 */
#include "entry/common/rowcheck.h"

#include "entry/common/gridtools.h"
#include "model/storedtext.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <QHash>
#include <limits>

namespace strativa {

namespace {

// The most records a list of the project holds (its count is 16-bit).
constexpr std::size_t kMaxRecords = std::numeric_limits<std::int16_t>::max();

}  // namespace

RowReader::RowReader(const GridText& grid, const EntryLayout& layout, int row) : grid_(grid), layout_(layout), row_(row)
{
}

QString RowReader::Text(int field) const
{
    return Trim(grid_.TextMatrix(row_, layout_.Column(field)));
}

bool RowReader::Stop(int field, const QString& text, const QString& ending)
{
    // Only the first fault is kept. The message is text, then the grid row number, then ending:
    // row 7 gives "Invalid Date format in row 7 ".
    if (!fault_) fault_ = RowFault{row_, layout_.Column(field), text + QString::number(row_) + ending};
    return false;
}

bool RowReader::Label(int field, QString& label)
{
    if (fault_) return false;
    // Unlike the other readers, a label is never refused; only its double quotes are rewritten.
    label = GridTools::ReplaceDoubleQuotes(Text(field));
    return true;
}

bool RowReader::Date(int field, std::int16_t& code, double& serial, QString& text)
{
    if (fault_) return false;
    const QString t = Text(field);
    if (!IsDate(t)) return Stop(field, QStringLiteral("Invalid Date format in row "), QStringLiteral(" "));
    const QDate date = ToDate(t);
    // The year is tested on the converted date, after IsDate has accepted the text.
    if (date.year() < 1961)
        return Stop(field, QStringLiteral("Date evaluated as less than 1961, use 4 digits for year in row "),
                    QStringLiteral(" "));
    // The out parameters are written only after both checks pass, so a refused date leaves them as
    // they were.
    code = 1;
    serial = DateToSerial(date);
    text = FormatDateMDY(date);
    return true;
}

bool RowReader::Location(int fieldX, int fieldY, ValueTriple& x, ValueTriple& y)
{
    if (fault_) return false;
    const QString message = QStringLiteral("Invalid X or Y location (must be a valid number) in row ");
    const std::optional<float> vx = SingleValue(Text(fieldX));
    // X is tested before Y, so when both are bad the fault points at X's column.
    if (!vx) return Stop(fieldX, message, QStringLiteral("."));
    const std::optional<float> vy = SingleValue(Text(fieldY));
    if (!vy) return Stop(fieldY, message, QStringLiteral("."));
    x = {1, SingleText(*vx), *vx};
    y = {1, SingleText(*vy), *vy};
    return true;
}

bool RowReader::Concentration(int field, ValueTriple& cell)
{
    if (fault_) return false;
    QString message;
    if (!GridTools::ValidateConcentration(Text(field), cell, message)) return Stop(field, message, QStringLiteral("."));
    return true;
}

bool RowReader::Number(int field, ValueTriple& cell)
{
    if (fault_) return false;
    QString message;
    if (!GridTools::ValidateNumber(Text(field), cell, message)) return Stop(field, message, QStringLiteral("."));
    return true;
}

bool RowReader::Single(int field, const QString& message, const QString& ending, float& value)
{
    if (fault_) return false;
    const std::optional<float> v = SingleValue(Text(field));
    // A refused number leaves value as it was.
    if (!v) return Stop(field, message, ending);
    value = *v;
    return true;
}

bool RowReader::OneOf(int field, const QStringList& accepted, const QString& message, const QString& ending)
{
    if (fault_) return false;
    // QStringList::contains compares case-sensitively by default, so "yes" does not match "Yes".
    if (!accepted.contains(Text(field))) return Stop(field, message, ending);
    return true;
}

bool RowReader::Fail(int field, const QString& message)
{
    // Like Stop, it keeps only the first fault, but the message is used as given.
    if (!fault_) fault_ = RowFault{row_, layout_.Column(field), message};
    return false;
}

bool RowReader::Letter(int field, const QString& letters, const QString& message, std::int16_t& code, QString& text)
{
    if (fault_) return false;
    const QString t = Text(field);
    // An empty text has no first letter, so position -1 sends it to the fault.
    const QChar letter = t.isEmpty() ? QChar() : t[0].toUpper();
    const qsizetype position = t.isEmpty() ? -1 : letters.indexOf(letter);
    if (position < 0) return Stop(field, message, QStringLiteral("."));
    // Example: with letters "ABC" and the text "b12", 'B' is found at index 1, giving code 2 and
    // text "B".
    code = static_cast<std::int16_t>(position + 1);
    text = letter;
    return true;
}

template <class Record>
CheckedRows<Record> CheckRows(const GridText& grid, const EntryLayout& layout, const RowParser<Record>& parse)
{
    CheckedRows<Record> result;
    // Every column starts out required, and only the columns of optional fields are cleared. at()
    // throws when a field maps outside the grid's columns.
    std::vector<bool> required(static_cast<std::size_t>(grid.Cols()), true);
    for (int field : layout.optionalFields)
        required.at(static_cast<std::size_t>(layout.Column(field))) = false;
    // Row 0 is the heading row and column 0 is never scanned, so 0 serves firstEmpty as "no blank
    // found yet".
    for (int r = 1; r < grid.Rows(); ++r) {
        int firstEmpty = 0;
        bool anyFilled = false;
        for (int c = 1; c < grid.Cols(); ++c) {
            if (Trim(grid.TextMatrix(r, c)).isEmpty()) {
                // Only the leftmost blank required cell is kept, but the scan goes on so that any
                // filled cell still marks the row as not blank.
                if (firstEmpty == 0 && required[static_cast<std::size_t>(c)]) firstEmpty = c;
            } else {
                anyFilled = true;
            }
        }
        // A row with every data cell blank is skipped without a fault. Example: with rows 1 and 3
        // filled and row 2 blank, the result is two records from rows 1 and 3.
        if (!anyFilled) continue;
        if (firstEmpty != 0) {
            result.fault = RowFault{r, firstEmpty,
                                    QStringLiteral(" Missing value in row ") + QString::number(r) + QLatin1Char(' ')};
            return result;
        }
        // The count is tested before the append, so the RecordNumber cast below stays within the
        // int16 range.
        if (result.records.size() >= kMaxRecords) Raise(err::Overflow);
        Record& record = result.records.emplace_back();
        // Only record types with a RecordNumber member get one, numbered from 1 by position.
        if constexpr (requires { record.RecordNumber; })
            record.RecordNumber = static_cast<std::int16_t>(result.records.size());
        // The record and its grid row are appended before parsing. On a fault both vectors still
        // hold that row's partly read record, so callers go by fault.
        result.gridRows.push_back(r);
        RowReader reader(grid, layout, r);
        const bool parsed = parse(reader, record);
        if (!parsed || reader.Fault()) {
            result.fault = reader.Fault();
            return result;
        }
    }
    return result;
}

QString DuplicateMessage(const std::vector<QString>& keys, const std::vector<int>& gridRows)
{
    // Every pair's first record can be replaced by the first record with its key, so the pair
    // with the smallest first index pairs the first record of some key with that key's second
    // record: one scan finds each key's first two records, and the smallest first wins.
    QHash<QString, std::size_t> first;
    first.reserve(static_cast<qsizetype>(keys.size()));
    // keys.size() means "no pair found" for both indices, so an empty list, or one with all keys
    // different, returns an empty message.
    std::size_t bestA = keys.size(), bestB = keys.size();
    for (std::size_t b = 0; b < keys.size(); ++b) {
        const auto found = first.constFind(keys[b]);
        if (found == first.cend()) {
            first.insert(keys[b], b);
        } else if (*found < bestA) {
            bestA = *found;
            bestB = b;
        }
    }
    if (bestA == keys.size()) return QString();
    return QStringLiteral("Samples in rows ") + QString::number(gridRows.at(bestA)) + QStringLiteral(" and ") +
           QString::number(gridRows.at(bestB)) + QStringLiteral(" appear to be duplicate (identical) samples.");
}

void SelectFault(GridText& grid, const RowFault& fault)
{
    // The cell is only selected here; ShowFault scrolls it into view afterwards.
    grid.Select(fault.row, fault.col);
}

// These instantiations are the ones that the header's extern declarations refer to.
template CheckedRows<SoilSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<SoilSample>&);
template CheckedRows<GWSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<GWSample>&);
template CheckedRows<SoilGasSample> CheckRows(const GridText&, const EntryLayout&, const RowParser<SoilGasSample>&);
template CheckedRows<ReceptorRecord> CheckRows(const GridText&, const EntryLayout&, const RowParser<ReceptorRecord>&);
template CheckedRows<VESReceptorRecord> CheckRows(const GridText&, const EntryLayout&,
                                                  const RowParser<VESReceptorRecord>&);
template CheckedRows<SWBReceptorRecord> CheckRows(const GridText&, const EntryLayout&,
                                                  const RowParser<SWBReceptorRecord>&);

}  // namespace strativa
