#include "platform/windowlayout.h"

#include "platform/twips.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace strativa {
namespace {

TEST(WindowLayoutTest, WindowFitsTheScreenLessItsMargins)
{
    QWidget window;
    WindowMetrics::FitFormToScreen(&window, 1440, 2880, 300);
    const QSize screen = ScreenSizeTwips();
    EXPECT_EQ(window.frameGeometry().width(), TwipsToPixelsX(screen.width() - 1440.0));
    EXPECT_EQ(window.frameGeometry().height(), TwipsToPixelsY(screen.height() - 2880.0));
    EXPECT_EQ(window.pos().x(), TwipsToPixelsX(720));
    EXPECT_EQ(window.pos().y(), TwipsToPixelsY(300));
}

TEST(WindowLayoutTest, CentredWindowHasEqualRoomOnEitherSide)
{
    QWidget window;
    window.resize(301, 201);
    WindowMetrics::CentreOnScreen(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.left() - (screen.width() - frame.right() - 1)), 1);
    EXPECT_LE(std::abs(frame.top() - (screen.height() - frame.bottom() - 1)), 1);
}

TEST(WindowLayoutTest, InnerHeightLeavesOutTheMenuBar)
{
    QMainWindow window;
    window.resize(400, 300);
    const double bare = WindowMetrics::InnerHeight(&window);
    window.menuBar()->addAction(QStringLiteral("OK/Back"));
    const double underMenu = WindowMetrics::InnerHeight(&window);
    EXPECT_DOUBLE_EQ(bare, PixelsToTwipsY(300));
    EXPECT_DOUBLE_EQ(underMenu, PixelsToTwipsY(300 - window.menuBar()->sizeHint().height()));
    EXPECT_LT(underMenu, bare);
}

}  // namespace
}  // namespace strativa
