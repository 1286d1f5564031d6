/*
 * Runs the preliminary pathway evaluation into rows appended in fixed order. The order is three
 * well-survey rows, groundwater to plastic water line, two surface water body rows, groundwater
 * vapour, soil leaching, soil to plastic water line, then four soil vapour rows. Each row starts
 * at status 1 with a default instruction, and its checks overwrite the latest row's status and
 * comment; status 0 clears the pathway. Prepare sets the shared flags before any row, and the
 * vapour row recomputes the project's soil gas data.
 */
#include "evaluation/prelimeval.h"

#include "evaluation/recepttypeeval.h"
#include "evaluation/thresholds.h"
#include "model/bedrockcategory.h"
#include "model/swbclasses.h"
#include "processing/soilgasdata.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <limits>

namespace strativa {

namespace {

constexpr int kLastTested = NumChemicals - 1;  // naphthalene takes part in no test
constexpr double kSoilLeachingMargin = 0.001;  // mg/kg
constexpr double kSoilMargin = 0.005;          // mg/kg
constexpr int kFailedSoilGas = 2;
constexpr int kPassedSoilGas = 1;
constexpr int kPWLLevelColumn = 4;  // groundwater target levels: plastic water line

const QString kNoGWData = QStringLiteral("ERROR: No groundwater data.");
const QString kNoSoilData = QStringLiteral("ERROR: No soil data.");
const QString kGeneratePlume = QStringLiteral("Generate Receptor ID plume. Identify and enter receptors.");

// Flags computed once by Prepare and read by the later rows.
struct Prepared {
    bool gwData = false;
    bool soilData = false;
    bool granular = false;
    VbArray<int> leaching{NumChemicals};  // 1 the soil maximum exceeds the soil leaching default
    VbArray<std::int32_t> soilGas;        // per chemical: 0 none, 1 passed, 2 failed
    bool soilGasFailed = false;
};

class Evaluation {
public:
    Evaluation(Project& project, VbArray<PathwayEvalRow>& rows, const Processing::Reporter& report)
        : project_(project), d_(project.derived), s_(project.site), rows_(rows), report_(report)
    {
    }

    void Run()
    {
        Prepare();
        Append(QStringLiteral("Drinking Water Wells"),
               QStringLiteral("Identify and enter all drinking water wells within 1,000* feet."));
        Append(QStringLiteral("Non-Drinking Water Wells"),
               QStringLiteral("Identify and enter all non-drinking water wells within 1,000* feet."));
        Append(QStringLiteral("Public Water Supply Wells"),
               QStringLiteral("Identify and enter all public water supply wells within 1* mile."));
        GWToPWL();
        GWToSWBDesignated();
        GWToSWBGeneral();
        GWVapour();
        Append(QStringLiteral("Soil Leaching"),
               QStringLiteral("No Receptor ID plume. Do pathway evaluation. If risk is H, generate Soil Leaching "
                              "Corrective Action Map."));
        if (!p_.soilData) Set(kNoSoilData);
        SoilToPWL();
        SoilVapour(QStringLiteral("Confined Space Residential(CSR)"), QStringLiteral("CSR"), kCSRColumn);
        SoilVapour(QStringLiteral("Confined Space Nonresidential(CSNR)"), QStringLiteral("CSNR"), kCSNRColumn);
        SoilVapour(QStringLiteral("Sanitary Sewer Residential(SSR)"), QStringLiteral("SSR"), kSSRColumn);
        SoilVapour(QStringLiteral("Sanitary Sewer Nonresidential(SSNR)"), QStringLiteral("SSNR"), kSSNRColumn);
    }

private:
    const SoilMaxSampleRecord& SoilMax(int c) const { return d_.SoilMaxima[c]; }
    bool HasGW(int c) const { return d_.GWMaxima[c].HasData == 1; }
    bool HasSoil(int c) const { return SoilMax(c).HasData == 1; }

