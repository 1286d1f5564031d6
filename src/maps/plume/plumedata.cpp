#include "maps/plume/plumedata.h"

#include "contour/fit.h"
#include "maps/plume/plumelevels.h"
#include "model/overrides.h"
#include "processing/deriveddata.h"
#include "processing/weightfit.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strativa::PlumeMaps {

namespace {

constexpr float kStartMin = 1000000.0f, kStartMax = -1000000.0f;
constexpr float kStartSquaredDistance = 1000000.0f;  // square feet: no distance reported above 1,000 ft

// The fields both kinds of data set share, whatever their type names.
template <class DataSet>
void CopyPoints(const DataSet& from, const VbArray<float>& values, MapContourData& to)
{
    const int n = from.Count;
    to.Count = from.Count;
    to.Range = from.Range;
    to.X.Redim(n);
    to.Y.Redim(n);
    to.Weight.Redim(n);
    to.Label.Redim(n);
    to.ConcText.Redim(n);
    to.ConcValue.Redim(n);
    for (int j = 1; j <= n; ++j) {
        to.X[j] = from.X[j];
        to.Y[j] = from.Y[j];
        to.Weight[j] = from.Weight[j];
        to.Label[j] = from.Label[j];
        to.ConcText[j] = from.ConcText[j];
        to.ConcValue[j] = values[j];
    }
}

void Classify(const MapContourData& data, MapChemStatus& status)
{
    status.NumPoints = data.Count;
    if (data.Count <= 0) {
        status.Status = kNoPoint;
        status.StatusText = QStringLiteral("No data selected for contouring.");
    } else if (data.Count < 3) {
        status.Status = kTooFewPoints;
        status.StatusText = QStringLiteral("Less than 3 data points, cannot contour.");
    } else if (data.Count > Contour::kMaxFitPoints) {
        // Too many points to fit: the data is measured and shown, but no Plot is made of it.
        status.Status = kFeasible;
        status.StatusText = QString::number(data.Count) +
                            QStringLiteral(" data points; at most %1 can be contoured.").arg(Contour::kMaxFitPoints);
    } else {
        status.Status = kFeasible;
        status.StatusText = QString::number(data.Count) + QStringLiteral(" data points, contouring feasible.");
    }
}

void Measure(const MapContourData& data, MapChemStatus& status)
{
    status.MinX = status.MinY = kStartMin;
    status.MaxX = status.MaxY = kStartMax;
    status.MaxValue = -1;
    float smallest = kStartSquaredDistance;
    for (int j = 1; j <= data.Count; ++j) {
        const float x = data.X[j], y = data.Y[j];
        if (data.ConcValue[j] > status.MaxValue) {
            status.MaxValue = data.ConcValue[j];
            status.MaxValueX = x;
            status.MaxValueY = y;
        }
        if (x < status.MinX) status.MinX = x;
        if (x > status.MaxX) status.MaxX = x;
        if (y < status.MinY) status.MinY = y;
        if (y > status.MaxY) status.MaxY = y;
        for (int k = j + 1; k <= data.Count; ++k) {
            const float dx = x - data.X[k], dy = y - data.Y[k];
            const float squared = dx * dx + dy * dy;
            if (squared < smallest) smallest = squared;
        }
    }
    status.MinDistance = std::sqrt(smallest);
    status.TargetLevel = 0;
}

void Summarise(PlumeDataSets& sets)
{
    MapChemStatus& all = sets.ChemStatus[0];
    all.MinX = all.MinY = kStartMin;
    all.MaxX = all.MaxY = kStartMax;
    all.MinDistance = kStartMin;
    sets.AnyFeasible = 0;
    for (int c = 1; c <= sets.ChemStatus.UBound(); ++c) {
        const MapChemStatus& s = sets.ChemStatus[c];
        if (s.Status != kFeasible) continue;
        sets.AnyFeasible = 1;
        all.Status = kFeasible;
        if (s.MinX < all.MinX) all.MinX = s.MinX;
        if (s.MaxX > all.MaxX) all.MaxX = s.MaxX;
        if (s.MinY < all.MinY) all.MinY = s.MinY;
        if (s.MaxY > all.MaxY) all.MaxY = s.MaxY;
        if (s.MinDistance < all.MinDistance) all.MinDistance = s.MinDistance;
    }
}

// The smallest spacing from `spacing` on, the same on both axes, whose grid keeps within the
// limits. The widest range in one interval always does, so the search has an upper end.
float SpacingWithinLimits(float minX, float maxX, float minY, float maxY, float spacing)
{
    const auto fits = [&](float s) { return !ScreenPlot::GridLimitFault(minX, maxX, minY, maxY, s, s); };
    if (fits(spacing)) return spacing;
    double low = spacing;  // too fine
    double high = std::max({static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY, 50.0, 1.0 + low});
    for (int i = 0; i < 80 && high - low > 1e-9 * high; ++i) {
        const double mid = (low + high) / 2;
        (fits(static_cast<float>(mid)) ? high : low) = mid;
    }
    float s = static_cast<float>(high);
    while (!fits(s))
        s = std::nextafter(s, std::numeric_limits<float>::infinity());
    return s;
}

QString ThreeDecimals(float value)
{
    return Format(value, QStringLiteral("#########.###"));
}

}  // namespace

