#pragma once
// The two tables of the report's preliminary pathway evaluation page (page 6) built from
// the evaluation's rows: the pathways (rows 1 to 9: name, whether further action is
// required, the comment) and the soil vapour receptor types (rows 10 to 13: generate
// receptor ID, failed soil gas and one column per chemical 1 to 6). Every column is as
// wide as its widest text, measured on the printer, plus 300 twips.

#include "evaluation/prelimeval.h"
#include "platform/textmetrics.h"
#include "runtime/vbarray.h"

#include <QString>
#include <vector>

namespace strativa::PrtPrelimEval {

struct EvalTable {
    VbArray2<QString> Heading;   // lines 0 to 2 by columns; a short heading leaves its upper lines empty
    VbArray2<QString> Cells;     // body rows by columns
    std::vector<float> ColumnX;  // the rules: column j from ColumnX[j] to ColumnX[j + 1], from 800 twips
};

// From rows 1 to 9; a missing row raises error 9.
EvalTable BuildPathwaysTable(const VbArray<PathwayEvalRow>& rows, const TextMetrics& printer);
// From rows 10 to 13; a missing row, or one without its chemical texts, raises error 9.
EvalTable BuildSoilVaporTable(const VbArray<PathwayEvalRow>& rows, const TextMetrics& printer);

}  // namespace strativa::PrtPrelimEval
