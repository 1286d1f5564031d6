#include "platform/windowlayout.h"

#include "platform/twips.h"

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

QStringList Lines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

}  // namespace

void SizeWindow(QWidget* window, double width, double height, double left, double top)
{
    // The sizes are those of the outer frame; the client area is what is left inside it.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->resize(TwipsToPixelsX(width) - frame.width(), TwipsToPixelsY(height) - frame.height());
    window->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void SizeToWorkArea(QWidget* window, double widthMargin, double heightMargin, double top)
{
    const QRect work = WorkAreaTwips();
    const double width = work.width() - widthMargin;
    SizeWindow(window, width, work.height() - heightMargin, (ScreenSizeTwips().width() - width) / 2, top);
}

void FitFormToScreen(QWidget* window, float widthMargin, float heightMargin, float top)
{
    const QSize screen = ScreenSizeTwips();
    const float width = static_cast<float>(screen.width()) - widthMargin;
    const float height = static_cast<float>(screen.height()) - heightMargin;
    SizeWindow(window, width, height, (static_cast<float>(screen.width()) - width) / 2, top);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    window->move((g.width() - window->frameGeometry().width()) / 2,
                 (g.height() - window->frameGeometry().height()) / 2);
}

double InnerWidth(const QMainWindow* window)
{
    return PixelsToTwipsX(window->width());
}

double InnerHeight(const QMainWindow* window)
{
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
    PlaceTwips(w, left, top, std::max(0.0, width), std::max(0.0, height));
}

void PlaceLabel(QLabel* label, double left, double top, double width)
{
    const int pixelWidth = width > 0 ? TwipsToPixelsX(width) : label->sizeHint().width();
    const int pixelHeight = label->wordWrap() ? label->heightForWidth(pixelWidth) : label->sizeHint().height();
    label->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), pixelWidth, std::max(pixelHeight, 0));
}

double TextHeight(const QWidget* w, const QString& text)
{
    const QFontMetrics metrics(w->font());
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
    return PixelsToTwipsY(QFontMetrics(grid->font()).height() * lines + 2 * margin + 2);
}

double ColumnRoom(const QWidget* grid, double textWidth)
{
    const int margin = std::max(grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid),
                                grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    return textWidth + PixelsToTwipsX(2 * margin + 2);
}

}  // namespace strativa::WindowMetrics
