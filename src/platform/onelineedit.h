#pragma once
// A one-line text box: a line break that reaches it in any way (paste, drop, input method,
// setText) becomes a blank before the box holds the text, so a one-line field never
// stores one.

#include <QLineEdit>

namespace strativa {

class OneLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OneLineEdit(QWidget* parent = nullptr);
};

}  // namespace strativa
