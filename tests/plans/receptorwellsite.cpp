/*
 * Adds 3 + dwwTWells wells along the x axis, each sampled for Benzene and Toluene, then sets the
 * site maxima and adds DW-1 as a drinking water receptor. It then lists the receptor-well pairs,
 * each naming its well by coordinates, and runs the receptor evaluation last, after everything it
 * reads is in place.
 */
#include "receptorwellsite.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"

namespace strativa::test {

namespace {

// Well w sits at x = 40·w, so well 3 is at 120. The pairs below find their wells by this same
// value.
float WellX(int w)
{
    return 40.0f * static_cast<float>(w);
}

void Sample(MWPointRecord& well, int chem, float value, const QString& text)
{
    SetSeries(well, chem, {value});
    well.Chem[chem].Label = well.Label;
    well.Chem[chem].LatestText = text;
}

}  // namespace

void ReceptorWellSite(Project& p, int dwwTWells)
{
    const int wells = 3 + dwwTWells;
    for (int w = 1; w <= wells; ++w) {
        MWPointRecord& well = p.derived.MWPoints[AddWell(p, WellX(w), 0)];
        // Wells 1–3 read 500 Benzene, equal to the maximum set below, and later wells read 100.
        const bool high = w <= 3;
        Sample(well, kTablesBenzene, high ? 500 : 100, high ? QStringLiteral("500") : QStringLiteral("100"));
        Sample(well, kTablesToluene, 20, QStringLiteral("20"));
    }
    SetGWMax(p, kTablesBenzene, 500);
    SetGWMax(p, kTablesToluene, 20);
    SiteData& s = p.site;
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, WellReceptor(QStringLiteral("DW-1"), 0, 1000));
    auto pair = [](const QString& key, int type, int role, int chem, int w) {
        return ReceptorWellPair{key, type, role, chem, WellX(w), 0};
    };
    const QString source = GWIngestion::kPGWSKey, dww = s.DWWReceptors[1].Key;
    std::vector<ReceptorWellPair> pairs = {
        pair(source, ReceptorType::PGWS, WellRole::T, kTablesBenzene, 1),
        pair(source, ReceptorType::PGWS, WellRole::G, kTablesBenzene, 2),
        pair(source, ReceptorType::PGWS, WellRole::T, kTablesToluene, 1),
        pair(dww, ReceptorType::DWW, WellRole::G, kTablesBenzene, 2),
    };
    for (int w = 4; w <= wells; ++w)
        pairs.push_back(pair(dww, ReceptorType::DWW, WellRole::T, kTablesBenzene, w));
    // The table is one-based, so pairs[i] goes to element i + 1.
    s.GWIReceptorWellPairs.Redim(static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i)
        s.GWIReceptorWellPairs[static_cast<int>(i) + 1] = pairs[i];
    GWIngestion::EvaluateGWIReceptors(p);
}

}  // namespace strativa::test
