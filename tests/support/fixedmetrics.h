#pragma once
// Text metrics for tests: every character is 10 twips wide per point of font size, a
// line is 23 twips high per point, the ascent 18 per point. Bold adds 1 twip per
// character per point, so attribute changes show in the widths.

#include "platform/surface.h"

namespace strativa::test {

class FixedMetrics : public FontMetricsSource {
public:
    float TextWidthTwips(const FontSpec& font, const QString& text) const override
    {
        return static_cast<float>(text.size()) * font.size * (font.bold ? 11.0f : 10.0f);
    }
    float LineHeightTwips(const FontSpec& font) const override { return font.size * 23.0f; }
    float AscentTwips(const FontSpec& font) const override { return font.size * 18.0f; }
};

}  // namespace strativa::test
