#pragma once
// A picture on a window: a surface whose drawing is kept in an image and shown until it
// is cleared. Its scale is twips of the screen unless a scale is set.

#include "platform/qtdrawing.h"
#include "platform/recording.h"
#include "platform/surface.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace strativa {

class PictureBox;

class ImageSurface : public OpSurface {
public:
    explicit ImageSurface(PictureBox& owner);
    // The picture was resized: the surface takes the new size; drawing outside is lost.
    void Resize(const QSize& pixels);
    // The picture with everything drawn so far.
    const QImage& Image();

protected:
    void Add(DrawOp op) override;  // queued, drawn on the picture when it is next needed
    void Clear() override;
    const FontMetricsSource& Metrics() const override { return *metrics_; }

private:
    void Flush();
    PictureBox& owner_;
    QImage image_;
    RecordedPage pending_;  // drawn into the image when it is next shown or read
    std::unique_ptr<QtFontMetrics> metrics_;
    std::int32_t backColor_ = RGB(255, 255, 255);
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    Surface& Picture() { return surface_; }
    const QImage& Image() { return surface_.Image(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageSurface surface_;
};

}  // namespace strativa
