/*
 * Moves a plume map's settings other than its levels between the site data and the window's own
 * copy. These settings are the interpolation range with its spacings, the plot window, and the
 * print-box texts. The range part and the window part each carry their own flag and are copied
 * separately. OpeningRangeSettings builds the window's copy at opening, RecordPlottedRange updates
 * it after each drawing, and SaveRangeSettings writes it back to the site on leaving.
 * RestoredPrintTexts and StorePrintTexts carry the print boxes the same way.
 */
#include "maps/plume/plumesettings.h"

#include "runtime/numbertext.h"
#include "runtime/text.h"

namespace strativa::PlumeLevels {

MapRangeSettings& PlumeRangeSettingsOf(PlumeMap map, SiteData& site)
{
    // The soil map uses the site's soil settings; the groundwater map uses the groundwater ones.
    return map == PlumeMap::Soil ? site.SoilPlumeRangeSettings : site.GWPlumeRangeSettings;
}

const MapRangeSettings& PlumeRangeSettingsOf(PlumeMap map, const SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumeRangeSettings : site.GWPlumeRangeSettings;
}

namespace {

void CopyRange(const MapRangeSettings& from, MapRangeSettings& to)
{
    // The target's range flag is raised whatever the source's flag was. The window fields are left
    // untouched.
    to.RangeSaved = 1;
    to.MinX = from.MinX;
    to.MaxX = from.MaxX;
    to.MinY = from.MinY;
    to.MaxY = from.MaxY;
    to.XSpacing = from.XSpacing;
    to.YSpacing = from.YSpacing;
}

void CopyWindow(const MapRangeSettings& from, MapRangeSettings& to)
{
    to.WindowSaved = 1;
    to.Window = from.Window;
}

}  // namespace

MapRangeSettings OpeningRangeSettings(const MapRangeSettings& saved, bool savedRangeUsed)
{
    // A default record, so a part that is not copied keeps its flag at 0.
    MapRangeSettings settings;
    if (saved.WindowSaved == 1) CopyWindow(saved, settings);
    // A saved range is taken only when the window actually used it; after a fall-back to the
    // default range, the range flag stays 0.
    if (saved.RangeSaved == 1 && savedRangeUsed) CopyRange(saved, settings);
    return settings;
}

void RecordPlottedRange(MapRangeSettings& settings, const InterpolationGrid& grid, const std::array<float, 4>& window)
{
    settings.RangeSaved = 1;
    // Grid values are stored as single-precision number texts, the same form in which the range
    // boxes hold them.
    settings.MinX = SingleText(grid.MinX);
    settings.MaxX = SingleText(grid.MaxX);
    settings.MinY = SingleText(grid.MinY);
    settings.MaxY = SingleText(grid.MaxY);
    settings.XSpacing = SingleText(grid.DX);
    settings.YSpacing = SingleText(grid.DY);
    settings.WindowSaved = 1;
    settings.Window = window;
}

void SaveRangeSettings(const MapRangeSettings& settings, MapRangeSettings& saved)
{
    // Each part is written only when its own flag is 1, so a window that never drew leaves the
    // site's saved range as it was.
    if (settings.RangeSaved == 1) CopyRange(settings, saved);
    if (settings.WindowSaved == 1) CopyWindow(settings, saved);
}

MapPrintParameters& PlumePrintSettingsOf(PlumeMap map, SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumePrintSettings : site.GWPlumePrintSettings;
}

const MapPrintParameters& PlumePrintSettingsOf(PlumeMap map, const SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumePrintSettings : site.GWPlumePrintSettings;
}

std::optional<PrintTexts> RestoredPrintTexts(const MapPrintParameters& saved)
{
    // With Saved at 0 or below, the caller leaves the print boxes with their opening texts.
    if (saved.Saved <= 0) return std::nullopt;
    return PrintTexts{Trim(saved.PrintScale), Trim(saved.MapX), Trim(saved.MapY), Trim(saved.PageLeft),
                      Trim(saved.PageBottom)};
}

void StorePrintTexts(const PrintTexts& boxes, MapPrintParameters& saved)
{
    // Saved drops to 0 and rises to 1 only when some stored text is not empty. If all five boxes
    // are blank it stays 0, and at the next opening RestoredPrintTexts returns nothing.
    saved.Saved = 0;
    const auto store = [&saved](const QString& box, QString& field) {
        field = SavedPrintTexts::StoredText(box);
        if (!field.isEmpty()) saved.Saved = 1;
    };
    store(boxes.PrintScale, saved.PrintScale);
    store(boxes.MapX, saved.MapX);
    store(boxes.MapY, saved.MapY);
    store(boxes.PageLeft, saved.PageLeft);
    store(boxes.PageBottom, saved.PageBottom);
}

}  // namespace strativa::PlumeLevels
