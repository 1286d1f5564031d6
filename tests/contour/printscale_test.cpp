/*
 * Tests the window-free validator of the print frame, which takes the frame's texts, a portrait
 * flag and the site data. It returns the first fault's message, or nothing when the frame is
 * valid. The scale is checked first, then the six placement boxes in order, and each may be empty,
 * not a number, or out of bounds. Printer shifts are written only when the whole frame passes, and
 * only to the pair for the given orientation. PrintFrameFault gives the same verdict with the
 * box's index and whether the runtime's overflow caused it.
 */
#include "contour/printscale.h"

#include "model/sitedata.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// The six boxes, in the order the messages show: map X, map Y, page location from the left, page
// location from the bottom, horizontal shift and vertical shift; the scale defaults to a valid 50.
PrintFrameTexts Placed(std::array<const char*, 6> boxes, const char* scale = "50")
{
    PrintFrameTexts f;
    f.PrintScale = QString::fromLatin1(scale);
    f.Centred = false;
    for (std::size_t k = 0; k < 6; ++k)
        f.Placement[k] = QString::fromLatin1(boxes[k]);
    return f;
}

TEST(ValidatePrintScaleTest, FirstFaultAndNothingStored)
{
    PrintFrameTexts centred;
    centred.PrintScale = QStringLiteral("  50  ");
    const struct {
        PrintFrameTexts frame;
        const char* message;
    } cases[] = {
        {centred, nullptr},  // blanks trimmed; empty placement boxes are not looked at
        {Placed({"", "", "", "", "", ""}, ""), "Specify a print scale > 0 feet."},
        {Placed({"", "", "", "", "", ""}, "   "), "Specify a print scale > 0 feet."},
        {Placed({"", "", "", "", "", ""}, "fifty"), "Print scale cannot be evaluated as a number, please re-enter."},
        {Placed({"", "", "", "", "", ""}, "0"), "Print scale must be > 0."},
        {Placed({"", "", "", "", "", ""}, "-20"), "Print scale must be > 0."},
        {Placed({"", "1", "1", "1", "1", "1"}), "Specify a Map Coordinate for X."},
        {Placed({"x", "1", "1", "1", "1", "1"}), "Map Coordinate X cannot be evaluated as a number, please re-enter."},
        {Placed({"1", " ", "1", "1", "1", "1"}), "Specify a Map Coordinate for Y."},
        {Placed({"1", "y", "1", "1", "1", "1"}), "Map Coordinate Y cannot be evaluated as a number, please re-enter."},
        {Placed({"1", "1", "", "1", "1", "1"}), "Specify a Page Location from left edge."},
        {Placed({"1", "1", "l", "1", "1", "1"}),
         "Page Location from left edge cannot be evaluated as a number, please re-enter."},
        {Placed({"1", "1", "1", "", "1", "1"}), "Specify a Page Location from bottom edge."},
        {Placed({"1", "1", "1", "b", "1", "1"}),
         "Page Location from bottom edge cannot be evaluated as a number, please re-enter."},
        {Placed({"1", "1", "1", "1", "", "1"}), "Specify a Horizontal Printer Shift."},
        {Placed({"1", "1", "1", "1", "h", "1"}),
         "Horizontal Printer Shift cannot be evaluated as a number, please re-enter."},
        {Placed({"1", "1", "1", "1", "1", ""}), "Specify a Vertical Printer Shift."},
        {Placed({"1", "1", "1", "1", "1", "v"}),
         "Vertical Printer Shift cannot be evaluated as a number, please re-enter."},
    };
    // A fresh SiteData for each case, with sentinels in one portrait field and one landscape
    // field, shows that no case stores anything, whether it passes or fails.
    for (const auto& c : cases) {
        SiteData site;
        site.PrinterShiftXPortrait = 9;
        site.PrinterShiftYLandscape = 8;
        // The true argument asks for the portrait shifts; the result tests false when there is no
        // fault.
        const auto fault = RcptIDTools::ValidatePrintScale(c.frame, true, site);
        if (c.message) {
            EXPECT_EQ(fault, QString::fromLatin1(c.message));
        } else {
            EXPECT_FALSE(fault);
        }
        EXPECT_EQ(site.PrinterShiftXPortrait, 9.0f) << "nothing stored";
        EXPECT_EQ(site.PrinterShiftYLandscape, 8.0f);
    }
}

