/*
 * Sizes and places windows and controls given in twips, and measures text and grid cells in twips
 * with the widgets' fonts. Window placement goes through SetOuterGeometry: the wanted outer
 * rectangle is widened to fit the caption (WideEnoughForTitle with TitleBarWidth), pulled inside
 * the primary screen's work area (FitWithin), and the frame from FrameMargins is taken off to get
 * the client size. FrameMargins falls back from the window's real frame to another top-level
 * window's frame to an estimate from the style, so sizes come out right before the window manager
 * has decorated the window.
 */
#include "platform/windowlayout.h"

#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace strativa::WindowMetrics {

namespace {

constexpr double kTitlePoints = 9;  // the smallest title font of the usual desktops

// CR LF and lone CR both become LF before splitting, so "a\r\nb\rc" gives three lines; an empty
// text gives one empty line, so it still counts as one line high.
QStringList Lines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

// All zero while the frame geometry equals the geometry, that is, while the window has no frame
// yet.
QMargins RealFrame(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QRect WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QMargins FrameMargins(const QWidget* window)
{
    const QMargins real = RealFrame(window);
    if (!real.isNull()) return real;
    // The window manager gives every window of the program the same frame: that of a shown
    // window, else the one a hidden window had when it was last shown (the main window is
    // hidden while a working window opens).
    QMargins hidden;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // Only plain top-level windows are taken; dialogs, tools and popups have other window
        // types.
        if (other == window || other->windowType() != Qt::Window) continue;
        const QMargins seen = RealFrame(other);
        if (seen.isNull()) continue;
        if (other->isVisible()) return seen;
        // The first hidden window's frame is kept, but a visible window found later still wins.
        if (hidden.isNull()) hidden = seen;
    }
    if (!hidden.isNull()) return hidden;
    const QStyle* style = window->style();
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // The border is the larger of the two style widths; the title bar is added only on top.
    const int border = std::max(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window),
                                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window));
    return QMargins(border, title + border, border, border);
}

QRect OuterRect(const QWidget* window)
{
    if (!RealFrame(window).isNull()) return window->frameGeometry();
    return QRect(window->geometry().topLeft(), window->size().grownBy(FrameMargins(window)));
}

int TitleBarWidth(const QWidget* window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(std::max(kTitlePoints, window->font().pointSizeF()));
    const QMargins frame = FrameMargins(window);
    // Each of the five squares is as wide as the taller of the real top frame and the style's
    // title bar; e.g. a 200-pixel caption, a 30-pixel bar and 4-pixel sides need 200 + 150 + 8 =
    // 358 pixels.
    const int bar = std::max(frame.top(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    constexpr int kBarSquares = 5;  // the icon, three buttons and the caption's margins
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kBarSquares * bar + frame.left() +
           frame.right();
}

QRect WideEnoughForTitle(const QWidget* window, QRect outer)
{
    const int missing = TitleBarWidth(window) - outer.width();
    // The shortfall is split about the centre with any odd pixel on the right: 7 missing moves the
    // left edge 3 out and the right edge 4.
    if (missing > 0) outer.adjust(-missing / 2, 0, missing - missing / 2, 0);
    return outer;
}

QRect FitWithin(QRect outer, const QRect& workArea)
{
    // Shrinking first means the moves below always leave the rectangle wholly inside; left and top
    // are checked last so they win.
    outer.setWidth(std::min(outer.width(), workArea.width()));
    outer.setHeight(std::min(outer.height(), workArea.height()));
    if (outer.right() > workArea.right()) outer.moveRight(workArea.right());
    if (outer.bottom() > workArea.bottom()) outer.moveBottom(workArea.bottom());
    if (outer.left() < workArea.left()) outer.moveLeft(workArea.left());
    if (outer.top() < workArea.top()) outer.moveTop(workArea.top());
    return outer;
}

void SetOuterGeometry(QWidget* window, const QRect& outer)
{
    const QRect fitted = FitWithin(WideEnoughForTitle(window, outer), WorkArea());
    const QMargins frame = FrameMargins(window);
    // The client area is what is left inside the frame; a window's position is its frame's.
    window->resize(fitted.size().shrunkBy(frame).expandedTo(QSize(0, 0)));
    window->move(fitted.topLeft());
}

void SizeWindow(QWidget* window, double width, double height, double left, double top)
{
    SetOuterGeometry(window,
                     QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)));
}

void SizeToWorkArea(QWidget* window, double widthMargin, double heightMargin, double top)
{
    const QRect work = WorkAreaTwips();
    const double width = work.width() - widthMargin;
    // The left edge centres the window on the whole screen's width, not on the work area.
    SizeWindow(window, width, work.height() - heightMargin, (ScreenSizeTwips().width() - width) / 2, top);
}

