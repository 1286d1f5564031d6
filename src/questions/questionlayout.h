#pragma once
// Building blocks of the question windows' layouts, placed in twips in their parent: a
// captioned frame, a statement that wraps within its rectangle, and an answer group whose
// options stand side by side or one above the other.

#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QWidget;

namespace strativa {

class AnswerGroup;

namespace QuestionLayout {

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top, double width,
                    double height);
QLabel* AddStatement(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                     double height);

enum class Stack { Across, Down };
// Options `optionWidth` wide and 285 high, from (left, top): across with 60 twips between
// them, or down 300 twips apart. The group is owned by the parent.
AnswerGroup* AddAnswers(QWidget* parent, const QString& name, const QStringList& captions, double left, double top,
                        double optionWidth, Stack stack);

}  // namespace QuestionLayout
}  // namespace strativa
