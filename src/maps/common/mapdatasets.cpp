/*
 * Builds a map window's copy of the contour data. For each chemical, the points of the chosen
 * sample kind are copied with the chosen value, classified by their count and measured when
 * feasible. The feasible chemicals are then summed up in element 0, and the box of every location
 * is taken. Classify must run before Measure, since only feasible sets are measured and each set's
 * status is copied onto its data. Measure compares every pair of points, so its work grows with
 * the square of the count.
 */
#include "maps/common/mapdatasets.h"

#include "contour/fit.h"
#include "processing/deriveddata.h"
#include "runtime/errors.h"

#include <cmath>

namespace strativa::MapData {

namespace {

// Sentinels: the first coordinate inside ±1,000,000 replaces them; an extent no point beats keeps
// its sentinel.
constexpr float kStartMin = 1000000.0f, kStartMax = -1000000.0f;
// The root of this is 1,000 ft, so points all farther apart than that leave MinDistance at 1,000.
constexpr float kStartSquaredDistance = 1000000.0f;  // square feet: no distance reported above 1,000 ft

// The value field asked for, of a soil set or of a groundwater or soil gas set.
const VbArray<float>& ValueOf(const SoilContourDataSet& set, CopiedValue value)
{
    if (value == CopiedValue::ContourValue) return set.ContourValue;
    if (value == CopiedValue::FitValue) return set.FitValue;
    // Soil sets have no ConcValue, so asking one for it ends here with error 5.
    throw RuntimeError(5);
}

const VbArray<float>& ValueOf(const ContourDataSet& set, CopiedValue value)
{
    if (value == CopiedValue::ConcValue) return set.ConcValue;
    if (value == CopiedValue::FitValue) return set.FitValue;
    // ContourValue belongs to soil sets only; asking a groundwater or soil gas set for it gives
    // error 5.
    throw RuntimeError(5);
}

// The fields both kinds of data set share, whatever their type names.
template <class DataSet>
void CopyPoints(const DataSet& from, CopiedValue value, MapContourData& to)
{
    // The value field is picked first, so a refused field throws before anything in `to` is
    // changed.
    const VbArray<float>& values = ValueOf(from, value);
    const int n = from.Count;
    // Every array is resized to Count and filled from 1; Range is copied whole.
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
        // Only ConcValue takes the chosen field; the other fields are copied as they are.
        to.ConcValue[j] = values[j];
    }
}

void Classify(const MapContourData& data, MapChemStatus& status)
{
    status.NumPoints = data.Count;
    // A zero or negative count means no points.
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

float SquaredSpacing(float x1, float y1, float x2, float y2, SpacingArithmetic arithmetic)
{
    if (arithmetic == SpacingArithmetic::Double) {
        // The differences, squares and sum are all taken in double, with one rounding to single at
        // the end.
        const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
        return static_cast<float>(dx * dx + dy * dy);
    }
    const float dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

void Measure(const MapContourData& data, SpacingArithmetic spacing, MapChemStatus& status)
{
    status.MinX = status.MinY = kStartMin;
    status.MaxX = status.MaxY = kStartMax;
    // Starting at -1, a set whose values are all -1 or below keeps -1 and leaves MaxValueX and
    // MaxValueY as they were.
    status.MaxValue = -1;
    float smallest = kStartSquaredDistance;
    for (int j = 1; j <= data.Count; ++j) {
        const float x = data.X[j], y = data.Y[j];
        // Strictly greater: when maxima are equal, the first point keeps the place.
        if (data.ConcValue[j] > status.MaxValue) {
            status.MaxValue = data.ConcValue[j];
            status.MaxValueX = x;
            status.MaxValueY = y;
        }
        if (x < status.MinX) status.MinX = x;
        if (x > status.MaxX) status.MaxX = x;
        if (y < status.MinY) status.MinY = y;
        if (y > status.MaxY) status.MaxY = y;
        // Each unordered pair is compared once, with k from j + 1; four points give six pairs.
        for (int k = j + 1; k <= data.Count; ++k) {
            const float squared = SquaredSpacing(x, y, data.X[k], data.Y[k], spacing);
            if (squared < smallest) smallest = squared;
        }
    }
    // The root of the smallest square; two points at one place give a distance of 0.
    status.MinDistance = std::sqrt(smallest);
    // Reset to 0 here and set later by the contouring.
    status.TargetLevel = 0;
}

void Summarise(MapDataSets& sets)
{
    MapChemStatus& all = sets.ChemStatus[0];
    all.MinX = all.MinY = kStartMin;
    all.MaxX = all.MaxY = kStartMax;
    // The 1,000,000 start exceeds any measured distance, which is at most 1,000, so the first
    // feasible chemical always replaces it.
    all.MinDistance = kStartMin;
    // The summary's Status is written only when some chemical is feasible; otherwise it is left
    // untouched.
    sets.AnyFeasible = 0;
    // Element 0 is the summary itself, so the chemicals start at 1.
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

void TakeLocations(const DerivedData& derived, MapSamples samples, ExtentsRecord& box)
{
    switch (samples) {
        case MapSamples::Soil:
            // The box only grows point by point from whatever state it is handed; nothing here
            // resets it.
            for (int i = 1; i <= derived.NumSoilLocations; ++i)
                MapExtents::TakePoint(box, derived.SoilLocations[i].X, derived.SoilLocations[i].Y);
            break;
        case MapSamples::Groundwater:
            for (int i = 1; i <= derived.NumMWPoints; ++i)
                MapExtents::TakePoint(box, derived.MWPoints[i].X, derived.MWPoints[i].Y);
            break;
        case MapSamples::SoilGas:
            // Every record of a location carries the location's place; the first chemical's is taken.
            for (int i = 1; i <= derived.NumSoilGasLocations; ++i) {
                const SoilGasLocationValue& v = derived.SoilGasLocationValues[i].Values[1];
                MapExtents::TakePoint(box, v.X, v.Y);
            }
            break;
    }
}

}  // namespace

MapDataSets GetGlobalContourData(const DerivedData& derived, MapSamples samples, CopiedValue value,
                                 SpacingArithmetic spacing)
{
    MapDataSets sets;
    // Soil gas uses its own chemical count; soil and groundwater use NumChemicals.
    const int chemicals = samples == MapSamples::SoilGas ? NumSoilGasChems : NumChemicals;
    // Both arrays are resized from the constructor's NumChemicals to the sample kind's count, so
    // their bounds always match.
    sets.ContourData.Redim(chemicals);
    sets.ChemStatus.Redim(chemicals);
    for (int c = 1; c <= chemicals; ++c) {
        MapContourData& data = sets.ContourData[c];
        switch (samples) {
            case MapSamples::Soil:
                CopyPoints(derived.SoilContourData[c], value, data);
                break;
            case MapSamples::Groundwater:
                CopyPoints(derived.GWContourData[c], value, data);
                break;
            case MapSamples::SoilGas:
                CopyPoints(derived.SoilGasContourData[c], value, data);
                break;
        }
        MapChemStatus& status = sets.ChemStatus[c];
        Classify(data, status);
        // The status is copied onto the data, so the contouring can see feasibility without the
        // status array.
        data.Status = status.Status;
        if (status.Status == kFeasible) Measure(data, spacing, status);
    }
    // The summary and the box come after every chemical has been classified and measured.
    Summarise(sets);
    TakeLocations(derived, samples, sets.Locations);
    return sets;
}

}  // namespace strativa::MapData
