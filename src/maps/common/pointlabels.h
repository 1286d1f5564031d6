#pragma once
// The labels of a map's points laid over its picture (the captions of the wells or of the
// sampling locations): loaded once when the window opens, placed for the view of every
// redraw, and shown or hidden with the window's label option without drawing the picture
// again. The map frame holds one set for its window.

#include "contour/contourtypes.h"
#include "maps/common/mappoint.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;

namespace strativa {

class PictureBox;
class Surface;

class MapPointLabels {
public:
    // Element 0 of the label array `name` ("MWlbl"), a hidden template on the picture; no
    // template when the window has no such labels (an empty name). The labels' text is
    // `colour` on a transparent background.
    MapPointLabels(PictureBox* picture, const QString& name, std::int32_t colour);

    // Elements 1..count, hidden, in front of the picture.
    void Load(int count);

    // Each label i + 1 takes the caption of points[i], is hidden and parked at the picture's
    // corner; then the label of a point strictly inside the surface goes with its top-left
    // corner on the point and is shown when `show`. The points and the choice are kept.
    void Place(const Surface& picture, const PlotTransform& xf, const std::vector<MapPoint>& points, bool show);
    // The labels placed again, with the points and the choice of the last Place, for the view
    // the picture was drawn at since.
    void Follow(const Surface& picture, const PlotTransform& xf);

    int Count() const { return static_cast<int>(labels_.size()); }
    // Element i, from 1.
    QLabel* Label(int i) const { return labels_.at(i - 1); }

private:
    PictureBox* picture_;
    QString name_;
    QString style_;
    QLabel* template_ = nullptr;
    QList<QLabel*> labels_;  // 1..n as 0..n-1
    std::vector<MapPoint> points_;
    bool show_ = false;
};

}  // namespace strativa
