// The derived-data recompute after a load, routine by routine:
//  - LargeSite: the large site of the project-file benchmark (10,000 soil and 10,000
//    groundwater samples on a grid of 8,633 distinct positions, so nearly every sample is
//    a location of its own and the fits solve systems of several thousand points);
//  - Wells: the same numbers of samples as a site is sampled, 400 wells of 25 rounds and
//    2,500 borings of 4 samples.
// The large site runs once and takes minutes: its 17 fits of up to 8,633 points are cubic.
// Counters: seconds per routine, and the share of the whole spent in the three contour-set
// routines (groundwater, soil, soil gas), which are the weight fits (copying the points
// into the sets is negligible).

#include "model/bedrockcategory.h"
#include "processing/groundwaterprep.h"
#include "processing/gwcontourdata.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "processing/soilchain.h"
#include "processing/soilgasdata.h"
#include "processing/wellseries.h"
#include "support/sitefixtures.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace strativa {
namespace {

SiteData WellsSite()
{
    SiteData site;
    std::vector<GWSample> gw;
    for (int w = 0; w < 400; ++w)
        for (int r = 0; r < 25; ++r) {
            const int i = w * 25 + r;
            gw.push_back(test::WaterAt(
                QStringLiteral("MW-%1").arg(w), 36000 + 91 * r, 40.0f * float(w % 20),
                40.0f * float(w / 20) + 0.5f * float(r % 3),
                {QString::number((i * 7) % 500 / 4.0), r % 4 ? "12.5" : "N", "<1", "3", "N", "N", "0.4"}));
        }
    test::SetGWSamples(site, gw);
    std::vector<SoilSample> soil;
    for (int b = 0; b < 2500; ++b)
        for (int s = 0; s < 4; ++s)
            soil.push_back(test::SoilAt(
                QStringLiteral("B-%1").arg(b), 36000 + 30 * (s / 2), 20.0f * float(b % 50), 20.0f * float(b / 50),
                {QString::number((b * 13 + s) % 900 / 8.0), "0.5", "N", "<0.2", "110", "N", "N"}));
    test::SetSoilSamples(site, soil);
    return site;
}

// The load's recompute, timed routine by routine into the state's counters.
void TimedRecompute(benchmark::State& state, const SiteData& site)
{
    const Processing::Reporter quiet = [](const QString&) {};
    using Step = std::pair<const char*, std::function<void(Project&)>>;
    const Step steps[] = {
        {"GW_sum", [&](Project& p) { GWTransSim::SetGWFPSumBTEX(p, quiet); }},
        {"GW_sort", [&](Project& p) { GWTransSim::GWLocationDateSort(p, quiet); }},
        {"GW_series", [&](Project& p) { GWTransSim::GWMWData(p, quiet); }},
        {"GW_fits", [&](Project& p) { GWTransSim::SetGWConData(p, quiet); }},
        {"GW_maxima", [&](Project& p) { GWTransSim::SetGWSourceArray(p, quiet); }},
        {"soil_sum", [&](Project& p) { GWTransSim::SetSoilSumBTEX(p); }},
        {"soil_sort", [&](Project& p) { GWTransSim::SoilLocationDateSort(p, quiet); }},
        {"soil_series", [&](Project& p) { GWTransSim::BuildSoilLocationSeries(p); }},
        {"soil_fits", [&](Project& p) { GWTransSim::SetSoilConData(p, quiet); }},
        {"soil_maxima", [&](Project& p) { GWTransSim::SetSoilSourceArray(p); }},
        {"gas_sort", [&](Project& p) { SoilGasData::SoilGasLocationDateSort(p, quiet); }},
        {"gas_values", [&](Project& p) { SoilGasData::GetSoilGasLocationValues(p); }},
        {"gas_fits", [&](Project& p) { SoilGasData::GetSoilGasContourData(p, quiet); }},
        {"WSS_series", [&](Project& p) { Processing::RecomputeWSSData(p, quiet); }},
    };
    std::map<std::string, double> seconds;
    double total = 0, fits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Project p;
        p.site = site;
        state.ResumeTiming();
        BedrockCategorySoilSourceWell::SetBedrockCategory(p.site);
        BedrockCategorySoilSourceWell::SetSoilSourceWell(p.site);
        for (const Step& s : steps) {
            const auto start = std::chrono::steady_clock::now();
            s.second(p);
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds[s.first] += t;
            total += t;
            if (std::string(s.first).ends_with("_fits")) fits += t;
        }
        state.counters["GW_wells"] = p.derived.NumMWPoints;
        state.counters["soil_locations"] = p.derived.NumSoilLocations;
        state.counters["largest_set"] = std::max(p.derived.GWContourData[8].Count, p.derived.SoilContourData[8].Count);
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& [name, t] : seconds)
        state.counters[name + "_s"] = t / n;
    state.counters["fit_share"] = total > 0 ? fits / total : 0;
}

void BM_RecomputeAfterLoad_Wells(benchmark::State& state)
{
    static const SiteData site = WellsSite();
    TimedRecompute(state, site);
}
BENCHMARK(BM_RecomputeAfterLoad_Wells)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RecomputeAfterLoad_LargeSite(benchmark::State& state)
{
    static const SiteData site = test::LargeSite();
    TimedRecompute(state, site);
}
BENCHMARK(BM_RecomputeAfterLoad_LargeSite)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace strativa
