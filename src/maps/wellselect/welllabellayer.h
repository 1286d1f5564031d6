#pragma once
// The labels of the monitoring wells over the selection map, drawn and hit-tested by one
// widget laid over the picture: a site of tens of thousands of wells costs one widget, not
// one per well. Label i (from 1) is its well's text at a top-left corner in the picture's
// pixels, sized and drawn as a plain text label is, in its colour (0x00BBGGRR) while it
// is enabled and in the palette's disabled text colour while it is not.
//
// Labels are drawn in order, so a later label lies over an earlier one. A press on a shown
// label goes no further, so it never reaches the picture under it: a left press on an
// enabled label is its click; the moves and the release that follow that press stay with
// the label, and so does a move over it with no button held. Every other press, move and
// release goes on to the picture.

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace strativa {

class WellLabelLayer : public QWidget {
public:
    // Over `picture`, as large as it whatever its size. `click(i)` is label i's click.
    WellLabelLayer(QWidget* picture, std::function<void(int)> click);

    // Labels 1..texts.size(), hidden, enabled and black; label i with its corner at corner(i).
    void SetLabels(const QStringList& texts, const std::function<QPoint(int)>& corner);
    int Count() const { return static_cast<int>(labels_.size()); }

    const QString& Text(int i) const { return At(i).text; }
    // Where label i lies, in the picture's pixels.
    QRect Rect(int i) const { return At(i).rect; }
    void Move(int i, const QPoint& topLeft);
    bool IsShown(int i) const { return At(i).shown; }
    void SetShown(int i, bool shown);
    std::int32_t Colour(int i) const { return At(i).colour; }
    void SetColour(int i, std::int32_t colour);
    bool IsEnabled(int i) const { return At(i).enabled; }
    void SetEnabled(int i, bool enabled);

    // The label a press at `at` reaches: the last shown label that holds it, 0 for none.
    int LabelAt(const QPoint& at) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Label {
        QString text;
        QRect rect;
        std::int32_t colour = 0;
        bool shown = false;
        bool enabled = true;
    };
    const Label& At(int i) const { return labels_.at(static_cast<std::size_t>(i - 1)); }
    Label& At(int i) { return labels_.at(static_cast<std::size_t>(i - 1)); }
    // Label i changed where it lies or how it looks: its place is repainted. Past a few
    // such places before the next paint the whole layer is, so that a change of every
    // label costs one repaint, not a region of thousands of places.
    void Changed(const QRect& place);

    std::vector<Label> labels_;
    std::function<void(int)> click_;
    bool pressedOnLabel_ = false;  // the buttons held since a press on a label
    int placesPending_ = 0;
    bool wholePending_ = false;
};

}  // namespace strativa
