/*
 * Draws a widget's picture from queued drawing operations. ImageSurface holds operations as
 * pending and replays them into its image only when the image is read or before a resize, so many
 * operations between two paints cost one replay. PictureBox paints that image, lays the rubber
 * band over it, and turns Qt mouse events into signals with button and key bits and a position in
 * the surface's scale units. Twips and pixels convert by the image's logical horizontal dpi over
 * 1440 twips per inch.
 */
#include "platform/picturebox.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace strativa {

namespace {

// At 96 logical dpi this gives 96/1440, about 0.0667 pixels per twip, so 150 pixels are 2250
// twips.
double PixelsPerTwip(const QPaintDevice& d)
{
    return d.logicalDpiX() / 1440.0;
}

// Buttons outside these three add no bit; left and right held together give 3.
int ButtonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? PictureBox::LeftButton : 0) |
           (buttons & Qt::RightButton ? PictureBox::RightButton : 0) |
           (buttons & Qt::MiddleButton ? PictureBox::MiddleButton : 0);
}

int ShiftBits(Qt::KeyboardModifiers keys)
{
    return (keys & Qt::ShiftModifier ? PictureBox::ShiftKey : 0) |
           (keys & Qt::ControlModifier ? PictureBox::CtrlKey : 0) | (keys & Qt::AltModifier ? PictureBox::AltKey : 0);
}

}  // namespace

// Starts as one white pixel so the image and its metrics exist before the widget has any size.
ImageSurface::ImageSurface(PictureBox& owner)
    : OpSurface(1, 1), owner_(owner), image_(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::white);
    metrics_ = std::make_unique<QtFontMetrics>(&image_);
}

void ImageSurface::Resize(const QSize& pixels)
{
    // Pending operations are drawn at the old size first, before the image is replaced.
    Flush();
    const QSize size = pixels.expandedTo(QSize(1, 1));
    if (size == image_.size()) return;
    QImage next(size, QImage::Format_ARGB32_Premultiplied);
    // Area beyond the old image takes the back colour; the old picture is copied at the top left,
    // so shrinking crops it.
    next.fill(ToQColor(backColor_));
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = next;
    // The metrics are rebuilt on the new image, as the old ones were made on the replaced device.
    metrics_ = std::make_unique<QtFontMetrics>(&image_);
    const double k = PixelsPerTwip(image_);
    // For example, 300 by 200 pixels at 96 dpi become 4500 by 3000 twips.
    SetSizeTwips(static_cast<float>(image_.width() / k), static_cast<float>(image_.height() / k));
}

void ImageSurface::Add(DrawOp op)
{
    pending_.ops.push_back(std::move(op));
    // The scheduled paint calls Image(), which flushes the queue.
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

QPointF ImageSurface::PixelsToScale(const QPointF& pixels) const
{
    const double k = PixelsPerTwip(image_);
    return {ScaleLeft() + WidthToScale(static_cast<float>(pixels.x() / k)),
            ScaleTop() + HeightToScale(static_cast<float>(pixels.y() / k))};
}

QPointF ImageSurface::ScaleToPixels(float x, float y) const
{
    const double k = PixelsPerTwip(image_);
    return {ToTwipsX(x) * k, ToTwipsY(y) * k};
}

void ImageSurface::Clear()
{
    // Queued operations are dropped unreplayed; the fill would cover them anyway.
    pending_.ops.clear();
    image_.fill(ToQColor(backColor_));
    owner_.update();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves are reported with no button held too
}

void PictureBox::PlaceTwips(double left, double top, double width, double height)
{
    strativa::PlaceTwips(this, left, top, width, height);
    surface_.Resize(size());  // a hidden widget has its resize event only when it is shown
}

void PictureBox::ShowRubberBand(float x1, float y1, float x2, float y2)
{
    rubberBand_ = QRectF(surface_.ScaleToPixels(x1, y1), surface_.ScaleToPixels(x2, y2)).normalized();
    update();
}

void PictureBox::HideRubberBand()
{
    if (!rubberBand_) return;
    rubberBand_.reset();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_.Image());
    if (rubberBand_) {
        // Black dashes on a white line, visible over any drawing.
        const QRectF band = rubberBand_->toAlignedRect();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 0, Qt::SolidLine));
        p.drawRect(band);
        p.setPen(QPen(Qt::black, 0, Qt::DashLine));
        p.drawRect(band);
    }
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size());
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const int button = ButtonBits(event->button());
    // A press of any other button, such as a side button, is not reported.
    if (button == 0) return;
    const QPointF at = surface_.PixelsToScale(event->position());
    emit MouseDown(button, ShiftBits(event->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // Every held button is reported, so hovering with none held gives 0.
    const QPointF at = surface_.PixelsToScale(event->position());
    emit MouseMove(ButtonBits(event->buttons()), ShiftBits(event->modifiers()), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = ButtonBits(event->button());
    if (button == 0) return;
    const QPointF at = surface_.PixelsToScale(event->position());
    emit MouseUp(button, ShiftBits(event->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

}  // namespace strativa
