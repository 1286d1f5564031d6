#pragma once
// Twips (1440 per inch) and the screen's pixels at its logical resolution.

#include <QRect>
#include <QSize>

class QWidget;

namespace strativa {

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// Places a widget at a rectangle given in twips relative to its parent's client area.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);
// Sizes a window's client area in twips.
void ResizeClientTwips(QWidget* window, double width, double height);

// The screen's size and its work area (without task bars), in twips.
QSize ScreenSizeTwips();
QRect WorkAreaTwips();

}  // namespace strativa
