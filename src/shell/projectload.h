#pragma once
// A whole load of a project file into the project: reset, read, recompute.

#include "model/project.h"
#include "model/projectfile/projectreader.h"

#include <QString>

namespace strativa::ProjectFile {

// Resets the project, names it after `path`, reads the file's sections and recomputes
// the derived data from what was read (the messages of the recomputation follow those of
// the reading). A load that an error ended keeps the sections read before the error but
// no file name, so that a later Save asks for one instead of writing the partial site
// over the file.
LoadReport LoadProject(Project& project, const QString& path);
LoadReport LoadProjectBytes(Project& project, const QString& path, QByteArrayView bytes);

}  // namespace strativa::ProjectFile
