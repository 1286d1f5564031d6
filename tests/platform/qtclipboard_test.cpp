/*
 * Checks that QtClipboard gives back exactly the text it set, including tabs, carriage returns and
 * quotes, and an empty text too.
 */
#include "platform/qtclipboard.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(QtClipboard, TextRoundTripsThroughTheApplicationsClipboard)
{
    QtClipboard clipboard;
    const QString block = QStringLiteral("1\t2\r3\t\"4\"\r");
    clipboard.SetText(block);
    EXPECT_EQ(clipboard.GetText(), block);
    clipboard.SetText(QString());
    EXPECT_EQ(clipboard.GetText(), QString());
}

}  // namespace
}  // namespace strativa
