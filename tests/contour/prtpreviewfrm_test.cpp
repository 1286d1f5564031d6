#include "contour/prtpreviewfrm.h"

#include "platform/printerdevice.h"
#include "support/guifixture.h"

#include <QImage>

namespace strativa::test {
namespace {

using PreviewTest = ProgramTest;

TEST_F(PreviewTest, ShowsThePageScaledAndOnlyHidesWhenClosed)
{
    PrtPreviewfrm& preview = SingleInstance<PrtPreviewfrm>::Get();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
    Surface& page = preview.NewPage();
    const QSizeF area = PrinterDevice::Instance().PrintableAreaTwips();
    EXPECT_EQ(page.ScaleWidth(), static_cast<float>(area.width()));
    page.DrawWidth = 40;
    page.Line(0, 0, page.ScaleWidth(), page.ScaleHeight());  // corner to corner
    preview.resize(400, 600);
    preview.show();

    // The diagonal reaches the far corner of the scaled page, whatever the window's size.
    QImage shot = preview.centralWidget()->grab().toImage();
    const double k = std::min(shot.width() / area.width(), shot.height() / area.height());
    const QPoint far(static_cast<int>(area.width() * k) - 3, static_cast<int>(area.height() * k) - 3);
    EXPECT_NE(shot.pixelColor(far), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(far.x(), 3), QColor(Qt::white));

    // The close box and Close hide the window; it stays loaded with its drawing.
    EXPECT_FALSE(UserCloses(&preview));
    EXPECT_FALSE(preview.isVisible());
    preview.show();
    Trigger(&preview, "mnuClose");
    EXPECT_FALSE(preview.isVisible());
    ProcessDeletes();
    ASSERT_EQ(SingleInstance<PrtPreviewfrm>::Loaded(), &preview);
    EXPECT_EQ(preview.Recorded().ops.size(), 1u);

    // A new preview starts from a clean page; unloading by the program goes through.
    EXPECT_TRUE(preview.NewPage().ScaleWidth() > 0);
    EXPECT_TRUE(preview.Recorded().ops.empty());
    preview.Unload();
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<PrtPreviewfrm>::Loaded(), nullptr);
}

}  // namespace
}  // namespace strativa::test