void FitFormToScreen(QWidget* window, float widthMargin, float heightMargin, float top)
{
    const QSize screen = ScreenSizeTwips();
    const float width = static_cast<float>(screen.width()) - widthMargin;
    const float height = static_cast<float>(screen.height()) - heightMargin;
    // Sized from the whole screen, not the work area; SetOuterGeometry then pulls it inside the
    // work area.
    SizeWindow(window, width, height, (static_cast<float>(screen.width()) - width) / 2, top);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The present client size plus the frame is the outer size to centre.
    const QSize outer = window->size().grownBy(FrameMargins(window));
    const QSize wanted = WideEnoughForTitle(window, QRect(QPoint(), outer)).size();
    const QPoint topLeft((g.width() - wanted.width()) / 2, (g.height() - wanted.height()) / 2);
    const QRect fitted = FitWithin(QRect(topLeft, wanted), WorkArea());
    // When the size is unchanged only a move is done, so the client size stays exactly as it was.
    if (fitted.size() != outer)
        SetOuterGeometry(window, fitted);  // widened for its title, or larger than the work area
    else
        window->move(fitted.topLeft());
}

double InnerWidth(const QMainWindow* window)
{
    return PixelsToTwipsX(window->width());
}

double InnerHeight(const QMainWindow* window)
{
    // The menu bar's hinted height is taken off the main window's full height.
    const int menu = window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
    return PixelsToTwipsY(window->height() - menu);
}

double Left(const QWidget* w)
{
    return PixelsToTwipsX(w->x());
}
double Top(const QWidget* w)
{
    return PixelsToTwipsY(w->y());
}
double Width(const QWidget* w)
{
    return PixelsToTwipsX(w->width());
}
double Height(const QWidget* w)
{
    return PixelsToTwipsY(w->height());
}
double Bottom(const QWidget* w)
{
    return Top(w) + Height(w);
}

void Place(QWidget* w, double left, double top, double width, double height)
{
    // Negative sizes are clamped to 0 before placing.
    PlaceTwips(w, left, top, std::max(0.0, width), std::max(0.0, height));
}

void PlaceLabel(QLabel* label, double left, double top, double width)
{
    // A width of 0 or less takes the label's natural width.
    const int pixelWidth = width > 0 ? TwipsToPixelsX(width) : label->sizeHint().width();
    // A wrapping label gets the height its text needs at that width; a negative result is clamped
    // to 0 below.
    const int pixelHeight = label->wordWrap() ? label->heightForWidth(pixelWidth) : label->sizeHint().height();
    label->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), pixelWidth, std::max(pixelHeight, 0));
}

double TextHeight(const QWidget* w, const QString& text)
{
    const QFontMetrics metrics(w->font());
    // The font's line height times the number of lines, so text with one line break is two lines
    // high.
    return PixelsToTwipsY(metrics.height() * static_cast<int>(Lines(text).size()));
}

double TextWidth(const QWidget* w, const QString& text)
{
    const QFontMetrics metrics(w->font());
    int widest = 0;
    for (const QString& line : Lines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return PixelsToTwipsX(widest);
}

double HeadingRoom(const QWidget* grid, int lines)
{
    const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
    // Two margins and 2 more pixels around the lines; e.g. 16-pixel lines, 2 lines and a 4-pixel
    // margin give 32 + 8 + 2 = 42 pixels.
    return PixelsToTwipsY(QFontMetrics(grid->font()).height() * lines + 2 * margin + 2);
}

double ColumnRoom(const QWidget* grid, double textWidth)
{
    // The margin is the larger of the header margin and one more than the focus frame's margin,
    // taken on each side plus 2 pixels.
    const int margin = std::max(grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid),
                                grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    return textWidth + PixelsToTwipsX(2 * margin + 2);
}

double EntriesWidth(QComboBox* list)
{
    // The size hint made afresh from the entries now loaded; the box keeps its size.
    const QComboBox::SizeAdjustPolicy policy = list->sizeAdjustPolicy();
    // The hint is taken with the policy switched to fit the contents, then the old policy is
    // restored so the box's own size does not change.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int width = list->sizeHint().width();
    list->setSizeAdjustPolicy(policy);
    return PixelsToTwipsX(width);
}

bool WidenPanelsToLists(std::initializer_list<QComboBox*> lists, std::initializer_list<QWidget*> panels, double most)
{
    if (lists.size() == 0) return false;
    QComboBox* first = *lists.begin();
    // The first list's left offset serves as the margin on both sides of every panel.
    const double margin = Left(first);
    double width = 0;
    for (QComboBox* list : lists)
        width = std::max(width, EntriesWidth(list));
    width = std::min(width, most);
    // Nothing changes unless the wanted width exceeds the first list's present width.
    if (width <= Width(first)) return false;
    for (QWidget* panel : panels) {
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            Place(control, margin, Top(control), width, Height(control));
        Place(panel, Left(panel), Top(panel), width + 2 * margin, Height(panel));
    }
    return true;
}

}  // namespace strativa::WindowMetrics
