#include "platform/printerdevice.h"

#include "support/pdftext.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace strativa {
namespace {

TEST(PrinterDevice, ResetDropsTheOpenJobAndRestoresTheDefaults)
{
    test::ScriptedDialogs dialogs;
    PrinterDevice& printer = PrinterDevice::Instance();
    printer.Reset();
    const QSizeF letter = printer.PrintableAreaTwips();

    // What a test that ends half-way through a report run leaves behind.
    printer.SetDestination(PrintDestination::SystemPrinter);
    printer.BeginCollecting();
    printer.SetOrientation(Orientation::Landscape);
    printer.Page().Print(QStringLiteral("before reset"));
    printer.NewPage();
    printer.Page().SetFontBold(true);
    printer.Page().DrawWidth = 3;
    printer.Page().SetScale(0, 0, 100, 100);
    printer.Page().Print(QStringLiteral("before reset"));

    printer.Reset();
    EXPECT_FALSE(printer.JobOpen());
    EXPECT_EQ(printer.Destination(), PrintDestination::PdfFile);
    EXPECT_EQ(printer.GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(letter, QSizeF(8 * 1440, 10.5 * 1440));
    EXPECT_EQ(printer.PrintableAreaTwips(), letter);
    EXPECT_EQ(printer.Page().ScaleMode(), 1);
    EXPECT_EQ(printer.Page().ScaleWidth(), 8 * 1440);
    EXPECT_EQ(printer.Page().ScaleHeight(), 10.5 * 1440);
    EXPECT_EQ(printer.Page().Font(), FontSpec{});
    EXPECT_EQ(printer.Page().DrawWidth, 1);

    // No report run any more: the next job goes out at its end, alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("after.pdf"));
    dialogs.AnswerFile(path);
    printer.Page().Print(QStringLiteral("after reset"));
    printer.EndDoc();
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("after reset")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("before reset")));
}

}  // namespace
}  // namespace strativa
