// Any clipboard text pasted into any grid shape and selection: no crash, no undefined
// behaviour, never more than GridText::MaxRows rows, and a paste that is refused (by a
// result or by the row bound's overflow) leaves every cell and the shape as they were.
//
// Each input is pasted twice. First GridTools::PasteBlock on a bare grid text. Then the
// data-entry grids' Paste command (GridEntry) on a grid laid out as one of the sample or
// receptor grids, the text on the clipboard: a refused paste shows one message (the
// refusal's, or past the row bound "6 Overflow" with the rows and the bound), changes
// nothing and still gives the grid the focus; a paste with nothing to lay shows nothing and
// changes nothing; a completed one leaves the Count column numbered 1 to Rows - 1.
//
// The input's first bytes are the grids and the selection; the rest is the pasted text:
//   0  rows: 1..64, or from 0xF0 on just under MaxRows (byte 1 says how far under); the
//      entry grid opens on 0..63 stored rows (and its layout's empty rows), or on as many rows
//   2  columns of the bare grid: 1..12
//   3  4  first and last selected row     5  6  first and last selected column
//   7  8  current row and column
//   9  the entry grid's layout, modulo 6: soil, groundwater, soil gas, public water supply
//      wells, actual vapour receptors, plastic water lines     10...  the text, as UTF-8
// A row byte counts from the first row, in a grid of more than 256 rows from the last 256.

#include "entry/common/entrylayout.h"
#include "entry/common/gridentry.h"
#include "entry/common/gridtools.h"
#include "entry/receptors/receptorrows.h"
#include "entry/samples/gwrows.h"
#include "entry/samples/soilgasrows.h"
#include "entry/samples/soilrows.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/gridtext.h"
#include "runtime/errors.h"

#include <QHashFunctions>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace strativa;

