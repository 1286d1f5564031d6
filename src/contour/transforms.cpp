#include "contour/transforms.h"

#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <cmath>

namespace strativa::ScreenPlot {

PlotTransform ScreenTransform(float W, float H, const MapViewExtents& ext)
{
    const float sx = (W - 1500.0f) / (ext.MaxX - ext.MinX);
    const float sy = (H - 1500.0f) / (ext.MaxY - ext.MinY);
    PlotTransform xf;
    xf.MapCentreX = (ext.MinX + ext.MaxX) / 2;
    xf.MapCentreY = (ext.MinY + ext.MaxY) / 2;
    xf.PageCentreX = W / 2;
    xf.PageCentreY = H / 2;
    xf.Scale = sx < sy ? sx : sy;
    xf.PageHeight = H;
    return xf;
}

void PrinterTransform(float W, float H, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf)
{
    xf.Scale = 1440.0f / opts.PrintScale;
    if (mode == 1) {
        xf.MapCentreX = (opts.MinX + opts.MaxX) / 2;
        xf.MapCentreY = (opts.MinY + opts.MaxY) / 2;
        xf.PageCentreX = W / 2;
        xf.PageCentreY = H / 2;
    } else if (mode == 2) {
        xf.MapCentreX = opts.MapX;
        xf.MapCentreY = opts.MapY;
        xf.PageCentreX = opts.PageLeft * 1440.0f + opts.PrinterShiftX * 1440.0f;
        xf.PageCentreY = opts.PageBottom * 1440.0f + opts.PrinterShiftY * 1440.0f;
    }
    xf.PageHeight = H;
}

}  // namespace strativa::ScreenPlot

namespace strativa::RcptIDTools {

namespace {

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

}  // namespace strativa::RcptIDTools
