/*
 * Keeps the fixed order of the question windows and a registry of how each is opened, so a window
 * can open its successor by name alone. Register fills a function-local hash of starters, and
 * StartAfter looks up the successor's starter and calls it.
 */
#include "questions/questionchain.h"

#include <QHash>
#include <QStringList>

namespace strativa::QuestionChain {

namespace {

QHash<QString, std::function<void()>>& Starters()
{
    static QHash<QString, std::function<void()>> starters;
    return starters;
}

}  // namespace

const QStringList& Order()
{
    static const QStringList order = {
        QStringLiteral("ChemTypesRequired"), QStringLiteral("FrmGWIngestionQuestions"),
        QStringLiteral("VESQuestionsFrm"),   QStringLiteral("SoilSoilGasFrm"),
        QStringLiteral("PWLQuestions"),      QStringLiteral("SWBDUQuestions"),
        QStringLiteral("SWBGUQuestions"),
    };
    return order;
}

QString After(const QString& name)
{
    const qsizetype i = Order().indexOf(name);
    return i >= 0 && i + 1 < Order().size() ? Order()[i + 1] : QString();
}

void Register(const QString& name, std::function<void()> startUp)
{
    Starters().insert(name, std::move(startUp));
}

bool StartAfter(const QString& name)
{
    const QString next = After(name);
    const auto it = Starters().constFind(next);
    // An empty successor name, an unregistered one or an empty function gives false without
    // calling anything. For example, SWBGUQuestions, the last window, has no successor.
    if (next.isEmpty() || it == Starters().constEnd() || !*it) return false;
    (*it)();
    return true;
}

}  // namespace strativa::QuestionChain
