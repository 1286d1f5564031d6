#pragma once
// The key vocabulary of the grids' key handlers: the platform's key codes (keycodes.h), the
// shift state (1 Shift, 2 Ctrl, 4 Alt), the character a key types, and the mouse button
// numbers (1 left, 2 right, 4 middle).

#include "platform/keycodes.h"

#include <Qt>

class QKeyEvent;

namespace strativa::GridKeys {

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
