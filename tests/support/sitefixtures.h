#pragma once
// Sites for tests.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

namespace strativa::test {

// A site in which every list holds several elements and every answer, text, flag and
// setting is off its reset value: texts carry commas, line breaks and non-ASCII
// characters of the Windows-1252 range.
SiteData FilledSite();

// A site of the size the benchmarks time: 10,000 soil, 10,000 groundwater and 2,000 soil
// gas samples and 1,000 receptors, the rest as after a reset.
SiteData LargeSite();

// Fills the derived data and results so that a reset has something to empty.
void FillDerived(Project& project);

}  // namespace strativa::test
