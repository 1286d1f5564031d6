#include "evaluation/evaluationwindow.h"

#include "runtime/errors.h"
#include "shell/mainglobal.h"

#include <QLabel>
#include <QMenuBar>

namespace strativa {

EvaluationWindow::EvaluationWindow(const QString& name, const QString& caption, const QString& okBackName)
{
    setObjectName(name);
    setWindowTitle(caption);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    QAction* ok = menuBar()->addAction(QStringLiteral("OK/Back"));
    ok->setObjectName(okBackName);
    connect(ok, &QAction::triggered, this, [this] { mnuOKBack_Click(); });
}

void EvaluationWindow::mnuOKBack_Click()
{
    try {
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

void EvaluationWindow::ShutDown()
{
    ShowMainWindow();
    Unload();
}

QLabel* EvaluationWindow::AddLabel(const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, client_);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

FlexGrid* EvaluationWindow::AddGrid(const char* name, FlexGrid::EditStyle style)
{
    auto* grid = new FlexGrid(client_, style);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

}  // namespace strativa
