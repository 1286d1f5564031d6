#pragma once
// Sites for tests.

#include "shell/project.h"

namespace strativa::test {

// A site in which every list holds several elements and every answer, text, flag and
// setting is off its reset value: texts carry commas, line breaks and non-ASCII
// characters of the Windows-1252 range.
SiteData FilledSite();

// Fills the derived data and results so that a reset has something to empty.
void FillDerived(Project& project);

}  // namespace strativa::test
