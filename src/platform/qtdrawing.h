#pragma once
// Qt's side of the drawing model: fonts, measuring on a paint device, and replaying
// recorded pages onto a painter.

#include "platform/recording.h"

#include <QFont>
#include <QHash>
#include <memory>

class QPaintDevice;
class QPainter;
class QFontMetricsF;

namespace strativa {

// The Qt font of our font description, kerning off, so that a text's width is the sum of its advances.
QFont ToQFont(const FontSpec& font);
QColor ToQColor(std::int32_t color);

// Text measured on a paint device (the printer, the screen), converted to twips: widths
// with the device's horizontal resolution, heights with its vertical one.
class QtFontMetrics : public FontMetricsSource {
public:
    explicit QtFontMetrics(QPaintDevice* device);
    ~QtFontMetrics() override;
    float TextWidthTwips(const FontSpec& font, const QString& text) const override;
    float LineHeightTwips(const FontSpec& font) const override;
    float AscentTwips(const FontSpec& font) const override;

private:
    const QFontMetricsF& For(const FontSpec& font) const;
    QPaintDevice* device_;
    double twipsPerUnitX_, twipsPerUnitY_;
    mutable QHash<QString, std::shared_ptr<QFontMetricsF>> cache_;
};

// How recorded twips become painter units.
struct ReplayScale {
    double unitsPerTwip = 1.0;  // painter units for one twip
    double penUnit = 1.0;       // painter units for one dot of pen width
    double deviceDpi = 1440.0;  // logical resolution of the painter's device
};

void ReplayPage(const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                const FontMetricsSource& metrics);

}  // namespace strativa
