/*
 * Builds the text of the possible-deficiencies list. GetDeficiencies runs the soil gas, monitoring
 * well and water well survey checks in that order, each appending to one shared QStringList. For
 * granular bedrock it then adds a fixed heading and the T and G/Sentry findings, which carry no
 * title of their own. The soil gas and survey checks use Section, so their clean line is replaced
 * by the bare title at the first finding. The monitoring well check writes its title only when it
 * has something to report. The finished list is copied into a 1-based VbArray.
 */
#include "evaluation/deficiencies.h"

#include "evaluation/gwireceptors.h"
#include "model/bedrockcategory.h"
#include "processing/soilgasdata.h"

namespace strativa {

namespace {

const QString kFinding = QStringLiteral("  ");

// Indexes the chemical names by the 1-based chemical numbers the loops below use.
QString ChemName(int c)
{
    return Consts().ChemNames[c];
}

// True if any of elements 1..count has NotWithin equal to 0; a count of 0 gives false.
bool AnyWithin(const VbArray<ReceptorRecord>& list, int count)
{
    for (int i = 1; i <= count; ++i)
        if (list[i].NotWithin == 0) return true;
    return false;
}

// Only a Within1000Ft of exactly 1 counts; every other value is read as not within 1,000 feet.
bool AnyWithin1000Ft(const VbArray<ReceptorRecord>& list, int count)
{
    for (int i = 1; i <= count; ++i)
        if (list[i].Within1000Ft == 1) return true;
    return false;
}

// A section whose clean form stands in its title line until the first finding.
class Section {
public:
    // Appends the clean line at once and remembers its index for Finding; lines_ is a reference,
    // so the list must outlive the Section.
    Section(QStringList& lines, const QString& clean, QString title) : lines_(lines), title_(std::move(title))
    {
        lines_.append(clean);
        at_ = lines_.size() - 1;
    }
    // Rewriting the title on every call is harmless after the first. Example: "Soil Gas Data: No
    // deficiencies found." becomes "Soil Gas Data" followed by "  No Soil Gas Data".
    void Finding(const QString& text)
    {
        lines_[at_] = title_;
        lines_.append(kFinding + text);
    }

private:
    QStringList& lines_;
    QString title_;
    // Index in lines_ of the line that holds the clean text or the title.
    qsizetype at_ = 0;
};

}  // namespace

// Section order is fixed. If CheckTAndGWells finds nothing, the granular heading stands alone in
// the list.
VbArray<QString> Deficiencies::GetDeficiencies(Project& project, const Processing::Reporter& report)
{
    QStringList lines;
    CheckSoilGasData(project, lines, report);
    CheckGroundwaterMWData(project, lines);
    CheckWaterWellSurveys(project, lines);
    if (GranularSelected(project.site)) {
        lines.append(QStringLiteral("Monitoring Well Checks for GW Ingestion, GW to PWL, GW to SWB"));
        CheckTAndGWells(project, lines);
    }
    // Shifts every line up by one, so a list of 3 lines fills out[1..3].
    VbArray<QString> out(static_cast<int>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        out[i + 1] = lines[i];
    return out;
}

// Non-const because the sort and value pass below rewrite the soil gas data in project.derived.
void Deficiencies::CheckSoilGasData(Project& project, QStringList& lines, const Processing::Reporter& report)
{
    Section section(lines, QStringLiteral("Soil Gas Data: No deficiencies found."), QStringLiteral("Soil Gas Data"));
    // With no samples there is nothing to sort, so a single finding ends the section.
    if (project.site.NumSoilGasSamples == 0) {
        section.Finding(QStringLiteral("No Soil Gas Data"));
        return;
    }
    // The sort runs before the values are gathered, and both run before the loop reads
    // d.SoilGasLocationValues.
    SoilGasData::SoilGasLocationDateSort(project, report);
    SoilGasData::GetSoilGasLocationValues(project);
    const DerivedData& d = project.derived;
    // Each location and chemical with 0 valid values gives one finding, and with exactly 1 gives
    // another. Two or more valid values give none.
    for (int loc = 1; loc <= d.NumSoilGasLocations; ++loc)
        for (int c = 1; c <= NumSoilGasChems; ++c) {
            const SoilGasLocationValue& v = d.SoilGasLocationValues[loc].Values[c];
            if (v.NumValues == 0)
                section.Finding(QStringLiteral("No valid samples for ") + ChemName(c) + QStringLiteral(" at ") +
                                v.SampleID);
            else if (v.NumValues == 1)
                section.Finding(QStringLiteral("Only 1 valid sample for ") + ChemName(c) + QStringLiteral(" at ") +
                                v.SampleID);
        }
}

// Does not use Section: with samples present but no findings, this check appends nothing at all.
void Deficiencies::CheckGroundwaterMWData(const Project& project, QStringList& lines)
{
    const QString title = QStringLiteral("Groundwater Monitoring Well Data");
    if (project.site.NumGWSamples == 0) {
        lines.append(title);
        lines.append(kFinding + QStringLiteral("There are no groundwater sample data for monitoring wells."));
        return;
    }
    const DerivedData& d = project.derived;
    QStringList findings;
    for (int c = 1; c <= NumChemicals - 1; ++c) {
        // If the chemical has data somewhere, each well lacking it is listed. For example, data at
        // 2 of 3 wells gives one "No samples for" line. Otherwise a single line covers the
        // chemical for the whole site.
        if (d.GWMaxima[c].HasData >= 1) {
            for (int w = 1; w <= d.NumMWPoints; ++w)
                if (d.MWPoints[w].Chem[c].HasData < 1)
                    findings.append(kFinding + QStringLiteral("No samples for ") + ChemName(c) +
                                    QStringLiteral(" at ") + d.MWPoints[w].Label);
        } else {
            findings.append(kFinding + QStringLiteral("There are no groundwater sample data for ") + ChemName(c));
        }
    }
    // Findings are gathered first so the title is written only above at least one finding.
    if (findings.isEmpty()) return;
    lines.append(title);
    lines.append(findings);
}

void Deficiencies::CheckWaterWellSurveys(const Project& project, QStringList& lines)
{
    const SiteData& s = project.site;
    // Each flag tells whether the entered receptor list has at least one receptor inside the
    // radius.
    const bool dww = AnyWithin(s.DWWReceptors, s.NumDWWReceptors);
    const bool ndww = AnyWithin(s.NDWWReceptors, s.NumNDWWReceptors);
    const bool pwsw = AnyWithin(s.PWSWReceptors, s.NumPWSWReceptors);
    const bool pwsw1000 = AnyWithin1000Ft(s.PWSWReceptors, s.NumPWSWReceptors);
    // The two entries for each survey answer test opposite values of the flag, so at most one of
    // them applies. If the answer agrees with the receptors, neither does. Example:
    // DWWNotPresent1000Ft nonzero while a DWW receptor has NotWithin 0 selects the first DWW text.
    const struct {
        bool applies;
        const char* text;
    } checks[] = {
        {s.WWSurveyNotDone != 0, "water well survey has not been done."},
        {s.DWWNotPresent1000Ft != 0 && dww,
         "no drinking water wells within 1,000 feet, but DWW receptors within 1000 feet are entered."},
        {s.DWWNotPresent1000Ft == 0 && !dww,
         "drinking water wells within 1,000 feet, but no DWW receptors within 1000 feet are entered."},
        {s.NDWWNotPresent1000Ft != 0 && ndww,
         "no non-drinking water wells within 1,000 feet, but NDWW receptors within 1000 feet are entered."},
        {s.NDWWNotPresent1000Ft == 0 && !ndww,
         "non-drinking water wells within 1,000 feet, but no NDWW receptors within 1000 feet are entered."},
        {s.PWSWSurveyNotDone != 0, "a public water supply well survey has not been done."},
        {s.PWSWNotPresent1Mile != 0 && pwsw,
         "no public water supply wells within 1 mile, but PWSW receptors within 1 mile are entered."},
        {s.PWSWNotPresent1Mile == 0 && !pwsw,
         "public water supply wells within 1 mile, but no PWSW receptors within 1 mile are entered."},
        {s.PWSWNotWithin1000Ft != 0 && pwsw1000,
         "no public water supply wells within 1,000 feet, but PWSW receptors within 1,000 feet are entered."},
        {s.PWSWNotWithin1000Ft == 0 && !pwsw1000,
         "public water supply wells within 1,000 feet, but no PWSW receptors within 1,000 feet are entered."},
    };
    // Created after the checks are evaluated, so the clean line lands directly after any earlier
    // sections.
    Section section(lines, QStringLiteral("Water Well Surveys: No deficiencies found."),
                    QStringLiteral("Water Well Surveys"));
    // Findings appear in table order, each prefixed with the same phrase.
    for (const auto& check : checks)
        if (check.applies)
            section.Finding(QStringLiteral("GW Ingestion questions indicate ") + QString::fromLatin1(check.text));
}

// Evaluates the receptor table first and reads it afterwards, which is why project is non-const.
void Deficiencies::CheckTAndGWells(Project& project, QStringList& lines)
{
    GWIngestion::EvaluateGWIReceptors(project);
    const VbArray<GWIReceptorRecord>& table = project.results.GWIReceptorTable;
    for (int r = 1; r <= table.UBound(); ++r) {
        const GWIReceptorRecord& e = table[r];
        for (int c = 1; c <= NumChemicals - 1; ++c) {
            // A chemical is skipped unless the receptor has a positive target level and GWMaxima
            // HasData is exactly 1.
            if (!(e.TargetLevels[c] > 0) || project.derived.GWMaxima[c].HasData != 1) continue;
            const QString tail = e.ShortLabel + QStringLiteral(" for ") + ChemName(c);
            // "No T well" takes precedence; the never-detected test is only reached when a T well
            // exists.
            if (e.NoTWell[c] == 1)
                lines.append(kFinding + QStringLiteral("No T well has been assigned to ") + tail + QStringLiteral("."));
            else if (e.TWellNeverDetected[c] == 1)
                lines.append(kFinding + QStringLiteral("A T well assigned to ") + tail +
                             QStringLiteral(" has always been non-detect."));
            // The G/Sentry tests follow the same precedence and are independent of the T well
            // result.
            if (e.NoGWell[c] == 1)
                lines.append(kFinding + QStringLiteral("No G/Sentry well has been assigned to ") + tail +
                             QStringLiteral("."));
            else if (e.GWellAboveTarget[c] == 1)
                lines.append(kFinding + QStringLiteral("Most recent sample for a G/Sentry well assigned to ") + tail +
                             QStringLiteral(" is greater than the target level."));
            // Independent of both tests above, so one receptor and chemical can yield up to three
            // lines.
            if (e.TAndGSameWell[c] == 1)
                lines.append(kFinding +
                             QStringLiteral("The same well has been assigned as a T and G/Sentry well for ") + tail +
                             QStringLiteral("."));
        }
    }
}

}  // namespace strativa
