/*
 * Builds VaporRiskRows for groundwater vapour. Row 1 is the potential receptor, row 2 summarises
 * the actual receptors, and rows 3 on hold one actual receptor each, classed per chemical against
 * the soil gas target levels. Actual rows are tested along their segment on the interpolated soil
 * gas surface and against nearby locations. Saved user columns are then matched back by kind,
 * label and end points.
 */
#include "evaluation/gwvapour.h"

#include "evaluation/classcodes.h"
#include "evaluation/plumetests.h"
#include "model/listbound.h"

#include <cmath>

namespace strativa {

namespace {

// Feet: locations within the radius count, five rings are spaced evenly up to it, points are
// tested every step along a receptor; the tolerance matches saved end points.
constexpr float kSearchRadius = 50.0f;
constexpr int kRings = 5;
constexpr float kSegmentStep = 5.0f;
constexpr double kMergeTolerance = 0.1;

void SetClass(VaporRiskRow& row, int chemical, int code)
{
    row.RiskCode[chemical] = code;
    row.RiskText[chemical] = VaporClass::Text(code);
}

const ContourDataSet& SoilGasSet(const Project& project, int chemical)
{
    return project.derived.SoilGasContourData[chemical];
}

float SoilGasLevel(int chemical)
{
    return Consts().SoilGasTargetLevels[chemical];
}

VaporRiskRow FixedRow(int kind, const QString& label, const QString& description)
{
    VaporRiskRow row;
    row.Kind = kind;
    row.KindCode = label;
    row.Label = label;
    row.Description = description;
    return row;
}

// Grows the table by one per call, so rows keep their append order.
void AppendRow(Project& project, VaporRiskRow&& row)
{
    VbArray<VaporRiskRow>& rows = project.results.VaporRiskRows;
    rows.RedimPreserve(rows.UBound() + 1);
    rows[rows.UBound()] = std::move(row);
}

void AppendActual(Project& project, int kind, const char* kindCode, const VbArray<VESReceptorRecord>& list, int count)
{
    for (int i = 1; i <= count; ++i) {
        VaporRiskRow row;
        row.Kind = kind;
        row.KindCode = QString::fromLatin1(kindCode);
        row.Label = list[i].ShortLabel;
        row.Description = list[i].Description;
        row.X1 = list[i].X1;
        row.Y1 = list[i].Y1;
        row.X2 = list[i].X2;
        row.Y2 = list[i].Y2;
        AppendRow(project, std::move(row));
    }
}

bool CloseTo(float saved, float current)
{
    return std::fabs(saved - current) < kMergeTolerance;
}

}  // namespace

void GWVaporRiskClass::ClassifyVaporReceptors(Project& project)
{
    project.results.VaporRiskRows.Redim(0);
    ClassifyPotentialReceptor(project);
    ClassifyActualReceptors(project);
    RestoreVaporRiskUserEntries(project);
}

// Must run first, since it resizes the table to this single row. Each chemical starts L, becomes N
// with more than two points and a maximum at or below the level, and TooFewPoints with two or
// fewer.
void GWVaporRiskClass::ClassifyPotentialReceptor(Project& project)
{
    VbArray<VaporRiskRow>& rows = project.results.VaporRiskRows;
    rows.Redim(1);
    rows[1] = FixedRow(Kind::PVR, QStringLiteral("PVR"), QStringLiteral("Potential Vapor Receptor"));
    for (int c = 1; c <= NumSoilGasChems; ++c) {
        SetClass(rows[1], c, VaporClass::L);
        const ContourDataSet& set = SoilGasSet(project, c);
        if (set.Count > 2) {
            if (set.MaxValue <= SoilGasLevel(c)) SetClass(rows[1], c, VaporClass::N);
        } else {
            SetClass(rows[1], c, VaporClass::TooFewPoints);
        }
    }
}

void GWVaporRiskClass::ClassifyActualReceptors(Project& project)
{
    AppendRow(project, FixedRow(Kind::AVRs, QStringLiteral("AVRs"), QStringLiteral("Actual Vapor Receptors")));
    const SiteData& s = project.site;
    AppendActual(project, Kind::ACSR, "ACSR", s.ACSRReceptors, s.NumACSRReceptors);
    AppendActual(project, Kind::ACSNR, "ACSNR", s.ACSNRReceptors, s.NumACSNRReceptors);
    AppendActual(project, Kind::ASSR, "ASSR", s.ASSRReceptors, s.NumASSRReceptors);
    AppendActual(project, Kind::ASSNR, "ASSNR", s.ASSNRReceptors, s.NumASSNRReceptors);

    // Rows 2 to last start N. Summary row 2 rises to TooFewPoints or H with any actual row, so it
    // shows H when at least one receptor does. The segment test runs only when the set's maximum
    // exceeds the level.
    VbArray<VaporRiskRow>& rows = project.results.VaporRiskRows;
    const int last = rows.UBound();
    for (int r = 2; r <= last; ++r)
        for (int c = 1; c <= NumSoilGasChems; ++c)
            SetClass(rows[r], c, VaporClass::N);
    for (int r = 3; r <= last; ++r)
        for (int c = 1; c <= NumSoilGasChems; ++c) {
            const ContourDataSet& set = SoilGasSet(project, c);
            if (set.Count <= 2) {
                SetClass(rows[r], c, VaporClass::TooFewPoints);
                SetClass(rows[2], c, VaporClass::TooFewPoints);
            } else if (set.MaxValue > SoilGasLevel(c)) {
                const VaporRiskRow& row = rows[r];
                if (TestReceptorSegment(project, c, row.X1, row.Y1, row.X2, row.Y2)) {
                    SetClass(rows[r], c, VaporClass::H);
                    SetClass(rows[2], c, VaporClass::H);
                }
            }
        }
    // With no actual receptors only the summary row exists, and it reads NA throughout.
    if (last == 2)
        for (int c = 1; c <= NumSoilGasChems; ++c)
            SetClass(rows[2], c, VaporClass::NA);
}

bool GWVaporRiskClass::TestReceptorSegment(const Project& project, int c, float x1, float y1, float x2, float y2)
{
    // Radii accumulate from radius / rings: 10, 20, 30, 40, 50 ft.
    float ring[kRings];
    ring[0] = kSearchRadius / kRings;
    for (int k = 1; k < kRings; ++k)
        ring[k] = ring[0] + ring[k - 1];

    auto pointHits = [&](PlanePoint p) {
        if (InterpolatedAboveTL(project, c, p.x, p.y)) return true;
        if (SampleAboveTLWithin50Ft(project, c, p.x, p.y)) return true;
        for (int j = 0; j <= 35; ++j)
            for (int k = 0; k < kRings; ++k) {
                const PlanePoint q = RingPoint(p, j, ring[k]);
                if (InterpolatedAboveTL(project, c, q.x, q.y)) return true;
            }
        return false;
    };
    // Example: a 12 ft receptor gives n = Int((12 + 5 − 0.01) / 5) = 3, so four points at t = 0,
    // 1/3, 2/3 and about 1. Each point costs up to 181 interpolations plus a location scan.
    return AnySegmentPointFails(x1, y1, x2, y2, kSegmentStep, pointHits);
}

bool GWVaporRiskClass::InterpolatedAboveTL(const Project& project, int c, float x, float y)
{
    return InterpolatedValue(SoilGasSet(project, c), x, y) > SoilGasLevel(c);
}

// A location counts at exactly 50 ft, but its value must be strictly above the level.
bool GWVaporRiskClass::SampleAboveTLWithin50Ft(const Project& project, int c, float x, float y)
{
    const ContourDataSet& set = SoilGasSet(project, c);
    const float level = SoilGasLevel(c);
    for (int i = 1; i <= set.Count; ++i)
        if (set.ConcValue[i] > level && SingleDistance(x, y, set.X[i], set.Y[i]) <= kSearchRadius) return true;
    return false;
}

// Each entry updates only the first matching row; two entries matching one row leave the later
// one's values. ConfirmSampling is then overwritten on every row from element 0 of
// SoilGasLocationValues, so that column never keeps a saved value.
void GWVaporRiskClass::RestoreVaporRiskUserEntries(Project& project)
{
    VbArray<VaporRiskRow>& rows = project.results.VaporRiskRows;
    const VbArray<RiskUserEntry>& entries = project.site.VaporRiskUserEntries;
    for (int e = 1; e <= entries.UBound(); ++e) {
        const RiskUserEntry& entry = entries[e];
        for (int r = 1; r <= rows.UBound(); ++r) {
            VaporRiskRow& row = rows[r];
            if (row.Kind != entry.Kind || row.Label != entry.Label || !CloseTo(entry.X1, row.X1) ||
                !CloseTo(entry.Y1, row.Y1) || !CloseTo(entry.X2, row.X2) || !CloseTo(entry.Y2, row.Y2))
                continue;
            row.ConfirmSampling = entry.ConfirmSampling;
            row.CorrectiveActions = entry.CorrectiveActions;
            row.CurrentRisk = entry.CurrentRisk;
            row.ToTier3 = entry.ToTier3;
            break;
        }
    }
    const std::int32_t confirmed = project.derived.SoilGasLocationValues[0].AllConfirmed > 0 ? 1 : 0;
    for (int r = 1; r <= rows.UBound(); ++r)
        rows[r].ConfirmSampling = confirmed;
}

// End points are saved so the restore can tell apart receptors sharing kind and label; the count
// check precedes any change.
void GWVaporRiskClass::SaveVaporRiskUserEntries(Project& project)
{
    const VbArray<VaporRiskRow>& rows = project.results.VaporRiskRows;
    CheckListCount(QStringLiteral("vapour risk user entry"), rows.UBound());
    VbArray<RiskUserEntry> entries(rows.UBound());
    for (int i = 1; i <= rows.UBound(); ++i) {
        const VaporRiskRow& row = rows[i];
        RiskUserEntry& e = entries[i];
        e.Kind = row.Kind;
        e.Label = row.Label;
        e.X1 = row.X1;
        e.Y1 = row.Y1;
        e.X2 = row.X2;
        e.Y2 = row.Y2;
        e.ConfirmSampling = row.ConfirmSampling;
        e.CorrectiveActions = row.CorrectiveActions;
        e.CurrentRisk = row.CurrentRisk;
        e.ToTier3 = row.ToTier3;
    }
    project.site.VaporRiskUserEntries = std::move(entries);
}

}  // namespace strativa
