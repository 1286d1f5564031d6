/*
 * Classifies each chemical for each groundwater ingestion receptor type and writes the code and
 * its text to the project's results. InitGWIngestionEvaluation clears the within-1,000-ft results,
 * names the rows and derives the plastic water line and surface water levels. It marks every cell
 * NE, or NSC for a chemical without data, and refreshes the bedrock and source well answers.
 * Unless the bedrock is granular, it classifies by the latest value at each well (source well
 * answer 0) or by the annual series (answer 1). Classify tests the used monitoring wells row by
 * row, then public water supply wells and finally the overall row.
 */
#include "evaluation/gwingestion.h"

#include "evaluation/classcodes.h"
#include "evaluation/receptorlists.h"
#include "evaluation/thresholds.h"
#include "model/bedrockcategory.h"
#include "model/swblists.h"
#include "processing/annualsampling.h"
#include "processing/locations.h"
#include "processing/wellflags.h"

#include <algorithm>

namespace strativa {

namespace {

using namespace GWIngestion;

// A water supply sample point matches a receptor when it lies within 5.1 ft; 5.1 ft itself
// matches.
constexpr float kPointReach = 5.1f;  // ft, boundary included
// These are columns of GWTargetLevels: the drinking, non-drinking and plastic water line levels.
constexpr int kDrinkingColumn = 1;
constexpr int kNonDrinkingColumn = 2;
constexpr int kPWLLevelColumn = 4;

enum class Variant { LatestValue, AnnualSeries };
enum class WellOutcome { Exceeded, Clean, Open };

struct Context {
    Project& project;
    Variant variant;
    VbArray<std::int32_t> used;  // 1 = the well takes part
};

// The code and its text are always written together, so the two result tables stay in step.
void SetClass(Project& project, int row, int c, std::int16_t code)
{
    project.results.GWIClassCode(row, c) = code;
    project.results.GWIClassText(row, c) = GWIClass::Text(code);
}

std::int16_t ClassOf(const Project& project, int row, int c)
{
    return project.results.GWIClassCode(row, c);
}

bool HasGWData(const Project& project, int c)
{
    return project.derived.GWMaxima[c].HasData == 1;
}

// The test of the monitoring wells for a chemical against a level: over the used wells
// that have data of the chemical, in order.
WellOutcome TestWells(const Context& ctx, int c, float level)
{
    const DerivedData& d = ctx.project.derived;
    const float threshold = LevelWithMargin(level, kGWMargin);
    bool anyData = false, gap = false;
    for (int w = 1; w <= d.NumMWPoints; ++w) {
        // Only wells that MaskNotRiskClassMonitorLocations marked 1 are tested.
        if (ctx.used[w] != 1) continue;
        const MWPointChemRecord& chem = d.MWPoints[w].Chem[c];
        if (chem.HasData <= 0) continue;
        anyData = true;
        if (ctx.variant == Variant::LatestValue) {
            // In the latest value variant, the first well over the threshold ends the test as
            // Exceeded.
            if (chem.LatestValue > threshold) return WellOutcome::Exceeded;
            continue;
        }
        // A well whose annual flag is 0 marks a gap. A gap turns a no-exceedance result into Open,
        // but any annual value over the threshold still returns Exceeded.
        if (chem.AnnualFlag == 0) gap = true;
        for (int k = 1; k <= chem.AnnualCount; ++k)
            if (chem.AnnualValue[k] > threshold) return WellOutcome::Exceeded;
    }
    // Two used wells with data, both flags set and no value over the threshold give Clean. If
    // either flag is 0, or no used well has data, the result is Open.
    return anyData && !gap ? WellOutcome::Clean : WellOutcome::Open;
}

// "L"; an exceedance gives "H", clean wells "N".
std::int16_t RiskClass(WellOutcome outcome)
{
    if (outcome == WellOutcome::Exceeded) return GWIClass::H;
    return outcome == WellOutcome::Clean ? GWIClass::N : GWIClass::L;
}

float Level(int c, int column)
{
    return Consts().GWTargetLevels(c, column);
}

void ClassifyWellRow(Context& ctx, int row, std::int32_t notPresent, int c)
{
    // A receptor type reported not present is NA, even for a chemical without data.
    if (notPresent == 1) {
        SetClass(ctx.project, row, c, GWIClass::NA);
        return;
    }
    // Without data the cell keeps the NSC that InitGWIngestionEvaluation gave it.
    if (!HasGWData(ctx.project, c)) return;
    // DWWs are judged against the drinking level and NDWWs against the non-drinking level.
    const int column = row == TypeRow::DWWs ? kDrinkingColumn : kNonDrinkingColumn;
    SetClass(ctx.project, row, c, RiskClass(TestWells(ctx, c, Level(c, column))));
}

void ClassifyPWSWs(Context& ctx, const PWSWMatch& match)
{
    Project& project = ctx.project;
    const SiteData& s = project.site;
    const DerivedData& d = project.derived;
    EvaluationResults& r = project.results;
    // With no public water supply well within a mile, every chemical is NA and the within-1,000-ft
    // step is skipped.
    if (s.PWSWNotPresent1Mile == 1) {
        for (int c = 1; c <= NumChemicals; ++c)
            SetClass(project, TypeRow::PWSWs, c, GWIClass::NA);
        return;
    }
    for (int c = 1; c <= NumChemicals; ++c) {
        if (!HasGWData(project, c)) continue;
        // P1: screening of the two most recent water samples at the matched points.
        SetClass(project, TypeRow::PWSWs, c, GWIClass::N);
        // The screen is 40% of the drinking level plus the margin; a level of 5 gives 2 +
        // kGWMargin.
        const float screen = static_cast<float>(0.4 * Level(c, kDrinkingColumn) + kGWMargin);
        bool missing = false, screened = false;
        for (int p : match.points) {
            const MWPointChemRecord& chem = d.WSSPoints[p].Chem[c];
            // A matched point with no series counts as missing and is not screened.
            if (chem.SeriesCount == 0) {
                missing = true;
                continue;
            }
            // At most the first two series values, the two most recent, are screened.
            const int recent = std::min<int>(2, chem.SeriesCount);
            for (int k = 1; k <= recent; ++k)
                if (chem.SeriesValue[k] > screen) {
                    screened = true;
                    break;
                }
        }
        // P2: a screened chemical is judged by the monitoring wells.
        if (screened) {
            // A screened chemical replaces its N with the well test's H, N or L.
            const WellOutcome outcome = TestWells(ctx, c, Level(c, kDrinkingColumn));
            SetClass(project, TypeRow::PWSWs, c, RiskClass(outcome));
        }
        // P3: no water sample to judge by.
        if (ClassOf(project, TypeRow::PWSWs, c) == GWIClass::N && (missing || match.missing == 1))
            SetClass(project, TypeRow::PWSWs, c, GWIClass::CNE);
    }
    // P4: a public water supply well within 1,000 ft.
    if (s.PWSWNotWithin1000Ft != 0) return;
    for (int c = 1; c <= NumChemicals; ++c) {
        if (!HasGWData(project, c)) continue;
        const std::int16_t within = RiskClass(TestWells(ctx, c, Level(c, kDrinkingColumn)));
        r.PWSW1000FtClassCode[c] = within;
        r.PWSW1000FtClassText[c] = GWIClass::Text(within);
    }
    // A within-1,000-ft H always overrides. An L overrides anything but an H already set by the
    // screening.
    for (int c = 1; c <= NumChemicals; ++c) {
        if (r.PWSW1000FtClassCode[c] == GWIClass::H)
            SetClass(project, TypeRow::PWSWs, c, GWIClass::H);
        else if (r.PWSW1000FtClassCode[c] == GWIClass::L && ClassOf(project, TypeRow::PWSWs, c) != GWIClass::H)
            SetClass(project, TypeRow::PWSWs, c, GWIClass::L);
    }
}

void ClassifyOverall(Project& project)
{
    for (int c = 1; c <= NumChemicals; ++c) {
        if (!HasGWData(project, c)) continue;
        std::int16_t overall = GWIClass::N;
        // The rows PGWS to SWBs are scanned in order. Any H makes the chemical H and stops the
        // scan; otherwise any L makes it L. NA, CNE and NE rows count as N, so PGWS L with NDWWs H
        // gives H.
        for (int row = TypeRow::PGWS; row <= TypeRow::SWBs; ++row) {
            const std::int16_t code = ClassOf(project, row, c);
            if (code == GWIClass::L) overall = GWIClass::L;
            if (code == GWIClass::H) {
                overall = GWIClass::H;
                break;
            }
        }
        SetClass(project, TypeRow::Overall, c, overall);
    }
}

void Classify(Project& project, Variant variant)
{
    Context ctx{project, variant, {}};
    // The mask fills ctx.used before any well is tested.
    GridTools::MaskNotRiskClassMonitorLocations(project, ctx.used);
    // The receptor-to-point match is made once and is shared by every chemical.
    const PWSWMatch match = MatchPWSWToWSSData(project);
    const SiteData& s = project.site;
    const EvaluationResults& r = project.results;
    for (int c = 1; c <= NumChemicals; ++c) {
        const bool data = HasGWData(project, c);
        if (data) {
            const WellOutcome outcome = TestWells(ctx, c, Level(c, kNonDrinkingColumn));
            // PGWS is judged at the non-drinking level and is never H: an exceedance and an open
            // test both give L.
            SetClass(project, TypeRow::PGWS, c, outcome == WellOutcome::Clean ? GWIClass::N : GWIClass::L);
        }
        ClassifyWellRow(ctx, TypeRow::NDWWs, s.NDWWNotPresent1000Ft, c);
        ClassifyWellRow(ctx, TypeRow::DWWs, s.DWWNotPresent1000Ft, c);
        for (int row : {TypeRow::PWLs, TypeRow::SWBs}) {
            const float level = r.GWIReceptorTypeTL(row, c);
            // A level below 0 means the type has no receptor (see steps 3 and 4 of the
            // initialisation), so the class is NA even without data.
            if (level < 0)
                SetClass(project, row, c, GWIClass::NA);
            else if (data)
                SetClass(project, row, c, RiskClass(TestWells(ctx, c, level)));
        }
    }
    ClassifyPWSWs(ctx, match);
    ClassifyOverall(project);
}

}  // namespace

void GWIngestion::InitGWIngestionEvaluation(Project& project)
{
    SiteData& s = project.site;
    EvaluationResults& r = project.results;
    // 1. The within-1,000-ft result of the previous run goes.
    r.PWSW1000FtClassCode.Redim(NumChemicals);
    r.PWSW1000FtClassText.Redim(NumChemicals);
    // 2. Row names.
    const char* names[] = {"", "PGWS", "NDWWs", "DWWs", "PWSWs", "PWLs", "SWBs"};
    for (int row = 1; row <= NumGWIReceptorTypes; ++row)
        r.GWIReceptorTypeNames[row] = QString::fromLatin1(names[row]);
    // The asterisk marks the public water supply row when such a well is within 1,000 ft.
    if (s.PWSWNotWithin1000Ft == 0) r.GWIReceptorTypeNames[TypeRow::PWSWs] = QStringLiteral("PWSWs*");
    // 3. Plastic water lines: the plastic water line level, when one is a receptor.
    const bool pwl = AnyMarkedReceptor(s.PWLReceptorList, s.NumPWLReceptors);
    for (int c = 1; c <= NumChemicals; ++c) {
        const float level = Level(c, kPWLLevelColumn);
        // The level is -1 when no plastic water line receptor is marked or its level is not
        // positive.
        r.GWIReceptorTypeTL(TypeRow::PWLs, c) = pwl && level > 0 ? level : -1.0f;
    }
    // 4. Surface water: the lowest positive level over the classes with a receptor.
    for (int c = 1; c <= NumChemicals; ++c)
        r.GWIReceptorTypeTL(TypeRow::SWBs, c) = -1.0f;
    // Marked classes with levels 10 and 4 give 4. If no class has a marked receptor and a positive
    // level, the level stays -1 and the row is NA.
    SWBLists::ForEach(s, [&](int k, const VbArray<SWBReceptorRecord>& list, std::int16_t count) {
        if (!AnyMarkedReceptor(list, count)) return;
        for (int c = 1; c <= NumChemicals; ++c) {
            const float level = Consts().SWBTargetLevels(c, k);
            float& current = r.GWIReceptorTypeTL(TypeRow::SWBs, c);
            if (level > 0 && (current < 0 || current > level)) current = level;
        }
    });
    // 5. Every cell "NE", or "NSC" for a chemical without data.
    for (int c = 1; c <= NumChemicals; ++c)
        for (int row = TypeRow::Overall; row <= NumGWIReceptorTypes; ++row)
            SetClass(project, row, c, HasGWData(project, c) ? GWIClass::NE : GWIClass::NSC);
    // 6. The answers of the general questions as they stand now.
    BedrockCategorySoilSourceWell::GetBedrockCategory(s);
    BedrockCategorySoilSourceWell::GetSoilSourceWell(s);
    // With granular bedrock the evaluation stops here and the cells keep NE or NSC.
    if (s.BedrockGranular != 0) return;
    // 7.
    SelectGWIngestionEvaluation(project);
}

void GWIngestion::SelectGWIngestionEvaluation(Project& project)
{
    // Only answers 0 and 1 classify. Any other answer leaves the cells as initialised.
    if (project.site.GWSourceWellAnswer == 0) {
        EvaluateGWISourceWell(project);
    } else if (project.site.GWSourceWellAnswer == 1) {
        // The annual series have to be set before Classify reads AnnualFlag, AnnualCount and
        // AnnualValue.
        AnnualSampling::SetAnnualSamplingSeries(project);
        EvaluateGWINoSourceWell(project);
    }
}

void GWIngestion::EvaluateGWISourceWell(Project& project)
{
    Classify(project, Variant::LatestValue);
}

void GWIngestion::EvaluateGWINoSourceWell(Project& project)
{
    Classify(project, Variant::AnnualSeries);
}

GWIngestion::PWSWMatch GWIngestion::MatchPWSWToWSSData(const Project& project)
{
    const SiteData& s = project.site;
    const DerivedData& d = project.derived;
    PWSWMatch match;
    for (int r = 1; r <= s.NumPWSWReceptors; ++r) {
        const ReceptorRecord& rec = s.PWSWReceptors[r];
        // Receptors flagged not within are left out of both the matching and the missing flag.
        if (rec.NotWithin != 0) continue;
        int found = 0;
        // The first point within reach is taken. Points are numbered from 1, so a found value of 0
        // means no match.
        for (int p = 1; p <= d.NumWSSPoints && found == 0; ++p)
            if (SingleDistance(d.WSSPoints[p].X, d.WSSPoints[p].Y, rec.X1, rec.Y1) <= kPointReach) found = p;
        // A receptor that finds no point sets missing. Two receptors near one point both add that
        // point.
        if (found != 0)
            match.points.push_back(found);
        else
            match.missing = 1;
    }
    return match;
}

}  // namespace strativa
