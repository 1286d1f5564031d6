#pragma once
// The open project: the site, the data derived from it, the latest evaluation results
// and the file it was read from or saved to.
//
// The site is the model's own; the derived data and the results belong to the processing
// and evaluation layers above it, so the project only names them here. Their storage, and
// the reset that reaches all three, are defined with the program's life cycle (shell/).

#include "model/sitedata.h"

#include <QString>
#include <memory>

namespace strativa {

struct DerivedData;
struct EvaluationResults;

struct Project {
private:
    std::unique_ptr<DerivedData> derivedStore_;
    std::unique_ptr<EvaluationResults> resultsStore_;

public:
    Project();
    ~Project();
    Project(const Project& other);  // a copy of every part
    Project& operator=(const Project& other);

    SiteData site;
    DerivedData& derived;
    EvaluationResults& results;
    QString ProjectFileName;  // empty until the project is opened or saved
};

// The application's one project, owned for the whole run. Windows reach the site through
// it; engines, the project file and printed pages take what they need as parameters.
Project& CurrentProject();

// The main window's caption for the project: "Varn Strativa V1.20/" and the file name.
QString MainCaption(const Project& project);

// Turns the project into an empty site: every list emptied, every answer and flag at its
// value for no answer, every text empty, the derived and result arrays emptied, no file
// name. The constant tables are not touched. The main window refreshes its caption and the
// general questions window its options from the project afterwards.
void ResetProjectData(Project& project);

}  // namespace strativa
