/*
 * Builds the justification windows' free-text boxes and instruction labels, each owned by its
 * parent, and moves text between a box and storage. ShowStored fills a box with the shown form of
 * stored text, and TextToStore reads it back in stored form, both through GridTools' free-text
 * conversions.
 */
#include "questions/justificationbox.h"

#include "model/storedtext.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa::JustificationBox {

QPlainTextEdit* Add(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

void ShowStored(QPlainTextEdit* box, const QString& stored)
{
    box->setPlainText(GridTools::ShownFreeText(stored));
}

QString TextToStore(const QPlainTextEdit* box)
{
    return GridTools::StoredFreeText(box->toPlainText());
}

QLabel* AddInstruction(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so any markup characters in the instruction are shown exactly as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace strativa::JustificationBox
