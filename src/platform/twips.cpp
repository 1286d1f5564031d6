/*
 * Converts between twips and screen pixels at the primary screen's logical resolution, using 96
 * dots per inch when there is no screen, and builds widget geometry and screen rectangles in twips
 * from those conversions.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace strativa {

namespace {
double DpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double DpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
}  // namespace

int TwipsToPixelsX(double twips)
{
    // At 96 dots per inch, 1440 twips give 96 pixels; lround rounds halves away from zero.
    return static_cast<int>(std::lround(twips * DpiX() / 1440.0));
}
int TwipsToPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips * DpiY() / 1440.0));
}
double PixelsToTwipsX(int pixels)
{
    // Unrounded, so a pixel count round-trips through twips only up to the rounding of the other
    // direction.
    return pixels * 1440.0 / DpiX();
}
double PixelsToTwipsY(int pixels)
{
    return pixels * 1440.0 / DpiY();
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void ResizeClientTwips(QWidget* window, double width, double height)
{
    window->resize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QSize ScreenSizeTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen a 1024 by 768 pixel screen is assumed.
    const QSize px = s ? s->geometry().size() : QSize(1024, 768);
    return QSize(static_cast<int>(PixelsToTwipsX(px.width())), static_cast<int>(PixelsToTwipsY(px.height())));
}

QRect WorkAreaTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect px = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Each edge and size is converted on its own and truncated to whole twips by the int cast.
    return QRect(static_cast<int>(PixelsToTwipsX(px.left())), static_cast<int>(PixelsToTwipsY(px.top())),
                 static_cast<int>(PixelsToTwipsX(px.width())), static_cast<int>(PixelsToTwipsY(px.height())));
}

}  // namespace strativa
