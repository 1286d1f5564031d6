/*
 * Builds the pathway evaluation summary. GetPathwayEvaluationData reruns the engines in a set
 * order and fills five sections, each a title and a list of rows starting at 1. Each row holds a
 * code, a name, chemical classes and the user columns (confirmation sampling, corrective actions,
 * current risk, to Tier 3), taken from the project's results, the site's stored answers or the
 * water supply wells risk table. A section with no rows gets one placeholder row. The bedrock
 * category decides whether section 2 uses the granular receptor table or the receptor types, and
 * sets the category line.
 */
#include "report/summaries/pathwaysummary.h"

#include "evaluation/classcodes.h"
#include "evaluation/gwingestion.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/gwvapour.h"
#include "evaluation/results.h"
#include "evaluation/soilleaching.h"
#include "evaluation/svpwl.h"
#include "evaluation/wssriskclass.h"
#include "model/bedrockcategory.h"
#include "processing/pipeline.h"
#include "runtime/text.h"

namespace strativa::PrtPathwayEvaluations {

namespace {

// Classes are filled for chemicals 1 to NumChemicals - 1 only.
constexpr int kLastChemical = NumChemicals - 1;  // naphthalene is not summarised

namespace Field = WSSGWData::WSSField;

// A row with its user columns converted from the stored codes.
PathSumRow UserRow(const QString& code, const QString& name, int confirm, const QString& actions, int risk, int tier3)
{
    // Confirmation sampling and to Tier 3 go through YesNoText, current risk through
    // CurrentRiskText; the actions are used as given.
    PathSumRow row;
    row.Code = code;
    row.Name = name;
    row.ConfirmSampling = YesNoText(confirm);
    row.CorrectiveActions = actions;
    row.CurrentRisk = CurrentRiskText(risk);
    row.ToTier3 = YesNoText(tier3);
    return row;
}

PathSumRow ReceptorRow(const QString& code, const QString& label, const QString& description, int confirm,
                       const QString& actions, int risk, int tier3)
{
    // The printed name is the label, a comma and the description, so label R1 with description
    // Well gives "R1, Well". Both parts are kept separately too.
    PathSumRow row = UserRow(code, label + QStringLiteral(", ") + description, confirm, actions, risk, tier3);
    row.ReceptorLabel = label;
    row.ReceptorDescription = description;
    return row;
}

// Rows 1 to n, or the single "NO" "RECEPTORS" row when there are none.
void SetRows(PathSumSection& section, std::vector<PathSumRow> rows)
{
    // The vector is taken by value, so adding the placeholder does not touch the caller's rows.
    if (rows.empty()) {
        PathSumRow none;
        none.Code = QStringLiteral("NO");
        none.Name = QStringLiteral("RECEPTORS");
        rows.push_back(none);
    }
    // Element 0 is left untouched; vector index i lands at row i + 1.
    section.Rows.Redim(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        section.Rows[static_cast<long long>(i) + 1] = std::move(rows[i]);
}

void FillSoilLeaching(PathSumSection& section, const Project& project)
{
    const RiskUserColumns& user = project.site.SLRCUserInfo;
    // One row only, with the corrective actions trimmed.
    PathSumRow row = UserRow(QStringLiteral("SL"), QStringLiteral("Soil Leaching"), user.ConfirmSampling,
                             Trim(user.CorrectiveActions), user.CurrentRisk, user.ToTier3);
    for (int c = 1; c <= kLastChemical; ++c)
        row.Classes[c] = project.results.SLGWIResults[c].RiskText;
    section.Title = QStringLiteral("SOIL LEACHING TO GROUNDWATER INGESTION");
    SetRows(section, {row});
}

void FillReceptorTypes(PathSumSection& section, const Project& project)
{
    const SiteData& s = project.site;
    const EvaluationResults& r = project.results;
    section.Title = QStringLiteral("GROUNDWATER INGESTION, GW to PWL, GW to SWB (Non-granular)");
    std::vector<PathSumRow> rows;
    // One row per receptor type, from 1 to NumGWIReceptorTypes, whatever the answers; the type
    // name serves as both code and name.
    for (int t = 1; t <= NumGWIReceptorTypes; ++t) {
        const QString& name = r.GWIReceptorTypeNames[t];
        PathSumRow row = UserRow(name, name, s.IRCConfirmSampling[t], Trim(s.IRCCorrectiveActions[t]),
                                 s.IRCCurrentRisk[t], s.IRCToTier3[t]);
        for (int c = 1; c <= kLastChemical; ++c)
            row.Classes[c] = r.GWIClassText(t, c);
        rows.push_back(row);
    }
    SetRows(section, rows);
}

void FillGranularReceptors(PathSumSection& section, const Project& project)
{
    const EvaluationResults& r = project.results;
    section.Title = QStringLiteral("GROUNDWATER INGESTION, GW to PWL, GW to SWB (granular)");
    std::vector<PathSumRow> rows;
    // The row count comes from the first bound of GWIRecClassText, so GWIReceptorTable and the ReC
    // arrays are indexed up to that same count.
    const int n = r.GWIRecClassText.UBound(1);
    for (int i = 1; i <= n; ++i) {
        const GWIReceptorRecord& receptor = r.GWIReceptorTable[i];
        // The corrective actions as stored, untrimmed.
        PathSumRow row =
            UserRow(receptor.TypeName, receptor.ShortLabel + QStringLiteral(", ") + receptor.Description,
                    r.ReCConfirmSampling[i], r.ReCCorrectiveActions[i], r.ReCCurrentRisk[i], r.ReCToTier3[i]);
        for (int c = 1; c <= kLastChemical; ++c)
            row.Classes[c] = r.GWIRecClassText(i, c);
        rows.push_back(row);
    }
    SetRows(section, rows);
}

void FillWaterSupplyWells(PathSumSection& section, const VbArray2<QString>& table)
{
    section.Title = QStringLiteral("WATER SUPPLY WELLS: CLASSIFICATION AT RECEPTOR");
    std::vector<PathSumRow> rows;
    for (int i = 1; i <= table.UBound(1); ++i) {
        // Every cell as the table holds it.
        PathSumRow row;
        row.Code = table(i, Field::Type);
        row.ReceptorLabel = table(i, Field::Label);
        row.ReceptorDescription = table(i, Field::Description);
        // Within YES* with label PWSW-1 gives "(YES*) PWSW-1", matching the page's footnote.
        row.Name = QStringLiteral("(") + table(i, Field::Within) + QStringLiteral(") ") + table(i, Field::Label);
        for (int c = 1; c <= kLastChemical; ++c)
            row.Classes[c] = table(i, Field::FirstClass + c - 1);
        row.ConfirmSampling = table(i, Field::ConfirmSampling);
        row.CorrectiveActions = table(i, Field::CorrectiveActions);
        row.CurrentRisk = table(i, Field::CurrentRisk);
        row.ToTier3 = table(i, Field::ToTier3);
        rows.push_back(row);
    }
    SetRows(section, rows);
}

void FillGroundwaterVapour(PathSumSection& section, const Project& project)
{
    const VbArray<VaporRiskRow>& vapour = project.results.VaporRiskRows;
    section.Title = QStringLiteral("GROUNDWATER VAPOR (SOIL GAS)");
    std::vector<PathSumRow> rows;
    for (int i = 1; i <= vapour.UBound(); ++i) {
        const VaporRiskRow& v = vapour[i];
        PathSumRow row = ReceptorRow(v.KindCode, v.Label, v.Description, v.ConfirmSampling, Trim(v.CorrectiveActions),
                                     v.CurrentRisk, v.ToTier3);
        // Only the soil gas chemicals get a class; the other chemical columns keep the row's
        // defaults.
        for (int c = 1; c <= NumSoilGasChems; ++c)
            row.Classes[c] = v.RiskText[c];
        rows.push_back(row);
    }
    SetRows(section, rows);
}

void FillSoilVapourAndPWL(PathSumSection& section, const Project& project)
{
    const EvaluationResults& r = project.results;
    section.Title = QStringLiteral("SOIL VAPOR, SOIL TO PLASTIC WATER LINE");
    std::vector<PathSumRow> rows;
    for (int i = 1; i <= r.NumSVPWLRows; ++i) {
        const SVPWLRiskRow& v = r.SVPWLRows[i];
        PathSumRow row = ReceptorRow(v.ReceptorType, v.Label, v.Description, v.SampConfirm, Trim(v.CorrectiveActions),
                                     v.CurrentRisk, v.ToTier3);
        // The displayed class also depends on whether the soil gas data failed.
        for (int c = 1; c <= kLastChemical; ++c)
            row.Classes[c] = SVPWL::DisplayClass(v, c, r.SoilGasFailed);
        rows.push_back(row);
    }
    SetRows(section, rows);
}

}  // namespace

PathSummary GetPathwayEvaluationData(Project& project, const Processing::Reporter& report)
{
    PathSummary sum;
    // The WSS data is recomputed before the risk table is read, and soil leaching is evaluated
    // before section 1 reads SLGWIResults.
    Processing::RecomputeWSSData(project, report);
    const VbArray2<QString> WSSRiskTable = WSSGWData::GetWSSRiskClass(project);
    SoilLeachToGWIngest::EvaluateSoilLeaching(project);

    // Both flags are stored as 1 or 0.
    sum.PathSumGranular = GranularSelected(project.site) ? 1 : 0;
    sum.PathSumSourceWell = SoilSourceWellYesSelected(project.site) ? 1 : 0;
    // Granular sites evaluate the receptors that section 2 reads from the receptor table;
    // non-granular sites only initialise the ingestion evaluation.
    if (sum.PathSumGranular == 1) {
        GWIngestion::EvaluateGWIReceptors(project);
        sum.PathSumBedrockText = QStringLiteral("Bedrock Category: GRANULAR");
        sum.PathSumSourceWellText = QStringLiteral("Groundwater monitoring well at the soil source: N/A");
    } else {
        GWIngestion::InitGWIngestionEvaluation(project);
        sum.PathSumBedrockText = QStringLiteral("Bedrock Category: NON-GRANULAR");
        sum.PathSumSourceWellText = sum.PathSumSourceWell == 1
                                        ? QStringLiteral("Groundwater monitoring well at the soil source: YES")
                                        : QStringLiteral("Groundwater monitoring well at the soil source: NO");
    }

    sum.PathSumSectionCount = 5;
    sum.PathSumSections.Redim(sum.PathSumSectionCount);
    VbArray<PathSumSection>& sections = sum.PathSumSections;
    FillSoilLeaching(sections[1], project);
    if (sum.PathSumGranular == 1)
        FillGranularReceptors(sections[2], project);
    else
        FillReceptorTypes(sections[2], project);
    FillWaterSupplyWells(sections[3], WSSRiskTable);

    // The soil gas data is recomputed after sections 1 to 3 are filled, and section 4 reads
    // VaporRiskRows only after ClassifyVaporReceptors has run.
    Processing::RecomputeSoilGasData(project, report);
    GWVaporRiskClass::ClassifyVaporReceptors(project);
    FillGroundwaterVapour(sections[4], project);

    // The soil vapour and plastic water line classification runs after the soil gas recompute, and
    // its messages go to report.
    SVPWL::ClassifySoilVapourAndPWL(project, report);
    FillSoilVapourAndPWL(sections[5], project);
    return sum;
}

}  // namespace strativa::PrtPathwayEvaluations
