#pragma once
// The check of a map window's print frame before it prints, previews or exports.

#include <QString>
#include <array>
#include <optional>

namespace strativa {

struct SiteData;

// The print frame as typed: the print scale, the placement option and the boxes Text4(0..5)
// (map X and Y, page left and bottom, horizontal and vertical printer shift).
struct PrintFrameTexts {
    QString PrintScale;
    bool Centred = true;  // "Center Contour Plot on Page"; else "Select a Map Coordinate"
    std::array<QString, 6> Placement;
};

namespace RcptIDTools {

// The message of the first fault, or nothing when the frame is valid; then, when the map
// point is placed by hand, the two shifts are stored as the site's pair of the printer's
// orientation.
std::optional<QString> ValidatePrintScale(const PrintFrameTexts& frame, bool portrait, SiteData& site);

}  // namespace RcptIDTools
}  // namespace strativa
