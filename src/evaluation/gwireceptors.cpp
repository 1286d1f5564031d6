/*
 * Builds the granular-bedrock receptor table and classes each receptor and chemical.
 * BuildGWIReceptorTable lays out the rows from the site lists, reattaches the saved T and G/Sentry
 * well pairs by type code, key and well position, then derives the per-chemical well flags.
 * EvaluateGWIReceptors calls it and classes every row from those flags and the monitoring-well
 * chemistry. The Store functions write pairs and user columns back to the site data, where the
 * next build and evaluation read them, so window changes survive a rebuild only if stored first.
 */
#include "evaluation/gwireceptors.h"

#include "evaluation/classcodes.h"
#include "evaluation/receptorwells.h"
#include "evaluation/rowkeys.h"
#include "evaluation/thresholds.h"
#include "model/listbound.h"
#include "model/swblists.h"
#include "processing/locations.h"

namespace strativa {

namespace {

constexpr float kPairReach = 5.1f;  // ft, strictly less

// Both flag matrices are sized by the current monitoring-well point count and chemicals. Geometry
// is -1 for the protected groundwater source, 0 for wells and 1 for line receptors, as the callers
// pass it.
GWIReceptorRecord NewElement(const Project& project, std::int32_t typeCode, std::int32_t geometry)
{
    GWIReceptorRecord e;
    const int wells = project.derived.NumMWPoints;
    e.TWellFlags.Redim(wells, NumChemicals);
    e.GWellFlags.Redim(wells, NumChemicals);
    e.TypeCode = typeCode;
    e.TypeName = ReceptorType::Name(typeCode);
    e.Geometry = geometry;
    return e;
}

template <class Receptor>
void CopyReceptor(GWIReceptorRecord& e, const Receptor& r)
{
    e.Key = r.Key;
    e.ShortLabel = r.ShortLabel;
    e.Description = r.Description;
    e.X1 = r.X1;
    e.Y1 = r.Y1;
    e.X2 = r.X2;
    e.Y2 = r.Y2;
}

// Takes one column of a chemicals-by-column table as the record's target levels. A negative level
// later classes the chemical N/A for every type but the source and drinking wells.
void SetLevels(GWIReceptorRecord& e, const VbArray2<float>& table, int column)
{
    for (int c = 1; c <= NumChemicals; ++c)
        e.TargetLevels[c] = table(c, column);
}

// Wells with a nonzero NotWithin get no row; the rest keep list order.
void AppendWells(const Project& project, std::vector<GWIReceptorRecord>& out, const VbArray<ReceptorRecord>& list,
                 int count, std::int32_t typeCode, int column)
{
    for (int i = 1; i <= count; ++i) {
        if (list[i].NotWithin != 0) continue;
        GWIReceptorRecord e = NewElement(project, typeCode, 0);
        CopyReceptor(e, list[i]);
        SetLevels(e, Consts().GWTargetLevels, column);
        out.push_back(std::move(e));
    }
}

// Line receptors with a nonzero NotReceptor are skipped; each kept one takes its levels from the
// table and column its caller picks.
template <class Receptor>
void AppendLines(const Project& project, std::vector<GWIReceptorRecord>& out, const VbArray<Receptor>& list, int count,
                 std::int32_t typeCode, const VbArray2<float>& levels, int column)
{
    for (int i = 1; i <= count; ++i) {
        if (list[i].NotReceptor != 0) continue;
        GWIReceptorRecord e = NewElement(project, typeCode, 1);
        CopyReceptor(e, list[i]);
        SetLevels(e, levels, column);
        out.push_back(std::move(e));
    }
}

// A pair is dropped when no row has its type code and key, or when no current point lies within
// reach of its saved position. Only roles T and G set a flag, and the pair's chemical indexes the
// matrix directly.
void ApplyWellPairs(Project& project)
{
    VbArray<GWIReceptorRecord>& table = project.results.GWIReceptorTable;
    const DerivedData& d = project.derived;
    FirstRowByKey elements;
    for (int r = 1; r <= table.UBound(); ++r)
        elements.Add(table[r].TypeCode, table[r].Key, r);
    const VbArray<ReceptorWellPair>& pairs = project.site.GWIReceptorWellPairs;
    for (int k = 1; k <= pairs.UBound(); ++k) {
        const ReceptorWellPair& pair = pairs[k];
        const int r = elements.Find(pair.TypeCode, pair.Key);
        if (r == 0) continue;
        // The nearest well in reach, so a pair saved for one well of a cluster comes back
        // on that well and not on a neighbour listed before it.
        const int w = NearestWithin(pair.WellX, pair.WellY, kPairReach, d.NumMWPoints, [&](int i) {
            return std::optional<XYPoint>(XYPoint{d.MWPoints[i].X, d.MWPoints[i].Y});
        });
        if (w == 0) continue;
        if (pair.Role == WellRole::T) table[r].TWellFlags(w, pair.Chemical) = 1;
        if (pair.Role == WellRole::G) table[r].GWellFlags(w, pair.Chemical) = 1;
    }
}

// Must run after ApplyWellPairs, since every flag is read off the T and G/Sentry matrices. NoTWell
// and NoGWell start at 1 and clear on the first well of that role. The other three are only ever
// set here. GWellAboveTarget compares the latest value strictly, without the margin the
// classifiers use.
void SetWellFlags(Project& project)
{
    const DerivedData& d = project.derived;
    VbArray<GWIReceptorRecord>& table = project.results.GWIReceptorTable;
    for (int r = 1; r <= table.UBound(); ++r) {
        GWIReceptorRecord& e = table[r];
        for (VbArray<std::int32_t>* flags :
             {&e.NoTWell, &e.NoGWell, &e.TWellNeverDetected, &e.GWellAboveTarget, &e.TAndGSameWell})
            flags->Redim(NumChemicals);
        for (int c = 1; c <= NumChemicals; ++c) {
            e.NoTWell[c] = 1;
            e.NoGWell[c] = 1;
            for (int w = 1; w <= d.NumMWPoints; ++w) {
                const MWPointChemRecord& chem = d.MWPoints[w].Chem[c];
                const bool isT = e.TWellFlags(w, c) == 1, isG = e.GWellFlags(w, c) == 1;
                if (isT) {
                    e.NoTWell[c] = 0;
                    if (chem.EverAboveND == 0) e.TWellNeverDetected[c] = 1;
                    if (isG) e.TAndGSameWell[c] = 1;
                }
                if (isG) {
                    e.NoGWell[c] = 0;
                    if (chem.HasData > 0 && chem.LatestValue > e.TargetLevels[c]) e.GWellAboveTarget[c] = 1;
                }
            }
        }
    }
}

void SetClass(Project& project, int r, int c, std::int16_t code)
{
    project.results.GWIRecClassCode(r, c) = code;
    project.results.GWIRecClassText(r, c) = GWIClass::Text(code);
}

// Whether a well of the role passes: it has data and meets `passes`; a status is 1 when
// the receptor has no well of the role or one fails, 0 when every one passes.
template <class Passes>
int RoleStatus(const Project& project, const GWIReceptorRecord& e, bool gRole, int c, Passes&& passes)
{
    const DerivedData& d = project.derived;
    bool any = false;
    for (int w = 1; w <= d.NumMWPoints; ++w) {
        const bool assigned = gRole ? e.GWellFlags(w, c) == 1 : e.TWellFlags(w, c) == 1;
        if (!assigned) continue;
        any = true;
        const MWPointChemRecord& chem = d.MWPoints[w].Chem[c];
        if (!(chem.HasData > 0 && passes(chem))) return 1;
    }
    return any ? 0 : 1;
}

// Some G/Sentry well with data meets `exceeds`.
template <class Exceeds>
bool AnyGWell(const Project& project, const GWIReceptorRecord& e, int c, Exceeds&& exceeds)
{
    const DerivedData& d = project.derived;
    for (int w = 1; w <= d.NumMWPoints; ++w) {
        const MWPointChemRecord& chem = d.MWPoints[w].Chem[c];
        if (e.GWellFlags(w, c) == 1 && chem.HasData > 0 && exceeds(chem)) return true;
    }
    return false;
}

// Never yields H. N needs at least one other well with data, none of them exceeding with margin.
// It also needs every T and G well to have data, stay within the margin and be steady or
// declining; anything else is L.
std::int16_t ClassifyPGWS(const Project& project, const GWIReceptorRecord& e, int c)
{
    const DerivedData& d = project.derived;
    const float tl = e.TargetLevels[c];
    auto exceeds = [&](const MWPointChemRecord& chem) { return ExceedsWithMargin(chem.LatestValue, tl, kGWMargin); };
    // Stays -1 until an unassigned well with data is seen, then 0. It becomes 1 from the first one
    // that exceeds, and a later passing well cannot lower it because only -1 is replaced.
    int eStatus = -1;
    for (int w = 1; w <= d.NumMWPoints; ++w) {
        const MWPointChemRecord& chem = d.MWPoints[w].Chem[c];
        if (e.TWellFlags(w, c) == 1 || e.GWellFlags(w, c) == 1 || chem.HasData <= 0) continue;
        if (exceeds(chem)) eStatus = 1;
        if (eStatus == -1) eStatus = 0;
    }
    auto passes = [&](const MWPointChemRecord& chem) { return !exceeds(chem) && chem.SteadyDeclining == 1; };
    const int tStatus = RoleStatus(project, e, false, c, passes);
    const int gStatus = RoleStatus(project, e, true, c, passes);
    return eStatus == 0 && tStatus == 0 && gStatus == 0 ? GWIClass::N : GWIClass::L;
}

// H when any G/Sentry well's latest value exceeds with margin. Otherwise N needs every G well's
// series at or below the level, every T well steady or declining, and every G well with
// ThreeSamples6Months 1, at least one well of each role; else L.
std::int16_t ClassifyDrinkingWell(const Project& project, const GWIReceptorRecord& e, int c)
{
    const float tl = e.TargetLevels[c];
    const int tStatus =
        RoleStatus(project, e, false, c, [](const MWPointChemRecord& chem) { return chem.SteadyDeclining == 1; });
    const int gStatus =
        RoleStatus(project, e, true, c, [](const MWPointChemRecord& chem) { return chem.ThreeSamples6Months == 1; });
    if (AnyGWell(project, e, c,
                 [&](const MWPointChemRecord& chem) { return ExceedsWithMargin(chem.LatestValue, tl, kGWMargin); }))
        return GWIClass::H;
    const bool seriesExceeds = AnyGWell(
        project, e, c, [&](const MWPointChemRecord& chem) { return !ReceptorWells::SpanAtOrBelowLevel(chem, tl); });
    return !seriesExceeds && tStatus == 0 && gStatus == 0 ? GWIClass::N : GWIClass::L;
}

// H when any G/Sentry well exceeds with margin. Otherwise N needs every T well steady or declining
// and every G well steady or declining and within the margin, with at least one well of each role;
// else L.
std::int16_t ClassifyOtherReceptor(const Project& project, const GWIReceptorRecord& e, int c)
{
    const float tl = e.TargetLevels[c];
    auto exceeds = [&](const MWPointChemRecord& chem) { return ExceedsWithMargin(chem.LatestValue, tl, kGWMargin); };
    const int tStatus =
        RoleStatus(project, e, false, c, [](const MWPointChemRecord& chem) { return chem.SteadyDeclining == 1; });
    const int gStatus = RoleStatus(project, e, true, c, [&](const MWPointChemRecord& chem) {
        return chem.SteadyDeclining == 1 && !exceeds(chem);
    });
    if (AnyGWell(project, e, c, exceeds)) return GWIClass::H;
    return tStatus == 0 && gStatus == 0 ? GWIClass::N : GWIClass::L;
}

// Matches TypeCode to Kind and Key to Label, the pairing StoreGranReclassUserInfo writes; entries
// without a row are skipped.
void RestoreUserColumns(Project& project)
{
    EvaluationResults& r = project.results;
    FirstRowByKey elements;
    for (int i = 1; i <= r.GWIReceptorTable.UBound(); ++i)
        elements.Add(r.GWIReceptorTable[i].TypeCode, r.GWIReceptorTable[i].Key, i);
    const VbArray<RiskUserEntry>& entries = project.site.GWIGranReclassUserInfo;
    for (int k = 1; k <= entries.UBound(); ++k) {
        const int i = elements.Find(entries[k].Kind, entries[k].Label);
        if (i == 0) continue;
        r.ReCConfirmSampling[i] = entries[k].ConfirmSampling;
        r.ReCCorrectiveActions[i] = entries[k].CorrectiveActions;
        r.ReCCurrentRisk[i] = entries[k].CurrentRisk;
        r.ReCToTier3[i] = entries[k].ToTier3;
    }
}

}  // namespace

// Row order is fixed: the source, then drinking, non-drinking and public water supply wells,
// plastic water lines, then each surface water body list. Levels come from groundwater column 1
// for drinking and public supply wells, 2 for non-drinking and the source, and 4 for plastic
// lines. Surface water list k gets type FirstSWB + k − 1 and SWBTargetLevels column k.
void GWIngestion::BuildGWIReceptorTable(Project& project)
{
    const SiteData& s = project.site;
    std::vector<GWIReceptorRecord> elements;
    GWIReceptorRecord pgws = NewElement(project, ReceptorType::PGWS, -1);
    pgws.Key = kPGWSKey;
    pgws.ShortLabel = QStringLiteral("PGWS");
    pgws.Description = QStringLiteral("PGWS");
    SetLevels(pgws, Consts().GWTargetLevels, 2);
    elements.push_back(std::move(pgws));
    AppendWells(project, elements, s.DWWReceptors, s.NumDWWReceptors, ReceptorType::DWW, 1);
    AppendWells(project, elements, s.NDWWReceptors, s.NumNDWWReceptors, ReceptorType::NDWW, 2);
    AppendWells(project, elements, s.PWSWReceptors, s.NumPWSWReceptors, ReceptorType::PWSW, 1);
    AppendLines(project, elements, s.PWLReceptorList, s.NumPWLReceptors, ReceptorType::PWL, Consts().GWTargetLevels, 4);
    SWBLists::ForEach(s, [&](int k, const VbArray<SWBReceptorRecord>& list, std::int16_t count) {
        AppendLines(project, elements, list, count, ReceptorType::FirstSWB + k - 1, Consts().SWBTargetLevels, k);
    });

    VbArray<GWIReceptorRecord>& table = project.results.GWIReceptorTable;
    // The table is replaced whole, so the pairs and flags must be reapplied below in this order.
    table.Redim(static_cast<int>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i)
        table[static_cast<long long>(i) + 1] = std::move(elements[i]);
    ApplyWellPairs(project);
    SetWellFlags(project);
}

void GWIngestion::EvaluateGWIReceptors(Project& project)
{
    BuildGWIReceptorTable(project);
    EvaluationResults& r = project.results;
    const int n = r.GWIReceptorTable.UBound();
    r.GWIRecClassCode.Redim(n, NumChemicals);
    r.GWIRecClassText.Redim(n, NumChemicals);
    // The four user columns take the new row count before RestoreUserColumns fills them.
    r.ReCConfirmSampling.Redim(n);
    r.ReCCorrectiveActions.Redim(n);
    r.ReCCurrentRisk.Redim(n);
    r.ReCToTier3.Redim(n);

    // Without groundwater data every row is first set to NSC. Other-type receptors with a negative
    // level then take NA, with or without data, and are classified only when data exists. Example:
    // a plastic water line at level −1 reads NA without data, while a drinking well without data
    // stays NSC.
    for (int c = 1; c <= NumChemicals; ++c) {
        const bool data = project.derived.GWMaxima[c].HasData == 1;
        for (int i = 1; i <= n; ++i) {
            const GWIReceptorRecord& e = r.GWIReceptorTable[i];
            if (!data) SetClass(project, i, c, GWIClass::NSC);
            switch (e.TypeCode) {
                case ReceptorType::PGWS:
                    if (data) SetClass(project, i, c, ClassifyPGWS(project, e, c));
                    break;
                case ReceptorType::DWW:
                case ReceptorType::PWSW:
                    if (data) SetClass(project, i, c, ClassifyDrinkingWell(project, e, c));
                    break;
                default:
                    if (e.TargetLevels[c] < 0)
                        SetClass(project, i, c, GWIClass::NA);
                    else if (data)
                        SetClass(project, i, c, ClassifyOtherReceptor(project, e, c));
                    break;
            }
        }
    }
    RestoreUserColumns(project);
}

// Pairs go out row by row, chemical by chemical, well by well, T before G for the same well. Each
// carries the well's current X and Y, so the next build can find the well again within 5.1 ft.
void GWIngestion::StoreReceptorWellPairs(Project& project)
{
    const VbArray<GWIReceptorRecord>& table = project.results.GWIReceptorTable;
    const DerivedData& d = project.derived;
    std::vector<ReceptorWellPair> pairs;
    for (int r = 1; r <= table.UBound(); ++r) {
        const GWIReceptorRecord& e = table[r];
        for (int c = 1; c <= NumChemicals; ++c)
            for (int w = 1; w <= d.NumMWPoints; ++w) {
                ReceptorWellPair pair{e.Key, e.TypeCode, WellRole::T, c, d.MWPoints[w].X, d.MWPoints[w].Y};
                if (e.TWellFlags(w, c) == 1) pairs.push_back(pair);
                pair.Role = WellRole::G;
                if (e.GWellFlags(w, c) == 1) pairs.push_back(pair);
            }
    }
    CheckListCount(QStringLiteral("T and G/Sentry well choice"), static_cast<long long>(pairs.size()));
    VbArray<ReceptorWellPair> list(static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i)
        list[static_cast<long long>(i) + 1] = std::move(pairs[i]);
    project.site.GWIReceptorWellPairs = std::move(list);
}

// One entry per row, keyed as RestoreUserColumns matches; the count check precedes any write.
void GWIngestion::StoreGranReclassUserInfo(Project& project)
{
    const EvaluationResults& r = project.results;
    const int n = r.GWIReceptorTable.UBound();
    CheckListCount(QStringLiteral("granular reclassification user entry"), n);
    VbArray<RiskUserEntry> entries(n);
    for (int i = 1; i <= n; ++i) {
        RiskUserEntry& e = entries[i];
        e.Kind = r.GWIReceptorTable[i].TypeCode;
        e.Label = r.GWIReceptorTable[i].Key;
        e.ConfirmSampling = r.ReCConfirmSampling[i];
        e.CorrectiveActions = r.ReCCorrectiveActions[i];
        e.CurrentRisk = r.ReCCurrentRisk[i];
        e.ToTier3 = r.ReCToTier3[i];
    }
    project.site.GWIGranReclassUserInfo = std::move(entries);
}

}  // namespace strativa
