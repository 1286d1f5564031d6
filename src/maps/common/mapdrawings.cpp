/*
 * Draws map content onto a Surface in the surface's own coordinates, mapping map points through a
 * PlotTransform. The transform's upward Y is turned into the surface's downward Y by subtracting
 * it from PageHeight. DrawContours clips each segment to the surface, then labels every line at
 * one randomly chosen vertex. PlaceOf applies the same mapping and the same strict inside test to
 * a single point. The two note printers place a column of texts at fixed starting positions.
 */
#include "maps/common/mapdrawings.h"

#include "contour/clipping.h"
#include "platform/surface.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <cmath>

namespace strativa::MapDrawing {

void DrawContours(Surface& device, const ContourLevel& level, const PlotTransform& xf, std::int32_t lineColour,
                  std::int32_t labelColour, QString label, RandomGenerator& random)
{
    const float W = device.ScaleWidth();
    // ScaleHeight is taken as a magnitude, so the clip window is always 0..W by 0..H, whatever the
    // sign of the surface's scale.
    const float H = std::fabs(device.ScaleHeight());
    label = Trim(label);
    for (int n = 1; n <= level.NumLines; ++n) {
        const ContourLine& line = level.Lines[n];
        device.ForeColor = lineColour;
        for (int j = 1; j < line.NumPoints; ++j) {
            std::int16_t visible = 0;
            float cx1, cy1, cx2, cy2;
            // Clipping happens in upward coordinates; a segment wholly outside the window is
            // skipped because visible is not 1.
            ScreenPlot::ClipLineToWindow(0, W, 0, H, xf.DeviceX(line.X[j]), xf.UpwardY(line.Y[j]),
                                         xf.DeviceX(line.X[j + 1]), xf.UpwardY(line.Y[j + 1]), visible, cx1, cy1, cx2,
                                         cy2);
            // The flip to the surface: with PageHeight 10000, a clipped y of 2500 is drawn at
            // 7500.
            if (visible == 1) device.Line(cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2);
        }
        if (line.NumPoints < 1) continue;
        const int k = RandomIndex(line.NumPoints, random);
        // The label's left end is moved back half its printed width, so the text is centred on the
        // vertex; the test below checks that left end.
        const float x = xf.DeviceX(line.X[k]) - device.TextWidth(label) / 2;
        const float y = xf.UpwardY(line.Y[k]);
        if (x > 0 && x < W && y > 0 && y < H) {
            device.ForeColor = labelColour;
            device.CurrentX = x;
            device.CurrentY = xf.PageHeight - y;
            device.Print(label);
        }
    }
    // Labels switch the colour, so the line colour is put back for whatever the caller draws next.
    device.ForeColor = lineColour;
}

PointPlace PlaceOf(const Surface& device, const PlotTransform& xf, float x, float y)
{
    const float px = xf.DeviceX(x);
    const float py = xf.UpwardY(y);
    PointPlace place;
    place.Inside = px > 0 && px < device.ScaleWidth() && py > 0 && py < std::fabs(device.ScaleHeight());
    place.X = px;
    place.Y = xf.PageHeight - py;
    return place;
}

void PrintTextAt(Surface& device, const QStringList& texts)
{
    device.CurrentY = 200;
    for (const QString& text : texts) {
        device.CurrentX = 300;
        device.Print(text);
    }
}

void PrintText(Surface& device, const QStringList& texts)
{
    device.SetFontName(QStringLiteral("Times New Roman"));
    device.SetFontSize(8);
    device.SetFontBold(false);
    device.SetFontItalic(false);
    device.CurrentY = 1500;
    for (const QString& text : texts) {
        device.CurrentX = 700;
        device.Print(text);
    }
}

}  // namespace strativa::MapDrawing
