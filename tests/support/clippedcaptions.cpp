#include "support/clippedcaptions.h"

#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "support/clippedcells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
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

// The widest entry of a drop-down list that its box cuts: the room the style leaves for the
// text in the box's field, less the pixel the style keeps at each side.
void CheckCombo(const QComboBox* combo, std::vector<std::string>& clipped)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
    const QFontMetrics metrics(combo->font());
    int widest = -1, needs = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int advance = metrics.horizontalAdvance(combo->itemText(i));
        if (advance > needs) {
            needs = advance;
            widest = i;
        }
    }
    if (needs > room) clipped.push_back(Entry(combo, combo->itemText(widest), needs, room));
}

// A grid's cut cells, and a scroll bar where its window has the room to show every row or
// column. The window has the room in a direction when the grid's rows (columns) need no more
// than half its client area, or no more than the client area from the grid's top (left) edge
// on: a grid beside other controls is given at least half the window before it scrolls.
void CheckGrid(const FlexGrid* grid, std::vector<std::string>& clipped)
{
    const std::string name = grid->objectName().toStdString();
    for (const std::string& cell : ClippedCells(*grid))
        clipped.push_back(name + " " + cell);
    const GridView* view = grid->MainView();
    const int frame = 2 * view->frameWidth();
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    int rows = frame, cols = frame;
    for (int r = 0; r < grid->Rows(); ++r)
        rows += TwipsToPixelsY(grid->RowHeight(r));
    for (int c = 0; c < grid->Cols(); ++c)
        cols += TwipsToPixelsX(grid->ColWidth(c));
    bool down = rows > grid->height();
    const bool across = cols + (down ? bar : 0) > grid->width();
    down = rows + (across ? bar : 0) > grid->height();
    const QWidget* window = grid->window();
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window);
    const QWidget* client = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
    const QPoint corner = grid->mapTo(client, QPoint(0, 0));
    const int roomDown = std::max(client->height() / 2, client->height() - corner.y());
    const int roomAcross = std::max(client->width() / 2, client->width() - corner.x());
    if (down && rows <= roomDown)
        clipped.push_back(name + ":rows (needs " + std::to_string(rows) + " px, has " + std::to_string(grid->height()) +
                          " px)");
    if (across && cols <= roomAcross)
        clipped.push_back(name + ":columns (needs " + std::to_string(cols) + " px, has " +
                          std::to_string(grid->width()) + " px)");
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
    for (const QComboBox* combo : window->findChildren<QComboBox*>())
        if (combo->isVisibleTo(window) && !combo->isEditable()) CheckCombo(combo, clipped);
    // The grid checked may be one itself.
    std::vector<const FlexGrid*> grids;
    if (const auto* self = qobject_cast<const FlexGrid*>(window)) grids.push_back(self);
    for (const FlexGrid* grid : window->findChildren<FlexGrid*>())
        if (grid->isVisibleTo(window)) grids.push_back(grid);
    for (const FlexGrid* grid : grids)
        CheckGrid(grid, clipped);
    // A group's caption lies within the group and is not covered by the controls inside it;
    // the group checked may be one itself.
    std::vector<const QGroupBox*> groups;
    if (const auto* self = qobject_cast<const QGroupBox*>(window)) groups.push_back(self);
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        groups.push_back(g);
    for (const QGroupBox* g : groups) {
        if (g->title().isEmpty() || !g->isVisibleTo(window)) continue;
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.textAlignment = g->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        // As much room at its right as at its left.
        if (label.right() + 1 + label.left() > g->width())
            clipped.push_back(Entry(g, g->title(), label.right() + 1 + label.left(), g->width()));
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
