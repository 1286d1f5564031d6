/*
 * Translates Qt key and mouse events into the numbers the grids' handlers receive. KeyCodeOf gives
 * a key's code, ShiftOf the modifier bits, CharOf the typed character and ButtonOf the button
 * number. NavigationKey turns a key code, which a handler may have changed, back into a Qt key so
 * the grid can move its current cell. The functions keep no state and may be called in any order.
 */
#include "platform/flexgrid_keys.h"

#include <QKeyEvent>
#include <utility>

namespace strativa::GridKeys {

namespace {

// Keys whose code is not their character.
constexpr std::pair<int, int> kCodes[] = {
    {Qt::Key_Backspace, Backspace},
    {Qt::Key_Tab, Tab},
    {Qt::Key_Backtab, Tab},
    {Qt::Key_Return, Enter},
    {Qt::Key_Enter, Enter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, Escape},
    {Qt::Key_Space, Space},
    {Qt::Key_PageUp, PageUp},
    {Qt::Key_PageDown, PageDown},
    {Qt::Key_End, End},
    {Qt::Key_Home, Home},
    {Qt::Key_Left, Left},
    {Qt::Key_Up, Up},
    {Qt::Key_Right, Right},
    {Qt::Key_Down, Down},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, Delete},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

}  // namespace

// Digits and letters keep their Qt key, which equals their character code ('A' is 65). Function
// keys count up from 112, so F2 gives 113. Any other key is looked up in kCodes, and a key missing
// from it gives 0. The table gives shifted punctuation the same code as its unshifted key.
int KeyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    for (auto [qtKey, code] : kCodes)
        if (qtKey == key) return code;
    return 0;
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    // The bits combine: Shift with Ctrl gives 3, and all three modifiers give 7.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int CharOf(const QKeyEvent& event)
{
    // Enter, Tab, Esc and Backspace are answered from the key, whatever the event text holds;
    // Shift+Tab arrives as Backtab and still types 9. Delete types nothing.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Enter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Tab;
        case Qt::Key_Escape:
            return Escape;
        case Qt::Key_Backspace:
            return Backspace;
        case Qt::Key_Delete:
            return 0;
        default:
            break;
    }
    const QString text = event.text();
    // Otherwise the first UTF-16 unit of the event text is used; no text, or the DEL control
    // character 127, gives 0.
    return text.isEmpty() || text[0].unicode() == 127 ? 0 : text[0].unicode();
}

int NavigationKey(int keyCode)
{
    // Only the eight navigation codes map back, so a handler that changed a key code into another
    // navigation code moves the cell that way.
    switch (keyCode) {
        case Left:
            return Qt::Key_Left;
        case Up:
            return Qt::Key_Up;
        case Right:
            return Qt::Key_Right;
        case Down:
            return Qt::Key_Down;
        case PageUp:
            return Qt::Key_PageUp;
        case PageDown:
            return Qt::Key_PageDown;
        case Home:
            return Qt::Key_Home;
        case End:
            return Qt::Key_End;
        default:
            return 0;
    }
}

int ButtonOf(Qt::MouseButton button)
{
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            // X buttons and any other button give 0.
            return 0;
    }
}

}  // namespace strativa::GridKeys
