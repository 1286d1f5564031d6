#include "entry/common/gridtools.h"

#include "entry/common/entrylayout.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace strativa::GridTools {

namespace {

const QString kWholePattern = QStringLiteral("###,###,###,###,###,##0");
constexpr float kMinConcentration = 1E-06f;
constexpr float kMinNumber = 1E-12f;

// Removes everything up to and including the first "<"; true when there was one.
bool StripBelowMark(QString& t)
{
    const qsizetype mark = t.indexOf(QLatin1Char('<'));
    if (mark < 0) return false;
    t = t.mid(mark + 1);
    return true;
}

// The digits of a text without grouping commas and leading zeros ("0" for none but zeros);
// empty when it holds anything but a sign, digits and commas.
QString PlainDigits(const QString& part)
{
    QString digits;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c.isDigit() && c.unicode() < 128) {
            if (!digits.isEmpty() || c != QLatin1Char('0')) digits += c;
        } else if (c != QLatin1Char(',') && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))) {
            return QString();
        }
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// The whole-number part of a typed number with its thousands grouped. A part that is no
// number ("", "-") stays as typed, and a minus before a zero part is kept ("-0" of -0.5).
// A part that grouping would not show with the same digits has no grouped form: an
// exponent ("1E+3" grouped is "1,000", and a 9 typed next would make it 10,009), or more
// digits than the pattern keeps.
std::optional<QString> GroupedWholePart(const QString& part)
{
    const QString t = Trim(part);
    const auto v = NumberValue(t);
    if (!v) return part;
    QString s = Format(*v, kWholePattern);
    if (t.startsWith(QLatin1Char('-')) && !s.startsWith(QLatin1Char('-'))) s.prepend(QLatin1Char('-'));
    const QString typed = PlainDigits(t);
    if (typed.isEmpty() || typed != PlainDigits(s)) return std::nullopt;
    return s;
}

// Whether a valid concentration text is normalised with decimals: a point followed by
// something, or an exponent form whose value is not whole.
bool ShowsDecimals(const QString& t, float value)
{
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point >= 0 && !Trim(t.mid(point + 1)).isEmpty()) return true;
    const bool exponent =
        t.contains(QLatin1Char('E'), Qt::CaseInsensitive) || t.contains(QLatin1Char('D'), Qt::CaseInsensitive);
    return exponent && value != std::trunc(value);
}

bool NotAnalysed(const QString& trimmed)
{
    return !trimmed.isEmpty() && trimmed[0].toUpper() == QLatin1Char('N');
}

// How often a block of blockSize fits a selection from first to last: once when the sizes
// match or the selection is one row (column), n times for a whole multiple n, else 0.
long long Repeats(int first, int last, long long blockSize)
{
    if (first == last) return 1;
    const long long n = static_cast<long long>(last) - first + 1;
    if (n == blockSize) return 1;
    if (n > blockSize && n % blockSize == 0) return n / blockSize;
    return 0;
}

}  // namespace

QString FormatConcentrationText(const QString& text)
{
    QString t = Trim(text);
    if (t.isEmpty()) return text;
    if (t.contains(QLatin1Char('N'), Qt::CaseInsensitive)) return QStringLiteral("N");
    const bool below = StripBelowMark(t);
    if (!NumberValue(t)) return text;
    // Only the whole part is regrouped; what follows the point stays as typed. A text whose
    // whole part has no grouped form stays as typed, to be checked when it is stored.
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const std::optional<QString> whole = GroupedWholePart(point < 0 ? t : t.left(point));
    if (!whole) return text;
    const QString s = point < 0 ? *whole : *whole + QLatin1Char('.') + t.mid(point + 1);
    return below ? QLatin1Char('<') + s : s;
}

