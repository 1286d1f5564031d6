#pragma once
// A question's option buttons (element 0 the affirmative answer), named name_0, name_1, ...
// None need be selected. Selecting an option in code runs the click handler as the user's
// click does, but only when the option becomes selected; clearing runs nothing.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QRadioButton;
class QWidget;

namespace strativa {

class AnswerGroup : public QObject {
    Q_OBJECT
public:
    AnswerGroup(QWidget* parent, const QString& name, const QStringList& captions);

    QRadioButton* Button(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(buttons_.size()); }
    // The selected option, -1 for none.
    int Selected() const { return selected_; }
    void Select(int i);
    void Clear();
    // Shows a selection without running the handler: for a window that shows a state it
    // keeps itself.
    void Show(int selected);
    // Runs with the option when the user clicks one, or when Select makes one selected.
    void OnClick(std::function<void(int)> handler) { handler_ = std::move(handler); }

private:
    std::vector<QRadioButton*> buttons_;
    int selected_ = -1;
    std::function<void(int)> handler_;
};

}  // namespace strativa
