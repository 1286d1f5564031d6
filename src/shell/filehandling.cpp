/*
 * Runs the project Save, Save As and Open commands through the file dialogs. Save As asks for a
 * path and hands it to SaveProjectFile, which writes the site and only then gives the project the
 * new file name and caption. SaveCurrentProject picks between the two by whether the project
 * already has a file name. Open repeats the dialog until the chosen file starts with a project
 * header or the user cancels. ReadProjectFile then loads the file, refreshes the caption and the
 * general questions window, and shows the load's messages.
 */
#include "shell/filehandling.h"

#include "model/bedrockcategory.h"
#include "model/project.h"
#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectfileio.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/progress.h"
#include "platform/workingwindow.h"
#include "runtime/errors.h"
#include "shell/chemtypesrequired.h"
#include "shell/frmmain.h"
#include "shell/projectload.h"

#include <optional>

namespace strativa::FileHandling {

namespace {

FileDialogRequest Dialog()
{
    FileDialogRequest request;
    request.filter = QString::fromLatin1(kFilter);
    // The open and save requests both start from this request and differ only in their checks.
    request.filterIndex = 1;
    request.hideReadOnly = true;
    return request;
}

FileDialogRequest SaveDialog()
{
    FileDialogRequest request = Dialog();
    request.overwritePrompt = true;
    return request;
}

FileDialogRequest OpenDialog()
{
    FileDialogRequest request = Dialog();
    request.fileMustExist = true;
    request.pathMustExist = true;
    return request;
}

FrmMain* MainWindow()
{
    // Null when the main window is not loaded; ShowCaption then leaves the caption alone.
    return SingleInstance<FrmMain>::Loaded();
}

void ShowCaption()
{
    if (FrmMain* main = MainWindow()) main->UpdateCaption();
}

// The chosen path; nothing when the dialog was cancelled (also when cancelling is
// reported as the dialog's cancel error).
std::optional<QString> Choose(std::optional<QString> (Dialogs::*show)(const FileDialogRequest&),
                              const FileDialogRequest& request)
{
    try {
        return (Dlg().*show)(request);
    } catch (const RuntimeError& e) {
        // Any other runtime error passes on to the command that showed the dialog.
        if (e.number() == err::CancelSelected) return std::nullopt;
        throw;
    }
}

}  // namespace

void SaveProjectFileAs(std::int16_t& cancelled)
{
    // Set to 1 only for a cancelled dialog; a save that fails still leaves 0.
    cancelled = 0;
    try {
        const std::optional<QString> path = Choose(&Dialogs::SaveFile, SaveDialog());
        if (!path) {
            cancelled = 1;
            return;
        }
        // An empty path that is not a cancellation saves nothing and reports nothing.
        if (path->isEmpty()) return;
        SaveProjectFile(*path);
    } catch (const std::exception& e) {
        ReportError(e, ErrorForm::NumberCommaText);
    }
}

void SaveProjectFile(const QString& path)
{
    Project& project = CurrentProject();
    BedrockCategorySoilSourceWell::GetBedrockCategory(project.site);
    BedrockCategorySoilSourceWell::GetSoilSourceWell(project.site);
    BusyCursor busy;
    // The project takes the name only once the file under it holds the site: a save that
    // failed leaves Save writing where it wrote before. A file in place that the disk did
    // not confirm holds the site, and its message says to save again: there.
    const auto takeName = [&] {
        project.ProjectFileName = path;
        ShowCaption();
    };
    try {
        ProjectFile::SaveProject(project.site, path);
        takeName();
    } catch (const ProjectFile::UnconfirmedReplacement& e) {
        takeName();
        // The busy cursor is restored before the message box, in both error cases.
        busy.Restore();
        ReportError(e, ErrorForm::NumberCommaText);
    } catch (const std::exception& e) {
        busy.Restore();
        ReportError(e, ErrorForm::NumberCommaText);
    }
}

void SaveProjectFileAs()
{
    std::int16_t cancelled = 0;
    SaveProjectFileAs(cancelled);
}

void SaveCurrentProject()
{
    const QString name = CurrentProject().ProjectFileName;
    // A project with no file name yet goes through the Save As dialog.
    if (name.isEmpty())
        SaveProjectFileAs();
    else
        SaveProjectFile(name);
}

void OpenProjectFile()
{
    std::optional<BusyCursor> busy;
    busy.emplace(MainWindow());
    QString chosen;
    try {
        for (;;) {
            // The busy cursor is dropped while the dialog is open and set again while the chosen
            // file is checked.
            busy.reset();
            const std::optional<QString> path = Choose(&Dialogs::OpenFile, OpenDialog());
            // Cancelling or an empty path ends the command without a message.
            if (!path || path->isEmpty()) return;
            chosen = *path;
            busy.emplace(MainWindow());
            QString refused = QString::fromLatin1(kNotAProjectFile);
            try {
                // Only a file whose first line is a project header is loaded; any other file gets
                // the refusal message, and the loop opens the dialog again.
                if (ProjectFile::IsProjectHeader(ProjectFile::ReadFirstLine(*path))) {
                    busy.reset();
                    ReadProjectFile(*path);
                    return;
                }
            } catch (const ProjectFile::NotARegularFile& e) {
                // A path that is no regular file gets the refusal plus the reason in
                // NotAFileMessage's words.
                refused += QLatin1Char('\n') + ProjectFile::NotAFileMessage(*path, e);
            }
            busy.reset();
            MsgBox(refused);
        }
    } catch (const std::exception& e) {
        busy.reset();
        // The error in its usual words, then the file it concerns.
        MsgBox(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText) +
               (chosen.isEmpty() ? QString() : QStringLiteral("\n") + chosen));
    }
}

void ReadProjectFile(const QString& path)
{
    std::optional<BusyCursor> busy;
    busy.emplace(MainWindow());
    ProjectFile::LoadReport report;
    {
        ProgressRun progress;  // off the screen again before the messages below
        report = ProjectFile::LoadProject(CurrentProject(), path, progress.Observer());
    }
    ShowCaption();
    // The general questions window shows the option fields as the loaded project holds them.
    SingleInstance<ChemTypesRequired>::Get().ShowOptions();
    busy.reset();
    // The messages come only after the progress display has closed and the busy cursor has been
    // released.
    for (const QString& message : report.messages)
        MsgBox(message);
}

}  // namespace strativa::FileHandling
