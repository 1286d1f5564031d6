#pragma once
// The fonts the maps print their texts in: Times New Roman at a size, and the map font of
// the contour labels and the scale caption (Times New Roman 8, bold and italic or plain).

#include "platform/surface.h"

namespace strativa::ScreenPlot {

// Times New Roman at `size` points, bold when asked, not italic.
inline void PageFont(Surface& device, float size, bool bold)
{
    device.SetFontName(QStringLiteral("Times New Roman"));
    device.SetFontSize(size);
    device.SetFontBold(bold);
    device.SetFontItalic(false);
}

// Times New Roman 8, bold and italic or neither, never struck through or underlined.
inline void MapFont(Surface& device, bool boldItalic)
{
    PageFont(device, 8, boldItalic);
    device.SetFontItalic(boldItalic);
    device.SetFontStrikethru(false);
    device.SetFontUnderline(false);
}

}  // namespace strativa::ScreenPlot
