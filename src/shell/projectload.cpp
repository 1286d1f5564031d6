#include "shell/projectload.h"

#include "model/projectfile/projectfileio.h"
#include "model/reset.h"
#include "processing/pipeline.h"
#include "runtime/errors.h"

namespace strativa::ProjectFile {

namespace {

LoadReport Load(Project& project, const QString& path, const QByteArrayView* bytes,
                const Processing::StepObserver& steps)
{
    ResetProjectData(project);
    project.ProjectFileName = path;
    LoadReport report;
    try {
        report = bytes ? ReadProject(*bytes, project.site) : ReadProject(ReadAllBytes(path), project.site);
    } catch (const RuntimeError& e) {
        report.messages.push_back(ErrorMessage(e, ErrorForm::NumberCommaText));
        report.aborted = true;
    }
    if (report.aborted) project.ProjectFileName.clear();
    try {
        Processing::RecomputeAfterLoad(
            project, [&](const QString& text) { report.messages.push_back(text); }, steps);
    } catch (const std::exception& e) {
        report.messages.push_back(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText));
    }
    return report;
}

}  // namespace

LoadReport LoadProject(Project& project, const QString& path, const Processing::StepObserver& steps)
{
    return Load(project, path, nullptr, steps);
}

LoadReport LoadProjectBytes(Project& project, const QString& path, QByteArrayView bytes,
                            const Processing::StepObserver& steps)
{
    return Load(project, path, &bytes, steps);
}

}  // namespace strativa::ProjectFile
