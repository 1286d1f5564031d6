#include "processing/reporter.h"

#include "runtime/errors.h"

#include <new>

namespace strativa::Processing {

void RunHandled(const QString& prefix, const Reporter& report, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        throw;  // memory that ran out ends the whole sequence: no later step could use this one's work
    } catch (const std::exception& e) {
        if (report) report(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberBlankText, prefix));
    }
}

}  // namespace strativa::Processing