bool ValidateConcentration(const QString& text, ValueTriple& cell, QString& message)
{
    message.clear();
    QString t = Trim(text);
    if (NotAnalysed(t)) {
        cell = {0, QStringLiteral("N"), -999.0f};
        return true;
    }
    const bool below = StripBelowMark(t);
    const std::optional<float> v = SingleValue(t);
    if (!v) {
        message = QStringLiteral("Invalid Concentration (use N, <number, number) in row ");
        return false;
    }
    if (*v < kMinConcentration) {
        const QString m = SingleText(kMinConcentration);
        message = QStringLiteral("Concentration less than ") + m + QStringLiteral(", Concentration must be >= ") + m +
                  QStringLiteral(" in row ");
        return false;
    }
    const QString s = ShowsDecimals(t, *v) ? Format(*v, QStringLiteral("###,###,###,###,###,##0.00#####"))
                                           : Format(*v, QStringLiteral("###,###,###,###,###,###"));
    cell = below ? ValueTriple{2, QLatin1Char('<') + s, *v} : ValueTriple{1, s, *v};
    return true;
}

bool ValidateNumber(const QString& text, ValueTriple& cell, QString& message)
{
    message.clear();
    const QString t = Trim(text);
    if (NotAnalysed(t)) {
        cell = {0, QStringLiteral("N"), -1.0f};
        return true;
    }
    const std::optional<float> v = SingleValue(t);
    if (!v) {
        message = QStringLiteral("Invalid value (use N or number) in row  ");
        return false;
    }
    if (*v < kMinNumber) {
        message = QStringLiteral("Invalid value. Number must be greater than ") + SingleText(kMinNumber) +
                  QStringLiteral(", in row ");
        return false;
    }
    cell = {1, Format(*v, QStringLiteral("###,###,###,###,###,##0.00############")), *v};
    return true;
}

void AdvanceGridCell(GridText& grid, std::int16_t colsFixed)
{
    int r = grid.Row();
    const int c = grid.Col() + 1;
    if (c <= grid.Cols() - 1) {
        grid.Select(r, c);
        return;
    }
    const int first = colsFixed == 1 ? 3 : 1;
    grid.SetLeftCol(first);
    ++r;
    const int top = grid.TopRow();
    if (r > grid.Rows() - 1) {
        grid.AddItem(QString());
        grid.SetTextMatrix(r, 0, QString::number(r));
    }
    if (grid.Height() - grid.RowPos(r) < grid.RowHeight(r)) grid.SetTopRow(top + 1);
    grid.Select(r, first);
}

void RenumberRows(GridText& grid)
{
    for (int r = 1; r < grid.Rows(); ++r)
        grid.SetTextMatrix(r, 0, QString::number(r));
}

bool RowsHoldData(const GridText& grid, int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (!Trim(grid.TextMatrix(r, c)).isEmpty()) return true;
    return false;
}

void KeepMinimumRows(GridText& grid, int minRows)
{
    if (grid.Rows() < minRows) grid.SetRows(minRows);
}

QString CopyText(const GridText& grid)
{
    return grid.Clip() + QLatin1Char('\r');
}

PasteResult PasteBlock(GridText& grid, const QString& clipboardText)
{
    const QString block = NormalizeLineEnds(ReplaceDoubleQuotes(Trim(clipboardText)));
    const long long height = block.count(QLatin1Char('\r'));
    if (height == 0) return PasteResult::Nothing;
    const long long width = block.left(block.indexOf(QLatin1Char('\r'))).count(QLatin1Char('\t')) + 1;

    const GridRange sel = grid.Selection().Normalized();  // a selection made upwards or leftwards too
    const long long down = Repeats(sel.row1, sel.row2, height);
    const long long across = Repeats(sel.col1, sel.col2, width);
    if (down == 0 || across == 0) return PasteResult::Incompatible;
    if (sel.col1 + across * width - 1 > grid.Cols() - 1) return PasteResult::PastLastColumn;
    const long long lastRow = sel.row1 + down * height - 1;
    if (lastRow + 1 > GridText::MaxRows)
        RaiseRowsOverflow(QStringLiteral("cannot paste %1 rows from row %2")
                              .arg(RowCountText(static_cast<double>(down * height)), RowCountText(sel.row1)));
    if (lastRow > grid.Rows() - 1) grid.SetRows(static_cast<int>(lastRow + 1));

    for (long long i = 0; i < down; ++i) {
        for (long long j = 0; j < across; ++j) {
            grid.SetSelection({static_cast<int>(sel.row1 + i * height), static_cast<int>(sel.col1 + j * width),
                               static_cast<int>(sel.row1 + (i + 1) * height - 1),
                               static_cast<int>(sel.col1 + (j + 1) * width - 1)});
            grid.SetClip(block);
        }
    }
    RenumberRows(grid);
    grid.Select(sel.row1, sel.col1);
    return PasteResult::Pasted;
}

