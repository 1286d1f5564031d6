#include "contour/prtpreviewfrm.h"

#include "platform/printerdevice.h"
#include "support/guifixture.h"
#include "support/pdftext.h"

#include <QImage>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

using PreviewTest = ProgramTest;

// The grey level of a pixel, 0 black to 255 white.
int Grey(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

// A dot darker than this is ink.
constexpr int kInk = 200;

// Ink at the dot or a neighbour of it.
bool InkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < image.width() && v < image.height() && Grey(image, u, v) < kInk) return true;
        }
    return false;
}

// The preview shows the sheet as the PDF page shows it: both drawn at 100 dots per inch, the
// ink of the one lies where the ink of the other does, whatever the orientation.
TEST_F(PreviewTest, ShowsTheWholeSheetWithThePageWhereThePrinterPutsIt)
{
    QTemporaryDir dir;
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(orientation == Orientation::Portrait ? "portrait" : "landscape");
        PrinterDevice& printer = PrinterDevice::Instance();
        printer.SetOrientation(orientation);
        PrtPreviewfrm& preview = SingleInstance<PrtPreviewfrm>::Get();
        Surface& page = preview.NewPage();
        const QSizeF sheet = printer.SheetTwips();
        const QRectF area = printer.PrintableRectTwips();
        EXPECT_EQ(page.ScaleWidth(), static_cast<float>(area.width()));
        EXPECT_GT(area.left(), 0.0) << "the paper has a margin";
        // A frame along the page's edges, a block near each corner and a line of text.
        const float W = page.ScaleWidth(), H = page.ScaleHeight();
        page.DrawWidth = 1;
        page.Box(0, 0, W - 1, H - 1);
        for (const QPointF& at :
             {QPointF(300, 300), QPointF(W - 1300, 300), QPointF(300, H - 800), QPointF(W - 1300, H - 800)})
            page.Box(static_cast<float>(at.x()), static_cast<float>(at.y()), static_cast<float>(at.x()) + 1000,
                     static_cast<float>(at.y()) + 500, true);
        page.SetFontName(QStringLiteral("Times New Roman"));
        page.SetFontSize(12);
        page.CurrentX = 2000;
        page.CurrentY = 2000;
        page.Print(QStringLiteral("1 inch = 50 feet"));

        const QString pdf = dir.filePath(QStringLiteral("page%1.pdf").arg(static_cast<int>(orientation)));
        QString error;
        ASSERT_TRUE(printer.WritePdf({preview.Recorded()}, pdf, &error)) << error.toStdString();
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, pdf});
        const QImage printed = QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(printed.isNull());

        // The client area exactly the sheet's size at 100 dots per inch.
        const QSize size(qRound(sheet.width() / 14.4), qRound(sheet.height() / 14.4));
        ASSERT_EQ(printed.size(), size);
        // The client area taken out of the window's layout for the moment, so it takes the size.
        QWidget* canvas = preview.takeCentralWidget();
        canvas->resize(size);
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        preview.setCentralWidget(canvas);
        ASSERT_EQ(shown.size(), size);

        // Ink of either that has no ink of the other within a dot: a line may fall on a
        // neighbouring dot, or in grey over two, on the screen's rendering.
        int ink = 0, differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const bool a = Grey(shown, x, y) < kInk, b = Grey(printed, x, y) < kInk;
                if (a || b) ++ink;
                if ((a && !InkNear(printed, x, y)) || (b && !InkNear(shown, x, y))) ++differing;
            }
        EXPECT_GT(ink, 4 * 60 * 30) << "the blocks are drawn: 1000 by 500 twips is 69 by 35 dots";
        EXPECT_LT(differing, ink / 50) << differing << " of " << ink << " pixels of ink differ";
        // The frame's left edge lies a margin in from the sheet's edge on both.
        const int frameX = qRound(area.left() / 14.4), midY = size.height() / 2;
        EXPECT_TRUE(InkNear(printed, frameX, midY));
        EXPECT_TRUE(InkNear(shown, frameX, midY));
        EXPECT_EQ(Grey(shown, frameX / 2, midY), 255) << "the margin is white paper";
    }
}

TEST_F(PreviewTest, ShowsThePageScaledAndOnlyHidesWhenClosed)
{
    PrtPreviewfrm& preview = SingleInstance<PrtPreviewfrm>::Get();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
    Surface& page = preview.NewPage();
    const QRectF area = PrinterDevice::Instance().PrintableRectTwips();
    const QSizeF sheet = PrinterDevice::Instance().SheetTwips();
    EXPECT_EQ(page.ScaleWidth(), static_cast<float>(area.width()));
    page.DrawWidth = 40;
    page.Line(0, 0, page.ScaleWidth(), page.ScaleHeight());  // corner to corner
    preview.resize(400, 600);
    preview.show();

    // The diagonal reaches the far corner of the page on the scaled sheet, whatever the
    // window's size.
    QImage shot = preview.centralWidget()->grab().toImage();
    const double k = std::min(shot.width() / sheet.width(), shot.height() / sheet.height());
    const QPointF paper((shot.width() - sheet.width() * k) / 2, (shot.height() - sheet.height() * k) / 2);
    const QPoint far = (paper + area.bottomRight() * k - QPointF(3, 3)).toPoint();
    EXPECT_NE(shot.pixelColor(far), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(far.x(), static_cast<int>(paper.y() + area.top() * k + 3)), QColor(Qt::white));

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
