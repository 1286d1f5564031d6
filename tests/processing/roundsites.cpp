/*
 * Builds large synthetic sites in code. Wells are placed on a square-ish grid and sampled in
 * repeated rounds, and borings go on a second grid. All samples go through WaterAt/SoilAt and
 * SetGWSamples/SetSoilSamples, so their keys and record numbers come out as they do for typed
 * samples.
 */
#include "processing/roundsites.h"

#include "processing/samplesites.h"

#include <cmath>

namespace strativa::test {

SiteData RoundsSite(int wells, int rounds, int borings, int samplesPerBoring)
{
    SiteData site;
    // Grid width is the rounded square root of the count, floored at 1 so that a count of 0 still
    // gives a nonzero divisor; for 10 wells, lround(3.16) = 3 wells per row, 40 ft apart.
    const int across = std::max(1, static_cast<int>(std::lround(std::sqrt(wells))));
    std::vector<GWSample> gw;
    for (int w = 0; w < wells; ++w)
        for (int r = 0; r < rounds; ++r) {
            // Running sample index that varies the Benzene text: (i * 7) % 500 / 4.0 runs from 0
            // to 124.75 in quarter steps, e.g. i = 3 gives 5.25.
            const int i = w * rounds + r;
            // Rounds fall 91 days apart; y shifts by 0, 0.5 or 1 ft with r % 3; Toluene is "N" in
            // every fourth round (r % 4 == 0), otherwise "12.5".
            gw.push_back(
                WaterAt(QStringLiteral("MW-%1").arg(w), 36000 + 91 * r, 40.0f * float(w % across),
                        40.0f * float(w / across) + 0.5f * float(r % 3),
                        {QString::number((i * 7) % 500 / 4.0), r % 4 ? "12.5" : "N", "<1", "3", "N", "N", "0.4"}));
        }
    SetGWSamples(site, gw);
    // Borings use a grid of their own with the same rounding, 20 ft apart.
    const int acrossBorings = std::max(1, static_cast<int>(std::lround(std::sqrt(borings))));
    std::vector<SoilSample> soil;
    for (int b = 0; b < borings; ++b)
        for (int s = 0; s < samplesPerBoring; ++s)
            soil.push_back(SoilAt(QStringLiteral("B-%1").arg(b), 36000 + 30 * (s / 2), 20.0f * float(b % acrossBorings),
                                  20.0f * float(b / acrossBorings),
                                  {QString::number((b * 13 + s) % 900 / 8.0), "0.5", "N", "<0.2", "110", "N", "N"}));
    SetSoilSamples(site, soil);
    return site;
}

SiteData DistinctPointsSite(int points)
{
    SiteData site;
    std::vector<GWSample> gw;
    // Rows of 64 points, 20 ft apart, with x nudged by 0.01 * (i % 13) ft; all the points share
    // one date.
    for (int i = 0; i < points; ++i)
        gw.push_back(WaterAt(QStringLiteral("MW-%1").arg(i), 36000, 20.0f * float(i % 64) + 0.01f * float(i % 13),
                             20.0f * float(i / 64),
                             {QString::number(i % 400 / 4.0), "12.5", "<1", "3", "N", "N", "0.4"}));
    SetGWSamples(site, gw);
    return site;
}

}  // namespace strativa::test
