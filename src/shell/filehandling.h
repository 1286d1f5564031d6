#pragma once
// The main window's File commands Open, Save and Save As: the file dialogs, the busy
// cursor, the caption and the messages around the project file's core operations.

#include <QString>
#include <cstdint>

namespace strativa::FileHandling {

// Asks for a name and saves under it; `cancelled` is 1 when the user cancelled the dialog.
void SaveProjectFileAs(std::int16_t& cancelled);
void SaveProjectFileAs();  // for the callers that ignore the flag
// Saves the site under `path`, which becomes the project's file name once the file under
// it holds the site (also where the disk did not confirm it); a save that wrote no file
// leaves the name (and the caption) as it was.
void SaveProjectFile(const QString& path);
// Save: under the project's file name, or as Save As when it has none.
void SaveCurrentProject();
// Asks for a file, checks its first line and loads it; a file that is no project file is
// refused with a message and the dialog is shown again.
void OpenProjectFile();
// Loads the file at `path` into the project and shows the loaded project.
void ReadProjectFile(const QString& path);

// The dialogs' settings.
inline constexpr char kFilter[] = "Strativa (*.sva)|*.sva|All Files (*.*)|*.*";
inline constexpr char kNotAProjectFile[] = "The file selected does not appear to be a Strativa data file.";

}  // namespace strativa::FileHandling
