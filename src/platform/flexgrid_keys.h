#pragma once
// The key vocabulary of the grids' key handlers: the platform's key codes (Delete 46, F2 113,
// Tab 9, Enter 13, the arrows 37 to 40, ...), the shift state (1 Shift, 2 Ctrl, 4 Alt), the
// character a key types, and the mouse button numbers (1 left, 2 right, 4 middle).

#include <Qt>

class QKeyEvent;

namespace strativa::GridKeys {

inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46, F2 = 113;

// The key code of a key press; 0 for a key without one (a modifier alone, ...).
int KeyCodeOf(const QKeyEvent& event);
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The character the key types (Enter 13, Tab 9, Esc 27, Backspace 8, Ctrl+letter 1..26); 0
// for a key that types none.
int CharOf(const QKeyEvent& event);
// The Qt key of a navigation key code (arrows, page keys, Home, End); 0 for any other code.
int NavigationKey(int keyCode);
int ButtonOf(Qt::MouseButton button);

}  // namespace strativa::GridKeys
