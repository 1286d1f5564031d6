/*
 * Builds radio buttons that are not auto-exclusive and keeps one selection, or none, in selected_;
 * every click goes through Select, which repaints via Show and calls the handler only on a change.
 */
#include "questions/answergroup.h"

#include <QRadioButton>

namespace strativa {

AnswerGroup::AnswerGroup(QWidget* parent, const QString& name, const QStringList& captions) : QObject(parent)
{
    setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], parent);
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // The group keeps the options exclusive itself, so that none may be selected.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this, [this, i] { Select(i); });
        buttons_.push_back(button);
    }
}

void AnswerGroup::Show(int selected)
{
    selected_ = selected;
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        buttons_[k]->setChecked(static_cast<int>(k) == selected);
}

void AnswerGroup::Select(int i)
{
    if (i < 0 || i >= Count()) return;
    const bool becomes = selected_ != i;
    // Repainting even an unchanged selection re-checks a button that a click on it has just
    // toggled off.
    Show(i);
    if (becomes && handler_) handler_(i);
}

void AnswerGroup::Clear()
{
    Show(-1);
}

}  // namespace strativa
