/*
 * Installs the Qt forms of the dialogs, clipboard, popup menus and progress display, then starts
 * the program. StartUp registers the font substitutions, sets the default font and fills the
 * constant tables. It then installs the main-window link, loads and shows the main window, creates
 * the general questions window and resets the project. Each installed object is a function-local
 * static, so the pointer handed over stays valid for the rest of the run.
 */
#include "shell/mainglobal.h"

#include "model/constants.h"
#include "model/project.h"
#include "model/reset.h"
#include "platform/dialogs.h"
#include "platform/qtclipboard.h"
#include "platform/qtdialogs.h"
#include "platform/qtpopupmenus.h"
#include "platform/qtprogress.h"
#include "platform/workingwindow.h"
#include "shell/chemtypesrequired.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QFont>

namespace strativa::MainGlobal {

namespace {

// The main window as the windows reach it: shown (loaded first if need be) and hidden.
class MainWindowOfShell : public MainWindowLink {
public:
    // Get loads the main window if it does not exist yet, so a window can ask for it to be shown
    // at any time.
    void Show() override { SingleInstance<FrmMain>::Get().show(); }
    void Hide() override
    {
        // Loaded yields null while the main window does not exist, so hiding never creates it.
        if (FrmMain* main = SingleInstance<FrmMain>::Loaded()) main->hide();
    }
};

}  // namespace

void RegisterFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void Main()
{
    // Static, because only its address is installed and it must outlive this call.
    static QtDialogs dialogs;
    InstallDialogs(&dialogs);
    static QtClipboard clipboard;
    InstallClipboard(&clipboard);
    static QtPopupMenus popups;
    InstallPopupMenus(&popups);
    static QtProgress progress;
    InstallProgress(&progress);
    StartUp();
}

void StartUp()
{
    RegisterFontSubstitutions();
    // The windows are laid out in twips for an 8-point sans-serif face.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    InitializeConstants();
    static MainWindowOfShell link;
    InstallMainWindowLink(&link);
    FrmMain& main = SingleInstance<FrmMain>::Get();
    main.Form_Load();
    // Creates the general questions window without showing it; ResetProjectData below needs it to
    // exist when it calls ShowOptions.
    SingleInstance<ChemTypesRequired>::Get();
    main.show();
    // Runs last, so the main window's caption and the questions window's options are refreshed
    // from the empty project.
    ResetProjectData();
}

void ResetProjectData()
{
    // The qualified name calls the project-level reset rather than this namespace's own.
    strativa::ResetProjectData(CurrentProject());
    if (FrmMain* main = SingleInstance<FrmMain>::Loaded()) main->UpdateCaption();
    SingleInstance<ChemTypesRequired>::Get().ShowOptions();
}

}  // namespace strativa::MainGlobal
