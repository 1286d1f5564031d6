/*
 * Checks PictureBox, a widget that holds an image sized when it is placed in twips, is drawn on
 * through its Surface, and reports the mouse as signals. The fixture places it at 2880 by 1440
 * twips, and each test checks pixels of that image or of a grab of the widget. Drawing done before
 * the widget is shown must survive the show. Mouse events must come out in the surface's current
 * scale, with button and key codes. The rubber band is painted over the picture without changing
 * the image's own drawing.
 */
#include "platform/picturebox.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>

namespace strativa {
namespace {

// Positions are worked out for the offscreen screen's 96 dots per inch: 15 twips a pixel.
class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box_.PlaceTwips(0, 0, 2880, 1440);  // 192 x 96 pixels
        // Every expected pixel below is worked from 15 twips a pixel, which holds only at 96 dots
        // per inch; a fatal failure in SetUp keeps the test body from running on wrong values.
        ASSERT_EQ(box_.Image().logicalDpiX(), 96) << "the expected values assume 96 dots per inch";
    }
    // Twips of the centre of pixel p.
    static float Centre(int p) { return (p + 0.5f) * 15; }
    // Both sides of a comparison are put in one pixel format, so images compared whole, or colours
    // read with pixel(), do not differ by format alone.
    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
    PictureBox box_;
};

TEST_F(PictureBoxTest, DrawingBeforeShowIsKept)
{
    EXPECT_EQ(box_.Image().size(), QSize(192, 96)) << "sized when placed, not when shown";
    Surface& pic = box_.Picture();
    EXPECT_EQ(pic.ScaleWidth(), 2880.0f);
    EXPECT_EQ(pic.ScaleHeight(), 1440.0f);
    pic.ForeColor = RGB(255, 0, 0);
    pic.Line(150, Centre(20), 2700, Centre(20));  // row 20, pixels 10 to 180
    pic.ForeColor = RGB(0, 0, 255);
    pic.Box(1500, 600, 2400, 1200, true);  // pixels 100..160 by 40..80
    box_.show();
    QCoreApplication::processEvents();

    const QImage image = Rgb(box_.Image());
    ASSERT_EQ(image.size(), QSize(192, 96));
    // Points just inside each shape's ends must show its colour. Points just outside must stay
    // white: two rows above the line, left of its start, below the box and right of it.
    const struct {
        int x, y;
        QRgb colour;
    } cases[] = {
        {12, 20, qRgb(255, 0, 0)},      {90, 20, qRgb(255, 0, 0)},    {178, 20, qRgb(255, 0, 0)},
        {130, 60, qRgb(0, 0, 255)},     {101, 41, qRgb(0, 0, 255)},   {158, 78, qRgb(0, 0, 255)},
        {90, 18, qRgb(255, 255, 255)},  {5, 20, qRgb(255, 255, 255)}, {130, 85, qRgb(255, 255, 255)},
        {170, 60, qRgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QColor(image.pixel(c.x, c.y)), QColor(c.colour)) << "pixel " << c.x << ", " << c.y;
    }
}

