/*
 * Provides the two rules that run when Y is typed into a use-defaults cell. Every cell is
 * addressed by logical field and mapped through the layout's Column, so the rules follow the
 * layout's column order. Each rule asks before writing. Each ends by putting Y or N into the
 * use-defaults cell through Answer.
 */
#include "entry/samples/defaultsrules.h"

#include "entry/samples/gwrows.h"
#include "entry/samples/soilrows.h"
#include "platform/dialogs.h"

namespace strativa::DefaultsRules {

namespace {

QString Cell(const GridEntry& entry, int row, int field)
{
    return entry.Grid().TextMatrix(row, entry.Layout().Column(field));
}

void SetCell(GridEntry& entry, int row, int field, const QString& text)
{
    entry.Grid().SetTextMatrix(row, entry.Layout().Column(field), text);
}

// The use-defaults cell of the row becomes current and reads `answer`.
void Answer(GridEntry& entry, int row, const char* answer)
{
    // SetText writes the current cell, so the use-defaults cell must be selected first.
    entry.Grid().Select(row, entry.Layout().Column(entry.Layout().useDefaultsField));
    entry.Grid().SetText(QString::fromLatin1(answer));
}

}  // namespace

void SoilTPHTEH(GridEntry& entry, int row)
{
    constexpr int kTEHD = 9, kTEHWO = 10, kTPH = 12, kBenzene = 5;
    const std::optional<std::array<float, 4>> values =
        SoilRows::GetTEHTPHValues(Cell(entry, row, kTEHD), Cell(entry, row, kTEHWO), Cell(entry, row, kTPH));
    // `write` stays false on invalid or missing TEH/TPH entries, so `*values` is only read below
    // when it holds a value.
    bool write = false;
    if (!values) {
        MsgBox(QStringLiteral("Invalid entry(s) in TEH-D, TEH-WO or TPH columns"));
    } else if ((*values)[0] >= 3) {
        MsgBox(QStringLiteral("No concentrations given for TEH-D, TEH-WO and TPH"));
    } else {
        write = MsgBox(QStringLiteral("Insert TEH-D, TEH-WO, TPH Defaults for Chemical Concentrations?"),
                       MsgButtons::YesNo) == MsgResult::Yes;
    }
    if (write) {
        const std::array<QString, 4> texts = SoilRows::DefaultTexts(*values);
        // The four texts go into fields 5 to 8.
        for (int c = 0; c < 4; ++c)
            SetCell(entry, row, kBenzene + c, texts[static_cast<std::size_t>(c)]);
    }
    Answer(entry, row, write ? "Y" : "N");
    entry.FocusGrid();
}

void FreeProduct(GridEntry& entry, int row)
{
    constexpr int kFreeProduct = 12, kBenzene = 5;
    const QString typed = Cell(entry, row, kFreeProduct);
    // An empty cell gives a null QChar. FreeProductDefaults has no table for it, so an empty cell
    // takes the invalid-entry path.
    const QChar type = typed.isEmpty() ? QChar() : typed[0].toUpper();
    // N means no free product, so the answer is N without asking.
    if (type == QLatin1Char('N')) {
        Answer(entry, row, "N");
        return;
    }
    const std::optional<std::array<QString, 7>> defaults = GWRows::FreeProductDefaults(type);
    if (!defaults) {
        entry.Say(QStringLiteral("Invalid FP type entry in FP column"));
        Answer(entry, row, "N");
        // Answer moved the selection to the use-defaults cell; this moves it back to the
        // free-product entry that was rejected.
        entry.Grid().Select(row, entry.Layout().Column(kFreeProduct));
        entry.FocusGrid();
        return;
    }
    const bool write = MsgBox(QStringLiteral("Insert Free Product Defaults for Chemical Concentrations?"),
                              MsgButtons::YesNo) == MsgResult::Yes;
    if (write)
        for (int c = 0; c < 7; ++c)
            if (!(*defaults)[static_cast<std::size_t>(c)].isEmpty())
                SetCell(entry, row, kBenzene + c, (*defaults)[static_cast<std::size_t>(c)]);
    Answer(entry, row, write ? "Y" : "N");
}

}  // namespace strativa::DefaultsRules
