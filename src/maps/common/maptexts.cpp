/*
 * Prints notes line by line on a surface, setting only the first line's top and each line's left
 * edge, and builds the scale caption.
 */
#include "maps/common/maptexts.h"

#include "contour/pagefonts.h"
#include "contour/scalebar.h"
#include "platform/surface.h"

namespace strativa::MapTexts {

void PrintTextAt(Surface& device, const QStringList& texts)
{
    // Only the start is set; each Print moves CurrentY down a line.
    device.CurrentY = 200;
    for (const QString& text : texts) {
        device.CurrentX = 300;
        device.Print(text);
    }
}

void PrintText(Surface& device, const QStringList& texts)
{
    // The font is set before the first line so the line height matches it.
    ScreenPlot::PageFont(device, 8, false);
    device.CurrentY = 1500;
    for (const QString& text : texts) {
        device.CurrentX = 700;
        device.Print(text);
    }
}

QString ScaleCaption(float feetPerInch)
{
    return QStringLiteral("1 inch = ") + ScreenPlot::DigitsText(feetPerInch) + QStringLiteral(" feet");
}

}  // namespace strativa::MapTexts
