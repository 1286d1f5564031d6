/*
 * Turns a map window's range boxes and grid spacings into a checked grid set-up.
 * InterpolationRangeFault first requires all six texts to be numbers, then requires all of them to
 * fit in a single, then checks order and spacing, and finally hands the parsed values to
 * GridLimitFault. GridLimitFault predicts the interval counts with IntervalsAlong, a double-valued
 * copy of AdjustGridSpacing's arithmetic, and tests them against the 16-bit and node limits.
 * SetGridRange stores the same arithmetic with 16-bit counts, so the two copies must keep the same
 * widening and clamping for the checks to hold.
 */
#include "contour/gridrange.h"

#include "contour/gridinterp.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/rounding.h"

#include <cmath>
#include <limits>

namespace strativa::ScreenPlot {

void AdjustGridSpacing(float& min, float& max, float& spacing, std::int16_t& n)
{
    // Written as a negation so that a NaN extent is widened too; for example min = max = 100
    // becomes 75..125, an extent of 50.
    if (!(max - min > 0.5f)) {
        min = min - 25.0f;
        max = max + 25.0f;
    }
    const float extent = max - min;
    float s = spacing;
    // The spacing is clamped to the extent first and then to at least 1, so n is at least 1. An
    // extent of 0.7 gives s = 1, n = CInt(0.7) = 1 and a spacing of 0.7; an extent of 100 with
    // spacing 30 gives n = 3 and a spacing of 33.33.
    if (s > extent) s = extent;
    if (s < 1.0f) s = 1.0f;
    n = CInt(extent / s);
    spacing = extent / n;
}

void SetGridRange(InterpolationGrid& grid, float minX, float maxX, float minY, float maxY, float dx, float dy)
{
    grid.MinX = minX;
    grid.MaxX = maxX;
    grid.MinY = minY;
    grid.MaxY = maxY;
    grid.DX = dx;
    grid.DY = dy;
    AdjustGridSpacing(grid.MinX, grid.MaxX, grid.DX, grid.NumIntervalsX);
    AdjustGridSpacing(grid.MinY, grid.MaxY, grid.DY, grid.NumIntervalsY);
    // The + 1 is taken in long long, so a count of 32767 intervals reaches the check as 32768
    // instead of wrapping in 16 bits.
    grid.NumNodesX = ToInt16Checked(grid.NumIntervalsX + 1LL);
    grid.NumNodesY = ToInt16Checked(grid.NumIntervalsY + 1LL);
}

namespace {

QString Prefixed(const char* text)
{
    return QStringLiteral("Interpolation Range: ") + QString::fromLatin1(text);
}

// The intervals along one axis as AdjustGridSpacing would give them, without its 16-bit limit.
double IntervalsAlong(float min, float max, float spacing)
{
    if (!(max - min > 0.5f)) {
        min = min - 25.0f;
        max = max + 25.0f;
    }
    const float extent = max - min;
    float s = spacing;
    if (s > extent) s = extent;
    if (s < 1.0f) s = 1.0f;
    // This uses the same widening and clamping as AdjustGridSpacing, but the count stays in
    // double, so GridLimitFault can report counts past 16 bits.
    return RoundHalfEven(static_cast<double>(extent / s));
}

}  // namespace

std::optional<QString> InterpolationRangeFault(const RangeTexts& t)
{
    const struct {
        const QString& text;
        const char* name;
    } boxes[] = {{t.MinX, "Minimum-X"}, {t.MaxX, "Maximum-X"},    {t.MinY, "Minimum-Y"},
                 {t.MaxY, "Maximum-Y"}, {t.DX, "X-grid spacing"}, {t.DY, "Y-grid spacing"}};
    // Every text is tested as a number before any is tested for size, so a non-numeric box is
    // reported ahead of an out-of-range box that comes earlier in the list.
    for (const auto& box : boxes) {
        if (!IsNumeric(box.text)) {
            return QStringLiteral("Interpolation Range: %1 cannot be evaluated as a number. Please re-enter.")
                .arg(QString::fromLatin1(box.name));
        }
    }
    // Every box is a number; one beyond a single cannot be taken as one.
    for (const auto& box : boxes) {
        if (!SingleValue(box.text)) {
            const QString largest = SingleText(std::numeric_limits<float>::max());
            return QStringLiteral("Interpolation Range: %1 must be between -%2 and %2. Please re-enter.")
                .arg(QString::fromLatin1(box.name), largest);
        }
    }
    const float minX = ToSingle(t.MinX), maxX = ToSingle(t.MaxX), minY = ToSingle(t.MinY), maxY = ToSingle(t.MaxY);
    const float dx = ToSingle(t.DX), dy = ToSingle(t.DY);
    // Each test is negated so that an unordered comparison also fails and yields its message.
    if (!(minX < maxX)) return Prefixed("Maximum X must be greater than Minimum X.");
    if (!(minY < maxY)) return Prefixed("Maximum Y must be greater than Minimum Y.");
    if (!(dx >= 1.0f)) return Prefixed("X-grid spacing must be >= 1 foot.");
    if (!(dy >= 1.0f)) return Prefixed("Y-grid spacing must be >= 1 foot.");
    // Checked after dx >= 1, so an extent that passes is at least 1 foot.
    if (!(maxX - minX >= dx)) return Prefixed("X-grid spacing must be <= (Maximum X - Minimum X)");
    if (!(maxY - minY >= dy)) return Prefixed("Y-grid spacing must be <= (Maximum Y - Minimum Y)");
    return GridLimitFault(minX, maxX, minY, maxY, dx, dy);
}

std::optional<QString> GridLimitFault(float minX, float maxX, float minY, float maxY, float dx, float dy)
{
    // A range whose extent is more than a single holds has no number of intervals to speak of.
    const struct {
        float extent;
        const char* axis;
    } extents[] = {{maxX - minX, "X"}, {maxY - minY, "Y"}};
    for (const auto& e : extents) {
        // Two finite singles can differ by more than a single holds: minX = -3e38 and maxX = 3e38
        // give an infinite extent.
        if (std::isinf(e.extent)) {
            return QStringLiteral(
                       "Interpolation Range: the range from Minimum %1 to Maximum %1 is too large to be "
                       "interpolated. Please enter a smaller range.")
                .arg(QString::fromLatin1(e.axis));
        }
    }
    const QString pattern = QStringLiteral("###,###,###,###,##0");
    const double intervalsX = IntervalsAlong(minX, maxX, dx), intervalsY = IntervalsAlong(minY, maxY, dy);
    const struct {
        double intervals;
        const char* axis;
    } axes[] = {{intervalsX, "X"}, {intervalsY, "Y"}};
    for (const auto& a : axes) {
        if (a.intervals > static_cast<double>(kMaxGridIntervals)) {
            return QStringLiteral(
                       "Interpolation Range: these grid spacings give %1 intervals along %2; at most %3 can be "
                       "interpolated. Please enter larger grid spacings or a smaller range.")
                .arg(Format(a.intervals, pattern), QString::fromLatin1(a.axis),
                     Format(static_cast<double>(kMaxGridIntervals), pattern));
        }
    }
    // The product is taken in double so it cannot overflow. For example, 0..10000 with spacing 1
    // on both axes gives 10000 intervals each, below 32766, but 10001 x 10001 = 100,020,001 nodes,
    // above 4,000,000.
    const double nodes = (intervalsX + 1) * (intervalsY + 1);
    if (nodes > static_cast<double>(Contour::kMaxGridNodes)) {
        return QStringLiteral(
                   "Interpolation Range: these grid spacings give %1 grid nodes; at most %2 can be "
                   "interpolated. Please enter larger grid spacings or a smaller range.")
            .arg(Format(nodes, pattern), Format(static_cast<double>(Contour::kMaxGridNodes), pattern));
    }
    return std::nullopt;
}

}  // namespace strativa::ScreenPlot