    // The data flags look only at tested chemicals, so naphthalene data alone counts as none.
    // Leaching is 0 throughout on granular bedrock. soilGasFailed is set when any chemical's soil
    // gas result is failed.
    void Prepare()
    {
        for (int c = 1; c <= kLastTested; ++c) {
            p_.gwData = p_.gwData || HasGW(c);
            p_.soilData = p_.soilData || HasSoil(c);
        }
        p_.granular = GranularSelected(s_);
        for (int c = 1; c <= NumChemicals; ++c) {
            const double level = Consts().SLTargetLevels[c];
            p_.leaching[c] = !p_.granular && HasSoil(c) && level > 0 &&
                             ExceedsWithMargin(SoilMax(c).MaxValue, level, kSoilLeachingMargin);
        }
        p_.soilGas = SVReceptTypeEvalReqr::SoilSourceSoilGasResults(s_);
        for (int c = 1; c <= NumChemicals; ++c)
            if (p_.soilGas[c] == kFailedSoilGas) p_.soilGasFailed = true;
    }

    PathwayEvalRow& Append(const QString& name, const QString& comment)
    {
        // Ids are 1-based positions, so PathwayId equals the row's index.
        const int id = rows_.UBound() + 1;
        rows_.RedimPreserve(id);
        PathwayEvalRow& row = rows_[id];
        row.PathwayId = id;
        row.Status = 1;
        row.PathwayName = name;
        row.Comment = comment;
        return row;
    }

    // The latest row's status and comment.
    void Set(const QString& comment, int status = 1)
    {
        PathwayEvalRow& row = rows_[rows_.UBound()];
        row.Status = status;
        row.Comment = comment;
    }

    // Checks run in order: groundwater data, a non-empty depth, then a numeric depth of 20 ft or
    // more, which clears the row. A non-numeric depth skips that test and falls to the maxima,
    // where any tested chemical strictly above the level keeps the instruction. Example: "25"
    // clears; "ten" with all maxima at level or below clears with the maxima message.
    void GWToPWL()
    {
        Append(QStringLiteral("GW to Plastic Water Line"), kGeneratePlume);
        if (!p_.gwData) return Set(kNoGWData);
        const QString depth = Trim(s_.PWLDepthToGW);
        if (depth.isEmpty()) return Set(QStringLiteral("Error: Need to enter depth to GW in PWL Questions."));
        if (IsNumeric(depth) && DeepGroundwater(depth))
            return Set(QStringLiteral("Depth to groundwater >= 20 feet."), 0);
        for (int c = 1; c <= kLastTested; ++c)
            if (HasGW(c) && d_.GWMaxima[c].MaxValue > Consts().GWTargetLevels(c, kPWLLevelColumn))
                return Set(kGeneratePlume);
        Set(QStringLiteral("All groundwater maximums <= target levels."), 0);
    }

    // A depth of 19.999 ft or more as a single; a number beyond the single range is deep.
    static bool DeepGroundwater(const QString& depth)
    {
        // Converting an out-of-range double to float is undefined in C++, so both ends are settled
        // before the cast.
        const double value = ToDouble(depth);
        if (value > std::numeric_limits<float>::max()) return true;
        if (value < -std::numeric_limits<float>::max()) return false;
        return static_cast<float>(value) >= 19.999;
    }

    // Rows 5 and 6 before their answers: the data they need.
    bool MissingData()
    {
        if (!p_.gwData) {
            Set(kNoGWData);
            return true;
        }
        if (!p_.granular && !p_.soilData) {
            Set(kNoSoilData);
            return true;
        }
        return false;
    }

    // Rows 5 and 6 after their answers: the surface water classes that the maxima flag.
    void TestSurfaceWaterClasses(const std::vector<int>& classes, const std::vector<QString>& shortNames)
    {
        Set(p_.granular ? QStringLiteral("Groundwater maximums <= target levels.")
                        : QStringLiteral("Groundwater and soil maximums <= target levels."),
            0);
        QString flagged;
        for (std::size_t k = 0; k < classes.size(); ++k) {
            const int column = classes[k];
            bool flag = false;
            for (int c = 1; c <= kLastTested && !flag; ++c) {
                const float level = Consts().SWBTargetLevels(c, column);
                if (!(level > 0)) continue;
                flag =
                    p_.leaching[c] == 1 || (HasGW(c) && ExceedsWithMargin(d_.GWMaxima[c].MaxValue, level, kGWMargin));
            }
            if (flag) flagged += QStringLiteral(", ") + shortNames[k];
        }
        if (!flagged.isEmpty())
            Set(QStringLiteral("Generate Receptor ID plume for") + flagged +
                QStringLiteral(". Identify and enter receptors."));
    }

