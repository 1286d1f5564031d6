// Entry point of the window tests: one QApplication on the offscreen platform, whose one
// screen is a desktop's (tests/data/offscreen_desktop.json: 1600 by 1000 pixels at 96 dots
// per inch), so that the windows have the room they have on a user's desktop. A -platform
// argument takes precedence: the extra runs on screens of other shapes, or xcb to watch.

#include "shell/mainglobal.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" STRATIVA_DESKTOP_SCREEN);
    QApplication app(argc, argv);
    strativa::MainGlobal::RegisterFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
