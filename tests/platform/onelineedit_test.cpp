/*
 * Checks that OneLineEdit turns each line break into one blank however text arrives (inserted, set
 * by the program, or pasted from the system clipboard), and that an insert leaves the cursor after
 * the text.
 */
#include "platform/onelineedit.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <vector>

namespace strativa {
namespace {

TEST(OneLineEdit, LineBreaksBecomeBlanksHoweverTheTextArrives)
{
    struct Case {
        const char* way;
        std::function<void(OneLineEdit&, const QString&)> put;
    };
    const std::vector<Case> cases = {
        {"typed over (insert)", [](OneLineEdit& box, const QString& text) { box.insert(text); }},
        {"set by the program", [](OneLineEdit& box, const QString& text) { box.setText(text); }},
        {"pasted",
         [](OneLineEdit& box, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             box.paste();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        OneLineEdit box;
        box.resize(300, 24);
        // "\r\n", a lone "\n" and a lone "\r" each give a single blank, so the pair "\r\n" must
        // not become two.
        c.put(box, QStringLiteral("12 Main St\r\nSuite 4\nBldg\rB"));
        EXPECT_EQ(box.text(), QStringLiteral("12 Main St Suite 4 Bldg B"));
    }
}

TEST(OneLineEdit, CursorStaysAfterTheInsertedText)
{
    OneLineEdit box;
    box.setText(QStringLiteral("ab"));
    box.setCursorPosition(1);
    box.insert(QStringLiteral("x\r\ny"));
    EXPECT_EQ(box.text(), QStringLiteral("ax yb"));
    // The cursor was at 1 and "x\r\ny" goes in as the three characters "x y", so it ends at 1 + 3
    // = 4.
    EXPECT_EQ(box.cursorPosition(), 4);
    EXPECT_TRUE(box.hasAcceptableInput());
}

}  // namespace
}  // namespace strativa
