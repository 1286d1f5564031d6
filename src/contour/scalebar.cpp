/*
 * Draws a map's scale on a surface and builds its label text. PrintScaleCaption places the caption
 * near the page's lower left, then hands off to PrintScaleBar, which prints it and draws a filled
 * half-inch block followed by an open half-inch box. ScaleBarLabel turns a transform's
 * twips-per-foot scale into feet per inch, and ScaleBarText picks a number format by magnitude.
 * DrawScaleBar draws a hatched one-inch bar at the bottom middle of the page with that label to
 * its right.
 */
#include "contour/scalebar.h"

#include "contour/pagefonts.h"
#include "platform/surface.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <algorithm>
#include <cmath>

namespace strativa {

namespace ScreenPlot {

void PrintScaleCaption(Surface& device, const QString& caption)
{
    MapFont(device, false);
    device.CurrentX = 1000;
    // The caption's top is set so that its bottom sits 1000 twips above the page's bottom edge;
    // fabs gives the same result whether the surface reports its height as negative or positive.
    device.CurrentY = std::fabs(device.ScaleHeight()) - 1000 - std::fabs(device.TextHeight(caption));
    PrintScaleBar(device, caption);
}

void PrintScaleBar(Surface& device, const QString& caption)
{
    const float h = std::fabs(device.TextHeight(caption));
    device.Print(caption, false);
    device.CurrentX = device.CurrentX + 100;
    // The symbol starts 100 twips after the caption, at the caption's mid-height less 50, so the
    // 100-twip-high block is centred on the text.
    device.CurrentY = device.CurrentY + h / 2 - 50;
    // The scale bar's symbol: a filled block one half inch across and 100 twips down, then
    // an open half-inch box back up.
    const float x = device.CurrentX, y = device.CurrentY;
    device.Box(x, y, x + 720, y + 100, true);
    device.Box(x + 720, y + 100, x + 1440, y);
}

QString DigitsText(float value, int significant)
{
    // Decimals are the shown significant digits less the exponent, never negative, so a number
    // whose significant digits all lie before the point gets the plain "0" pattern.
    const DecimalDigits d = ToDecimalDigits(value, 7);
    // A value with no digits at all prints as "0".
    if (d.digits.isEmpty()) return QStringLiteral("0");
    const int shown = std::min(significant, static_cast<int>(d.digits.size()));
    const int decimals = std::max(0, shown - d.exponent);
    return Format(value,
                  decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('#')) : QStringLiteral("0"));
}

}  // namespace ScreenPlot

namespace RcptIDTools {

namespace {

constexpr int kTransparent = 1;
constexpr int kUpwardDiagonal = 4;

}  // namespace

QString ScaleBarLabel(float scale)
{
    // 1440 twips per inch divided by twips per foot gives feet per inch: a scale of 0.144 gives
    // 10000, shown as "10,000 feet".
    return ScaleBarText(1440.0f / scale);
}

QString ScaleBarText(float f)
{
    QString text;
    // Values of 10 or more are rounded half-even to whole feet and grouped; values from 1 to under
    // 10 keep up to two decimals; values below 1 keep three significant digits.
    if (f >= 10.0f) {
        text = Format(RoundHalfEven(f), QStringLiteral("###,###,###,###"));
    } else if (f >= 1.0f) {
        text = Format(f, QStringLiteral("###,###,###,###.##"));
    } else {
        text = ScreenPlot::DigitsText(f, 3);
    }
    return text + QStringLiteral(" feet");
}

void DrawScaleBar(Surface& device, const PlotTransform& xf)
{
    const QString label = ScaleBarLabel(xf.Scale);
    device.ForeColor = RGB(0, 0, 0);
    device.FillStyle = kUpwardDiagonal;
    // The bar is 1440 twips (one inch) wide, centred on the page's centre X, and lies between 100
    // and 200 twips above the page's bottom edge.
    device.Box(xf.PageCentreX - 720, xf.PageHeight - 100, xf.PageCentreX + 720, xf.PageHeight - 200);
    // The fill goes back to transparent so that later boxes on the device are not hatched.
    device.FillStyle = kTransparent;
    device.CurrentX = xf.PageCentreX + 850;
    // The label starts 130 twips past the bar's right end, vertically centred on the bar's middle
    // line at PageHeight - 150.
    device.CurrentY = xf.PageHeight - (150 + std::fabs(device.TextHeight(label)) / 2);
    device.Print(label);
}

}  // namespace RcptIDTools
}  // namespace strativa
