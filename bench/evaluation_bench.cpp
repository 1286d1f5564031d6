// The pathway evaluation engines over a large site: 10,000 soil samples at 400 borings,
// 10,000 groundwater samples at 500 monitoring wells, 400 soil gas samples at 100 points,
// 400 water samples at 100 water supply wells and 1,000 receptors of every kind. The
// derived data are computed once before timing; each benchmark runs one engine as its
// callers do, with the processing steps the callers run first where the engine needs them.

#include "evaluation/deficiencies.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwingestion.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/gwvapour.h"
#include "evaluation/prelimeval.h"
#include "evaluation/soilleaching.h"
#include "evaluation/svpwl.h"
#include "evaluation/wssriskclass.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace strativa {
namespace {

using test::AppendTo;

// All sample dates are offsets in days from this first day.
const double kFirstDay = test::Day(2015, 1, 1);

QString Conc(double v)
{
    // Concentrations are passed as text with two decimals.
    return QString::number(v, 'f', 2);
}

// A plume centred at the origin, falling off over a few hundred feet.
double Plume(float x, float y, double peak)
{
    // The value is peak at the origin and falls by a factor of e every 250 feet, so values below
    // 0.005 print as 0.00.
    return peak * std::exp(-std::sqrt(double(x) * x + double(y) * y) / 250.0);
}

// Centres an index on zero: Grid(23, 20, 40) gives (3 - 10) * 40 = -280.
float Grid(int i, int perRow, float spacing)
{
    return static_cast<float>(i % perRow - perRow / 2) * spacing;
}

void AddSamples(SiteData& s)
{
    std::vector<SoilSample> soil;
    // i % 400 picks the boring and i / 400 the visit, so each of the 400 borings gets 25 samples
    // on consecutive days, with concentrations rising 0.01 a visit.
    for (int i = 0; i < 10000; ++i) {
        const int boring = i % 400;
        const float x = Grid(boring, 20, 40), y = Grid(boring / 20, 20, 40);
        QStringList concs;
        for (int c = 1; c <= NumChemicals; ++c)
            concs << Conc(Plume(x, y, 10.0 * c) + 0.01 * (i / 400));
        soil.push_back(test::SoilAt(QStringLiteral("SB-%1").arg(boring), kFirstDay + i / 400, x, y, concs));
    }
    test::SetSoilSamples(s, soil);

    std::vector<GWSample> water;
    // Each of the 500 wells gets 20 rounds 91 days apart; each round the plume part falls by
    // another 1% of its first value, above a 0.1 floor.
    for (int i = 0; i < 10000; ++i) {
        const int well = i % 500;
        const float x = Grid(well, 25, 36), y = Grid(well / 25, 20, 36);
        QStringList concs;
        for (int c = 1; c <= NumChemicals; ++c)
            concs << Conc(Plume(x, y, 50.0 * c) * (1.0 - 0.01 * (i / 500)) + 0.1);
        water.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(well), kFirstDay + 91 * (i / 500), x, y, concs));
    }
    test::SetGWSamples(s, water);

    std::vector<GWSample> supply;
    for (int i = 0; i < 400; ++i) {
        const int point = i % 100;
        // 100 supply points on a 150-foot grid, sampled in four rounds 120 days apart, each with
        // two plume values followed by the fixed fields "N" and "1".
        const float x = Grid(point, 10, 150), y = Grid(point / 10, 10, 150);
        supply.push_back(test::WaterAt(QStringLiteral("WS-%1").arg(point), kFirstDay + 120 * (i / 100), x, y,
                                       {Conc(Plume(x, y, 8)), Conc(Plume(x, y, 900)), "N", "1"}));
    }
    test::SetWSSSamples(s, supply);

    std::vector<SoilGasSample> gas;
    for (int i = 0; i < 400; ++i) {
        const int point = i % 100;
        // 100 gas points on a 60-foot grid, sampled in four rounds 30 days apart.
        const float x = Grid(point, 10, 60), y = Grid(point / 10, 10, 60);
        gas.push_back(test::GasAt(QStringLiteral("SG-%1").arg(point), kFirstDay + 30 * (i / 100), x, y,
                                  Conc(Plume(x, y, 1.5e6)), Conc(Plume(x, y, 2e7))));
    }
    test::SetSoilGasSamples(s, gas);
}