PlumeDataSets GetGlobalContourData(const DerivedData& derived, PlumeKind kind)
{
    PlumeDataSets sets;
    for (int c = 1; c <= NumChemicals; ++c) {
        MapContourData& data = sets.ContourData[c];
        if (kind == PlumeKind::Soil) {
            CopyPoints(derived.SoilContourData[c], derived.SoilContourData[c].ContourValue, data);
        } else {
            CopyPoints(derived.GWContourData[c], derived.GWContourData[c].ConcValue, data);
        }
        MapChemStatus& status = sets.ChemStatus[c];
        Classify(data, status);
        data.Status = status.Status;
        if (status.Status == kFeasible) Measure(data, status);
    }
    Summarise(sets);
    if (kind == PlumeKind::Soil) {
        for (int i = 1; i <= derived.NumSoilLocations; ++i) {
            MapExtents::TakePoint(sets.Locations, derived.SoilLocations[i].X, derived.SoilLocations[i].Y);
        }
    } else {
        for (int i = 1; i <= derived.NumMWPoints; ++i) {
            MapExtents::TakePoint(sets.Locations, derived.MWPoints[i].X, derived.MWPoints[i].Y);
        }
    }
    return sets;
}

PlumeDataSets GetSoilGasContourData(const DerivedData& derived, const VbArray<float>& targetLevels)
{
    PlumeDataSets sets;
    sets.ContourData.Redim(NumSoilGasChems);
    sets.ChemStatus.Redim(NumSoilGasChems);
    for (int c = 1; c <= NumSoilGasChems; ++c) {
        MapContourData& data = sets.ContourData[c];
        CopyPoints(derived.SoilGasContourData[c], derived.SoilGasContourData[c].ConcValue, data);
        MapChemStatus& status = sets.ChemStatus[c];
        Classify(data, status);
        data.Status = status.Status;
        if (status.Status == kFeasible) {
            Measure(data, status);
            status.TargetLevel = targetLevels[c];
        }
    }
    Summarise(sets);
    // Every record of a location carries the location's place; the first chemical's is taken.
    for (int i = 1; i <= derived.NumSoilGasLocations; ++i) {
        const SoilGasLocationValue& v = derived.SoilGasLocationValues[i].Values[1];
        MapExtents::TakePoint(sets.Locations, v.X, v.Y);
    }
    return sets;
}

QString NoFeasibleChemicalMessage(PlumeKind kind)
{
    return QStringLiteral(
               "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first "
               "select data to use for %1 Plume Contouring.")
        .arg(kind == PlumeKind::Soil ? QStringLiteral("Soil") : QStringLiteral("GW"));
}

