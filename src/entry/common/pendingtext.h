#pragma once
// The text typed over a grid cell that has no in-cell editor. The first character typed
// into a cell replaces the cell's text; the characters that follow are added while the same
// cell stays current. Backspace shortens only what was typed since, never the text the cell
// had before. A new current cell, a change of focus or a cleared cell start a new text.

#include <QString>
#include <optional>

namespace strativa {

class PendingText {
public:
    // A character typed into the cell at (row, col). Backspace (8) drops the last typed
    // character, a printable character is added; either way the result is the cell's new
    // text. Other control characters never reach the text: nothing then. In a cell shown in
    // its display form, the text takes that form after every added character (Backspace
    // does not reformat it).
    std::optional<QString> Key(int row, int col, int keyAscii, bool displayForm = false);
    // Starts a new text: the current cell changed, the grid lost or got the focus, or the
    // cell was emptied.
    void Clear();

    const QString& Text() const { return text_; }

private:
    QString text_;
    int row_ = -1, col_ = -1;  // the cell the text was typed into
};

}  // namespace strativa
