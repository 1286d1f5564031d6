/*
 * Keeps a row of QLabels on the picture widget, one per map point. The constructor adds a hidden
 * template as element 0, and Load appends the numbered labels. Place stores the points and the
 * show choice. Follow moves every label for the transform of the latest drawing.
 */
#include "maps/common/pointlabels.h"

#include "contour/transforms.h"
#include "platform/picturebox.h"

#include <QLabel>
#include <algorithm>

namespace strativa {

// The colour is unpacked with red in the low byte, then green, then blue, as RGB packs it.
MapPointLabels::MapPointLabels(PictureBox* picture, const QString& name, std::int32_t colour)
    : picture_(picture),
      name_(name),
      style_(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                 .arg(colour & 0xFF)
                 .arg((colour >> 8) & 0xFF)
                 .arg((colour >> 16) & 0xFF))
{
    // An empty name means no template, but Load still creates labels.
    if (name_.isEmpty()) return;
    template_ = new QLabel(picture_);
    template_->setObjectName(name_ + QStringLiteral("_0"));
    template_->hide();
}

void MapPointLabels::Load(int count)
{
    for (int i = 1; i <= count; ++i) {
        auto* label = new QLabel(picture_);
        // Numbering continues from the current count, so a second Load adds _n+1 onward.
        label->setObjectName(name_ + QStringLiteral("_%1").arg(labels_.size() + 1));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAutoFillBackground(false);
        label->setStyleSheet(style_);
        label->hide();
        label->raise();
        labels_.append(label);
    }
    if (template_) template_->hide();
}

void MapPointLabels::Place(const Surface& picture, const PlotTransform& xf, const std::vector<MapPoint>& points,
                           bool show)
{
    points_ = points;
    show_ = show;
    Follow(picture, xf);
}

void MapPointLabels::Follow(const Surface& picture, const PlotTransform& xf)
{
    // Only the first min(points, labels) pairs are placed; any remaining labels keep their last
    // state.
    const int n = std::min(static_cast<int>(points_.size()), Count());
    for (int i = 0; i < n; ++i) {
        const MapPoint& p = points_[static_cast<std::size_t>(i)];
        QLabel* label = labels_[i];
        // Each label is hidden and parked at 0,0 first, so a point now outside the view leaves no
        // label where the last view put it.
        label->hide();
        label->move(0, 0);
        label->setText(p.Caption);
        label->adjustSize();
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(picture, xf, p.X, p.Y);
        if (!place.Inside) continue;
        // The picture's surface coordinates are scaled to widget pixels.
        label->move(picture_->ScaleToWidget(place.X, place.Y).toPoint());
        if (show_) label->show();
    }
}

}  // namespace strativa
