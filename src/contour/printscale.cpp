/*
 * Checks a map window's typed print frame box by box and returns the first fault as a BoxFault.
 * PrintFrameFault checks the print scale first. Unless the plot is centred, it then checks the six
 * placement boxes in order, and only when all of them pass does it store the two printer shifts
 * into the site's portrait or landscape pair. PrinterShiftFault applies the same per-box check to
 * the two shift boxes alone. ValidatePrintScale turns PrintFrameFault's result into a message, or
 * into an exception for an overflow.
 */
#include "contour/printscale.h"

#include "model/sitedata.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <cmath>
#include <limits>

namespace strativa::RcptIDTools {

namespace {

// A limit in digits, grouped, with no point after a whole number.
QString Number(float value)
{
    // Whole values take the pattern without decimals: kMaxPrintScale 1e9 is whole, while
    // kMinPrintScale 0.000001 is not and so takes the pattern with up to six decimals.
    return Format(value, value == std::floor(value) ? QStringLiteral("###,###,###,##0")
                                                    : QStringLiteral("###,###,###,##0.######"));
}

// The fault of a numeric box whose value lies beyond a single or beyond -most .. most.
std::optional<BoxFault> OutOfRange(int box, const QString& name, const QString& text, float most,
                                   const QString& mostText, const QString& unit)
{
    const QString between =
        name + QStringLiteral(" must be between -") + mostText + QStringLiteral(" and ") + mostText + unit;
    const std::optional<float> value = SingleValue(text);
    // No value here means the numeric text does not fit a single; that fault is flagged as
    // overflow and its message has no closing period.
    if (!value) return BoxFault{box, between, true};
    // Written as a negated range test so that a NaN value is refused too; for the map coordinates,
    // whose bound is the largest float, only a non-finite value can fail here.
    if (!(*value >= -most && *value <= most)) return BoxFault{box, between + QLatin1Char('.'), false};
    return std::nullopt;
}

// The fault of the placement box Text4(k): empty, no number, or beyond its bounds.
std::optional<BoxFault> PlacementFault(const PrintFrameTexts& frame, std::size_t k)
{
    static const struct {
        const char* empty;
        const char* name;
    } boxes[6] = {
        {"Specify a Map Coordinate for X.", "Map Coordinate X"},
        {"Specify a Map Coordinate for Y.", "Map Coordinate Y"},
        {"Specify a Page Location from left edge.", "Page Location from left edge"},
        {"Specify a Page Location from bottom edge.", "Page Location from bottom edge"},
        {"Specify a Horizontal Printer Shift.", "Horizontal Printer Shift"},
        {"Specify a Vertical Printer Shift.", "Vertical Printer Shift"},
    };
    // The box number of a placement fault is its index into Placement, so k must lie in 0..5 to
    // stay inside the table above.
    const int box = static_cast<int>(k);
    const QString text = Trim(frame.Placement.at(k));
    const QString name = QString::fromLatin1(boxes[k].name);
    if (text.isEmpty()) return BoxFault{box, QString::fromLatin1(boxes[k].empty), false};
    if (!IsNumeric(text))
        return BoxFault{box, name + QStringLiteral(" cannot be evaluated as a number, please re-enter."), false};
    // A map coordinate may be any single; paper positions and shifts are bounded.
    if (k < 2)
        return OutOfRange(box, name, text, std::numeric_limits<float>::max(),
                          SingleText(std::numeric_limits<float>::max()), QStringLiteral(" feet"));
    return OutOfRange(box, name, text, kMaxPaperPosition, Number(kMaxPaperPosition), QStringLiteral(" inches"));
}

}  // namespace

std::optional<BoxFault> PrintFrameFault(const PrintFrameTexts& frame, bool portrait, SiteData& site)
{
    const auto fault = [](int box, const char* text) { return BoxFault{box, QString::fromLatin1(text), false}; };
    const QString scale = Trim(frame.PrintScale);
    if (scale.isEmpty()) return fault(kPrintScaleBox, "Specify a print scale > 0 feet.");
    if (!IsNumeric(scale))
        return fault(kPrintScaleBox, "Print scale cannot be evaluated as a number, please re-enter.");
    const std::optional<float> feetPerInch = SingleValue(scale);
    const QString most = QStringLiteral("Print scale must be <= ") + Number(kMaxPrintScale) + QStringLiteral(" feet");
    if (!feetPerInch) {
        // A number too large for a single that begins with a minus sign is a huge negative scale,
        // so it is refused as not positive rather than as an overflow.
        if (scale.startsWith(QLatin1Char('-'))) return fault(kPrintScaleBox, "Print scale must be > 0.");
        return BoxFault{kPrintScaleBox, most, true};
    }
    if (!(*feetPerInch > 0.0f)) return fault(kPrintScaleBox, "Print scale must be > 0.");
    if (*feetPerInch < kMinPrintScale) {
        return BoxFault{kPrintScaleBox,
                        QStringLiteral("Print scale must be >= ") + Number(kMinPrintScale) + QStringLiteral(" feet."),
                        false};
    }
    if (*feetPerInch > kMaxPrintScale) return BoxFault{kPrintScaleBox, most + QLatin1Char('.'), false};
    // A centred plot skips the placement boxes, and the site's stored shifts stay unchanged.
    if (frame.Centred) return std::nullopt;

    for (std::size_t k = 0; k < frame.Placement.size(); ++k)
        if (std::optional<BoxFault> fault = PlacementFault(frame, k)) return fault;
    // Reached only when all six boxes passed; for example, shifts 0.25 and -0.1 typed in portrait
    // become PrinterShiftXPortrait 0.25 and PrinterShiftYPortrait -0.1.
    const float shiftX = ToSingle(Trim(frame.Placement[4]));
    const float shiftY = ToSingle(Trim(frame.Placement[5]));
    if (portrait) {
        site.PrinterShiftXPortrait = shiftX;
        site.PrinterShiftYPortrait = shiftY;
    } else {
        site.PrinterShiftXLandscape = shiftX;
        site.PrinterShiftYLandscape = shiftY;
    }
    return std::nullopt;
}

std::optional<BoxFault> PrinterShiftFault(const PrintFrameTexts& frame, bool portrait, SiteData& site)
{
    // The two targets are chosen by orientation; box 4 minus kHorizontalShiftBox is 0 and box 5
    // gives 1, so each box writes its own slot.
    float* const shifts[2] = {portrait ? &site.PrinterShiftXPortrait : &site.PrinterShiftXLandscape,
                              portrait ? &site.PrinterShiftYPortrait : &site.PrinterShiftYLandscape};
    for (const int box : {kHorizontalShiftBox, kVerticalShiftBox}) {
        const auto k = static_cast<std::size_t>(box);
        if (std::optional<BoxFault> fault = PlacementFault(frame, k)) return fault;
        *shifts[box - kHorizontalShiftBox] = ToSingle(Trim(frame.Placement[k]));
    }
    return std::nullopt;
}

std::optional<QString> ValidatePrintScale(const PrintFrameTexts& frame, bool portrait, SiteData& site)
{
    const std::optional<BoxFault> fault = PrintFrameFault(frame, portrait, site);
    if (!fault) return std::nullopt;
    // Only an overflow fault is thrown; every other fault reaches the caller as its message.
    if (fault->overflow) throw fault->Error();
    return fault->message;
}

}  // namespace strativa::RcptIDTools
