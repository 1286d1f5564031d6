/*
 * Lists the report's print-menu items, each pairing a number with a lambda that calls one section
 * printer with no arguments. The items run from the last page of the report to the cover page, the
 * order the header gives. The numbers do not follow the list's order, so an item's place in the
 * vector and its number are separate things. Each item listed here has a printer.
 */
#include "shell/reportprintorder.h"

#include "plans/nongranplanpage.h"
#include "plans/soilgasplanpage.h"
#include "plans/wssplanpage.h"
#include "report/summaries/checklistpage.h"
#include "report/summaries/coverpage.h"
#include "report/summaries/datasummarypage.h"
#include "report/summaries/deficienciespage.h"
#include "report/summaries/pathwayevaluationspage.h"
#include "report/summaries/prelimevalpage.h"
#include "report/summaries/sitehydropage.h"
#include "report/tables/gwdatapage.h"
#include "report/tables/receptorlistpage.h"
#include "report/tables/soildatapage.h"
#include "report/tables/soilgasdatapage.h"
#include "report/tables/wssdatapage.h"

namespace strativa {

std::vector<ReportItem> ReportPrintOrder()
{
    // Building the list prints nothing: each printer runs only when its lambda is called.
    return {
        {13, [] { PrtDeficiencies::PrintDeficiencies(); }},
        {11, [] { PrtReceptors::PrintReceptorList(); }},
        {12, [] { PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(); }},
        {7, [] { PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(); }},
        {14, [] { PrtSoilGasMonPlanSum::PrintSoilGasMonPlan(); }},
        {0, [] { PrtSoilGasData::PrintSoilGasData(); }},  // labelled 13
        {2, [] { PrtSoilData::PrintSoilData(); }},
        {6, [] { PrtWSSGWData::PrintWSSGWData(); }},
        {1, [] { PrtGwData::PrintGwData(); }},
        {4, [] { PrtPathwayEvaluations::PrtPathwayEvaluations(); }},
        {9, [] { PrtPrelimEval::PrintPrelimEval(); }},
        {5, [] { PrtSiteHydroBedrockType::PrintSiteHydroBedrockType(); }},
        {10, [] { PrtStrativaDataSummary::PrintDataSummary(); }},
        {8, [] { PrtBedRockCheckList::PrintBedrockChecklist(); }},
        {3, [] { PrtCoverPage::PrtCoverPage(); }},
    };
}

}  // namespace strativa
