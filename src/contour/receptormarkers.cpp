/*
 * Keeps blue receptor markers laid over a picture widget in twips. Labels and circles are placed
 * by their top-left corner, and each line is drawn by a widget that covers the whole picture. Load
 * appends hidden elements 1..count to each array. Place hides and resets a class's markers, then
 * shows each receptor that falls on the picture, turning the transform's upward y into a top-down
 * y by subtracting it from PageHeight.
 */
#include "contour/receptormarkers.h"

#include "contour/clipping.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <QPainter>
#include <cmath>

namespace strativa {

MarkerLabel::MarkerLabel(QWidget* parent) : QLabel(parent) {}

void MarkerLabel::Place(float left, float top)
{
    // The twips are kept so that Left and Top return exactly what was asked, not the rounded pixel
    // position.
    left_ = left;
    top_ = top;
    move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

MarkerLine::MarkerLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The line widget spans its parent from the parent's origin, so the twips of its ends are also
    // twips of the parent.
    if (parent) setGeometry(parent->rect());
}

void MarkerLine::SetEnds(float x1, float y1, float x2, float y2)
{
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    if (parentWidget()) setGeometry(parentWidget()->rect());
    update();
}

void MarkerLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(QPointF(TwipsToPixelsX(X1), TwipsToPixelsY(Y1)), QPointF(TwipsToPixelsX(X2), TwipsToPixelsY(Y2)));
}

MarkerCircle::MarkerCircle(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(0, 0);
}

void MarkerCircle::Place(float left, float top)
{
    left_ = left;
    top_ = top;
    PlaceTwips(this, left, top, kSize, kSize);
}

void MarkerCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 1));
    // Shrunk by one pixel on the right and bottom so the outline is drawn inside the widget
    // instead of being clipped at its edge.
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

ReceptorMarkers::ReceptorMarkers(QWidget* picture, const QString& labels, const QString& lines, const QString& circles,
                                 const QString& caption)
    : Picture(picture), LabelName(labels), LineName(lines), CircleName(circles)
{
    Labels.push_back(new MarkerLabel(picture));
    Labels[0]->setText(caption);
    Labels[0]->setObjectName(labels + QStringLiteral("_0"));
    Lines.push_back(new MarkerLine(picture));
    Lines[0]->setObjectName(lines + QStringLiteral("_0"));
    Circles.push_back(new MarkerCircle(picture));
    Circles[0]->setObjectName(circles + QStringLiteral("_0"));
}

namespace RcptIDTools {

namespace {

void Load(ReceptorMarkers& m, int count)
{
    // Appending puts element i at position i only while each array holds element 0 alone, so this
    // runs once per set of markers.
    for (int i = 1; i <= count; ++i) {
        const QString index = QLatin1Char('_') + QString::number(i);
        auto* label = new MarkerLabel(m.Picture);
        label->setObjectName(m.LabelName + index);
        label->setText(QString());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(palette);
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setVisible(false);
        label->raise();
        label->Place(10, 10);
        m.Labels.push_back(label);

        auto* line = new MarkerLine(m.Picture);
        line->setObjectName(m.LineName + index);
        line->SetEnds(0, 0, 10, 0);
        line->setVisible(false);
        m.Lines.push_back(line);

        auto* circle = new MarkerCircle(m.Picture);
        circle->setObjectName(m.CircleName + index);
        circle->Place(0, 0);
        circle->setVisible(false);
        m.Circles.push_back(circle);
    }
    m.Labels[0]->setVisible(false);
    m.Lines[0]->setVisible(false);
    m.Circles[0]->setVisible(false);
}

void Place(ReceptorMarkers& m, const Surface& picture, std::int16_t show, const ReceptorPlotClass& cls,
           const PlotTransform& xf)
{
    const float W = picture.ScaleWidth();
    // The scale height is used by its size, so a negative (upward) scale still gives a positive
    // window height.
    const float H = std::fabs(picture.ScaleHeight());
    for (int i = 1; i <= cls.Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // at() throws std::out_of_range when the class has more receptors than were loaded; every
        // marker of the class is hidden and reset before any is shown.
        m.Labels.at(k)->setVisible(false);
        m.Lines.at(k)->setVisible(false);
        m.Circles.at(k)->setVisible(false);
        m.Labels[k]->Place(0, 0);
        m.Lines[k]->SetEnds(0, 0, 10, 0);
        m.Circles[k]->Place(0, 0);
    }
    if (show == 0) return;
    for (int i = 1; i <= cls.Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const float ax = xf.DeviceX(cls.X1[i]), ay = xf.UpwardY(cls.Y1[i]);
        const float bx = xf.DeviceX(cls.X2[i]), by = xf.UpwardY(cls.Y2[i]);
        if (cls.IsPoint[i] == 1) {
            const float mx = (ax + bx) / 2, my = (ay + by) / 2;
            // A point receptor is drawn at the middle of its two ends, and only when that middle
            // lies on the picture, edges included.
            if (mx >= 0 && mx <= W && my >= 0 && my <= H) {
                // The circle's top-left is 70 twips (half of 140) left of and above the centre:
                // with PageHeight 10000 and my 2000, the centre is 8000 down and the circle's top
                // is at 7930.
                m.Circles[k]->Place(mx - 70, xf.PageHeight - (my + 70));
                m.Circles[k]->setVisible(true);
                m.Labels[k]->Place(mx, xf.PageHeight - my);
                m.Labels[k]->setVisible(true);
            }
            continue;
        }
        std::int16_t visible = 0;
        float cx1, cy1, cx2, cy2;
        // Clips the device line to the picture; only when visible comes back as 1 are the clipped
        // ends cx1..cy2 used.
        ScreenPlot::ClipLineToWindow(0, W, 0, H, ax, ay, bx, by, visible, cx1, cy1, cx2, cy2);
        if (visible != 1) continue;
        m.Lines[k]->SetEnds(cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2);
        m.Lines[k]->setVisible(true);
        // The label sits at the middle of the visible part, not at the middle of the whole
        // receptor.
        m.Labels[k]->Place((cx1 + cx2) / 2, xf.PageHeight - (cy1 + cy2) / 2);
        m.Labels[k]->setVisible(true);
    }
}

}  // namespace

void LoadReceptorMarkers(ReceptorMarkers& potential, ReceptorMarkers& actual, std::int16_t nPotential,
                         std::int16_t nActual)
{
    Load(potential, nPotential);
    Load(actual, nActual);
}

void PlacePotentialReceptorLabels(ReceptorMarkers& markers, const Surface& picture, std::int16_t show, int k,
                                  const ReceptorPlotTable& potential, const PlotTransform& xf)
{
    // k selects the class of the table; the two wrappers differ only in which table they are
    // given.
    Place(markers, picture, show, potential[k], xf);
}

void PlaceActualReceptorLabels(ReceptorMarkers& markers, const Surface& picture, std::int16_t show, int k,
                               const ReceptorPlotTable& actual, const PlotTransform& xf)
{
    Place(markers, picture, show, actual[k], xf);
}

}  // namespace RcptIDTools
}  // namespace strativa
