#include "contour/scalebar.h"

#include "contour/pagefonts.h"
#include "platform/surface.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <cmath>

namespace strativa {

namespace ScreenPlot {

void PrintScaleCaption(Surface& device, const QString& caption)
{
    MapFont(device, false);
    device.CurrentX = 1000;
    device.CurrentY = std::fabs(device.ScaleHeight()) - 1000 - std::fabs(device.TextHeight(caption));
    PrintScaleBar(device, caption);
}

void PrintScaleBar(Surface& device, const QString& caption)
{
    const float h = std::fabs(device.TextHeight(caption));
    device.Print(caption, false);
    device.CurrentX = device.CurrentX + 100;
    device.CurrentY = device.CurrentY + h / 2 - 50;
    // The scale bar's symbol: a filled block one half inch across and 100 twips down, then
    // an open half-inch box back up.
    const float x = device.CurrentX, y = device.CurrentY;
    device.Box(x, y, x + 720, y + 100, true);
    device.Box(x + 720, y + 100, x + 1440, y);
}

}  // namespace ScreenPlot

namespace RcptIDTools {

namespace {

constexpr int kTransparent = 1;
constexpr int kUpwardDiagonal = 4;

// The pattern "#.##e+#": one digit, up to two decimals (the point always shown), the
// exponent with its sign and its digits.
QString ExponentForm(float value)
{
    DecimalDigits d = ToDecimalDigits(value, 7);  // a single, from its 7-digit form
    if (d.digits.isEmpty()) return QStringLiteral("0.e+0");
    // Round to three significant digits, halves away from zero, as Format does.
    QString digits = d.digits.left(3);
    int exponent = d.exponent - 1;
    if (d.digits.size() > 3 && d.digits[3] >= QLatin1Char('5')) {
        int k = digits.size() - 1;
        while (k >= 0 && digits[k] == QLatin1Char('9'))
            digits[k--] = QLatin1Char('0');
        if (k < 0) {
            digits.prepend(QLatin1Char('1'));
            ++exponent;
        } else {
            digits[k] = QChar(digits[k].unicode() + 1);
        }
    }
    while (digits.size() > 1 && digits.back() == QLatin1Char('0'))
        digits.chop(1);
    digits = digits.left(3);
    QString text = (d.negative ? QStringLiteral("-") : QString()) + digits.left(1) + QLatin1Char('.') + digits.mid(1);
    text += exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
    text += QString::number(std::abs(exponent));
    return text;
}

}  // namespace

QString ScaleBarLabel(float scale)
{
    return ScaleBarText(1440.0f / scale);
}

QString ScaleBarText(float f)
{
    QString text;
    if (f >= 10.0f) {
        text = Format(RoundHalfEven(f), QStringLiteral("###,###,###,###"));
    } else if (f >= 1.0f) {
        text = Format(f, QStringLiteral("###,###,###,###.##"));
    } else {
        text = ExponentForm(f);
    }
    return text + QStringLiteral(" feet");
}

void DrawScaleBar(Surface& device, const PlotTransform& xf)
{
    const QString label = ScaleBarLabel(xf.Scale);
    device.ForeColor = RGB(0, 0, 0);
    device.FillStyle = kUpwardDiagonal;
    device.Box(xf.PageCentreX - 720, xf.PageHeight - 100, xf.PageCentreX + 720, xf.PageHeight - 200);
    device.FillStyle = kTransparent;
    device.CurrentX = xf.PageCentreX + 850;
    device.CurrentY = xf.PageHeight - (150 + std::fabs(device.TextHeight(label)) / 2);
    device.Print(label);
}

}  // namespace RcptIDTools
}  // namespace strativa
