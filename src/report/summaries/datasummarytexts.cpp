/*
 * Turns the site's coded answers and the derived maxima into the strings and grids that the data
 * summary page prints. Answer codes become words by looking them up in short code and word lists;
 * each maxima row becomes date, label and concentration cells, or "NSC" when it has no data. Row 0
 * and column 0 of the maxima grids are left here for the caller's headings and chemical names. The
 * questionnaire answers become AnswerBoxes made of captions and answer lines. Building the soil
 * gas grid first rebuilds soil gas data in the project, which stays changed afterwards.
 */
#include "report/summaries/datasummarytexts.h"

#include "evaluation/swbvisual.h"
#include "model/concentrationtext.h"
#include "model/swbclasses.h"
#include "processing/soilgasdata.h"
#include "questions/ktdsinfo.h"
#include "runtime/dates.h"
#include "runtime/format.h"

#include <initializer_list>

namespace strativa::PrtStrativaDataSummary {

namespace {

// An answer code and the word printed for it.
struct CodeWord {
    std::int32_t code;
    const char* word;
};
using Words = std::initializer_list<CodeWord>;

// A linear search in which the first matching code wins; an unmatched code gives otherwise, so an
// unanswered code adds nothing after its label unless a fallback is passed.
QString WordOf(Words words, std::int32_t code, const char* otherwise = "")
{
    for (const CodeWord& w : words)
        if (w.code == code) return QString::fromLatin1(w.word);
    return QString::fromLatin1(otherwise);
}

// The general questions: 1 Yes, 2 No, 0 not answered.
QString GeneralAnswer(std::int16_t answer)
{
    // Code 0, or any code other than 1 and 2, prints "?".
    return WordOf({{1, "YES"}, {2, "NO"}}, answer, "?");
}

// The groundwater ingestion answers: 0 Yes, 1 No.
QString WaterWellWord(std::int32_t answer)
{
    // The leading space separates the word from the label, which ends in a colon.
    return WordOf({{0, " YES"}, {1, " NO"}}, answer);
}

// The vapour answers: 1 TRUE, 2 FALSE, 0 unanswered.
QString VaporWord(std::int32_t answer)
{
    return WordOf({{1, " YES"}, {2, " NO"}}, answer);
}

// The option chosen: 0 TRUE, 1 FALSE, 2 UNKNOWN, -1 none.
QString PlasticWaterLineWord(std::int32_t answer)
{
    return WordOf({{0, " YES"}, {1, " NO"}, {2, " UNKNOWN"}}, answer);
}

// 1 yes, 2 no, 0 unanswered.
QString DesignatedUseWord(std::int32_t answer)
{
    return WordOf({{1, " YES"}, {2, " NO"}}, answer);
}

// 1 yes, 2 no, 3 answered "Unknown", 0 unanswered.
QString GeneralUseWord(std::int32_t answer)
{
    // Both 0 and 3 print UNKNOWN, so an unanswered question reads the same as one answered
    // "Unknown".
    return WordOf({{1, " YES"}, {2, " NO"}, {0, " UNKNOWN"}, {3, " UNKNOWN"}}, answer);
}

// The lead-in, then the names of the marked types 1 to count joined by ", ".
template <class NameOf>
QString MarkedTypes(const QString& leadIn, const VbArray<std::int16_t>& marked, std::int32_t count, NameOf nameOf)
{
    // Types are read from 1 to count. With types 2 and 4 marked, the result is leadIn + name(2) +
    // ", " + name(4); with none marked, it is leadIn alone.
    QString line = leadIn;
    bool listed = false;
    for (int i = 1; i <= count; ++i) {
        if (!marked[i]) continue;
        if (listed) line += QStringLiteral(", ");
        line += SWBClasses::SummaryName(nameOf(i));
        listed = true;
    }
    return line;
}

template <class Max>
void MaximumRow(VbArray2<QString>& cells, int row, const Max& max)
{
    // HasData 1 fills the three columns and 0 fills all three with "NSC"; any other value leaves
    // the row as it was.
    if (max.HasData == 1) {
        // The sample date is stored as a serial number and printed month, day, year.
        cells(row, 1) = FormatDateMDY(SerialToDate(max.SampleDate));
        cells(row, 2) = max.Label;
        cells(row, 3) = PrtGwData::FormatConcentration(max.ConcText);
    }
    if (max.HasData == 0)
        for (int column = 1; column <= 3; ++column)
            cells(row, column) = QStringLiteral("NSC");
}

// The chemicals the groundwater and soil tables list: Benzene to TEH-Waste Oil.
constexpr int kListedChemicals = 6;

}  // namespace

AnswerGrid GeneralAnswerCells(const SiteData& site)
{
    const GeneralQuestionOptions& options = site.GeneralOptions;
    auto cell = [](const char* label, const QString& value) { return QString::fromLatin1(label) + value; };
    // A 3 by 3 grid that the page prints as three ruled rows; the third cell of the middle row is
    // blank.
    AnswerGrid g;
    g[0] = {cell("GW Encountered: ", GeneralAnswer(site.AnsGWEncountered)),
            cell("Bedrock before GW: ", GeneralAnswer(site.AnsBedrockBeforeGW)),
            cell("Bedrock Category: ",
                 options.OptBedrockCategory == 1 ? QStringLiteral("Granular") : QStringLiteral("Non-Granular"))};
    g[1] = {
        cell("GW MW at Soil Source: ", options.OptSoilSourceWell == 0 ? QStringLiteral("YES") : QStringLiteral("NO")),
        cell("SCR Conversion: ", GeneralAnswer(site.AnsSCRConversion)), QString()};
    g[2] = {cell("Free Product Present: ", GeneralAnswer(site.AnsFreeProduct)),
            cell("TEH-diesel required: ", GeneralAnswer(site.AnsTEHDieselRequired)),
            cell("TEH-waste oil required: ", GeneralAnswer(site.AnsTEHWasteOilRequired))};
    return g;
}

void FormatMaximumCells(const DerivedData& derived, VbArray2<QString>& gwCells, VbArray2<QString>& soilCells)
{
    // Redim gives rows 0 to 6 and columns 0 to 3, both inclusive, since the page loops up to
    // UBound. That makes row 0 the heading row and rows 1 to 6 one row per chemical.
    gwCells.Redim(kListedChemicals, 3);
    soilCells.Redim(kListedChemicals, 3);
    // The maxima arrays are indexed from 1, matching the grid rows.
    for (int c = 1; c <= kListedChemicals; ++c)
        MaximumRow(gwCells, c, derived.GWMaxima[c]);
    for (int c = 1; c <= kListedChemicals; ++c)
        MaximumRow(soilCells, c, derived.SoilMaxima[c]);
}

void FormatSoilGasMaximumCells(Project& project, const Processing::Reporter& report, VbArray2<QString>& cells)
{
    cells.Redim(NumSoilGasChems, 3);
    // These three calls change the project and run before any row is read, so the rows show
    // SoilGasMaxima as the calls leave it.
    SoilGasData::SoilGasLocationDateSort(project, report);
    SoilGasData::GetSoilGasLocationValues(project);
    SoilGasData::GetSoilGasContourData(project, report);
    for (int i = 1; i <= NumSoilGasChems; ++i)
        MaximumRow(cells, i, project.derived.SoilGasMaxima[i]);
}

std::array<QString, 2> AquiferLines(const SiteData& site)
{
    // An empty value prints "(NO DATA)" before the unit.
    auto value = [](const QString& text) { return text.isEmpty() ? QStringLiteral("(NO DATA)") : text; };
    return {QStringLiteral("Maximum Hydraulic Conductivity (K): ") + value(KTDSInfo::GetMaxK(site)) +
                QStringLiteral(" m/d"),
            QStringLiteral("Minimum Total Dissolved Solids (TDS): ") + value(KTDSInfo::GetMinTDS(site)) +
                QStringLiteral(" mg/L")};
}

VbArray2<QString> SoilSourceCells(const SiteData& site)
{
    // Rows 0 to 4 and columns 0 to 2: row 0 holds the two headings with (0, 0) left blank, and
    // rows 1 to 4 hold the sources B, T, E and TEH-D, matching the site arrays' indexes 1 to 4.
    VbArray2<QString> cells(4, 2);
    cells(0, 1) = QStringLiteral("Completed");
    cells(0, 2) = QStringLiteral("Result");
    const char* sources[] = {"B", "T", "E", "TEH-D"};
    for (int k = 1; k <= 4; ++k) {
        cells(k, 0) = QString::fromLatin1(sources[k - 1]);
        // Codes other than 1 and 2 leave the cell blank.
        cells(k, 1) = WordOf({{1, "YES"}, {2, "NO"}}, site.SoilGasSamplingCompleted[k]);
        cells(k, 2) = WordOf({{1, "PASS"}, {2, "FAIL"}}, site.SoilGasTargetLevelsNotExceeded[k]);
    }
    return cells;
}

AnswerBox WaterSupplyWellsBox(const SiteData& site)
{
    // The blank third caption still takes a row in the label column.
    return {{QStringLiteral("Water Supply"), QStringLiteral("Wells"), QString()},
            {QStringLiteral("Water supply well survey within 1,000 feet:") + WaterWellWord(site.WWSurveyNotDone),
             QStringLiteral("Drinking Water Wells within 1,000 feet:") + WaterWellWord(site.DWWNotPresent1000Ft),
             QStringLiteral("Non-Drinking Water Wells within 1,000 feet:") + WaterWellWord(site.NDWWNotPresent1000Ft)}};
}

AnswerBox PublicWaterSupplyBox(const SiteData& site)
{
    return {{QStringLiteral("Public Water"), QStringLiteral("Supply Wells")},
            {QStringLiteral("Public Water Supply Well survey within 1 mile:") + WaterWellWord(site.PWSWSurveyNotDone),
             QStringLiteral("Public Water Supply Wells within 1 mile:") + WaterWellWord(site.PWSWNotPresent1Mile) +
                 QStringLiteral("      Within 1,000 feet:") + WaterWellWord(site.PWSWNotWithin1000Ft)}};
}

AnswerBox VaporsBox(const SiteData& site)
{
    // Only answers 1, 2 and 4 are printed.
    return {{QString(), QStringLiteral("Vapors"), QString()},
            {QStringLiteral("Explosive vapor survey within 500 feet:") + VaporWord(site.VESQAnswers[1]),
             QStringLiteral("Explosive vapors present:") + VaporWord(site.VESQAnswers[2]),
             QStringLiteral("Institutional control within 500 feet:") + VaporWord(site.VESQAnswers[4])}};
}

AnswerBox PlasticWaterLinesBox(const SiteData& site, float minimumDepth)
{
    // A depth below -500 counts as no data. For example, -999 prints " (No Data)" and 1234.5
    // prints " (1,234.50)".
    const QString depth =
        minimumDepth < -500
            ? QStringLiteral(" (No Data)")
            : QStringLiteral(" (") + Format(minimumDepth, QStringLiteral("###,###,##0.00")) + QStringLiteral(")");
    return {{QStringLiteral("Plastic Water"), QStringLiteral("Lines")},
            {QStringLiteral("Shallowest depth to groundwater (feet): ") + site.PWLDepthToGW + depth,
             QStringLiteral("Plastic water line within 200 feet of source(s):") +
                 PlasticWaterLineWord(site.PWLPresentAnswer)}};
}

AnswerBox SWDesignatedUseBox(const SiteData& site)
{
    return {
        {QStringLiteral("Surface Water"), QStringLiteral("Designated"), QStringLiteral("Use")},
        {QStringLiteral("Designated Use Survey (500 feet):") + DesignatedUseWord(site.SWBDUAnswers[1]),
         QStringLiteral("Designated use surface water bodies are present:") + DesignatedUseWord(site.SWBDUAnswers[2]),
         MarkedTypes(QStringLiteral("Designation(s) present: "), site.SWBDUTypesPresent, site.NumSWBDUTypes,
                     SWBClasses::DesignatedUse)}};
}

AnswerBox SWGeneralUseBox(const SiteData& site)
{
    return {{QStringLiteral("Surface Water"), QStringLiteral("General"), QStringLiteral("Use")},
            {QStringLiteral("Surface water bodies present within 200 feet:") + GeneralUseWord(site.SWBGUPresent),
             QStringLiteral("Visual Inspection Results: ") + GWtoSWB::GetSWBVisualInspectionStatus(site),
             MarkedTypes(QStringLiteral("General use type(s): "), site.SWBGUTypesFailed, site.NumSWBGUTypes,
                         SWBClasses::GeneralUse)}};
}

}  // namespace strativa::PrtStrativaDataSummary
