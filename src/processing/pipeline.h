#pragma once
// The derived-data pipeline: one entry point per event that changes the samples.

#include "shell/project.h"

namespace strativa::Processing {

// After a project file was read completely: every derived list from the samples.
void RecomputeAfterLoad(Project& project);

}  // namespace strativa::Processing
