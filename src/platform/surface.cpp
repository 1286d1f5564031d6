/*
 * Keeps a picture's scale, current position, font, pen and fill, and turns each drawing call into
 * a twips primitive for the backend. Each drawing method converts its scale-unit arguments with
 * ToTwipsX/ToTwipsY, passes them to the matching Draw* primitive, then moves CurrentX/CurrentY to
 * where that call ends. SetScaleMode and SetSizeTwips both recompute the scale through
 * ApplyScaleMode, so a resize keeps a twips or centimetre scale matched to the surface, while a
 * user scale from SetScale survives it.
 */
#include "platform/surface.h"

namespace strativa {

namespace {
// 1440 twips per inch over 2.54 centimetres per inch, rounded.
constexpr float kTwipsPerCm = 567.0f;
}

// The scale starts equal to the size, so Rescale passes every value through unchanged in the
// default mode.
Surface::Surface(float widthTwips, float heightTwips)
    : widthTwips_(widthTwips), heightTwips_(heightTwips), scaleWidth_(widthTwips), scaleHeight_(heightTwips)
{
}

void Surface::SetScaleMode(int mode)
{
    scaleMode_ = mode;
    ApplyScaleMode();
}

void Surface::SetScale(float left, float top, float right, float bottom)
{
    // Mode 0 makes later ApplyScaleMode calls keep these values; e.g. SetScale(0, 0, 100, 50) on a
    // 14400-twip-wide surface gives ToTwipsX(50) = 50 * 14400 / 100 = 7200.
    scaleMode_ = 0;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = right - left;
    scaleHeight_ = bottom - top;
}

void Surface::ApplyScaleMode()
{
    if (scaleMode_ == 0) return;  // a user scale keeps its values
    // Any mode other than 0 and 7 counts in twips; mode 7 on a 5670-twip-wide surface gives a
    // scale width of 10.
    const float unit = scaleMode_ == 7 ? kTwipsPerCm : 1.0f;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = widthTwips_ / unit;
    scaleHeight_ = heightTwips_ / unit;
}

void Surface::SetSizeTwips(float widthTwips, float heightTwips)
{
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    ApplyScaleMode();
}

void Surface::ResetPenAndFont()
{
    font_ = FontSpec{};
    ForeColor = 0;
    DrawWidth = 1;
    DrawStyle = 0;
    FillStyle = 1;
    FillColor = 0;
}

float Surface::TextWidth(const QString& text) const
{
    return WidthToScale(Metrics().TextWidthTwips(font_, text));
}

float Surface::TextHeight(const QString&) const
{
    // The text is ignored; only the font decides the height.
    return HeightToScale(Metrics().LineHeightTwips(font_));
}

void Surface::Print(const QString& text, bool endLine)
{
    if (!text.isEmpty()) {
        DrawText(ToTwipsX(CurrentX), ToTwipsY(CurrentY), text, font_, ForeColor);
        CurrentX += TextWidth(text);
    }
    if (endLine) {
        CurrentX = scaleLeft_;
        CurrentY += TextHeight();
    }
}

void Surface::Line(float x1, float y1, float x2, float y2)
{
    DrawLine(ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), Pen());
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Box(float x1, float y1, float x2, float y2, bool filled)
{
    // A filled box uses style 0 (solid) in the fore colour, ignoring FillStyle and FillColor.
    const FillSpec fill = filled ? FillSpec{0, ForeColor} : FillSpec{FillStyle, FillColor};
    DrawBox(ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), Pen(), fill);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Circle(float x, float y, float radius)
{
    // The radius is a length, so it is rescaled with origin 0 by the X factor only.
    DrawCircle(ToTwipsX(x), ToTwipsY(y), Rescale(radius, 0, widthTwips_, scaleWidth_), Pen(),
               FillSpec{FillStyle, FillColor});
    CurrentX = x;
    CurrentY = y;
}

void Surface::Cls()
{
    Clear();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

}  // namespace strativa
