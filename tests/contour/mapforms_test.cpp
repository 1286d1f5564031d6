/*
 * Tests the window-bound validators and messages. The tests use a bare widget tree whose object
 * names are the ones the routines look up, and scripted dialogs capture each message box instead
 * of showing it. The tests check each routine's verdict, which messages it shows, whether the
 * print frame is revealed, and what it stores in the current project's site data. The window tests
 * also cover fitting the window to the screen, and the solver messages that restore the wait
 * cursor.
 */
#include "contour/mapforms.h"

#include "evaluation/results.h"
#include "model/project.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "processing/deriveddata.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace strativa {
namespace {

// A window with a map window's range boxes and print frame.
struct MapWindow {
    QWidget window;
    QWidget* frame;
    QRadioButton* centred;
    QRadioButton* placed;
    // The frame starts hidden so a test can see whether a fault reveals it; every text box is a
    // child of the frame, and the radio buttons are direct children of the window.
    MapWindow()
    {
        frame = new QWidget(&window);
        frame->setObjectName(QStringLiteral("ContourFrame"));
        frame->setVisible(false);
        for (int k = 0; k <= 7; ++k)
            Box(QStringLiteral("Text2_%1").arg(k));
        for (int k = 0; k <= 5; ++k)
            Box(QStringLiteral("Text4_%1").arg(k));
        Box(QStringLiteral("txtPrintScale"));
        centred = new QRadioButton(&window);
        centred->setObjectName(QStringLiteral("optPrintPlacement1_0"));
        placed = new QRadioButton(&window);
        placed->setObjectName(QStringLiteral("optPrintPlacement1_1"));
        // Radio buttons with the same parent are auto-exclusive in Qt, so checking placed later
        // unchecks centred.
        centred->setChecked(true);
    }
    void Box(const QString& name)
    {
        auto* box = new QLineEdit(frame);
        box->setObjectName(name);
    }
    void Set(const QString& name, const char* text)
    {
        // Only names made by the constructor may be given, as findChild returns null for any
        // other.
        window.findChild<QLineEdit*>(name)->setText(QString::fromLatin1(text));
    }
};

class MapFormsTest : public ::testing::Test {
protected:
    test::ScriptedDialogs dialogs_;
    MapWindow map_;
};

TEST_F(MapFormsTest, RangeFaultShowsTheFrameAndOneMessage)
{
    // Boxes 2 and 3 are then set to 0 and 50, so the Y spacing in box 7 may be at most 50.
    const char* good[] = {"0", "100", "", "", "", "10", "", "5"};
    for (int k = 0; k <= 7; ++k)
        map_.Set(QStringLiteral("Text2_%1").arg(k), good[k]);
    map_.Set(QStringLiteral("Text2_2"), "0");
    map_.Set(QStringLiteral("Text2_3"), "50");
    // Starting at -1 shows that the call writes ok in either outcome.
    std::int16_t ok = -1;
    ScreenPlot::ValidateInterpolationRange(&map_.window, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    // A valid range leaves the frame hidden.
    EXPECT_FALSE(map_.frame->isVisibleTo(&map_.window));

    // 51 exceeds the 50 between boxes 2 and 3 by one, which is the single fault.
    map_.Set(QStringLiteral("Text2_7"), "51");
    ScreenPlot::ValidateInterpolationRange(&map_.window, ok);
    EXPECT_EQ(ok, 0);
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Interpolation Range: Y-grid spacing must be <= (Maximum Y - Minimum Y)"));
    EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(map_.frame->isVisibleTo(&map_.window));
}

TEST_F(MapFormsTest, PrintFrameStoresTheShiftsOfThePrintersOrientation)
{
    SiteData& site = CurrentProject().site;
    // The sentinel 7 reveals any write to the shifts.
    site.PrinterShiftXPortrait = site.PrinterShiftXLandscape = 7;
    map_.Set(QStringLiteral("txtPrintScale"), " 50 ");
    std::int16_t ok = -1;
    RcptIDTools::ValidatePrintScale(&map_.window, ok);
    // The blanks around the scale are trimmed, and with centred placement nothing is stored.
    EXPECT_EQ(ok, 1) << "centred: the placement boxes are not looked at";
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);

    map_.placed->setChecked(true);
    // Every box but the last, the vertical shift, is valid, so that box gives the only fault.
    const char* boxes[] = {"100", "200", "4", "5", "0.25", ""};
    for (int k = 0; k <= 5; ++k)
        map_.Set(QStringLiteral("Text4_%1").arg(k), boxes[k]);
    RcptIDTools::ValidatePrintScale(&map_.window, ok);
    EXPECT_EQ(ok, 0);
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Specify a Vertical Printer Shift."));
    // A fault stores nothing, not even the valid horizontal shift.
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);

    map_.Set(QStringLiteral("Text4_5"), "-0.125");
    PrinterDevice& printer = PrinterDevice::Instance();
    const Orientation before = printer.GetOrientation();
    // The shifts are stored for the printer's current orientation; the orientation is restored
    // afterwards so that later tests see the earlier one.
    printer.SetOrientation(Orientation::Landscape);
    RcptIDTools::ValidatePrintScale(&map_.window, ok);
    printer.SetOrientation(before);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(site.PrinterShiftXLandscape, 0.25f);
    EXPECT_EQ(site.PrinterShiftYLandscape, -0.125f);
    // Only the landscape pair is written; the portrait sentinel stays.
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);
}

TEST_F(MapFormsTest, WindowFitsTheScreenLessItsMargins)
{
    // A horizontal margin of 1440 twips and a vertical one of 2880 twips come off the screen's
    // size, and the window is placed at a top of 300 twips.
    ScreenPlot::FitFormToScreen(&map_.window, 1440, 2880, 300);
    const QSize screen = ScreenSizeTwips();
    EXPECT_EQ(map_.window.frameGeometry().width(), TwipsToPixelsX(screen.width() - 1440.0));
    EXPECT_EQ(map_.window.frameGeometry().height(), TwipsToPixelsY(screen.height() - 2880.0));
    // Half the horizontal margin, so the window is centred across the screen.
    EXPECT_EQ(map_.window.pos().x(), TwipsToPixelsX(720));
    EXPECT_EQ(map_.window.pos().y(), TwipsToPixelsY(300));
}

TEST_F(MapFormsTest, SolverMessagesAreShownAndAFailureRestoresThePointer)
{
    Contour::SolveOutcome warned;
    warned.residual = 0.5;
    // A residual of 0.5 is shown as a warning, while 0.01 below is passed over in silence.
    Contour::ShowSolveMessage(warned);
    Contour::SolveOutcome quiet;
    quiet.residual = 0.01;
    Contour::ShowSolveMessage(quiet);
    // A failed solve must undo this override; overrideCursor is null only when no override
    // remains.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Contour::SolveOutcome failed;
    failed.error = RuntimeError(err::DivisionByZero);
    Contour::ShowSolveMessage(failed);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Error in linear solution 0.5"));
    // The error message names the routine, then gives the error's number and text.
    EXPECT_EQ(shown[1].text, QStringLiteral("Contour.LUsolve: 11 Division by zero"));
}

}  // namespace
}  // namespace strativa
