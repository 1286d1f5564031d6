/*
 * Keeps the run's single project as a function-local static, built on first use, and builds the
 * main window's caption from its file name.
 */
#include "model/project.h"

namespace strativa {

Project& CurrentProject()
{
    static Project project;
    return project;
}

QString MainCaption(const Project& project)
{
    return QStringLiteral("Varn Strativa V1.20/") + project.ProjectFileName;
}

}  // namespace strativa
