#pragma once
// The drawing model of every picture, printed page and preview: a current position in
// single-precision scale units (twips unless a scale is set), font attributes set one at a
// time, a pen, a fill, and text printed with its top-left corner at the current position.
// The state and its rules live here; a backend only draws primitives in twips and
// measures text.

#include "platform/textmetrics.h"

#include <QString>
#include <cstdint>

namespace strativa {

struct FontSpec {
    QString name = QStringLiteral("Arial");
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};

// Measures text in twips for a font; the printer's metrics or fixed ones in tests.
class FontMetricsSource {
public:
    virtual ~FontMetricsSource() = default;
    virtual float TextWidthTwips(const FontSpec& font, const QString& text) const = 0;  // sum of advances
    virtual float LineHeightTwips(const FontSpec& font) const = 0;                      // one line of the font
    virtual float AscentTwips(const FontSpec& font) const = 0;
};

// The pen and fill a primitive is drawn with.
struct PenSpec {
    std::int32_t color = 0;  // red in the low byte, then green, then blue
    int width = 1;           // device dots
    int style = 0;           // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid
    bool operator==(const PenSpec&) const = default;
};

struct FillSpec {
    int style = 1;  // 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward diagonal, 5 downward diagonal, 6
                    // cross, 7 diagonal cross
    std::int32_t color = 0;
    bool operator==(const FillSpec&) const = default;
};

inline constexpr std::int32_t RGB(int r, int g, int b)
{
    return r + g * 256 + b * 65536;
}

class Surface : public TextMetrics {
public:
    Surface(float widthTwips, float heightTwips);
    ~Surface() override = default;

    // Scale: twips (mode 1, the default), centimetres (mode 7) or a user scale (mode 0).
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    void SetScale(float left, float top, float right, float bottom);  // user scale, mode 0
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }

    float CurrentX = 0;
    float CurrentY = 0;

    // Font attributes: each set on its own, the others kept.
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font) { font_ = font; }
    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(float points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    void SetFontStrikethru(bool on) { font_.strikethrough = on; }

    std::int32_t ForeColor = 0;
    int DrawWidth = 1;
    int DrawStyle = 0;
    int FillStyle = 1;
    std::int32_t FillColor = 0;

    // Text at the current position, top-left corner there. Without a line end CurrentX
    // moves to the end of the text; with one CurrentX returns to the left and CurrentY
    // goes down one line. Print() with no text only ends the line.
    void Print(const QString& text, bool endLine = true);
    void Print() { Print(QString(), true); }
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text = QString()) const;  // one line of the font, whatever the text

    // A line; the current position ends at its end point.
    void Line(float x1, float y1, float x2, float y2);
    void LineTo(float x2, float y2) { Line(CurrentX, CurrentY, x2, y2); }
    // A rectangle (filled with the fore colour when filled is set, else with the fill style).
    void Box(float x1, float y1, float x2, float y2, bool filled = false);
    // A circle; the current position ends at its centre. The radius is in scale units of X.
    void Circle(float x, float y, float radius);
    // Clears the surface; the position returns to the top left.
    void Cls();

    // Scale units <-> twips of the surface. A scale that is the surface's own twips passes a
    // value through unchanged; any other is worked in double and rounded to single once.
    float ToTwipsX(float x) const { return Rescale(x, scaleLeft_, widthTwips_, scaleWidth_); }
    float ToTwipsY(float y) const { return Rescale(y, scaleTop_, heightTwips_, scaleHeight_); }
    float WidthToScale(float twips) const { return Rescale(twips, 0, scaleWidth_, widthTwips_); }
    float HeightToScale(float twips) const { return Rescale(twips, 0, scaleHeight_, heightTwips_); }

protected:
    // The size of the surface in twips changes (a new orientation, a resized window).
    void SetSizeTwips(float widthTwips, float heightTwips);
    float WidthTwips() const { return widthTwips_; }
    float HeightTwips() const { return heightTwips_; }
    PenSpec Pen() const { return {ForeColor, DrawWidth, DrawStyle}; }
    // Pen and font back to their defaults (a new print job).
    void ResetPenAndFont();

    // Primitives in twips, from the top-left corner of the surface.
    virtual void DrawText(float x, float y, const QString& text, const FontSpec& font, std::int32_t color) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, const PenSpec& pen) = 0;
    virtual void DrawBox(float x1, float y1, float x2, float y2, const PenSpec& pen, const FillSpec& fill) = 0;
    virtual void DrawCircle(float x, float y, float radius, const PenSpec& pen, const FillSpec& fill) = 0;
    virtual void Clear() = 0;
    virtual const FontMetricsSource& Metrics() const = 0;

private:
    void ApplyScaleMode();
    // (value - origin) * to / from.
    static float Rescale(float value, float origin, float to, float from)
    {
        if (origin == 0 && to == from) return value;
        return static_cast<float>((double(value) - origin) * to / from);
    }

    float widthTwips_, heightTwips_;
    int scaleMode_ = 1;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_, scaleHeight_;
    FontSpec font_;
};

}  // namespace strativa
