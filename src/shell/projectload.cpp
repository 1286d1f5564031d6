/*
 * Loads a project file in stages, with every problem collected as text in one LoadReport. A load
 * from a path first refuses a name that is no regular file and a file over kMaxProjectFileBytes,
 * both before the project is touched. After those checks the project is reset, named, and read
 * either from the given bytes or through the replaceable byte source. A load that is not complete
 * drops the file name. The derived data are recomputed in every case that reaches the reset, even
 * after an aborted read. ByteSourceForTests swaps the shared byte source and puts the previous one
 * back.
 */
#include "shell/projectload.h"

#include "model/projectfile/projectfileio.h"
#include "model/reset.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "runtime/errors.h"
#include "runtime/format.h"

#include <QFileInfo>

#include <new>

namespace strativa::ProjectFile {

QString NotAFileMessage(const QString& path, const NotARegularFile& e)
{
    return QStringLiteral(
               "%1 is %2, not a file on a disk: it is not a Strativa data file and nothing was read from it.")
        .arg(path, e.kind);
}

namespace {

ByteSource& Source()
{
    // Defaults to ReadAllBytes with the caller's limit. Being static, a replacement stays in force
    // for every later load until it is restored.
    static ByteSource source = [](const QString& path, qint64 maxBytes) { return ReadAllBytes(path, maxBytes); };
    return source;
}

QString TooLarge(const QString& path, const FileTooLarge& e)
{
    const QString grouped = QStringLiteral("#,##0");
    return QStringLiteral(
               "The file %1 holds %2 bytes: a Strativa project file is never larger than %3 bytes. "
               "It was not opened.")
        .arg(path, Format(static_cast<double>(e.size), grouped), Format(static_cast<double>(e.limit), grouped));
}

// Reads the file into the reset project; every failure, whatever its kind, ends in the
// report as an aborted load.
void Read(LoadReport& report, Project& project, const QString& path, const QByteArrayView* bytes)
{
    // Given bytes are parsed directly; otherwise the file is read through Source, capped at
    // kMaxProjectFileBytes. FileTooLarge is caught ahead of the general handlers, so a source that
    // finds the file grown past the limit gets the message with both sizes.
    try {
        report =
            bytes ? ReadProject(*bytes, project.site) : ReadProject(Source()(path, kMaxProjectFileBytes), project.site);
    } catch (const FileTooLarge& e) {
        AbortLoad(report, TooLarge(path, e));
    } catch (const std::exception& e) {
        AbortLoad(report, ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText));
    } catch (...) {
        // Anything not derived from std::exception is reported as runtime error 51.
        AbortLoad(report, ErrorMessage(RuntimeError(51), ErrorForm::NumberCommaText));
    }
}

LoadReport Load(Project& project, const QString& path, const QByteArrayView* bytes,
                const Processing::StepObserver& steps)
{
    LoadReport report;
    // Both refusals apply only to loads from a path; a load from bytes goes straight to the reset.
    if (!bytes) {
        try {
            RefuseSpecialFile(path);
        } catch (const NotARegularFile& e) {
            report.aborted = true;
            report.messages.push_back(NotAFileMessage(path, e));
            return report;  // refused before the project is touched
        }
        const qint64 size = QFileInfo(path).size();
        if (size > kMaxProjectFileBytes) {
            report.aborted = true;
            report.messages.push_back(TooLarge(path, FileTooLarge(size, kMaxProjectFileBytes)));
            return report;  // refused before the project is touched
        }
    }
    // The reset clears ProjectFileName, so the name must be set after it and not before.
    ResetProjectData(project);
    project.ProjectFileName = path;
    Read(report, project, path, bytes);
    // Clearing the name means a later Save asks for one instead of writing the partial site over
    // the file.
    if (!report.Complete()) {
        project.ProjectFileName.clear();
        report.messages.push_back(LoadMessage(path, report));
    }
    // Recomputation runs even after an aborted read, on whatever part of the site was read. Its
    // messages follow those of the reading.
    try {
        Processing::RecomputeAfterLoad(
            project, [&](const QString& text) { report.messages.push_back(text); }, steps);
    } catch (const std::bad_alloc& e) {
        // Whatever the steps had built is dropped: the derived data are empty, never half built.
        project.derived = DerivedData();
        ResetDerivedData(project.derived);
        report.messages.push_back(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText) +
                                  QStringLiteral("\n\nThe data derived from the samples could not be computed and are "
                                                 "left empty. Open the file again when more memory is free."));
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

// Moves the installed source into previous_ before installing the new one. Nested guards therefore
// restore their sources in reverse order as they are destroyed.
ByteSourceForTests::ByteSourceForTests(ByteSource source) : previous_(std::move(Source()))
{
    Source() = std::move(source);
}

ByteSourceForTests::~ByteSourceForTests()
{
    // Puts back whatever source was installed when this guard was made.
    Source() = std::move(previous_);
}

}  // namespace strativa::ProjectFile
