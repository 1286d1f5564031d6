#include "processing/pipeline.h"

namespace strativa::Processing {

void RecomputeAfterLoad(Project& project)
{
    // Until the processing routines exist, the derived data are those of an empty site,
    // so that no window indexes lists left over from the previous project.
    project.derived = DerivedData{};
}

}  // namespace strativa::Processing
