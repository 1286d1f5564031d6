#include "processing/reporter.h"

#include "runtime/errors.h"

namespace strativa::Processing {

void RunHandled(const QString& prefix, const Reporter& report, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        if (report) report(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberBlankText, prefix));
    }
}

}  // namespace strativa::Processing
