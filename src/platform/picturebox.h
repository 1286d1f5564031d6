#pragma once
// A picture on a window: a surface whose drawing is kept in an image and shown until it
// is cleared. Its scale is twips of the screen unless a scale is set. The mouse is
// reported in that scale, and a rubber-band rectangle can be shown over the picture
// without touching its drawing.

#include "platform/qtdrawing.h"
#include "platform/recording.h"
#include "platform/surface.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <memory>
#include <optional>

namespace strativa {

class PictureBox;

class ImageSurface : public OpSurface {
public:
    explicit ImageSurface(PictureBox& owner);
    // The picture was resized: the surface takes the new size; drawing outside is lost.
    void Resize(const QSize& pixels);
    // The picture with everything drawn so far.
    const QImage& Image();

    // A point of the picture in pixels and in scale units, by the transform the drawing uses.
    QPointF PixelsToScale(const QPointF& pixels) const;
    QPointF ScaleToPixels(float x, float y) const;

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
    // The mouse buttons (button) and the keys held (shift) of the mouse signals, as bits.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum Shift { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

    explicit PictureBox(QWidget* parent = nullptr);
    Surface& Picture() { return surface_; }
    const QImage& Image() { return surface_.Image(); }

    // Places the picture at a rectangle in twips of its parent's client area; the picture
    // takes the size at once, so what is drawn before the window is shown is kept.
    void PlaceTwips(double left, double top, double width, double height);

    // A dashed rectangle between two corners in scale units, painted over the picture;
    // showing it again moves it. The picture's drawing stays as it is.
    void ShowRubberBand(float x1, float y1, float x2, float y2);
    void HideRubberBand();
    // A point of the picture's scale as a position of the widget (for controls laid over it).
    QPointF ScaleToWidget(float x, float y) const { return surface_.ScaleToPixels(x, y); }
    bool RubberBandVisible() const { return rubberBand_.has_value(); }

signals:
    // The mouse over the picture at (x, y) in scale units. MouseDown and MouseUp give the
    // button that changed, MouseMove every button held (0 for none).
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageSurface surface_;
    std::optional<QRectF> rubberBand_;  // in pixels
};

}  // namespace strativa
