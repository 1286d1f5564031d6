#include "platform/picturebox.h"

#include <QPainter>
#include <QResizeEvent>

namespace strativa {

namespace {
double PixelsPerTwip(const QPaintDevice& d) { return d.logicalDpiX() / 1440.0; }
}  // namespace

ImageSurface::ImageSurface(PictureBox& owner)
    : OpSurface(1, 1), owner_(owner), image_(1, 1, QImage::Format_ARGB32_Premultiplied)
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

void ImageSurface::Add(DrawOp op)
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
