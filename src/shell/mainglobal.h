#pragma once
// Start-up of the program: the dialogs, the fonts, the constant tables, the main window and
// its link for the other windows.

namespace strativa::MainGlobal {

// Installs the Qt dialogs and starts the program (StartUp).
void Main();

// Registers the fonts, fills the constant tables, loads the main window (installed as the
// link through which windows show and hide it) and the general questions window, shows the
// main window and resets the project.
void StartUp();

// Empties the project (and refreshes the main window's caption and the general questions
// window's options from it).
void ResetProjectData();

// Registers "Times New Roman" and "Arial" as the Liberation fonts with their metrics.
void RegisterFontSubstitutions();

}  // namespace strativa::MainGlobal
