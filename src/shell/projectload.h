#pragma once
// A whole load of a project file into the project: reset, read, recompute.

#include "model/project.h"
#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectreader.h"
#include "processing/pipeline.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace strativa::ProjectFile {

// Resets the project, names it after `path`, reads the file's sections and recomputes
// the derived data from what was read (the messages of the recomputation follow those of
// the reading). A load that lost anything (an element dropped, a field skipped, the file
// cut short, an error that ended it, whatever its kind) keeps what was read but no file
// name, so that a later Save asks for one instead of writing the partial site over the
// file; its first message says what was lost. A file too large to be a project file is
// refused before the project is touched, and so is a name that is no file on a disk (a
// named pipe, a device). The recomputation tells `steps` the name of each
// step as it begins.
LoadReport LoadProject(Project& project, const QString& path, const Processing::StepObserver& steps = {});
LoadReport LoadProjectBytes(Project& project, const QString& path, QByteArrayView bytes,
                            const Processing::StepObserver& steps = {});

// The message that refuses a name that is no file on a disk: the name, what it is, and
// that nothing was read.
QString NotAFileMessage(const QString& path, const NotARegularFile& e);

// Where a load takes a file's bytes from: ReadAllBytes, unless a test puts a source of its
// own in place (to have the reading fail as it cannot be made to fail on a real disk).
using ByteSource = std::function<QByteArray(const QString& path, qint64 maxBytes)>;

class ByteSourceForTests {
public:
    explicit ByteSourceForTests(ByteSource source);
    ~ByteSourceForTests();
    ByteSourceForTests(const ByteSourceForTests&) = delete;
    ByteSourceForTests& operator=(const ByteSourceForTests&) = delete;

private:
    ByteSource previous_;
};

}  // namespace strativa::ProjectFile
