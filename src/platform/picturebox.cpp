#include "platform/picturebox.h"

#include <QPainter>
#include <QResizeEvent>

namespace strativa {

namespace {
double PixelsPerTwip(const QPaintDevice& d) { return d.logicalDpiX() / 1440.0; }
}  // namespace

ImageSurface::ImageSurface(PictureBox& owner)
    : Surface(1, 1), owner_(owner), image_(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::white);
    metrics_ = std::make_unique<QtFontMetrics>(&image_);
}

void ImageSurface::Resize(const QSize& pixels)
{
    Flush();
    QImage next(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    next.fill(ToQColor(backColor_));
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = next;
    metrics_ = std::make_unique<QtFontMetrics>(&image_);
    const double k = PixelsPerTwip(image_);
    SetSizeTwips(static_cast<float>(image_.width() / k), static_cast<float>(image_.height() / k));
}

void ImageSurface::Queue(DrawOp op)
{
    pending_.ops.push_back(std::move(op));
    owner_.update();
}

void ImageSurface::Flush()
{
    if (pending_.ops.empty()) return;
    QPainter painter(&image_);
    const double k = PixelsPerTwip(image_);
    ReplayPage(pending_, painter, {k, 1.0, static_cast<double>(image_.logicalDpiY())}, *metrics_);
    painter.end();
    pending_.ops.clear();
}

const QImage& ImageSurface::Image()
{
    Flush();
    return image_;
}

void ImageSurface::DrawText(float x, float y, const QString& text, const FontSpec& font, std::int32_t color)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.font = font;
    op.pen.color = color;
    Queue(std::move(op));
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, const PenSpec& pen)
{
    Queue({DrawOp::Kind::Line, x1, y1, x2, y2, {}, {}, pen, {}});
}

void ImageSurface::DrawBox(float x1, float y1, float x2, float y2, const PenSpec& pen, const FillSpec& fill)
{
    Queue({DrawOp::Kind::Box, x1, y1, x2, y2, {}, {}, pen, fill});
}

void ImageSurface::DrawCircle(float x, float y, float radius, const PenSpec& pen, const FillSpec& fill)
{
    Queue({DrawOp::Kind::Circle, x, y, radius, 0, {}, {}, pen, fill});
}

void ImageSurface::Clear()
{
    pending_.ops.clear();
    image_.fill(ToQColor(backColor_));
    owner_.update();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_.Image());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace strativa
