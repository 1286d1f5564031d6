#include "shell/projectload.h"

#include "model/projectfile/projectfileio.h"
#include "model/reset.h"
#include "processing/pipeline.h"
#include "runtime/errors.h"

namespace strativa::ProjectFile {

namespace {

LoadReport Load(Project& project, const QString& path, const QByteArrayView* bytes)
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
        Processing::RecomputeAfterLoad(project, [&](const QString& text) { report.messages.push_back(text); });
    } catch (const std::exception& e) {
        report.messages.push_back(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText));
    }
    return report;
}

}  // namespace

LoadReport LoadProject(Project& project, const QString& path)
{
    return Load(project, path, nullptr);
}

LoadReport LoadProjectBytes(Project& project, const QString& path, QByteArrayView bytes)
{
    return Load(project, path, &bytes);
}

}  // namespace strativa::ProjectFile