QString PasteMessage(PasteResult result)
{
    switch (result) {
        case PasteResult::Incompatible:
            return QStringLiteral(
                "Block selected for paste is not compatible with block to be pasted. Try selecting a single cell or a "
                "block size with rows and columns that are integer multiples of the rows and columns to be pasted.");
        case PasteResult::PastLastColumn:
            return QStringLiteral("A column to be pasted exceeds the number of columns in the grid.");
        default:
            return QString();
    }
}

VbArray<QString> SplitParagraphs(const QString& text)
{
    VbArray<QString> lines(0);
    if (Trim(text).isEmpty()) return lines;
    QString s = text;
    s.remove(QLatin1Char('\n'));
    s.replace(QLatin1Char('\t'), Space(10));
    const QStringList parts = s.split(QLatin1Char('\r'));
    // A CR at the very end ends the last paragraph; it starts no new one.
    const qsizetype n = s.endsWith(QLatin1Char('\r')) ? parts.size() - 1 : parts.size();
    qsizetype last = n;
    while (last > 0 && Trim(parts[last - 1]).isEmpty())
        --last;
    lines.Redim(static_cast<int>(last));
    for (qsizetype i = 0; i < last; ++i)
        lines[i + 1] = parts[i];
    return lines;
}

VbArray<QString> WrapTextToWidth(const TextMetrics& printer, float width, const QString& text)
{
    QString s = RTrim(text);
    if (Trim(s).isEmpty()) {
        VbArray<QString> blank(1);
        blank[1] = QStringLiteral(" ");
        return blank;
    }
    std::vector<QString> wrapped;
    try {
        qsizetype i = 1;
        while (i <= s.size()) {
            if (!(printer.TextWidth(s.left(i)) > width)) {
                ++i;
                continue;
            }
            // The first i - 1 characters fit and the i-th passes the width. A blank that passes
            // ends the line before it; otherwise the line ends after the last blank or comma
            // among the characters that fit.
            qsizetype cut = i - 1;
            if (s[i - 1] != QLatin1Char(' '))
                while (cut >= 1 && s[cut - 1] != QLatin1Char(' ') && s[cut - 1] != QLatin1Char(','))
                    --cut;
            if (cut < 1) {  // one word wider than the line: break it after the last character that fits
                cut = std::max<qsizetype>(1, i - 1);
                if (cut < s.size() && s[cut].isLowSurrogate() && cut > 1) --cut;
            }
            wrapped.push_back(s.left(cut));
            s = LTrim(s.mid(cut));  // the next line starts with its word, not with the blanks at the break
            i = 1;
        }
    } catch (const RuntimeError& e) {
        // A printer that fails to measure leaves the rest of the paragraph on one line;
        // any other error is a fault and goes on.
        if (e.number() != err::PrinterError) throw;
    }
    if (!s.isEmpty()) wrapped.push_back(s);

    VbArray<QString> lines(static_cast<int>(wrapped.size()));
    lines[0] = QStringLiteral(" ");
    for (std::size_t k = 0; k < wrapped.size(); ++k)
        lines[static_cast<long long>(k) + 1] = wrapped[k];
    return lines;
}

}  // namespace strativa::GridTools
