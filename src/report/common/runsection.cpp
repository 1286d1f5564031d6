/*
 * Runs a section body on a fresh ReportSection over the printer. Any std::exception the body
 * throws is caught: the pointer is restored if asked, the error is reported once in the chosen
 * form, and the job is ended so that pages already printed are kept. Errors of other types are not
 * caught.
 */
#include "report/common/runsection.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "runtime/errors.h"

namespace strativa {

void RunSection(PrintJob& printer, SectionErrorForm form, bool pointerReset,
                const std::function<void(ReportSection&)>& body)
{
    ReportSection section(printer);
    try {
        body(section);
    } catch (const std::exception& e) {
        if (pointerReset) RestoreAllCursors();
        switch (form) {
            case SectionErrorForm::NumberFirst:
                ReportError(e, ErrorForm::NumberCommaText);
                break;
            case SectionErrorForm::DescriptionFirst:
                ReportError(e, ErrorForm::TextCommaNumber);
                break;
            case SectionErrorForm::ErrorDuringPrinting:
                ReportError(e, ErrorForm::TextCommaNumber, QStringLiteral("Error during printing, "));
                break;
        }
        // The document is ended only on error.
        printer.EndDoc();
    }
}

}  // namespace strativa
