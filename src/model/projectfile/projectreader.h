#pragma once
// Reads a project file's bytes into a site that was reset before: the header is read
// and discarded, then every field that is a known keyword calls its section's reader,
// and every other field is skipped, one at a time. What an error inside a reader does
// depends on its section (OnError). Whatever the reader drops or skips, and a file that
// ends cut short, is counted in the report, so that the load can say what was lost.
//
// The writer ends every line, so a value that runs into the end of the file may have lost
// its last digits ("6.56" cut to "6.5"): it is not read, and the element that needed it
// runs past the end of the file, handled as its section handles any error.

#include "model/sitedata.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace strativa::ProjectFile {

// One thing of the file that did not reach the site.
struct LoadProblem {
    std::int64_t line = 0;  // the line where it begins, counted from 1
    QString what;           // "groundwater sample MW-1 06/05/2001", or the text skipped
    QString error;          // the error in its class's words ("13 Type mismatch"); empty for skipped text

    bool operator==(const LoadProblem&) const = default;
};

struct LoadReport {
    // How many problems are kept with their line and name; the others are only counted.
    static constexpr std::size_t kListed = 10;

    std::vector<LoadProblem> problems;  // the first kListed, in file order
    std::int64_t problemCount = 0;      // all of them
    std::int64_t dropped = 0;           // elements read in part and taken away again
    std::int64_t skippedFields = 0;     // fields that belong to no section read
    std::int64_t skippedBytes = 0;
    // The file ends inside a quoted text, without its final line end, or, written by this
    // version in the writer's order, before a section that the writer writes for every site.
    bool cutShort = false;
    bool aborted = false;  // an error ended the load before the end of the file
    // Where a file cut short ends: its last line, and the element it ends in or the section
    // that should have followed ("in line 22, in the groundwater sample MW-1 02/03/2002").
    QString cutWhere;

    // What the user is shown after the load, in order: the load's own message (see
    // LoadMessage) when anything was lost, then the messages of the recomputation.
    std::vector<QString> messages;

    // True when every byte of the file reached the site.
    bool Complete() const { return problemCount == 0 && !cutShort && !aborted; }
};

// The largest file a load takes. Every list full to its cap of 32,767 elements, each
// element as long as the longest of a realistic site's file (a sample about 340 bytes, a
// receptor about 100, an ignored key about 80), makes a file of about 200 MB; this
// leaves room for texts two and a half times as long. A larger file is refused before
// anything is read.
inline constexpr qint64 kMaxProjectFileBytes = qint64{512} * 1024 * 1024;

LoadReport ReadProject(QByteArrayView bytes, SiteData& site);

// Records an error that ended the load outside the reader (the file could not be read,
// memory ran out): the load counts as aborted.
void AbortLoad(LoadReport& report, const QString& error);

// The one message after a load that lost anything: the file, what was dropped and
// skipped, the first problems with their lines, and that the project keeps no file name.
// Empty for a complete load.
QString LoadMessage(const QString& path, const LoadReport& report);

// Open's check of a file's first line: trimmed and upper-cased, it names the version.
bool IsProjectHeader(QByteArrayView firstLine);

}  // namespace strativa::ProjectFile
