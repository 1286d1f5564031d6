#pragma once
// The question chain, in one table: the general questions, then the groundwater ingestion,
// vapour, soil gas, plastic water line, surface water designated-use and general-use
// questions. Next of a window opens the window after it, so no window knows the next one;
// the main window registers how each window is opened.

#include <QString>
#include <QStringList>
#include <functional>

namespace strativa::QuestionChain {

// The window names in chain order.
const QStringList& Order();
// The name of the window after `name`; empty for the last one (or a name not in the chain).
QString After(const QString& name);
// How a window of the chain is opened (its StartUp), registered once by the main window.
void Register(const QString& name, std::function<void()> startUp);
// Opens the window after `name`: false when there is none or it is not registered.
bool StartAfter(const QString& name);

}  // namespace strativa::QuestionChain
