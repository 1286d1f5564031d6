#pragma once
// The open project: the site, the data derived from it, the latest evaluation results
// and the file it was read from or saved to.

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "shell/sitedata.h"

#include <QString>

namespace strativa {

struct Project {
    SiteData site;
    DerivedData derived;
    EvaluationResults results;
    QString ProjectFileName;  // empty until the project is opened or saved
};

// The application's one project, owned for the whole run. Windows reach the site through
// it; engines, the project file and printed pages take what they need as parameters.
Project& CurrentProject();

// The main window's caption for the project: "Varn Strativa V1.20/" and the file name.
QString MainCaption(const Project& project);

}  // namespace strativa
