#pragma once
// Runs a printed section with the error handling every section shares: any error ends the
// section with one message (OK only, default title) in the section's form; the job the
// section left open is closed with its pages kept, and the caller goes on.

#include "report/common/reportsection.h"

#include <functional>

namespace strativa {

enum class SectionErrorForm {
    NumberFirst,          // "9, Subscript out of range"
    DescriptionFirst,     // "Subscript out of range, 9"
    ErrorDuringPrinting,  // "Error during printing, Subscript out of range, 9"
};

// pointerReset: the screen's pointer goes back to the default before the message.
void RunSection(PrintJob& printer, SectionErrorForm form, bool pointerReset,
                const std::function<void(ReportSection&)>& body);

}  // namespace strativa
