#pragma once
// Qt's side of the drawing model: fonts, measuring on a paint device, and replaying
// recorded pages onto a painter.

#include "platform/recording.h"

#include <QFont>
#include <QFontMetricsF>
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
    // One font's metrics and the widths measured with it so far (a page measures the same
    // dates, labels and numbers over and over; shaping a text is the costly part).
    struct Measured {
        explicit Measured(const QFont& font, QPaintDevice* device) : metrics(font, device) {}
        QFontMetricsF metrics;
        QHash<QString, qreal> widths;
    };
    Measured& For(const FontSpec& font) const;
    QPaintDevice* device_;
    double twipsPerUnitX_, twipsPerUnitY_;
    mutable QHash<QString, std::shared_ptr<Measured>> cache_;
    mutable FontSpec lastFont_;
    mutable Measured* last_ = nullptr;
};

// How recorded twips become painter units.
struct ReplayScale {
    double unitsPerTwip = 1.0;  // painter units for one twip
    double penUnit = 1.0;       // painter units for one dot of pen width
    double deviceDpi = 1440.0;  // logical resolution of the painter's device
    // A page laid out with another device's metrics (the printer's, shown on the screen): a
    // text that this device's font would draw wider than the page measured it is narrowed to
    // that width, so that the gaps the layout left between texts stay open.
    bool keepMeasuredWidths = false;
};

void ReplayPage(const RecordedPage& page, QPainter& painter, const ReplayScale& scale,
                const FontMetricsSource& metrics);

}  // namespace strativa
