#pragma once
// A whole load of a project file into the project: reset, read, recompute.

#include "model/project.h"
#include "model/projectfile/projectreader.h"
#include "processing/pipeline.h"

#include <QString>

namespace strativa::ProjectFile {

// Resets the project, names it after `path`, reads the file's sections and recomputes
// the derived data from what was read (the messages of the recomputation follow those of
// the reading). A load that an error ended keeps the sections read before the error but
// no file name, so that a later Save asks for one instead of writing the partial site
// over the file. The recomputation tells `steps` the name of each step as it begins.
LoadReport LoadProject(Project& project, const QString& path, const Processing::StepObserver& steps = {});
LoadReport LoadProjectBytes(Project& project, const QString& path, QByteArrayView bytes,
                            const Processing::StepObserver& steps = {});

}  // namespace strativa::ProjectFile
