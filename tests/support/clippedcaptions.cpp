#include "support/clippedcaptions.h"

#include "platform/windowlayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace strativa::test {

namespace {

// The room the style leaves for a button's caption: its contents rectangle (less the
// indicator of an option or check box), and inside a push button the style's margin.
int CaptionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) element = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) element = QStyle::SE_CheckBoxContents;
    const int contents = button->style()->subElementRect(element, &option, button).width();
    if (element != QStyle::SE_PushButtonContents) return contents;
    return contents - button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

std::string Entry(const QWidget* w, const QString& caption, int needs, int has)
{
    return (w->objectName() + QLatin1Char(':') + caption).toStdString() + " (needs " + std::to_string(needs) +
           " px, has " + std::to_string(has) + " px)";
}

}  // namespace

std::vector<std::string> ClippedCaptions(const QWidget* window)
{
    std::vector<std::string> clipped;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || !b->isVisibleTo(window)) continue;
        const QFontMetrics metrics(b->font());
        const int needs = metrics.horizontalAdvance(b->text());
        const int room = CaptionRoom(b);
        if (needs > room || metrics.height() > b->height()) clipped.push_back(Entry(b, b->text(), needs, room));
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(window)) continue;
        const QFontMetrics metrics(l->font());
        const int needs = metrics.horizontalAdvance(l->text()) + 2 * l->margin() + 2 * l->frameWidth();
        if (needs > l->width() || metrics.height() > l->height())
            clipped.push_back(Entry(l, l->text(), needs, l->width()));
    }
    // A group's caption is not covered by the controls inside the group.
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty() || !g->isVisibleTo(window)) continue;
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.textAlignment = g->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        for (const QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisibleTo(window) || !c->geometry().intersects(label)) continue;
            clipped.push_back(Entry(g, g->title(), label.bottom() + 1, c->y()) + " under " +
                              c->objectName().toStdString());
        }
    }
    // The title bar shows the window's caption whole wherever the work area is wide enough.
    if (window->isWindow() && !window->windowTitle().isEmpty()) {
        const QMargins frame = WindowMetrics::FrameMargins(window);
        const int has = window->width() + frame.left() + frame.right();
        const int needs = WindowMetrics::TitleBarWidth(window);
        if (has < std::min(needs, QGuiApplication::primaryScreen()->availableGeometry().width()))
            clipped.push_back(Entry(window, window->windowTitle(), needs, has));
    }
    return clipped;
}

}  // namespace strativa::test