TEST_F(PictureBoxTest, MouseIsReportedInScaleUnitsWithButtonAndKeys)
{
    struct Report {
        const char* signal;
        int button, shift;
        float x, y;
    };
    std::vector<Report> reports;
    auto record = [&](const char* signal) {
        // The signal name is captured by value and the vector by reference, so each slot appends
        // to the one list the test reads.
        return [&reports, signal](int button, int shift, float x, float y) {
            reports.push_back({signal, button, shift, x, y});
        };
    };
    QObject::connect(&box_, &PictureBox::MouseDown, record("down"));
    QObject::connect(&box_, &PictureBox::MouseMove, record("move"));
    QObject::connect(&box_, &PictureBox::MouseUp, record("up"));

    // In twips each pixel is 15 units, so (30, 15) gives (450, 225). In the user scale, 200 units
    // span 192 pixels, so x 48 gives 50; y runs from 100 at the top over 96 pixels, so y 24 gives
    // 100 - 25 = 75. Buttons count left 1, right 2, middle 4, and a move reports the held ones, so
    // left with right gives 3. Keys count shift 1, control 2, alt 4.
    const struct {
        bool userScale;  // 0..200 across, 100 at the top to 0 at the bottom
        QEvent::Type type;
        QPointF at;  // pixels
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers keys;
        Report expected;
    } cases[] = {
        {false,
         QEvent::MouseButtonPress,
         {30, 15},
         Qt::LeftButton,
         Qt::LeftButton,
         Qt::NoModifier,
         {"down", 1, 0, 450, 225}},
        {false,
         QEvent::MouseButtonPress,
         {0, 95},
         Qt::RightButton,
         Qt::RightButton,
         Qt::ShiftModifier | Qt::ControlModifier,
         {"down", 2, 3, 0, 1425}},
        {false,
         QEvent::MouseButtonRelease,
         {191, 0},
         Qt::MiddleButton,
         Qt::NoButton,
         Qt::AltModifier,
         {"up", 4, 4, 2865, 0}},
        {false,
         QEvent::MouseMove,
         {10, 20},
         Qt::NoButton,
         Qt::LeftButton | Qt::RightButton,
         Qt::NoModifier,
         {"move", 3, 0, 150, 300}},
        {false,
         QEvent::MouseMove,
         {10, 20},
         Qt::NoButton,
         Qt::NoButton,
         Qt::ControlModifier | Qt::AltModifier,
         {"move", 0, 6, 150, 300}},
        {true,
         QEvent::MouseButtonPress,
         {48, 24},
         Qt::LeftButton,
         Qt::LeftButton,
         Qt::NoModifier,
         {"down", 1, 0, 50, 75}},
        {true,
         QEvent::MouseButtonRelease,
         {192, 96},
         Qt::LeftButton,
         Qt::NoButton,
         Qt::NoModifier,
         {"up", 1, 0, 200, 0}},
    };
    for (const auto& c : cases) {
        if (c.userScale) {
            box_.Picture().SetScale(0, 100, 200, 0);
        } else {
            // Each case sets its own scale, so a user scale from one case does not carry into the
            // next; the other cases are worked in twips.
            box_.Picture().SetScaleMode(1);
        }
        reports.clear();
        QMouseEvent event(c.type, c.at, box_.mapToGlobal(c.at), c.button, c.held, c.keys);
        // sendEvent delivers the event at once, so its signal has been recorded when the call
        // returns.
        QCoreApplication::sendEvent(&box_, &event);
        ASSERT_EQ(reports.size(), 1u) << c.expected.signal << " at " << c.at.x() << ", " << c.at.y();
        const Report& r = reports[0];
        EXPECT_STREQ(r.signal, c.expected.signal);
        EXPECT_EQ(r.button, c.expected.button) << r.signal;
        EXPECT_EQ(r.shift, c.expected.shift) << r.signal;
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << r.signal << " at " << c.at.x() << ", " << c.at.y();
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << r.signal << " at " << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(PictureBoxTest, RubberBandIsPaintedOverThePictureAndLeavesItAsItWas)
{
    Surface& pic = box_.Picture();
    pic.ForeColor = RGB(0, 128, 0);
    pic.Box(0, 0, 1440, 1440, true);  // the left half green, so the band crosses a drawing
    box_.show();
    QCoreApplication::processEvents();
    const QImage before = Rgb(box_.Image());

    // In a user scale of 0..200 across and 100..0 down, 25 units are 24 pixels: the band
    // runs from pixel 24 to 96 across and from 24 to 72 down (corners given in either order).
    pic.SetScale(0, 100, 200, 0);
    box_.ShowRubberBand(100, 25, 25, 75);
    ASSERT_TRUE(box_.RubberBandVisible());
    const QImage shown = Rgb(box_.grab().toImage());
    EXPECT_EQ(Rgb(box_.Image()), before) << "the picture's drawing is untouched";

    // Every pixel off the band's outline as the picture has it; on it black dashes with
    // white gaps, over the green too.
    const QRect outer(QPoint(23, 23), QPoint(97, 73)), inner(QPoint(25, 25), QPoint(95, 71));
    int black = 0, whiteOverGreen = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!outer.contains(x, y) || inner.contains(x, y)) {
                ASSERT_EQ(shown.pixel(x, y), before.pixel(x, y)) << "off the band at " << x << ", " << y;
            } else if (shown.pixel(x, y) == qRgb(0, 0, 0)) {
                ++black;
            } else if (shown.pixel(x, y) == qRgb(255, 255, 255) && before.pixel(x, y) == qRgb(0, 128, 0)) {
                ++whiteOverGreen;
            }
        }
    }
    EXPECT_GT(black, 60) << "dashes all round";
    EXPECT_GT(whiteOverGreen, 30) << "gaps between the dashes";

    // Moved, then hidden: nothing of it is left.
    box_.ShowRubberBand(0, 100, 200, 0);
    // Moving the band from 24..96 to the whole widget must change what is on screen, or the hide
    // below would prove nothing.
    EXPECT_NE(Rgb(box_.grab().toImage()), shown);
    box_.HideRubberBand();
    EXPECT_FALSE(box_.RubberBandVisible());
    EXPECT_EQ(Rgb(box_.grab().toImage()), before);
    EXPECT_EQ(Rgb(box_.Image()), before);
}

}  // namespace
}  // namespace strativa
