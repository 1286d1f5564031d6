#pragma once
// Windows laid out in twips, as their layouts are given: the window against the screen,
// the client area under the menu bar, the controls in it, and the window font's measure of
// a text (lines joined by CR LF).

#include <QMargins>
#include <QRect>
#include <QString>
#include <initializer_list>

class QComboBox;
class QLabel;
class QMainWindow;
class QWidget;

namespace strativa::WindowMetrics {

// The frame the window manager puts around the window: the real one once the window has
// been decorated, else that of a decorated window of the program (shown, or hidden since),
// else an estimate from the style (title bar and frame width). A hidden window's frame
// geometry equals its geometry until it is first shown, so sizing by it alone would leave
// the frame out.
QMargins FrameMargins(const QWidget* window);
// The window's outer rectangle (pixels), frame included: the one the window manager drew
// once it has framed the window; before that (a window just shown on X11, or a platform
// without frames) the window's place with the frame it gets. Until the window manager has
// framed a window, Qt reports its client area where its frame goes.
QRect OuterRect(const QWidget* window);
// The outer width (pixels) the title bar needs to show the window's caption whole: the
// caption, and beside it the room of the window menu's icon, the three buttons and the
// caption's margins, each about as wide as the title bar is high. The window manager's own
// font is not known: the platform's title font stands for it, bold, at 9 points or the
// window font's size if larger (the window fonts are smaller than the usual title fonts).
int TitleBarWidth(const QWidget* window);
// The outer rectangle widened about its centre to the title bar's width where it is narrower.
QRect WideEnoughForTitle(const QWidget* window, QRect outer);
// The outer rectangle moved and, where it must, shrunk so that it lies inside the work area.
QRect FitWithin(QRect outer, const QRect& workArea);
// Gives the window the outer rectangle (pixels), frame included, widened for its title and
// kept inside the work area. Every helper below that sizes or places a window goes through it,
// so where the screen allows, no window is narrower than its title.
void SetOuterGeometry(QWidget* window, const QRect& outer);

// The window's outer size and position, the frame included, kept inside the work area.
void SizeWindow(QWidget* window, double width, double height, double left, double top);
// The work area less the margins, centred across the screen, its top at top.
void SizeToWorkArea(QWidget* window, double widthMargin, double heightMargin, double top);
// The screen less the margins, centred across the screen, its top at top; a window taller
// or wider than the work area is kept inside it.
void FitFormToScreen(QWidget* window, float widthMargin, float heightMargin, float top);
// The window, frame included, in the middle of the screen at its present size.
void CentreOnScreen(QWidget* window);

// The client area under the menu bar.
double InnerWidth(const QMainWindow* window);
double InnerHeight(const QMainWindow* window);

// A control's place in its parent.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
double Bottom(const QWidget* w);  // Top + Height
void Place(QWidget* w, double left, double top, double width, double height);
// A label at (left, top), as high as its caption needs at the width (its natural width
// when width is 0).
void PlaceLabel(QLabel* label, double left, double top, double width = 0);

// The window font's height of a text, every line counted, and the width of its widest line.
double TextHeight(const QWidget* w, const QString& text);
double TextWidth(const QWidget* w, const QString& text);

// What a grid needs around a text to show it whole: the height of a heading row of
// `lines` lines, and the width of a column whose widest text (heading or cell) is
// `textWidth` twips. The grid's headings and cells have wider margins than the grid
// control the layouts were made for.
double HeadingRoom(const QWidget* grid, int lines);
double ColumnRoom(const QWidget* grid, double textWidth);

// The width a list box needs to show its widest entry whole, as its entries are now.
double EntriesWidth(QComboBox* list);
// Panels whose controls stand one under another, each as wide as its panel less a margin
// (that of the first list's left): every control of every panel widened together to the
// widest entry of the lists, no wider than `most`, and each panel with it. Returns whether
// they were widened (never narrowed).
bool WidenPanelsToLists(std::initializer_list<QComboBox*> lists, std::initializer_list<QWidget*> panels, double most);

}  // namespace strativa::WindowMetrics
