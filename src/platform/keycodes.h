#pragma once
// The platform's key codes that the grids' key handlers and the typed-text logic speak
// (Delete 46, F2 113, Tab 9, Enter 13, the arrows 37 to 40, ...). Constants only, so logic
// in the core library uses them too.

namespace strativa::GridKeys {

inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46, F2 = 113;

}  // namespace strativa::GridKeys