    void GWToSWBDesignated()
    {
        Append(QStringLiteral("GW to SWB: Designated"), kGeneratePlume);
        if (MissingData()) return;
        // Answer 1 must be 1; answer 2 equal to 2 clears the row. Designated use type t is tested
        // in column t.
        if (s_.SWBDUAnswers[1] != 1)
            return Set(QStringLiteral("ERROR: Designated Use surface water body survey is required."));
        if (s_.SWBDUAnswers[2] == 2)
            return Set(QStringLiteral("No designated use receptors identified within 500 feet."), 0);
        std::vector<int> classes;
        std::vector<QString> shortNames;
        for (int t = 1; t <= SWBClasses::kDesignatedUseTypes; ++t)
            if (s_.SWBDUTypesPresent[t]) {
                classes.push_back(t);
                shortNames.push_back(SWBClasses::SummaryName(SWBClasses::DesignatedUse(t)));
            }
        TestSurfaceWaterClasses(classes, shortNames);
    }

    void GWToSWBGeneral()
    {
        Append(QStringLiteral("GW to SWB: General"), QStringLiteral("Generate receptor ID plume for GW to SWB."));
        if (MissingData()) return;
        if (s_.SWBGUPresent == 0 || s_.SWBGUPresent == 3)
            return Set(QStringLiteral("ERROR: You need to answer SWB: General use question(s)."));
        if (s_.SWBGUPresent == 2) return Set(QStringLiteral("No surface water bodies within 200 feet."), 0);
        const VbArray<std::int32_t>& a = s_.SWBGUAnswers;
        const QString complete = QStringLiteral("ERROR: Please complete visual inspection questions.");
        const QString justified = QStringLiteral("Visual inspection passed (justification required).");
        // Answers are read in order, 0 meaning unanswered. a[2] = 2 passes; a[3] = 2, or a[5] = 1
        // when a[4] is not 2, passes with justification. Only a[4] = 2, or a nonzero a[4] other
        // than 2 with a[5] neither 0 nor 1, reaches the class test. Example: answers 1, 1, 1, 2
        // test the failed types.
        if (a[1] == 2)
            return Set(QStringLiteral("ERROR: You must perform a visual inspection of surface water bodies."));
        if (a[2] == 2) return Set(QStringLiteral("Visual inspection passed."), 0);
        if (a[2] == 0 || a[3] == 0) return Set(complete);
        if (a[3] == 2) return Set(justified, 0);
        if (a[4] == 0) return Set(complete);
        if (a[4] != 2 && a[5] == 0) return Set(complete);
        if (a[4] != 2 && a[5] == 1) return Set(justified, 0);
        std::vector<int> classes;
        std::vector<QString> shortNames;
        // Each type is tested in the column its GeneralUse record numbers.
        for (int t = 1; t <= SWBClasses::kGeneralUseTypes; ++t)
            if (s_.SWBGUTypesFailed[t]) {
                classes.push_back(SWBClasses::GeneralUse(t).number);
                shortNames.push_back(SWBClasses::SummaryName(SWBClasses::GeneralUse(t)));
            }
        TestSurfaceWaterClasses(classes, shortNames);
    }

