#pragma once
// The data-range panel of a map window as its boxes show and read it: the measures of the
// data shown in the read-only boxes, the six interpolation range boxes filled from a grid or
// from the texts the site data keeps, and the reading of the typed range into a grid at a
// Plot. The windows hand over the texts of their boxes and take texts back; nothing here
// shows a message itself.

#include "contour/contourtypes.h"
#include "contour/gridrange.h"
#include "maps/common/mapdatasets.h"
#include "model/overrides.h"
#include "model/storedtext.h"

#include <QString>
#include <optional>

namespace strativa::MapRanges {

// The default grid and plot window: the box of all feasible points without margin and half
// the smallest distance as spacing on both axes, adjusted to whole intervals. A spacing that
// would pass the grid limits is raised to the smallest one that keeps within them.
void DefaultInterpolationRange(const MapChemStatus& summary, InterpolationGrid& grid, MapViewExtents& window);

// The grid to contour on when the window opens: the saved range when one is saved, converts
// and keeps within the range checks and grid limits, else the default grid; adjusted either
// way. fromSaved (when given) tells which.
InterpolationGrid RestoredGrid(const MapRangeSettings& saved, const InterpolationGrid& defaultGrid,
                               bool* fromSaved = nullptr);

// The six range boxes for a grid.
ScreenPlot::RangeTexts ShowDataRangesInit(const InterpolationGrid& grid);

// The read-only data-range texts of one chemical (or of the summary of all feasible ones).
struct DataRangeTexts {
    QString MinX, MaxX, MinY, MaxY, MinDistance;
    QString MaxValue;  // both maximum labels
    QString Status;    // the status line
};

// The plume maps' distance format, three decimals without trailing zeros; the receptor
// maps show two fixed decimals with grouping.
inline constexpr const char* kThreeDecimals = "#########.###";
inline constexpr const char* kTwoDecimalsGrouped = "###,###,###,##0.00";

// The measures of a feasible status, the distance and the maximum in `distanceFormat`;
// "NA" in every box and "NA: Less than 3 data points to contour." otherwise.
DataRangeTexts ShowDataRanges(const MapChemStatus& status, const char* distanceFormat = kThreeDecimals);

// Reads the typed range into grid at a Plot: on the first fault of the boxes its message is
// returned and grid is left alone; otherwise grid takes the six values, adjusted, and the
// spacing texts are rewritten with the spacings actually used.
std::optional<QString> GetUserInterPolationRange(ScreenPlot::RangeTexts& texts, InterpolationGrid& grid);

// The range texts a map keeps in the site data: put back into the boxes (a value never
// stored shows as an empty box), and stored from them as they stand, or with every double
// quote replaced when the texts are stored at closing.
// Saved is an InterpolationRange or a MapRangeSettings (the same six texts).
template <class Saved>
ScreenPlot::RangeTexts SavedRangeTexts(const Saved& saved)
{
    const auto text = [](const RangeValue& v) { return v.value_or(QString()); };
    return {text(saved.MinX), text(saved.MaxX),     text(saved.MinY),
            text(saved.MaxY), text(saved.XSpacing), text(saved.YSpacing)};
}
enum class Quotes { AsTyped, Replaced };
template <class Saved>
void StoreRangeTexts(const ScreenPlot::RangeTexts& texts, Saved& saved, Quotes quotes = Quotes::AsTyped)
{
    const auto stored = [quotes](const QString& box) {
        return quotes == Quotes::Replaced ? GridTools::ReplaceDoubleQuotes(box) : box;
    };
    saved.MinX = stored(texts.MinX);
    saved.MaxX = stored(texts.MaxX);
    saved.MinY = stored(texts.MinY);
    saved.MaxY = stored(texts.MaxY);
    saved.XSpacing = stored(texts.DX);
    saved.YSpacing = stored(texts.DY);
}

}  // namespace strativa::MapRanges