TEST(ValidatePrintScaleTest, ValidPlacementStoresTheShiftsOfTheOrientation)
{
    // Blanks around a box are trimmed, "-.125" parses without a leading digit, and a negative page
    // location passes.
    const PrintFrameTexts frame = Placed({"100", "200", "-1", "4", " 0.25 ", "-.125"});
    for (const bool portrait : {true, false}) {
        SiteData site;
        site.PrinterShiftXPortrait = 1;
        site.PrinterShiftYPortrait = 2;
        site.PrinterShiftXLandscape = 3;
        site.PrinterShiftYLandscape = 4;
        EXPECT_FALSE(RcptIDTools::ValidatePrintScale(frame, portrait, site));
        // The portrait flag picks which pair is written; the other pair keeps its sentinels.
        EXPECT_EQ(site.PrinterShiftXPortrait, portrait ? 0.25f : 1.0f);
        EXPECT_EQ(site.PrinterShiftYPortrait, portrait ? -0.125f : 2.0f);
        EXPECT_EQ(site.PrinterShiftXLandscape, portrait ? 3.0f : 0.25f);
        EXPECT_EQ(site.PrinterShiftYLandscape, portrait ? 4.0f : -0.125f);
    }
}

// The bounds that keep every page and file position finite, and numbers beyond a single:
// which box, which limit, and whether it is the runtime's overflow.
TEST(ValidatePrintScaleTest, BoundsNameTheBoxAndTheLimit)
{
    // A bound fault that is not an overflow adds a full stop to the message; the overflow form has
    // none, as the cases below show.
    const QString scaleMost = QStringLiteral("Print scale must be <= 1,000,000,000 feet");
    const QString mapX = QStringLiteral("Map Coordinate X must be between -3.402823E+38 and 3.402823E+38 feet");
    const QString shiftX = QStringLiteral("Horizontal Printer Shift must be between -1,000,000 and 1,000,000 inches");
    const QString left = QStringLiteral("Page Location from left edge must be between -1,000,000 and 1,000,000 inches");
    const struct {
        PrintFrameTexts frame;
        // -1 is the scale's box, and 0 to 5 are the placement boxes in Placed's order.
        int box;  // 99: passes
        QString message;
        bool overflow;
    } cases[] = {
        {Placed({"1", "1", "1", "1", "1", "1"}, "1000000000"), 99, {}, false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "0.000001"), 99, {}, false},
        {Placed({"-3E+38", "3E+38", "1000000", "-1000000", "1000000", "-1000000"}), 99, {}, false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "3.4E+38"), -1, scaleMost + QLatin1Char('.'), false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "1.1E+9"), -1, scaleMost + QLatin1Char('.'), false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "1E+39"), -1, scaleMost, true},
        {Placed({"1", "1", "1", "1", "1", "1"}, "-1E+39"), -1, QStringLiteral("Print scale must be > 0."), false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "0.0000009"), -1,
         QStringLiteral("Print scale must be >= 0.000001 feet."), false},
        {Placed({"1", "1", "1", "1", "1", "1"}, "1E-38"), -1, QStringLiteral("Print scale must be >= 0.000001 feet."),
         false},
        {Placed({"1E+39", "1", "1", "1", "1", "1"}), 0, mapX, true},
        {Placed({"1", "1", "1000001", "1", "1", "1"}), 2, left + QLatin1Char('.'), false},
        {Placed({"1", "1", "1", "1", "1E+39", "1"}), 4, shiftX, true},
        {Placed({"1", "1", "1", "1", "-3.4E+38", "1"}), 4, shiftX + QLatin1Char('.'), false},
        {Placed({"1", "1", "1", "1", "1", ""}), 5, QStringLiteral("Specify a Vertical Printer Shift."), false},
        // The first faulty box speaks: an empty box before an overflowing one.
        {Placed({"1", "", "1", "1", "1E+39", "1"}), 1, QStringLiteral("Specify a Map Coordinate for Y."), false},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's scale and first box.
        SCOPED_TRACE(testing::Message() << c.frame.PrintScale.toStdString() << " "
                                        << c.frame.Placement.front().toStdString());
        SiteData site;
        site.PrinterShiftXPortrait = 9;
        const std::optional<BoxFault> fault = RcptIDTools::PrintFrameFault(c.frame, true, site);
        if (c.box == 99) {
            // The message is streamed, and the optional dereferenced, only when the expectation
            // fails, that is, when a fault exists.
            EXPECT_FALSE(fault) << fault->message.toStdString();
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->box, c.box);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->overflow, c.overflow);
        // A bound fault, like any other fault, stores nothing.
        EXPECT_EQ(site.PrinterShiftXPortrait, 9.0f) << "nothing stored";
        // The message form of a check without a window: an overflow raises error 6 with the box.
        if (c.overflow) {
            // Here the same fault is thrown as a RuntimeError rather than returned; its message
            // form puts the error's number and text before the box's message.
            try {
                RcptIDTools::ValidatePrintScale(c.frame, true, site);
                ADD_FAILURE() << "no overflow raised";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(ErrorMessage(e, ErrorForm::NumberBlankText), QStringLiteral("6 Overflow: ") + c.message);
            }
        } else {
            // A fault that is not an overflow comes back as the returned message, the same text
            // PrintFrameFault gave.
            EXPECT_EQ(RcptIDTools::ValidatePrintScale(c.frame, true, site), c.message);
        }
    }
}

}  // namespace
}  // namespace strativa