// 1,000 receptors on a ring of lines and points around the plume.
void AddReceptors(SiteData& s)
{
    // Point at angle i * 0.37 radians on a circle of the given radius; radii growing with i spread
    // the receptors along a spiral.
    auto at = [](int i, float radius) {
        return std::pair<float, float>(radius * std::cos(i * 0.37f), radius * std::sin(i * 0.37f));
    };
    for (int i = 0; i < 150; ++i) {
        auto [x, y] = at(i, 300 + i);
        AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor(QStringLiteral("DW-%1").arg(i), x, y));
        // Each non-drinking-water well sits 400 feet east of its drinking-water partner.
        AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, test::WellReceptor(QStringLiteral("ND-%1").arg(i), x + 400, y));
    }
    for (int i = 0; i < 100; ++i) {
        auto [x, y] = at(i, 200 + 2 * i);
        ReceptorRecord w = test::WellReceptor(QStringLiteral("PW-%1").arg(i), x, y);
        // Odd-numbered wells are flagged as within 1000 feet, even ones are not.
        w.Within1000Ft = i % 2;
        AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, w);
        AppendTo(s.NumPWLReceptors, s.PWLReceptorList,
                 test::LineReceptor(QStringLiteral("PWL-%1").arg(i), x, y, x + 120, y + 30));
    }
    const std::pair<std::int16_t*, VbArray<VESReceptorRecord>*> vapour[] = {
        {&s.NumACSRReceptors, &s.ACSRReceptors},   {&s.NumACSNRReceptors, &s.ACSNRReceptors},
        {&s.NumASSRReceptors, &s.ASSRReceptors},   {&s.NumPCSRReceptors, &s.PCSRReceptors},
        {&s.NumPCSNRReceptors, &s.PCSNRReceptors}, {&s.NumPSSNRReceptors, &s.PSSNRReceptors}};
    // Six vapour lists of 50 receptors each; the 13 * k shift moves each list to other angles.
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 50; ++i) {
            auto [x, y] = at(i + 13 * k, 150 + 5 * i);
            AppendTo(*vapour[k].first, *vapour[k].second,
                     test::VapourReceptor(QStringLiteral("V%1-%2").arg(k).arg(i), x, y, x + 40, y + 60));
        }
    // Surface water receptors are 200-foot east-west segments on the 500-foot circle, in two lists
    // 50 feet apart.
    for (int i = 0; i < 100; ++i) {
        auto [x, y] = at(i, 500);
        AppendTo(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors,
                 test::SurfaceWater(QStringLiteral("C-%1").arg(i), x, y, x + 200, y));
        AppendTo(s.NumSWBGUASWReceptors, s.SWBGUASWReceptors,
                 test::SurfaceWater(QStringLiteral("D-%1").arg(i), x, y + 50, x + 200, y + 50));
    }
}

const Project& LargeSite()
{
    // Built once, on the first call, and shared by every benchmark; the recompute steps run after
    // samples and receptors are added, and in this order.
    static const Project site = [] {
        Project p;
        AddSamples(p.site);
        AddReceptors(p.site);
        const Processing::Reporter ignore = [](const QString&) {};
        Processing::RecomputeAfterLoad(p, ignore);
        Processing::RecomputeSoilGasData(p, ignore);
        Processing::RecomputeWSSData(p, ignore);
        // A T and a G/Sentry well for every granular receptor and chemical.
        GWIngestion::BuildGWIReceptorTable(p);
        VbArray<GWIReceptorRecord>& table = p.results.GWIReceptorTable;
        // Row and chemical indices start at 1 and run to UBound and NumChemicals.
        for (int r = 1; r <= table.UBound(); ++r)
            for (int c = 1; c <= NumChemicals; ++c) {
                // The modulo keeps the well index within 1..NumMWPoints; row 3 gets T well 4 and G
                // well 1 + 21 % NumMWPoints, which is 22 when there are more than 21 wells.
                table[r].TWellFlags(1 + r % p.derived.NumMWPoints, c) = 1;
                table[r].GWellFlags(1 + (r * 7) % p.derived.NumMWPoints, c) = 1;
            }
        // Pairs are stored only after every flag above is set.
        GWIngestion::StoreReceptorWellPairs(p);
        return p;
    }();
    return site;
}

