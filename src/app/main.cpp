/*
 * Sets up the Qt application, runs MainGlobal::Main, then the event loop until exit.
 */
#include "shell/mainglobal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Strativa"));
    strativa::MainGlobal::Main();
    return QApplication::exec();
}
