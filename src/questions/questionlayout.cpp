/*
 * Builds the parts the question windows lay out: a captioned frame, a statement wrapped and
 * aligned top-left, and an answer group's buttons. Each is placed in twips in its parent through
 * WindowMetrics::Place.
 */
#include "questions/questionlayout.h"

#include "platform/windowlayout.h"
#include "questions/answergroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace strativa::QuestionLayout {

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top, double width,
                    double height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    WindowMetrics::Place(frame, left, top, width, height);
    return frame;
}

QLabel* AddStatement(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                     double height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WindowMetrics::Place(label, left, top, width, height);
    return label;
}

AnswerGroup* AddAnswers(QWidget* parent, const QString& name, const QStringList& captions, double left, double top,
                        double optionWidth, Stack stack)
{
    auto* group = new AnswerGroup(parent, name, captions);
    for (int i = 0; i < group->Count(); ++i) {
        // Across puts button i at left + i × (optionWidth + 60): with width 840 from 120, TRUE is
        // at 120 and FALSE at 1020. Down uses top + i × 300.
        if (stack == Stack::Across)
            WindowMetrics::Place(group->Button(i), left + i * (optionWidth + 60), top, optionWidth, 285);
        else
            WindowMetrics::Place(group->Button(i), left, top + i * 300, optionWidth, 285);
    }
    return group;
}

}  // namespace strativa::QuestionLayout
