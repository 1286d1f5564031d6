/*
 * Builds each medium's Tier-2 source locations from the per-chemical maxima, grouping maxima that
 * lie within 1.0 ft, and keeps the selection and the saved masks in step with the six chemical
 * boxes. Chemical c maps to array index c - 1 and to bit 1 << (c - 1) throughout.
 */
#include "maps/plume/soilgassources.h"

#include "processing/deriveddata.h"

#include <cmath>

namespace strativa {

namespace {

template <class Record>
SourceMaxima MaximaOf(const VbArray<Record>& maxima)
{
    SourceMaxima out;
    for (int c = 1; c <= kSourceChems; ++c) {
        const Record& m = maxima[c];
        // The 1-based maxima records become the 0-based array, so chemical 1 lands at index 0.
        out[static_cast<std::size_t>(c - 1)] = {m.HasData == 1, m.X, m.Y};
    }
    return out;
}

}  // namespace

SourceMaxima GWSourceMaxima(const VbArray<MaxSampleRecord>& maxima)
{
    return MaximaOf(maxima);
}

SourceMaxima SoilSourceMaxima(const VbArray<SoilMaxSampleRecord>& maxima)
{
    return MaximaOf(maxima);
}

namespace SoilGasSources {

SourceList BuildSourceList(const SourceMaxima& maxima, const QString& prefix, const VbArray<QString>& shortNames)
{
    SourceList list(0);
    std::array<bool, kSourceChems> taken{};
    for (std::size_t c = 0; c < maxima.size(); ++c)
        taken[c] = !maxima[c].HasData;
    for (std::size_t c = 0; c < maxima.size(); ++c) {
        if (taken[c]) continue;
        SourceLocationRecord record;
        record.X = maxima[c].X;
        record.Y = maxima[c].Y;
        record.Label = prefix + shortNames[static_cast<int>(c) + 1];
        record.ChemBits = 1 << c;
        taken[c] = true;
        // A later chemical joins only within 1.0 ft of this first maximum.
        for (std::size_t d = c + 1; d < maxima.size(); ++d) {
            if (taken[d]) continue;
            const double dx = maxima[c].X - maxima[d].X;
            const double dy = maxima[c].Y - maxima[d].Y;
            // Distance is measured only to the first chemical's maximum, not to the whole group:
            // with Benzene at (0,0), Toluene at (0.8,0) and Xylenes at (1.5,0), Toluene joins
            // (ChemBits 1 + 2 = 3) but Xylenes starts its own location.
            if (std::sqrt(dx * dx + dy * dy) < 1.0) {
                record.ChemBits += 1 << d;
                record.Label += QStringLiteral(",") + shortNames[static_cast<int>(d) + 1];
                taken[d] = true;
            }
        }
        // The list grows by one per location, so element k is the k-th location found, in chemical
        // order.
        list.RedimPreserve(list.UBound() + 1);
        list[list.UBound()] = record;
    }
    return list;
}

void UpdateSourceSelection(SourceList& list, const SourceTicks& ticks)
{
    for (int k = 1; k <= list.UBound(); ++k) {
        // Selection is recomputed from scratch on every call, so unticking a chemical clears its
        // locations.
        list[k].Selected = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            if (ticks[i] && (list[k].ChemBits & (1 << i)) != 0) list[k].Selected = 1;
    }
}

ExtentsRecord ComputeSourceExtents(const SourceTicks& gwTicks, const SourceMaxima& gw, const SourceTicks& soilTicks,
                                   const SourceMaxima& soil)
{
    ExtentsRecord box;
    for (std::size_t i = 0; i < gwTicks.size(); ++i) {
        // Only ticked maxima with data count, so with nothing ticked the box stays
        // default-constructed.
        if (gwTicks[i] && gw[i].HasData) MapExtents::TakePoint(box, gw[i].X, gw[i].Y);
        if (soilTicks[i] && soil[i].HasData) MapExtents::TakePoint(box, soil[i].X, soil[i].Y);
    }
    return box;
}

SourceTicks TicksOfMask(std::int32_t mask)
{
    SourceTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = (mask & (1 << i)) == (1 << i);
    return ticks;
}

std::int32_t MaskOfTicks(const SourceTicks& ticks)
{
    std::int32_t mask = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i]) mask += 1 << i;
    return mask;
}

}  // namespace SoilGasSources
}  // namespace strativa
