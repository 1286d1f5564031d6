/*
 * For each chemical, compares the site's soil maximum with the soil leaching target level and
 * stores a class code and its text in SLGWIResults.
 */
#include "evaluation/soilleaching.h"

#include "evaluation/classcodes.h"

namespace strativa {

void SoilLeachToGWIngest::EvaluateSoilLeaching(Project& project)
{
    const DerivedData& d = project.derived;
    VbArray<SLGWIResult>& results = project.results.SLGWIResults;
    for (int c = 1; c <= NumChemicals; ++c) {
        int code = SLClass::NA;
        const double level = Consts().SLTargetLevels[c];
        if (level > 0) {
            const SoilMaxSampleRecord& max = d.SoilMaxima[c];
            if (max.HasData == 0)
                code = SLClass::NSC;
            else
                code = max.MaxValue > static_cast<float>(level) ? SLClass::H : SLClass::N;
        }
        results[c].Code = code;
        results[c].RiskText = SLClass::Text(code);
    }
}

}  // namespace strativa
