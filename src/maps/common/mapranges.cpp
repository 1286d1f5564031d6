/*
 * Turns a map's data measures into the texts of the data-range panel and into interpolation grids.
 * The default grid uses the box of the status points, with half the smallest distance as spacing,
 * raised by a bisection search until the grid limit check passes. RestoredGrid uses the six saved
 * texts only when all of them convert and pass the range check. GetUserInterPolationRange reads
 * typed boxes into a grid. Every grid goes through ScreenPlot::SetGridRange, so each result
 * carries its adjustment.
 */
#include "maps/common/mapranges.h"

#include "contour/scalebar.h"
#include "model/storedtext.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace strativa::MapRanges {

namespace {

// The smallest spacing from `spacing` on, the same on both axes, whose grid keeps within the
// limits. The widest range in one interval always does, so the search has an upper end.
float SpacingWithinLimits(float minX, float maxX, float minY, float maxY, float spacing)
{
    // A spacing fits when GridLimitFault reports no fault with that spacing on both axes.
    const auto fits = [&](float s) { return !ScreenPlot::GridLimitFault(minX, maxX, minY, maxY, s, s); };
    if (fits(spacing)) return spacing;
    // low is a spacing known to fail. high starts at the widest of the X range, the Y range, 50
    // and low + 1, so it is always above low. For ranges of 100 by 40 feet and a spacing of 0.01,
    // high starts at 100.
    double low = spacing;  // too fine
    double high = std::max({static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY, 50.0, 1.0 + low});
    // Each halving moves high to a fitting midpoint or low to a failing one. It stops after 80
    // steps or once the gap is within a billionth of high.
    for (int i = 0; i < 80 && high - low > 1e-9 * high; ++i) {
        const double mid = (low + high) / 2;
        (fits(static_cast<float>(mid)) ? high : low) = mid;
    }
    // A range too large for a single fits no spacing: the search ends at infinity.
    float s = static_cast<float>(high);
    while (!fits(s) && !std::isinf(s))
        s = std::nextafter(s, std::numeric_limits<float>::infinity());
    return s;
}

QString ThreeDecimals(float value)
{
    return Format(value, QString::fromLatin1(kThreeDecimals));
}

}  // namespace

void DefaultInterpolationRange(const MapChemStatus& summary, InterpolationGrid& grid, MapViewExtents& window)
{
    window.MinX = summary.MinX;
    window.MaxX = summary.MaxX;
    window.MinY = summary.MinY;
    window.MaxY = summary.MaxY;
    // A smallest distance of 20 feet tries a spacing of 10 first.
    const float spacing =
        SpacingWithinLimits(summary.MinX, summary.MaxX, summary.MinY, summary.MaxY, summary.MinDistance / 2);
    ScreenPlot::SetGridRange(grid, summary.MinX, summary.MaxX, summary.MinY, summary.MaxY, spacing, spacing);
}

InterpolationGrid RestoredGrid(const MapRangeSettings& saved, const InterpolationGrid& defaultGrid, bool* fromSaved)
{
    InterpolationGrid grid;
    if (fromSaved) *fromSaved = false;
    // Any RangeSaved value other than 1 falls through to the default grid.
    if (saved.RangeSaved == 1) {
        const RangeValue* values[] = {&saved.MinX, &saved.MaxX,     &saved.MinY,
                                      &saved.MaxY, &saved.XSpacing, &saved.YSpacing};
        // A single absent or unconvertible text of the six rejects the whole saved range.
        const bool present = std::all_of(std::begin(values), std::end(values), [](const RangeValue* v) {
            return v->has_value() && SingleValue(**v).has_value();
        });
        if (present) {
            const ScreenPlot::RangeTexts texts{**values[0], **values[1], **values[2],
                                               **values[3], **values[4], **values[5]};
            // Texts that convert are still refused when the range check finds a fault.
            if (!ScreenPlot::InterpolationRangeFault(texts)) {
                ScreenPlot::SetGridRange(grid, ToSingle(texts.MinX), ToSingle(texts.MaxX), ToSingle(texts.MinY),
                                         ToSingle(texts.MaxY), ToSingle(texts.DX), ToSingle(texts.DY));
                if (fromSaved) *fromSaved = true;
                return grid;
            }
        }
    }
    // The default grid is set again through SetGridRange, so it is adjusted on this path too.
    ScreenPlot::SetGridRange(grid, defaultGrid.MinX, defaultGrid.MaxX, defaultGrid.MinY, defaultGrid.MaxY,
                             defaultGrid.DX, defaultGrid.DY);
    return grid;
}

ScreenPlot::RangeTexts ShowDataRangesInit(const InterpolationGrid& grid)
{
    using ScreenPlot::DigitsText;
    return {DigitsText(grid.MinX), DigitsText(grid.MaxX), DigitsText(grid.MinY),
            DigitsText(grid.MaxY), DigitsText(grid.DX),   DigitsText(grid.DY)};
}

DataRangeTexts ShowDataRanges(const MapChemStatus& status, const char* distanceFormat)
{
    // Every status other than kFeasible gets NA in all six texts.
    if (status.Status != MapData::kFeasible) {
        const QString na = QStringLiteral("NA");
        return {na, na, na, na, na, na, QStringLiteral("NA: Less than 3 data points to contour.")};
    }
    return {ScreenPlot::DigitsText(status.MinX),
            ScreenPlot::DigitsText(status.MaxX),
            ScreenPlot::DigitsText(status.MinY),
            ScreenPlot::DigitsText(status.MaxY),
            Format(status.MinDistance, QString::fromLatin1(distanceFormat)),
            ThreeDecimals(status.MaxValue),
            QString()};
}

std::optional<QString> GetUserInterPolationRange(ScreenPlot::RangeTexts& texts, InterpolationGrid& grid)
{
    // On a fault, the message returns before grid is touched.
    if (auto fault = ScreenPlot::InterpolationRangeFault(texts)) return fault;
    ScreenPlot::SetGridRange(grid, ToSingle(texts.MinX), ToSingle(texts.MaxX), ToSingle(texts.MinY),
                             ToSingle(texts.MaxY), ToSingle(texts.DX), ToSingle(texts.DY));
    // The boxes now show the spacings that SetGridRange actually kept.
    texts.DX = ScreenPlot::DigitsText(grid.DX);
    texts.DY = ScreenPlot::DigitsText(grid.DY);
    return std::nullopt;
}

}  // namespace strativa::MapRanges
