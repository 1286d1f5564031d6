#pragma once
// Turns the project into an empty site: every list emptied, every answer and flag at its
// value for no answer, every text empty, the derived and result arrays emptied. The
// constant tables are not touched. The main window refreshes its caption and the general
// questions window its options from the project afterwards.

#include "shell/project.h"

namespace strativa {

void ResetProjectData(Project& project);

}  // namespace strativa
