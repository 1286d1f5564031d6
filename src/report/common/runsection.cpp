#include "report/common/runsection.h"

#include "platform/dialogs.h"
#include "runtime/errors.h"

#include <QApplication>

namespace strativa {

void RunSection(PrintJob& printer, SectionErrorForm form, bool pointerReset,
                const std::function<void(ReportSection&)>& body)
{
    ReportSection section(printer);
    try {
        body(section);
    } catch (const std::exception& e) {
        if (pointerReset)
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        const RuntimeError error = AsRuntimeError(e);
        switch (form) {
        case SectionErrorForm::NumberFirst: MsgBox(ErrorMessage(error, ErrorForm::NumberCommaText)); break;
        case SectionErrorForm::DescriptionFirst: MsgBox(ErrorMessage(error, ErrorForm::TextCommaNumber)); break;
        case SectionErrorForm::ErrorDuringPrinting:
            MsgBox(ErrorMessage(error, ErrorForm::TextCommaNumber, QStringLiteral("Error during printing, ")));
            break;
        }
        printer.EndDoc();
    }
}

}  // namespace strativa
