#include "platform/qtdrawing.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace strativa {

QFont ToQFont(const FontSpec& font)
{
    QFont f(font.name);
    f.setPointSizeF(font.size > 0 ? font.size : 1.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

QColor ToQColor(std::int32_t color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QtFontMetrics::QtFontMetrics(QPaintDevice* device)
    : device_(device),
      twipsPerUnitX_(1440.0 / (device ? device->logicalDpiX() : 96)),
      twipsPerUnitY_(1440.0 / (device ? device->logicalDpiY() : 96))
{
}

QtFontMetrics::~QtFontMetrics() = default;

QtFontMetrics::Measured& QtFontMetrics::For(const FontSpec& font) const
{
    if (last_ && font == lastFont_) return *last_;
    const QString key = font.name + QLatin1Char('|') + QString::number(font.size) + QLatin1Char('|') +
                        QString::number(font.bold) + QString::number(font.italic) + QString::number(font.underline) +
                        QString::number(font.strikethrough);
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.insert(key, std::make_shared<Measured>(ToQFont(font), device_));
    lastFont_ = font;
    last_ = it->get();
    return *last_;
}

float QtFontMetrics::TextWidthTwips(const FontSpec& font, const QString& text) const
{
    constexpr qsizetype kMostWidths = 100000;  // per font; the cache starts again beyond it
    Measured& m = For(font);
    auto it = m.widths.constFind(text);
    if (it == m.widths.cend()) {
        if (m.widths.size() >= kMostWidths) m.widths.clear();
        it = m.widths.insert(text, m.metrics.horizontalAdvance(text));
    }
    return static_cast<float>(*it * twipsPerUnitX_);
}

float QtFontMetrics::LineHeightTwips(const FontSpec& font) const
{
    return static_cast<float>(For(font).metrics.lineSpacing() * twipsPerUnitY_);
}

float QtFontMetrics::AscentTwips(const FontSpec& font) const
{
    return static_cast<float>(For(font).metrics.ascent() * twipsPerUnitY_);
}

namespace {

Qt::PenStyle PenStyle(int style)
{
    switch (style) {
        case 1:
            return Qt::DashLine;
        case 2:
            return Qt::DotLine;
        case 3:
            return Qt::DashDotLine;
        case 4:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

QPen ToQPen(const PenSpec& pen, const ReplayScale& scale)
{
    QPen p(ToQColor(pen.color));
    p.setWidthF(std::max(1, pen.width) * scale.penUnit);
    p.setStyle(PenStyle(pen.style));
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QBrush ToQBrush(const FillSpec& fill)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                            Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle style = fill.style >= 0 && fill.style <= 7 ? styles[fill.style] : Qt::NoBrush;
    return QBrush(ToQColor(fill.color), style);
}

// How far from the page's origin a drawing is kept, in twips (some 16 miles of paper): no
// page shows anything beyond, and a device number beyond it could be too large for the PDF
// format to hold, which would spoil the whole page.
constexpr double kFarTwips = 1.0e9;

bool Near(double v)
{
    return v >= -kFarTwips && v <= kFarTwips;  // false for NaN
}

double ClampFar(double v)
{
    return v < -kFarTwips ? -kFarTwips : v > kFarTwips ? kFarTwips : v;
}

// Which sides of the far square a point lies beyond: bit 0 left, 1 right, 2 below, 3 above.
int Outside(double x, double y)
{
    return (x < -kFarTwips ? 1 : 0) | (x > kFarTwips ? 2 : 0) | (y < -kFarTwips ? 4 : 0) | (y > kFarTwips ? 8 : 0);
}

// The part of the segment (x1, y1)-(x2, y2) within the square of kFarTwips around the origin,
// or false when none is. Each end beyond the square moves along the segment to the side it
// lies beyond, the new place measured from the other end, so that a segment parallel to an
// axis keeps its other coordinate exactly.
bool ClipFar(double& x1, double& y1, double& x2, double& y2)
{
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    int out1 = Outside(x1, y1), out2 = Outside(x2, y2);
    for (int step = 0; step < 8 && (out1 | out2) != 0; ++step) {
        if ((out1 & out2) != 0) return false;  // both beyond one side
        const bool first = out1 != 0;
        double& x = first ? x1 : x2;
        double& y = first ? y1 : y2;
        const double ox = first ? x2 : x1, oy = first ? y2 : y1;
        const int out = first ? out1 : out2;
        if (out & 3) {
            const double edge = (out & 1) ? -kFarTwips : kFarTwips;
            y = oy + (y - oy) * ((edge - ox) / (x - ox));
            x = edge;
        } else {
            const double edge = (out & 4) ? -kFarTwips : kFarTwips;
            x = ox + (x - ox) * ((edge - oy) / (y - oy));
            y = edge;
        }
        (first ? out1 : out2) = Outside(x, y);
    }
    // An end at an infinity on both axes leaves no place to draw.
    return (out1 | out2) == 0 && !std::isnan(x1) && !std::isnan(y1) && !std::isnan(x2) && !std::isnan(y2);
}

}  // namespace

void ReplayPage(const RecordedPage& page, QPainter& painter, const ReplayScale& scale, const FontMetricsSource& metrics)
{
    const double k = scale.unitsPerTwip;
    // A font of p points on this device is drawn p * (twips per point) * k units high.
    const double fontFactor = 20.0 * k * 72.0 / scale.deviceDpi;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // A page sets few fonts over and over: each is made once, with its ascent, and the
    // painter changes font and pen only when the next item needs another.
    struct PageFont {
        FontSpec wanted;  // as the items ask for it
        QFont font;       // as the painter draws it
        double ascent;
        std::optional<QFontMetricsF> drawn;  // the painter's widths, where they are compared
    };
    std::deque<PageFont> fonts;  // stays where it is as fonts are added
    const PageFont* current = nullptr;
    const PageFont* painterFont = nullptr;
    auto fontFor = [&](const FontSpec& wanted) -> const PageFont& {
        if (current && current->wanted == wanted) return *current;
        for (const PageFont& f : fonts)
            if (f.wanted == wanted) return *(current = &f);
        FontSpec drawn = wanted;
        drawn.size = static_cast<float>(wanted.size * fontFactor);
        fonts.push_back({wanted, ToQFont(drawn), metrics.AscentTwips(wanted) * k, std::nullopt});
        if (scale.keepMeasuredWidths) fonts.back().drawn.emplace(fonts.back().font, painter.device());
        return *(current = &fonts.back());
    };
    std::optional<QPen> pen;
    auto setPen = [&](const QPen& p) {
        if (!pen || *pen != p) painter.setPen(*(pen = p));
    };
    for (const DrawOp& op : page.ops) {
        switch (op.kind) {
            case DrawOp::Kind::Text: {
                if (!Near(op.x1) || !Near(op.y1)) break;
                const PageFont& f = fontFor(op.font);
                if (painterFont != &f) painter.setFont(f.font);
                painterFont = &f;
                setPen(QPen(ToQColor(op.pen.color)));
                // Qt draws at the baseline: the text's top is at the recorded position.
                const QPointF at(op.x1 * k, op.y1 * k + f.ascent);
                // Where asked, a text this font draws wider than the page measured it is narrowed.
                const double wide = f.drawn ? f.drawn->horizontalAdvance(op.text) : 0.0;
                const double measured = f.drawn ? metrics.TextWidthTwips(op.font, op.text) * k : 0.0;
                if (wide > measured && measured > 0) {
                    painter.save();
                    painter.translate(at);
                    painter.scale(measured / wide, 1.0);
                    painter.drawText(QPointF(0, 0), op.text);
                    painter.restore();
                } else {
                    painter.drawText(at, op.text);
                }
                break;
            }
            case DrawOp::Kind::Line: {
                if (op.pen.style == 5) break;
                double x1 = op.x1, y1 = op.y1, x2 = op.x2, y2 = op.y2;
                if (!ClipFar(x1, y1, x2, y2)) break;
                setPen(ToQPen(op.pen, scale));
                painter.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
                break;
            }
            case DrawOp::Kind::Box:
                // A box is drawn within the far square: its edges beyond lie off every page.
                if (std::isnan(op.x1) || std::isnan(op.y1) || std::isnan(op.x2) || std::isnan(op.y2)) break;
                setPen(ToQPen(op.pen, scale));
                painter.setBrush(ToQBrush(op.fill));
                painter.drawRect(QRectF(QPointF(ClampFar(op.x1) * k, ClampFar(op.y1) * k),
                                        QPointF(ClampFar(op.x2) * k, ClampFar(op.y2) * k))
                                     .normalized());
                break;
            case DrawOp::Kind::Circle:
                if (!Near(std::fabs(op.x1) + op.x2) || !Near(std::fabs(op.y1) + op.x2)) break;
                setPen(ToQPen(op.pen, scale));
                painter.setBrush(ToQBrush(op.fill));
                painter.drawEllipse(QPointF(op.x1 * k, op.y1 * k), op.x2 * k, op.x2 * k);
                break;
        }
    }
    painter.restore();
}

}  // namespace strativa
