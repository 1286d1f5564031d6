#pragma once
// The receptor markers of a receptor-identification map: for each receptor index a name
// label, a line (the visible part of a line receptor) and a circle (a point receptor),
// laid over the window's picture in twips of the picture.

#include "contour/receptorplot.h"

#include <QLabel>
#include <QWidget>
#include <vector>

namespace strativa {

class Surface;

// A label placed by its left and top in twips.
class MarkerLabel : public QLabel {
    Q_OBJECT
public:
    explicit MarkerLabel(QWidget* parent);
    void Place(float left, float top);
    float Left() const { return left_; }
    float Top() const { return top_; }

private:
    float left_ = 0, top_ = 0;
};

// A line from (X1, Y1) to (X2, Y2), twips of its parent; it covers its parent and lets
// the mouse through.
class MarkerLine : public QWidget {
    Q_OBJECT
public:
    explicit MarkerLine(QWidget* parent);
    void SetEnds(float x1, float y1, float x2, float y2);
    float X1 = 0, Y1 = 0, X2 = 10, Y2 = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A circle 140 twips across placed by its left and top.
class MarkerCircle : public QWidget {
    Q_OBJECT
public:
    static constexpr float kSize = 140;
    explicit MarkerCircle(QWidget* parent);
    void Place(float left, float top);
    float Left() const { return left_; }
    float Top() const { return top_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float left_ = 0, top_ = 0;
};

// The three control arrays of one kind of receptor; element 0 is the window's own.
struct ReceptorMarkers {
    // Element 0 of the arrays named labels, lines and circles (PReceptorLabels, ...), on the picture.
    ReceptorMarkers(QWidget* picture, const QString& labels, const QString& lines, const QString& circles,
                    const QString& caption);
    QWidget* Picture;
    QString LabelName, LineName, CircleName;
    std::vector<MarkerLabel*> Labels;
    std::vector<MarkerLine*> Lines;
    std::vector<MarkerCircle*> Circles;
};

namespace RcptIDTools {

// Creates elements 1..nPotential and 1..nActual of the marker arrays, hidden, and hides
// element 0 of each.
void LoadReceptorMarkers(ReceptorMarkers& potential, ReceptorMarkers& actual, std::int16_t nPotential,
                         std::int16_t nActual);

// Hides the markers of class k, then, when show is not 0, places each receptor of the
// class on the picture through xf: a circle and label at a point receptor inside the
// picture, the visible part of a line receptor and a label at its middle.
void PlacePotentialReceptorLabels(ReceptorMarkers& markers, const Surface& picture, std::int16_t show, int k,
                                  const ReceptorPlotTable& potential, const PlotTransform& xf);
void PlaceActualReceptorLabels(ReceptorMarkers& markers, const Surface& picture, std::int16_t show, int k,
                               const ReceptorPlotTable& actual, const PlotTransform& xf);

}  // namespace RcptIDTools
}  // namespace strativa
