// The parts of the project that lie above the model: the derived data of the processing
// routines and the evaluation results, created with the project and reset with it.

#include "evaluation/results.h"
#include "model/project.h"
#include "model/reset.h"
#include "processing/deriveddata.h"

namespace strativa {

Project::Project()
    : derivedStore_(std::make_unique<DerivedData>()),
      resultsStore_(std::make_unique<EvaluationResults>()),
      derived(*derivedStore_),
      results(*resultsStore_)
{
}

Project::Project(const Project& other)
    : derivedStore_(std::make_unique<DerivedData>(other.derived)),
      resultsStore_(std::make_unique<EvaluationResults>(other.results)),
      site(other.site),
      derived(*derivedStore_),
      results(*resultsStore_),
      ProjectFileName(other.ProjectFileName)
{
}

Project& Project::operator=(const Project& other)
{
    site = other.site;
    derived = other.derived;
    results = other.results;
    ProjectFileName = other.ProjectFileName;
    return *this;
}

Project::~Project() = default;

void ResetProjectData(Project& project)
{
    ResetSiteData(project.site);
    ResetDerivedData(project.derived);
    ResetEvaluationResults(project.results);
    project.ProjectFileName.clear();
}

}  // namespace strativa