std::optional<QString> PlotRefusal(const PlumeDataSets& sets, int chem)
{
    if (sets.ChemStatus[0].Status != kFeasible || sets.ChemStatus[chem].Status != kFeasible) {
        return QStringLiteral("There are less than 3 data points. Chemical cannot be contoured.");
    }
    // A set past the fitting bound has no weights: it would interpolate to nothing.
    const int count = sets.ContourData[chem].Count;
    if (count > Contour::kMaxFitPoints) return Processing::TooManyPointsLine(PlumeLevels::PlumeChemLabel(chem), count);
    return std::nullopt;
}

void DefaultInterpolationRange(const MapChemStatus& summary, InterpolationGrid& grid, MapViewExtents& window)
{
    window.MinX = summary.MinX;
    window.MaxX = summary.MaxX;
    window.MinY = summary.MinY;
    window.MaxY = summary.MaxY;
    const float spacing =
        SpacingWithinLimits(summary.MinX, summary.MaxX, summary.MinY, summary.MaxY, summary.MinDistance / 2);
    ScreenPlot::SetGridRange(grid, summary.MinX, summary.MaxX, summary.MinY, summary.MaxY, spacing, spacing);
}

InterpolationGrid RestoredGrid(const MapRangeSettings& saved, const InterpolationGrid& defaultGrid, bool* fromSaved)
{
    InterpolationGrid grid;
    if (fromSaved) *fromSaved = false;
    if (saved.RangeSaved == 1) {
        const RangeValue* values[] = {&saved.MinX, &saved.MaxX,     &saved.MinY,
                                      &saved.MaxY, &saved.XSpacing, &saved.YSpacing};
        const bool present = std::all_of(std::begin(values), std::end(values), [](const RangeValue* v) {
            return v->has_value() && SingleValue(**v).has_value();
        });
        if (present) {
            const ScreenPlot::RangeTexts texts{**values[0], **values[1], **values[2],
                                               **values[3], **values[4], **values[5]};
            if (!ScreenPlot::InterpolationRangeFault(texts)) {
                ScreenPlot::SetGridRange(grid, ToSingle(texts.MinX), ToSingle(texts.MaxX), ToSingle(texts.MinY),
                                         ToSingle(texts.MaxY), ToSingle(texts.DX), ToSingle(texts.DY));
                if (fromSaved) *fromSaved = true;
                return grid;
            }
        }
    }
    ScreenPlot::SetGridRange(grid, defaultGrid.MinX, defaultGrid.MaxX, defaultGrid.MinY, defaultGrid.MaxY,
                             defaultGrid.DX, defaultGrid.DY);
    return grid;
}

ScreenPlot::RangeTexts ShowDataRangesInit(const InterpolationGrid& grid)
{
    return {SingleText(grid.MinX), SingleText(grid.MaxX), SingleText(grid.MinY),
            SingleText(grid.MaxY), SingleText(grid.DX),   SingleText(grid.DY)};
}

DataRangeTexts ShowDataRanges(const MapChemStatus& status)
{
    if (status.Status != kFeasible) {
        const QString na = QStringLiteral("NA");
        return {na, na, na, na, na, na, QStringLiteral("NA: Less than 3 data points to contour.")};
    }
    return {SingleText(status.MinX),
            SingleText(status.MaxX),
            SingleText(status.MinY),
            SingleText(status.MaxY),
            ThreeDecimals(status.MinDistance),
            ThreeDecimals(status.MaxValue),
            QString()};
}

std::optional<QString> GetUserInterPolationRange(ScreenPlot::RangeTexts& texts, InterpolationGrid& grid)
{
    if (auto fault = ScreenPlot::InterpolationRangeFault(texts)) return fault;
    ScreenPlot::SetGridRange(grid, ToSingle(texts.MinX), ToSingle(texts.MaxX), ToSingle(texts.MinY),
                             ToSingle(texts.MaxY), ToSingle(texts.DX), ToSingle(texts.DY));
    texts.DX = SingleText(grid.DX);
    texts.DY = SingleText(grid.DY);
    return std::nullopt;
}

}  // namespace strativa::PlumeMaps
