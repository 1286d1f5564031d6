#pragma once
// Reads a project file's bytes into a site that was reset before: the header is read
// and discarded, then every field that is a known keyword calls its section's reader,
// and every other field is skipped, one at a time. What an error inside a reader does
// depends on its section (OnError).

#include "model/sitedata.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace strativa::ProjectFile {

struct LoadReport {
    // The messages of the load, in order: one per element dropped with a message, and
    // the message of the error that ended the load.
    std::vector<QString> messages;
    bool aborted = false;  // an error ended the load before the end of the file
};

LoadReport ReadProject(QByteArrayView bytes, SiteData& site);

// Open's check of a file's first line: trimmed and upper-cased, it names the version.
bool IsProjectHeader(QByteArrayView firstLine);

}  // namespace strativa::ProjectFile
