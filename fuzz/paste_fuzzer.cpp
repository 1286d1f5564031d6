// Any clipboard text pasted into any grid shape and selection: no crash, no undefined
// behaviour, never more than GridText::MaxRows rows, and a paste that is refused (by a
// result or by the row bound's overflow) leaves every cell and the shape as they were.
//
// The input's first bytes are the grid and the selection; the rest is the pasted text:
//   0  rows: 1..64, or from 0xF0 on just under MaxRows (byte 1 says how far under)
//   2  columns: 1..12
//   3  4  first and last selected row     5  6  first and last selected column
//   7  8  current row and column           9...  the text, as UTF-8
// A row byte counts from the first row, in a grid just under MaxRows from the last 256.

#include "entry/common/gridtools.h"
#include "platform/gridtext.h"
#include "runtime/errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace strativa;

namespace {

constexpr std::size_t kControlBytes = 9;

int RowAt(std::uint8_t b, int rows)
{
    return rows <= 256 ? b % rows : rows - 256 + b;
}

struct Snapshot {
    int rows = 0, cols = 0;
    std::vector<QString> cells;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const GridText& g)
{
    Snapshot s{g.Rows(), g.Cols(), {}};
    s.cells.reserve(static_cast<std::size_t>(g.Rows()) * static_cast<std::size_t>(g.Cols()));
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            s.cells.push_back(g.TextMatrix(r, c));
    return s;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kControlBytes) return 0;
    const int rows = data[0] >= 0xF0 ? GridText::MaxRows - data[1] % 64 : 1 + data[0] % 64;
    const int cols = 1 + data[2] % 12;
    GridText g(rows, cols);
    // Some text in the first rows, so that a change shows.
    for (int r = 0; r < std::min(rows, 8); ++r)
        for (int c = 0; c < cols; ++c)
            g.SetTextMatrix(r, c, QString::number(r * 100 + c));
    g.SetCurrentCell(RowAt(data[7], rows), data[8] % cols);
    g.SetSelection({RowAt(data[3], rows), data[5] % cols, RowAt(data[4], rows), data[6] % cols});
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + kControlBytes),
                                           static_cast<qsizetype>(size - kControlBytes));

    const Snapshot before = Take(g);
    const GridRange corner = g.Selection().Normalized();
    GridTools::PasteResult result;
    try {
        result = GridTools::PasteBlock(g, text);
    } catch (const RuntimeError& e) {
        if (e.number() != err::Overflow) Fail("the paste raised an error other than overflow");
        if (!(Take(g) == before)) Fail("a paste past the row bound changed the grid");
        return 0;
    }
    if (g.Rows() > GridText::MaxRows) Fail("the paste passed the row bound");
    if (result != GridTools::PasteResult::Pasted) {
        if (!(Take(g) == before)) Fail("a refused paste changed the grid");
        return 0;
    }
    if (g.Rows() < before.rows) Fail("a paste dropped rows");
    if (!(g.Selection() == GridRange{corner.row1, corner.col1, corner.row1, corner.col1}))
        Fail("a paste did not end at the selection's first cell");
    return 0;
}
