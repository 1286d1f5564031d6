#pragma once
// Keys, typing and clicks on a window's grid, as the user gives them: to the grid's view,
// or to the in-cell editor while one is open.

#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace strativa::test {

inline void Press(FlexGrid& grid, Qt::Key key, const QString& text = QString())
{
    QWidget* target = grid.MainView();
    if (grid.IsEditing())
        for (QLineEdit* editor : grid.findChildren<QLineEdit*>())
            if (editor->isVisible() || editor->hasFocus()) target = editor;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// One character typed.
inline void Type(FlexGrid& grid, QChar ch)
{
    const QChar upper = ch.toUpper();
    const Qt::Key key = ch == QLatin1Char(' ') ? Qt::Key_Space : static_cast<Qt::Key>(upper.unicode());
    Press(grid, key, QString(ch));
}

inline void Type(FlexGrid& grid, const QString& text)
{
    for (const QChar ch : text)
        Type(grid, ch);
}

inline void Enter(FlexGrid& grid)
{
    Press(grid, Qt::Key_Return, QStringLiteral("\r"));
}

inline void Delete(FlexGrid& grid)
{
    Press(grid, Qt::Key_Delete);
}

// A press of the right button on the grid, near its first cell in view.
inline void RightClick(FlexGrid& grid)
{
    QWidget* viewport = grid.MainView()->viewport();
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
}

}  // namespace strativa::test
