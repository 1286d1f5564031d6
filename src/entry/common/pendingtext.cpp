/*
 * Key appends to or chops the text typed over one cell and returns it; Clear forgets the text and
 * its cell.
 */
#include "entry/common/pendingtext.h"

#include "entry/common/gridtools.h"
#include "platform/keycodes.h"

namespace strativa {

std::optional<QString> PendingText::Key(int row, int col, int keyAscii, bool displayForm)
{
    if (keyAscii != GridKeys::Backspace && keyAscii < GridKeys::Space) return std::nullopt;
    // A key in another cell drops the old text first, so that cell's text starts over.
    if (row != row_ || col != col_) {
        text_.clear();
        row_ = row;
        col_ = col;
    }
    if (keyAscii == GridKeys::Backspace) {
        text_.chop(1);
    } else {
        text_ += QChar(static_cast<char16_t>(keyAscii));
        if (displayForm) text_ = GridTools::FormatConcentrationText(text_);
    }
    return text_;
}

void PendingText::Clear()
{
    text_.clear();
    row_ = col_ = -1;
}

}  // namespace strativa
