#include "maps/wellselect/welllabellayer.h"

#include "platform/qtdrawing.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <utility>

namespace strativa {

namespace {

// As a plain text label aligns its text: at the left, centred down its height.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight;
// The places repainted one by one before the whole layer is.
constexpr int kFewPlaces = 16;

}  // namespace

WellLabelLayer::WellLabelLayer(QWidget* picture, std::function<void(int)> click)
    : QWidget(picture), click_(std::move(click))
{
    setMouseTracking(true);  // a move over a label with no button held stays with the label
    setGeometry(picture->rect());
    picture->installEventFilter(this);
}

void WellLabelLayer::SetLabels(const QStringList& texts, const std::function<QPoint(int)>& corner)
{
    const QFontMetrics metrics = fontMetrics();
    labels_.clear();
    labels_.reserve(static_cast<std::size_t>(texts.size()));
    for (int i = 1; i <= texts.size(); ++i) {
        Label label;
        label.text = texts[i - 1];
        // The size a plain text label takes for its text.
        label.rect = QRect(corner(i), metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, label.text).size());
        labels_.push_back(std::move(label));
    }
    update();
}

void WellLabelLayer::Move(int i, const QPoint& topLeft)
{
    Label& label = At(i);
    if (label.rect.topLeft() == topLeft) return;
    if (label.shown) Changed(label.rect);
    label.rect.moveTopLeft(topLeft);
    if (label.shown) Changed(label.rect);
}

void WellLabelLayer::SetShown(int i, bool shown)
{
    Label& label = At(i);
    if (label.shown == shown) return;
    label.shown = shown;
    Changed(label.rect);
}

void WellLabelLayer::SetColour(int i, std::int32_t colour)
{
    Label& label = At(i);
    if (label.colour == colour) return;
    label.colour = colour;
    if (label.shown) Changed(label.rect);
}

void WellLabelLayer::SetEnabled(int i, bool enabled)
{
    Label& label = At(i);
    if (label.enabled == enabled) return;
    label.enabled = enabled;
    if (label.shown) Changed(label.rect);
}

int WellLabelLayer::LabelAt(const QPoint& at) const
{
    for (int i = Count(); i >= 1; --i)
        if (At(i).shown && At(i).rect.contains(at)) return i;
    return 0;
}

void WellLabelLayer::Changed(const QRect& place)
{
    if (wholePending_) return;
    if (++placesPending_ > kFewPlaces) {
        wholePending_ = true;
        update();
        return;
    }
    update(place);
}

bool WellLabelLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void WellLabelLayer::paintEvent(QPaintEvent* event)
{
    placesPending_ = 0;
    wholePending_ = false;
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The palette of the labels of one colour, the one colour group a label is drawn with:
    // the widget's own while the label is enabled, the disabled group while it is not.
    const QPalette base = palette();
    QPalette disabled = base;
    disabled.setCurrentColorGroup(QPalette::Disabled);
    std::vector<std::pair<std::int32_t, QPalette>> byColour;
    auto paletteOf = [&](std::int32_t colour) -> const QPalette& {
        for (const auto& [c, p] : byColour)
            if (c == colour) return p;
        QPalette p = base;
        p.setColor(QPalette::Active, QPalette::WindowText, ToQColor(colour));
        p.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(colour));
        byColour.emplace_back(colour, p);
        return byColour.back().second;
    };
    for (const Label& label : labels_) {
        if (!label.shown || !label.rect.intersects(exposed)) continue;
        style()->drawItemText(&painter, label.rect, kTextFlags, label.enabled ? paletteOf(label.colour) : disabled,
                              label.enabled, label.text, QPalette::WindowText);
    }
}

void WellLabelLayer::mousePressEvent(QMouseEvent* event)
{
    const int i = LabelAt(event->position().toPoint());
    if (i == 0) {
        event->ignore();  // on to the picture
        return;
    }
    event->accept();
    pressedOnLabel_ = true;
    if (event->button() == Qt::LeftButton && At(i).enabled) click_(i);
}

void WellLabelLayer::mouseMoveEvent(QMouseEvent* event)
{
    const bool held =
        pressedOnLabel_ || (event->buttons() == Qt::NoButton && LabelAt(event->position().toPoint()) != 0);
    event->setAccepted(held);
}

void WellLabelLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedOnLabel_) {
        event->ignore();
        return;
    }
    if (event->buttons() == Qt::NoButton) pressedOnLabel_ = false;
    event->accept();
}

}  // namespace strativa
