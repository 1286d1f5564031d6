#pragma once
// The processing routines' messages as the windows show them: one message box each, OK
// button, default title.

#include "processing/reporter.h"

namespace strativa::Processing {

Reporter MessageBoxes();

}  // namespace strativa::Processing
