#include "contour/printscale.h"

#include "model/sitedata.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

namespace strativa::RcptIDTools {

std::optional<QString> ValidatePrintScale(const PrintFrameTexts& frame, bool portrait, SiteData& site)
{
    const QString scale = Trim(frame.PrintScale);
    if (scale.isEmpty()) return QStringLiteral("Specify a print scale > 0 feet.");
    if (!IsNumeric(scale)) return QStringLiteral("Print scale cannot be evaluated as a number, please re-enter.");
    if (!(ToSingle(scale) > 0.0f)) return QStringLiteral("Print scale must be > 0.");
    if (frame.Centred) return std::nullopt;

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
    for (std::size_t k = 0; k < 6; ++k) {
        const QString text = Trim(frame.Placement[k]);
        if (text.isEmpty()) return QString::fromLatin1(boxes[k].empty);
        if (!IsNumeric(text)) {
            return QString::fromLatin1(boxes[k].name) +
                   QStringLiteral(" cannot be evaluated as a number, please re-enter.");
        }
    }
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

}  // namespace strativa::RcptIDTools
