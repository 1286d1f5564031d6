#pragma once
// How the processing routines report. A routine that handles its own failures shows one
// message (OK button, default title) and returns normally, so that the sequence that ran
// it goes on; the message goes to a Reporter, which the windows connect to a message box
// and tests to a recorder. A routine without handling of its own lets the RuntimeError
// pass to the event that ran it.

#include <QString>
#include <functional>

namespace strativa::Processing {

using Reporter = std::function<void(const QString& text)>;

// Runs body; a run-time failure inside it is reported as prefix, the error number, one
// blank and the error description. What body had written before the failure stays.
// Memory that runs out is no failure of the routine: it passes to the event.
void RunHandled(const QString& prefix, const Reporter& report, const std::function<void()>& body);

}  // namespace strativa::Processing
