#pragma once
// The free-text boxes of the justification windows: multi-line, wrapped, with a vertical
// scroll bar. A stored text shows every CR LF as a line break; what the box holds is
// stored by the free-text rule (trailing blanks cut, a text of nothing but blanks, tabs
// and line breaks stored empty, double quotes as two apostrophes, every line break as
// CR LF).

#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace strativa::JustificationBox {

// A box named `name` in parent.
QPlainTextEdit* Add(QWidget* parent, const QString& name);
void ShowStored(QPlainTextEdit* box, const QString& stored);
QString TextToStore(const QPlainTextEdit* box);

// An instruction label that wraps its text, named `name` in parent.
QLabel* AddInstruction(QWidget* parent, const QString& name, const QString& text);

}  // namespace strativa::JustificationBox
