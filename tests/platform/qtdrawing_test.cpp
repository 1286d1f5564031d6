#include "platform/qtdrawing.h"

#include <gtest/gtest.h>
#include <QImage>

namespace strativa {
namespace {

// An image whose horizontal and vertical resolutions are the given dots per inch.
QImage Device(int dpiX, int dpiY)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    return image;
}

TEST(QtFontMetrics, WidthsFollowTheHorizontalResolutionAndHeightsTheVertical)
{
    // Qt sizes a font by the vertical resolution, so with the same vertical resolution the
    // glyphs have the same advances in device dots; a dot's width in twips is what differs.
    const FontSpec font{QStringLiteral("Arial"), 10};
    const QString text = QStringLiteral("Groundwater 12.5");
    QImage square = Device(96, 96);
    const QtFontMetrics reference(&square);
    const float width = reference.TextWidthTwips(font, text);
    ASSERT_GT(width, 0);

    struct Case {
        int dpiX, dpiY;
        float widthFactor;
    };
    const Case cases[] = {{192, 96, 0.5f}, {48, 96, 2.0f}, {96, 96, 1.0f}};
    for (const Case& c : cases) {
        QImage image = Device(c.dpiX, c.dpiY);
        ASSERT_EQ(image.logicalDpiX(), c.dpiX);
        const QtFontMetrics metrics(&image);
        EXPECT_FLOAT_EQ(metrics.TextWidthTwips(font, text), width * c.widthFactor) << c.dpiX << " x " << c.dpiY;
        EXPECT_FLOAT_EQ(metrics.LineHeightTwips(font), reference.LineHeightTwips(font)) << c.dpiX << " x " << c.dpiY;
        EXPECT_FLOAT_EQ(metrics.AscentTwips(font), reference.AscentTwips(font)) << c.dpiX << " x " << c.dpiY;
    }
}

}  // namespace
}  // namespace strativa
