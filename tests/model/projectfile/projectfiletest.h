#pragma once
// Helpers of the project file tests: the reset site, files built from lines, loads of
// bytes, and what of a site a file carries.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "shell/projectload.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace strativa::test {

inline const QString kPath = QStringLiteral("C:\\Sites\\Main Street.sva");

// A site as New leaves it.
SiteData ResetSite();

// The lines joined, each ended by CR LF.
QByteArray FileOf(const std::vector<std::string>& lines);

// The two header lines for kPath.
std::vector<std::string> HeaderLines();

struct Loaded {
    Project project;
    ProjectFile::LoadReport report;
};
Loaded Load(const QByteArray& bytes);

// What of a site a file carries: the fields that the file does not carry are set to
// those of the reset site (the two option groups that follow the loaded answers aside),
// and the derived sample slots, which the load recomputes, are emptied.
SiteData AsReadBack(SiteData site);

// The filled site with a value of its own in every single of every record, each with a
// fraction, and a time of day in the soil gas dates: a field written in another's place
// or rounded on the way changes what is read back.
SiteData DistinctSite();

// The names of the site's members that differ, for readable failures.
std::vector<std::string> Differences(const SiteData& a, const SiteData& b);

// The file cut into its header and its sections, one element per occurrence, each
// starting at its keyword and running to the next known keyword.
std::vector<QByteArray> Occurrences(const QByteArray& file);

}  // namespace strativa::test
