/*
 * Checks the input checks and message routines of the contouring screens, with the scripted
 * dialogs collecting each message instead of showing it. Each test calls a validator or message
 * routine, then reads three things: the ok flag it sets to 1 or 0, the messages gathered by
 * TakeMessages, and any shared state it should or should not change. TakeMessages empties the
 * collection, so each check counts only the messages shown since the one before.
 */
#include "contour/checkmessages.h"

#include "evaluation/results.h"
#include "model/project.h"
#include "platform/printerdevice.h"
#include "processing/deriveddata.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QWidget>

namespace strativa {
namespace {

class CheckMessagesTest : public ::testing::Test {
protected:
    test::ScriptedDialogs dialogs_;
    // Parent for the frames; isVisibleTo(&window_) reports whether a frame would show with
    // window_, even though window_ itself is never shown.
    QWidget window_;
};

TEST_F(CheckMessagesTest, RangeFaultShowsTheFrameAndOneMessage)
{
    auto* frame = new QWidget(&window_);
    frame->setVisible(false);
    ScreenPlot::RangeTexts texts{"0", "100", "0", "50", "10", "5"};
    // Starting at -1 shows whether the validator wrote the flag at all.
    std::int16_t ok = -1;
    ScreenPlot::ValidateInterpolationRange(texts, frame, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    // On success the hidden frame stays hidden.
    EXPECT_FALSE(frame->isVisibleTo(&window_));

    // 51 exceeds Maximum Y - Minimum Y = 50 - 0, so the check fails, shows one OK message and
    // makes the frame visible.
    texts.DY = QStringLiteral("51");
    ScreenPlot::ValidateInterpolationRange(texts, frame, ok);
    EXPECT_EQ(ok, 0);
    auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Interpolation Range: Y-grid spacing must be <= (Maximum Y - Minimum Y)"));
    EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(frame->isVisibleTo(&window_));

    // Without a frame only the message.
    ok = -1;
    // A null frame is accepted: the failure still sets ok to 0 and shows the message.
    ScreenPlot::ValidateInterpolationRange(texts, nullptr, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
}

TEST_F(CheckMessagesTest, PrintFrameStoresTheShiftsOfThePrintersOrientation)
{
    SiteData& site = CurrentProject().site;
    // Both shifts start at 7, so a write to the wrong orientation's field shows up.
    site.PrinterShiftXPortrait = site.PrinterShiftXLandscape = 7;
    PrintFrameTexts frame;
    frame.PrintScale = QStringLiteral(" 50 ");
    frame.Placement = {"x", "", "", "", "", ""};
    std::int16_t ok = -1;
    RcptIDTools::ValidatePrintScale(frame, ok);
    EXPECT_EQ(ok, 1) << "centred: the placement boxes are not looked at";
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);

    frame.Centred = false;
    // Not centred, so the six placement texts are read; the empty sixth one, the vertical shift,
    // is rejected before any shift is stored.
    frame.Placement = {"100", "200", "4", "5", "0.25", ""};
    RcptIDTools::ValidatePrintScale(frame, ok);
    EXPECT_EQ(ok, 0);
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Specify a Vertical Printer Shift."));
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);

    // With the vertical shift given, the fifth and sixth texts become the horizontal and vertical
    // shifts of the printer's current orientation.
    frame.Placement[5] = QStringLiteral("-0.125");
    PrinterDevice& printer = PrinterDevice::Instance();
    const Orientation before = printer.GetOrientation();
    printer.SetOrientation(Orientation::Landscape);
    RcptIDTools::ValidatePrintScale(frame, ok);
    // The printer is a shared instance, so its orientation is put back before the checks and later
    // tests see it unchanged.
    printer.SetOrientation(before);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(site.PrinterShiftXLandscape, 0.25f);
    EXPECT_EQ(site.PrinterShiftYLandscape, -0.125f);
    // Only the landscape fields changed; the portrait shift keeps 7.
    EXPECT_EQ(site.PrinterShiftXPortrait, 7.0f);
}

TEST_F(CheckMessagesTest, SolverMessagesAreShownAndAFailureRestoresThePointer)
{
    Contour::SolveOutcome warned;
    warned.residual = 0.5;
    Contour::ShowSolveMessage(warned);
    Contour::SolveOutcome quiet;
    quiet.residual = 0.01;
    Contour::ShowSolveMessage(quiet);
    // A busy pointer as a solve would leave it, to see the failure remove it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Contour::SolveOutcome failed;
    failed.error = RuntimeError(err::DivisionByZero);
    Contour::ShowSolveMessage(failed);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto shown = dialogs_.TakeMessages();
    // 0.5 warns, 0.01 is silent, and the failure shows its error text: two messages.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Error in linear solution 0.5"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Contour.LUsolve: 11 Division by zero"));
}

}  // namespace
}  // namespace strativa
