#pragma once
// Start-up of the program and the services every window uses to return to the main window.

#include "runtime/errors.h"

namespace strativa {
class WorkingWindow;
}

namespace strativa::MainGlobal {

// Installs the Qt dialogs and starts the program (StartUp).
void Main();

// Registers the fonts, fills the constant tables, loads the main window and the general
// questions window, shows the main window and resets the project.
void StartUp();

// Empties the project (and refreshes the main window's caption and the general questions
// window's options from it).
void ResetProjectData();

// Registers "Times New Roman" and "Arial" as the Liberation fonts with their metrics.
void RegisterFontSubstitutions();

}  // namespace strativa::MainGlobal

namespace strativa {

void ShowMainWindow();
void HideMainWindow();

// The error trap of a working window's StartUp, OK/Back and Cancel: one message (OK only,
// default title) in the window's own form, then the main window is shown again and the
// window unloaded.
void ReportWindowError(WorkingWindow* window, const std::exception& error, ErrorForm form);

}  // namespace strativa
