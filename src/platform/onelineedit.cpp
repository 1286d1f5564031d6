#include "platform/onelineedit.h"

#include "runtime/text.h"

#include <QValidator>

namespace strativa {

namespace {

// Every change of a line edit's text passes its validator, which may rewrite it: the one
// place that sees pasted, dropped, composed and programmatic text alike.
class LineBreakBlanker : public QValidator {
public:
    explicit LineBreakBlanker(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override
    {
        // A CR LF becomes one blank: the cursor keeps its place after the text before it.
        pos = static_cast<int>(OneLineText(input.left(pos)).size());
        input = OneLineText(input);
        return Acceptable;
    }

    void fixup(QString& input) const override { input = OneLineText(input); }
};

}  // namespace

OneLineEdit::OneLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new LineBreakBlanker(this));
}

}  // namespace strativa