    void GWVapour()
    {
        Append(QStringLiteral("Groundwater Vapor (Soil Gas)"), kGeneratePlume);
        if (s_.NumSoilGasSamples <= 0) return Set(QStringLiteral("ERROR: No soil gas data."));
        // These refresh project.derived in place, which d_ refers to, so the counts and maxima
        // below are the new ones.
        SoilGasData::SoilGasLocationDateSort(project_, report_);
        SoilGasData::GetSoilGasLocationValues(project_);
        SoilGasData::GetSoilGasContourData(project_, report_);
        QString missing;
        for (int c = 1; c <= NumSoilGasChems; ++c)
            if (d_.SoilGasContourData[c].Count < 1) missing += QStringLiteral(", ") + Consts().ChemShortNames[c];
        if (!missing.isEmpty()) return Set(QStringLiteral("ERROR: No soil gas sample data for") + missing);
        bool allBelow = true;
        for (int c = 1; c <= NumSoilGasChems; ++c)
            if (d_.SoilGasContourData[c].MaxValue > Consts().SoilGasTargetLevels[c]) allBelow = false;
        // Any chemical above its level leaves the instruction at status 1.
        if (allBelow) Set(QStringLiteral("Soil gas maximums are <= target levels for B and T."), 0);
    }

    void SoilToPWL()
    {
        Append(QStringLiteral("Soil to Plastic Water Line"), kGeneratePlume);
        if (!p_.soilData) return Set(kNoSoilData);
        // Only a positive level exceeded with the soil margin keeps the instruction.
        for (int c = 1; c <= kLastTested; ++c) {
            const float level = Consts().SoilTargetLevels(c, kPWLColumn);
            if (HasSoil(c) && level > 0 && ExceedsWithMargin(SoilMax(c).MaxValue, level, kSoilMargin)) return;
        }
        Set(QStringLiteral("Soil maximums <= target levels."), 0);
    }

    // Status stays 1; the chemical texts carry the result. GenerateReceptorID turns YES when a
    // tested chemical fails its soil level and its soil gas result is not passed. Example: a
    // failing maximum with failed soil gas gives "Fail/FSG" and YES; with passed soil gas,
    // "Fail/PSG" and no change.
    void SoilVapour(const QString& name, const QString& shortName, int column)
    {
        PathwayEvalRow& row = Append(
            name, QStringLiteral("Generate Receptor ID plume for Soil Vapor to ") + shortName + QStringLiteral("."));
        row.FailedSoilGas = p_.soilGasFailed ? QStringLiteral("YES") : QStringLiteral("NO");
        row.GenerateReceptorID = p_.soilData ? QStringLiteral("NO") : QStringLiteral("NO SOIL DATA");
        row.ChemTexts.Redim(kLastTested);
        for (int c = 1; c <= kLastTested; ++c) {
            const float level = Consts().SoilTargetLevels(c, column);
            // A negative level gives N/A without looking at data or soil gas.
            if (level < 0) {
                row.ChemTexts[c] = QStringLiteral("N/A");
                continue;
            }
            const int g = p_.soilGas[c];
            // Without soil data the base is NSC; with data but a level of exactly 0 it stays
            // empty, so only the suffix shows.
            QString base = SoilMax(c).HasData < 1 ? QStringLiteral("NSC") : QString();
            const QString suffix = g == kFailedSoilGas   ? QStringLiteral("/FSG")
                                   : g == kPassedSoilGas ? QStringLiteral("/PSG")
                                                         : QString();
            if (HasSoil(c) && level > 0) {
                const bool fails = ExceedsWithMargin(SoilMax(c).MaxValue, level, kSoilMargin);
                base = fails ? QStringLiteral("Fail") : QStringLiteral("Pass");
                if (fails && g != kPassedSoilGas) row.GenerateReceptorID = QStringLiteral("YES");
            }
            row.ChemTexts[c] = base + suffix;
        }
    }

    Project& project_;
    const DerivedData& d_;
    const SiteData& s_;
    VbArray<PathwayEvalRow>& rows_;
    const Processing::Reporter& report_;
    Prepared p_;
};

}  // namespace

void PrelimEval::PreliminaryEvaluation(Project& project, VbArray<PathwayEvalRow>& rows,
                                       const Processing::Reporter& report)
{
    // The table is emptied first. An exception ends the run and keeps the rows appended so far; it
    // goes to the reporter if one is set and is not rethrown.
    rows.Redim(0);
    try {
        Evaluation(project, rows, report).Run();
    } catch (const std::exception& e) {
        if (report)
            report(ErrorMessage(AsRuntimeError(e), ErrorForm::TextCommaNumber,
                                QStringLiteral("PrelimEval.PreliminaryEvaluation, ")));
    }
}

}  // namespace strativa
