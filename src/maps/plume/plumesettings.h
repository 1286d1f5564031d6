#pragma once
// The settings a plume map keeps in the site data besides its levels: the interpolation
// range and plot window of its last drawing, and the texts of its print boxes.

#include "contour/contourtypes.h"
#include "maps/common/printtexts.h"
#include "maps/plume/plumelevels.h"
#include "model/sitedata.h"

#include <QString>
#include <array>
#include <optional>

namespace strativa::PlumeLevels {

// The range and plot window of the last drawing. The window keeps its own
// MapRangeSettings while open: taken from the site's at opening, noted after every drawing,
// written back to the site's on leaving.
MapRangeSettings& PlumeRangeSettingsOf(PlumeMap map, SiteData& site);
const MapRangeSettings& PlumeRangeSettingsOf(PlumeMap map, const SiteData& site);

// The window's record at opening: the saved window when its flag is 1 and the saved range
// when its flag is 1 and the window used it (`savedRangeUsed` false when the window fell
// back to its default range); flags 0 otherwise.
MapRangeSettings OpeningRangeSettings(const MapRangeSettings& saved, bool savedRangeUsed);

// Notes a drawing: the range and spacings of the grid just contoured, as single-precision
// number texts, and the plot window (minimum X, maximum X, minimum Y, maximum Y), both
// flags 1.
void RecordPlottedRange(MapRangeSettings& settings, const InterpolationGrid& grid, const std::array<float, 4>& window);

// The window's record into the site's: the range part only when the window's range flag is
// 1, the plot window only when its flag is 1; otherwise the site keeps what it had.
void SaveRangeSettings(const MapRangeSettings& settings, MapRangeSettings& saved);

using PrintTexts = strativa::PrintTexts;

MapPrintParameters& PlumePrintSettingsOf(PlumeMap map, SiteData& site);
const MapPrintParameters& PlumePrintSettingsOf(PlumeMap map, const SiteData& site);

// The print boxes at opening: the saved texts trimmed of blanks when Saved is above 0;
// nothing otherwise, and the boxes keep their opening texts.
std::optional<PrintTexts> RestoredPrintTexts(const MapPrintParameters& saved);

// The print boxes stored on leaving: each text trimmed of blanks, its double quotes
// replaced; Saved 1 when any text is not empty, else 0.
void StorePrintTexts(const PrintTexts& boxes, MapPrintParameters& saved);

}  // namespace strativa::PlumeLevels
