/*
 * Checks the window sizing helpers against the primary screen. Each test sizes or places a widget
 * through WindowMetrics. It then compares the widget's outer rectangle, which Outer builds from
 * the position and the frame margins, with screen, work-area or twip-converted values. Twip
 * arguments go through TwipsToPixelsX and TwipsToPixelsY, so the expected pixels are worked out
 * the same way as the code under test. FitWithin is tested on plain rectangles with no window.
 * InnerHeight is tested on a main window before and after its menu bar gets an action.
 */
#include "platform/windowlayout.h"

#include "platform/twips.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <functional>
#include <tuple>
#include <vector>

namespace strativa {
namespace {

// The window's outer rectangle: its frame as the window manager will draw it included.
QRect Outer(const QWidget& window)
{
    // For a top-level widget pos() is the frame's corner, so the client size grown by the margins
    // gives the rectangle the frame covers.
    return QRect(window.pos(), window.size().grownBy(WindowMetrics::FrameMargins(&window)));
}

TEST(WindowLayoutTest, WindowFitsTheScreenLessItsMargins)
{
    QWidget window;
    // The 1440 and 2880 twips come off the screen's width and height. The left edge at 720 is half
    // of 1440, so the window sits centred across, while 300 is taken as the top.
    WindowMetrics::FitFormToScreen(&window, 1440, 2880, 300);
    const QSize screen = ScreenSizeTwips();
    EXPECT_EQ(Outer(window).width(), TwipsToPixelsX(screen.width() - 1440.0));
    EXPECT_EQ(Outer(window).height(), TwipsToPixelsY(screen.height() - 2880.0));
    EXPECT_EQ(window.pos().x(), TwipsToPixelsX(720));
    EXPECT_EQ(window.pos().y(), TwipsToPixelsY(300));
}

TEST(WindowLayoutTest, HiddenWindowSizedToTheScreenLeavesRoomForItsFrame)
{
    // Never shown: Qt knows no frame yet, so the title bar and border are allowed for.
    QWidget hidden;
    EXPECT_GT(WindowMetrics::FrameMargins(&hidden).top(), 0);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* how;
        std::function<void(QWidget*)> size;
    };
    const std::vector<Case> cases = {
        {"work area less 200 twips, top 50", [](QWidget* w) { WindowMetrics::SizeToWorkArea(w, 200, 200, 50); }},
        {"screen less 400 by 600 twips, top 100", [](QWidget* w) { WindowMetrics::FitFormToScreen(w, 400, 600, 100); }},
        {"the whole screen", [](QWidget* w) { WindowMetrics::FitFormToScreen(w, 0, 0, 0); }},
        {"taller than the screen", [](QWidget* w) { WindowMetrics::SizeWindow(w, 9000, 99000, 0, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QWidget window;
        c.size(&window);
        // The whole outer rectangle, frame included, must lie inside the work area even when more
        // is asked for, as with the 99000-twip height.
        EXPECT_TRUE(work.contains(Outer(window))) << Outer(window).bottom() << " > " << work.bottom();
        EXPECT_EQ(window.geometry().size(), window.size());
    }
}

TEST(WindowLayoutTest, FitWithinMovesThenShrinks)
{
    // The work area starts at y 20 and spans 1000 by 900, so its right edge is at 1000 and its
    // bottom at 920.
    const QRect work(0, 20, 1000, 900);  // a panel above the work area
    struct Case {
        QRect outer;
        QRect fitted;
    };
    // Moving comes before shrinking. In the third case 700 plus 400 overruns 1000, so x becomes
    // 600, and 700 plus 300 overruns 920, so y becomes 620. Only a side longer than the work area
    // is cut, to 900 high or 1000 wide, with that edge set to the work area's own.
    const std::vector<Case> cases = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},  // inside: unchanged
        {{100, 0, 400, 300}, {100, 20, 400, 300}},     // under the panel: moved down
        {{700, 700, 400, 300}, {600, 620, 400, 300}},  // past the right and bottom: moved back
        {{100, 7, 400, 960}, {100, 20, 400, 900}},     // taller than the work area: as tall
        {{-50, 20, 1200, 100}, {0, 20, 1000, 100}},    // wider: as wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::PrintToString(std::make_tuple(c.outer.x(), c.outer.y(), c.outer.width(), c.outer.height())));
        EXPECT_EQ(WindowMetrics::FitWithin(c.outer, work), c.fitted);
    }
}

TEST(WindowLayoutTest, CentredWindowHasEqualRoomOnEitherSide)
{
    QWidget window;
    // Odd sizes cannot split evenly, hence the one-pixel tolerance on each gap.
    window.resize(301, 201);
    WindowMetrics::CentreOnScreen(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = Outer(window);
    // The left gap is set against the right gap, both measured from the screen's own edges.
    EXPECT_LE(std::abs(frame.left() - (screen.width() - frame.right() - 1)), 1);
    EXPECT_LE(std::abs(frame.top() - (screen.height() - frame.bottom() - 1)), 1);
}

TEST(WindowLayoutTest, AWindowIsWideEnoughForItsTitleWhereTheScreenAllows)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QString longTitle = QStringLiteral("Surface Water Pathway: Designated Use Receptor Questions");
    struct Case {
        const char* how;
        QString title;
        bool centred;  // else sized at 1500 twips across from 6000 twips left
        int width;     // the outer width wanted; 0 for the title bar's
    };
    const Case cases[] = {
        {"centred, a long title", longTitle, true, 0},
        {"sized, a long title: widened about its centre", longTitle, false, 0},
        {"centred, a short title", QStringLiteral("Site"), true, 300},
        {"a title wider than the screen", longTitle.repeated(20), true, work.width()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QWidget window;
        window.setWindowTitle(c.title);
        QFont bold = window.font();
        bold.setBold(true);
        // The title bar's width is more than the bold title text alone, leaving room beyond the
        // text.
        EXPECT_GT(WindowMetrics::TitleBarWidth(&window), QFontMetrics(bold).horizontalAdvance(c.title));
        // A zero width in the case means the window should be widened to the title bar's width.
        // Otherwise the case names its own width: 300 for a short title the window already covers,
        // or the work width when the title is too long for the screen.
        const int wanted = c.width > 0 ? c.width : WindowMetrics::TitleBarWidth(&window);
        if (c.centred) {
            // Outer size 300 by 80 once the frame is added back.
            window.resize(QSize(300, 80).shrunkBy(WindowMetrics::FrameMargins(&window)));
            WindowMetrics::CentreOnScreen(&window);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_LE(std::abs(Outer(window).left() - (screen.right() - Outer(window).right())), 1);
        } else {
            WindowMetrics::SizeWindow(&window, 1500, 1500, 6000, 300);
            // The requested 1500-twip box starts 6000 twips in, and the widened window must keep
            // that box's centre within one pixel.
            const int centre = TwipsToPixelsX(6000) + TwipsToPixelsX(1500) / 2;
            EXPECT_LE(std::abs(Outer(window).center().x() - centre), 1);
        }
        EXPECT_EQ(Outer(window).width(), wanted);
        EXPECT_TRUE(work.contains(Outer(window)));
    }
}

TEST(WindowLayoutTest, InnerHeightLeavesOutTheMenuBar)
{
    QMainWindow window;
    window.resize(400, 300);
    // menuBar() is first called after this reading, so the whole 300-pixel client height counts.
    const double bare = WindowMetrics::InnerHeight(&window);
    window.menuBar()->addAction(QStringLiteral("OK/Back"));
    const double underMenu = WindowMetrics::InnerHeight(&window);
    EXPECT_DOUBLE_EQ(bare, PixelsToTwipsY(300));
    // With an action in it, the bar's size-hint height comes out of the inner height.
    EXPECT_DOUBLE_EQ(underMenu, PixelsToTwipsY(300 - window.menuBar()->sizeHint().height()));
    EXPECT_LT(underMenu, bare);
}

}  // namespace
}  // namespace strativa