namespace {

constexpr std::size_t kControlBytes = 10;

int RowAt(std::uint8_t b, int rows)
{
    return rows <= 256 ? b % rows : rows - 256 + b;
}

// The shape and a hash of every cell's text in order: what a refused paste must leave as it
// was. A hash rather than a copy of the cells, as grids near the row bound hold more than
// half a million of them.
struct Snapshot {
    int rows = 0, cols = 0;
    std::size_t cells = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const GridText& g)
{
    Snapshot s{g.Rows(), g.Cols(), 0};
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            s.cells = qHashMulti(s.cells, g.TextMatrix(r, c));
    return s;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Some text in eight rows and every column from `first` on, so that a change shows; then the
// current cell and the selection from the control bytes.
void Prepare(GridText& g, int first, const std::uint8_t* data)
{
    const int rows = g.Rows(), cols = g.Cols();
    for (int r = first; r < std::min(rows, first + 8); ++r)
        for (int c = first; c < cols; ++c)
            g.SetTextMatrix(r, c, QString::number(r * 100 + c));
    g.SetCurrentCell(RowAt(data[7], rows), data[8] % cols);
    g.SetSelection({RowAt(data[3], rows), data[5] % cols, RowAt(data[4], rows), data[6] % cols});
}

void PasteOnGridText(const std::uint8_t* data, const QString& text)
{
    const int rows = data[0] >= 0xF0 ? GridText::MaxRows - data[1] % 64 : 1 + data[0] % 64;
    const int cols = 1 + data[2] % 12;
    GridText g(rows, cols);
    Prepare(g, 0, data);

    const Snapshot before = Take(g);
    const GridRange corner = g.Selection().Normalized();
    GridTools::PasteResult result;
    try {
        result = GridTools::PasteBlock(g, text);
    } catch (const RuntimeError& e) {
        if (e.number() != err::Overflow) Fail("the paste raised an error other than overflow");
        if (!(Take(g) == before)) Fail("a paste past the row bound changed the grid");
        return;
    }
    if (g.Rows() > GridText::MaxRows) Fail("the paste passed the row bound");
    if (result != GridTools::PasteResult::Pasted) {
        if (!(Take(g) == before)) Fail("a refused paste changed the grid");
        return;
    }
    if (g.Rows() < before.rows) Fail("a paste dropped rows");
    if (!(g.Selection() == GridRange{corner.row1, corner.col1, corner.row1, corner.col1}))
        Fail("a paste did not end at the selection's first cell");
}

// The message boxes' texts; every box is answered OK.
class RecordingDialogs : public Dialogs {
public:
    std::vector<QString> texts;
    MsgResult Message(const MessageRequest& request) override
    {
        texts.push_back(request.text);
        return MsgResult::OK;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }
};

class HeldClipboard : public Clipboard {
public:
    QString text;
    QString GetText() override { return text; }
    void SetText(const QString& t) override { text = t; }
};

// A window without widgets: counts the focus given back to the grid and the pointer reset
// after a failure.
class CountingHost : public GridEntryHost {
public:
    int focused = 0, pointerResets = 0;
    void FocusGrid() override { ++focused; }
    void OpenEditBox(const QString&) override {}
    QString EditBoxText() const override { return QString(); }
    void SetFixColsCaption(const QString&) override {}
    void ResetPointer() override { ++pointerResets; }
};

RecordingDialogs& Messages()
{
    static RecordingDialogs dialogs;
    static const bool installed = (InstallDialogs(&dialogs), true);
    (void)installed;
    return dialogs;
}

HeldClipboard& TheClipboard()
{
    static HeldClipboard clipboard;
    static const bool installed = (InstallClipboard(&clipboard), true);
    (void)installed;
    return clipboard;
}

void PasteThroughEntry(const std::uint8_t* data, const QString& text)
{
    const EntryLayout* layouts[] = {&SoilRows::Layout(),
                                    &GWRows::Layout(),
                                    &SoilGasRows::Layout(),
                                    &ReceptorRows::WellLayout(ReceptorRows::WellKind::PublicSupply),
                                    &ReceptorRows::VapourLayout(true),
                                    &ReceptorRows::LineLayout()};
    const EntryLayout& layout = *layouts[data[9] % std::size(layouts)];
    const int stored = data[0] >= 0xF0 ? GridText::MaxRows - 26 - data[1] % 64 : data[0] % 64;
    GridText g;
    InitializeEntryGrid(g, layout, stored, 600);
    Prepare(g, 1, data);
    RecordingDialogs& dialogs = Messages();
    dialogs.texts.clear();
    TheClipboard().text = text;
    CountingHost host;
    GridEntry entry(g, layout, host);

    const Snapshot before = Take(g);
    const GridRange corner = g.Selection().Normalized();
    entry.Paste();
    if (g.Rows() > GridText::MaxRows) Fail("the entry grid's paste passed the row bound");
    if (!dialogs.texts.empty()) {
        const QString& shown = dialogs.texts.front();
        const bool refused = shown == GridTools::PasteMessage(GridTools::PasteResult::Incompatible) ||
                             shown == GridTools::PasteMessage(GridTools::PasteResult::PastLastColumn);
        // The row bound's message says the rows and the bound.
        static const QRegularExpression bound(QStringLiteral(
            "^6 Overflow: cannot paste [0-9,]+ rows from row [0-9,]+; the grid holds at most 32,767 rows\\.$"));
        const bool overflow = bound.match(shown).hasMatch();
        if (dialogs.texts.size() != 1) Fail("the entry grid's paste showed more than one message");
        if (!refused && !overflow) {
            std::fprintf(stderr, "message: %s\n", qPrintable(shown));
            Fail("the entry grid's paste showed a message other than a refusal or the row bound's");
        }
        if (host.pointerResets != (overflow ? 1 : 0)) Fail("the pointer was not reset after the failure alone");
        if (!(Take(g) == before)) Fail("a refused paste changed the entry grid");
        return;
    }
    if (host.focused == 0) {
        // Nothing to lay: no text, or no line end in it.
        if (!(Take(g) == before)) Fail("a paste with nothing to lay changed the entry grid");
        return;
    }
    if (g.Rows() < before.rows) Fail("the entry grid's paste dropped rows");
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) != QString::number(r)) Fail("a completed paste left a row misnumbered");
    if (!(g.Selection() == GridRange{corner.row1, corner.col1, corner.row1, corner.col1}))
        Fail("the entry grid's paste did not end at the selection's first cell");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kControlBytes) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + kControlBytes),
                                           static_cast<qsizetype>(size - kControlBytes));
    PasteOnGridText(data, text);
    PasteThroughEntry(data, text);
    return 0;
}
