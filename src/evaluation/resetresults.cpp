#include "evaluation/results.h"

namespace strativa {

void ResetEvaluationResults(EvaluationResults& r)
{
    // 10.
    Empty(r.ReceptTypeEval);
    // 15. Soil samples and their derived data
    r.SLGWIResults.Redim(NumChemicals);
    // 19. Receptor-type arrays of the groundwater ingestion evaluation and their user columns
    r.GWIClassCode.Redim(NumGWIReceptorTypes, NumChemicals);
    r.GWIClassText.Redim(NumGWIReceptorTypes, NumChemicals);
    r.GWIReceptorTypeTL.Redim(NumGWIReceptorTypes, NumChemicals);
    r.GWIReceptorTypeNames.Redim(NumGWIReceptorTypes);
    // 24.
    Empty(r.VaporRiskRows);
    // 30.
    Empty(r.GWIReceptorTable);
    // The classes and user columns of the previous site's receptors go with its table.
    r.GWIRecClassCode.Redim(0, 0);
    r.GWIRecClassText.Redim(0, 0);
    Empty(r.ReCConfirmSampling);
    Empty(r.ReCCorrectiveActions);
    Empty(r.ReCCurrentRisk);
    Empty(r.ReCToTier3);
    r.PWSW1000FtClassCode.Redim(NumChemicals);
    r.PWSW1000FtClassText.Redim(NumChemicals);
    // 32.
    Empty(r.NumSVPWLRows, r.SVPWLRows);
    // 33.
    r.SoilGasFailed.Redim(NumChemicals);
}

}  // namespace strativa