// Drops every progress message so reporting adds no time.
const Processing::Reporter kQuiet = [](const QString&) {};

template <class Run>
void Engine(benchmark::State& state, Run&& run)
{
    // Each benchmark works on its own copy, so option changes and results never reach the shared
    // site; iterations reuse that copy.
    Project p = LargeSite();
    for (auto _ : state) {
        run(p);
        benchmark::ClobberMemory();
    }
    state.counters["wells"] = p.derived.NumMWPoints;
    state.counters["borings"] = p.derived.NumSoilLocations;
}

void BM_PreliminaryEvaluation(benchmark::State& state)
{
    Engine(state, [](Project& p) {
        VbArray<PathwayEvalRow> rows;
        PrelimEval::PreliminaryEvaluation(p, rows, kQuiet);
        benchmark::DoNotOptimize(rows);
    });
}

void BM_SoilLeaching(benchmark::State& state)
{
    Engine(state, [](Project& p) { SoilLeachToGWIngest::EvaluateSoilLeaching(p); });
}

void BM_GWIngestionByType(benchmark::State& state)
{
    Engine(state, [&](Project& p) {
        // Argument 0 or 1 sets the source-well option, and the WSS data is recomputed each
        // iteration before the evaluation.
        p.site.GeneralOptions.OptSoilSourceWell = static_cast<std::int16_t>(state.range(0));
        Processing::RecomputeWSSData(p, kQuiet);
        GWIngestion::InitGWIngestionEvaluation(p);
    });
}

void BM_GWIngestionByReceptor(benchmark::State& state)
{
    Engine(state, [](Project& p) { GWIngestion::EvaluateGWIReceptors(p); });
    // Reports the number of receptor rows in the shared table.
    state.counters["receptors"] = LargeSite().results.GWIReceptorTable.UBound();
}

void BM_SoilVapourAndPWL(benchmark::State& state)
{
    // These hold the counts from the last iteration only, for the counters.
    int rows = 0, exceedances = 0;
    Engine(state, [&](Project& p) {
        SVPWL::ClassifySoilVapourAndPWL(p, kQuiet);
        rows = p.results.NumSVPWLRows;
        exceedances = 0;
        for (int i = 1; i <= rows; ++i)
            for (int c = 1; c <= NumChemicals; ++c)
                exceedances += p.results.SVPWLRows[i].Exceed[c];
    });
    state.counters["rows"] = rows;
    state.counters["exceedances"] = exceedances;
}

void BM_GroundwaterVapour(benchmark::State& state)
{
    int rows = 0, high = 0;
    Engine(state, [&](Project& p) {
        Processing::RecomputeSoilGasData(p, kQuiet);
        GWVaporRiskClass::ClassifyVaporReceptors(p);
        rows = p.results.VaporRiskRows.UBound();
        high = 0;
        // Counts entries with risk code 2, starting from row 3.
        for (int r = 3; r <= rows; ++r)
            for (int c = 1; c <= NumSoilGasChems; ++c)
                high += p.results.VaporRiskRows[r].RiskCode[c] == 2;
    });
    state.counters["rows"] = rows;
    state.counters["high"] = high;
}

void BM_WaterSupplyWells(benchmark::State& state)
{
    Engine(state, [](Project& p) {
        Processing::RecomputeWSSData(p, kQuiet);
        benchmark::DoNotOptimize(WSSGWData::GetWSSRiskClass(p));
    });
}

void BM_Deficiencies(benchmark::State& state)
{
    Engine(state, [&](Project& p) {
        // Argument 0 or 1 sets the bedrock category option before each run.
        p.site.GeneralOptions.OptBedrockCategory = static_cast<std::int16_t>(state.range(0));
        benchmark::DoNotOptimize(Deficiencies::GetDeficiencies(p, kQuiet));
    });
}

// Each benchmark is reported in the time unit registered here; the two with Arg run once per
// argument value.
BENCHMARK(BM_PreliminaryEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoilLeaching)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GWIngestionByType)->Arg(0)->Arg(1)->ArgName("noSourceWell")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GWIngestionByReceptor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoilVapourAndPWL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroundwaterVapour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterSupplyWells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deficiencies)->Arg(0)->Arg(1)->ArgName("granular")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
